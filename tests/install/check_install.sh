#!/usr/bin/env bash
# Runs cmake --install into a scratch prefix, then checks the files a desktop looks for:
# check_install.sh BUILD_DIR PREFIX BINDIR DATADIR DOCDIR ICON.xpm
set -euo pipefail

build_dir=$1
prefix=$2
bindir=$3
datadir=$4
docdir=$5
icon_source=$6

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

need_tool() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (Debian package $2)" >&2; exit 1; }
}
need_tool desktop-file-validate desktop-file-utils
need_tool xmllint libxml2-utils
need_tool update-mime-database shared-mime-info
need_tool appstreamcli appstream
need_tool file file
need_tool convert imagemagick
need_tool compare imagemagick

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for program in kova100 kova100-make; do
  [ -x "$prefix/$bindir/$program" ] || fail "$bindir/$program is not an installed program"
done

desktop=$prefix/$datadir/applications/kova100.desktop
mime_xml=$prefix/$datadir/mime/packages/kova100.xml
metainfo=$prefix/$datadir/metainfo/kova100.metainfo.xml
for f in "$desktop" "$mime_xml" "$metainfo" "$prefix/$docdir/kovaeh.html"; do
  [ -s "$f" ] || fail "${f#"$prefix"/} is missing or empty"
done

# Hints count too: one of them is an entry that no menu section would show.
if ! validation=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$validation" ]; then
  fail "kova100.desktop does not validate: $validation"
fi
# The menu entry must start the installed program with its icon and offer it for the puzzle type.
# A key of one group of the file: the entry itself, or an action's group when one is named.
desktop_key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$desktop"; }
[ "$(desktop_key Exec)" = "kova100 %f" ] || fail "Exec is '$(desktop_key Exec)'"
[ "$(desktop_key Icon)" = "kova100" ] || fail "Icon is '$(desktop_key Icon)'"
[ "$(desktop_key MimeType)" = "application/x-kova100-puzzle;" ] ||
  fail "MimeType is '$(desktop_key MimeType)'"
# Its action continues the last game.
[ "$(desktop_key Actions)" = "continue;" ] || fail "Actions is '$(desktop_key Actions)'"
[ "$(desktop_key Exec 'Desktop Action continue')" = "kova100 --continue" ] ||
  fail "the continue action runs '$(desktop_key Exec 'Desktop Action continue')'"

# The id is the desktop file's name, which is not a reverse domain name.
appstreamcli validate --no-net --override cid-desktopapp-is-not-rdns=info "$metainfo" >/dev/null ||
  fail "kova100.metainfo.xml does not validate"

xmllint --noout "$mime_xml" || fail "kova100.xml is not well-formed"
# Compiling the package the way the desktop does shows what it makes of it.
mime_data=$prefix/mime-check
mime_db=$mime_data/mime
mkdir -p "$mime_db/packages"
cp "$mime_xml" "$mime_db/packages/"
XDG_DATA_DIRS=$mime_data update-mime-database "$mime_db" 2>&1 | { ! grep .; } ||
  fail "update-mime-database complained"
grep -qx '50:application/x-kova100-puzzle:\*\.kod' "$mime_db/globs2" ||
  fail "*.kod is not bound to application/x-kova100-puzzle"
grep -qx 'application/x-kova100-puzzle text/plain' "$mime_db/subclasses" ||
  fail "application/x-kova100-puzzle is not a kind of text/plain"

hicolor=$prefix/$datadir/icons/hicolor
drawn_size=32
icon_check=$prefix/icon-check
mkdir -p "$icon_check"
for size in 16 22 24 32 48 64 128 256; do
  for icon in apps/kova100.png mimetypes/application-x-kova100-puzzle.png; do
    png=$hicolor/${size}x${size}/$icon
    if [ ! -f "$png" ]; then
      fail "${size}x${size}/$icon is missing"
      continue
    fi
    case $(file -b "$png") in
      "PNG image data, $size x $size,"*) ;;
      *) fail "${size}x${size}/$icon is $(file -b "$png")" ;;
    esac
    # Whole-number enlargements must keep the drawing's square pixels, not blur them.
    if [ $((size % drawn_size)) -eq 0 ]; then
      reference=$icon_check/$size.png
      [ -f "$reference" ] || convert "$icon_source" -sample "${size}x${size}" "$reference"
      differing=$(compare -metric AE "$png" "$reference" null: 2>&1) ||
        fail "${size}x${size}/$icon differs from the drawing (compare: $differing)"
    fi
  done
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install tree under $prefix is complete"
