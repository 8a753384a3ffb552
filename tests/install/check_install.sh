#!/usr/bin/env bash
# Runs cmake --install into a scratch prefix, then checks what a desktop and a packager find there:
# check_install.sh BUILD_DIR PREFIX BINDIR DATADIR DOCDIR MANDIR APP_ID
set -euo pipefail

build_dir=$1
prefix=$2
bindir=$3
datadir=$4
docdir=$5
mandir=$6
app_id=$7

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
need_tool readelf binutils
need_tool man man-db
need_tool rsvg-convert librsvg2-bin
need_tool compare imagemagick

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for program in kova100 kova100-make; do
  binary=$prefix/$bindir/$program
  if [ ! -x "$binary" ]; then
    fail "$bindir/$program is not an installed program"
    continue
  fi
  # A path of the build tree baked into an installed program is a packaging fault.
  if readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)'; then
    fail "$bindir/$program carries a library search path"
  fi
done

desktop=$prefix/$datadir/applications/$app_id.desktop
mime_xml=$prefix/$datadir/mime/packages/$app_id.xml
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$mime_xml" "$metainfo" "$prefix/$docdir/kovaeh.html" "$prefix/$docdir/LICENSE"; do
  [ -s "$f" ] || fail "${f#"$prefix"/} is missing or empty"
done

# Hints count too: one of them is an entry that no menu section would show.
if ! validation=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$validation" ]; then
  fail "$app_id.desktop does not validate: $validation"
fi
# The menu entry must start the installed program with its icon and offer it for the puzzle type.
# A key of one group of the file: the entry itself, or an action's group when one is named.
desktop_key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$desktop"; }
[ "$(desktop_key Exec)" = "kova100 %f" ] || fail "Exec is '$(desktop_key Exec)'"
[ "$(desktop_key Icon)" = "$app_id" ] || fail "Icon is '$(desktop_key Icon)'"
[ "$(desktop_key MimeType)" = "application/x-kova100-puzzle;" ] ||
  fail "MimeType is '$(desktop_key MimeType)'"
# Its action opens a sample that this very install put in place.
sample=$prefix/$datadir/kova100/samples/sunset.kod
action_exec=$(desktop_key Exec 'Desktop Action play-sample')
[ "$action_exec" = "kova100 \"$sample\"" ] || fail "the sample action runs '$action_exec'"
for extension in kod koi kog; do
  [ -s "${sample%.kod}.$extension" ] || fail "the sample's .$extension file is not installed"
done
# Its other action continues the last game.
[ "$(desktop_key Actions)" = "play-sample;continue;" ] || fail "Actions is '$(desktop_key Actions)'"
[ "$(desktop_key Exec 'Desktop Action continue')" = "kova100 --continue" ] ||
  fail "the continue action runs '$(desktop_key Exec 'Desktop Action continue')'"

if ! validation=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1); then
  fail "$app_id.metainfo.xml does not validate: $validation"
fi
[ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$app_id" ] ||
  fail "the metainfo's id is not $app_id"
[ "$(xmllint --xpath 'string(/component/launchable)' "$metainfo")" = "$app_id.desktop" ] ||
  fail "the metainfo does not launch $app_id.desktop"
[ "$(xmllint --xpath 'string(/component/project_license)' "$metainfo")" = MIT ] ||
  fail "the metainfo does not name the MIT licence"
# The screenshots a software centre fetches are the ones kept in docs/.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")
for url in $(xmllint --xpath '//screenshot/image/text()' "$metainfo"); do
  case $url in
    https://*/docs/*.png) [ -f "$source_dir/docs/${url##*/}" ] || fail "no docs/${url##*/}" ;;
    *) fail "screenshot $url is not an https URL of docs/" ;;
  esac
done

xmllint --noout "$mime_xml" || fail "$app_id.xml is not well-formed"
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

# One scalable drawing each, drawn cleanly at the smallest and largest desktop sizes; the puzzle
# files' icon is a picture of its own, not the game's.
scalable=$prefix/$datadir/icons/hicolor/scalable
app_icon=$scalable/apps/$app_id.svg
file_icon=$scalable/mimetypes/application-x-kova100-puzzle.svg
icon_check=$prefix/icon-check
mkdir -p "$icon_check"
for icon in "$app_icon" "$file_icon"; do
  name=$(basename "$icon" .svg)
  if [ ! -f "$icon" ]; then
    fail "${icon#"$prefix"/} is missing"
    continue
  fi
  xmllint --noout "$icon" || fail "$name.svg is not well-formed"
  for size in 16 256; do
    rsvg-convert -w "$size" -h "$size" "$icon" -o "$icon_check/$name-$size.png" 2>&1 ||
      fail "$name.svg cannot be drawn at $size pixels"
    case $(file -b "$icon_check/$name-$size.png") in
      "PNG image data, $size x $size,"*) ;;
      *) fail "$name.svg drawn at $size is $(file -b "$icon_check/$name-$size.png")" ;;
    esac
  done
done
differing=$(compare -metric AE "$icon_check/$app_id-256.png" \
  "$icon_check/application-x-kova100-puzzle-256.png" null: 2>&1 || true)
[ "${differing%% *}" != 0 ] || fail "the puzzle file icon is the game's icon"

# The manual pages read without a warning, each under its own name.
for page in kova100 kova100-make; do
  file=$prefix/$mandir/man6/$page.6
  if [ ! -f "$file" ]; then
    fail "${file#"$prefix"/} is missing"
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -qE "^ *$page +- " ||
    fail "man $page does not name $page"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install tree under $prefix is complete"
