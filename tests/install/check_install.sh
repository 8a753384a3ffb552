#!/usr/bin/env bash
# Runs cmake --install into a scratch prefix, then checks what a desktop, a store and a packager
# find there, and starts the installed game from its menu entry:
# check_install.sh BUILD_DIR PREFIX LAYOUT APP_ID   (LAYOUT: ordinary or debian-games)
set -euo pipefail

build_dir=$1
prefix=$2
layout=$3
app_id=$4
here=$(dirname "$(readlink -f "$0")")
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")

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
need_tool Xvfb xvfb
need_tool openbox openbox
need_tool xdotool xdotool
need_tool xprop x11-utils

# Where each layout puts the programs, the game's data, the manual pages and the documents; and
# the folders of the other layout, which must stay empty.
case $layout in
  ordinary)
    bindir=bin datadir=share/kova100 man_suffix=.6 docs=(kovaeh.html kovaeh_en.html LICENSE)
    foreign=(games share/games)
    ;;
  debian-games)
    bindir=games datadir=share/games/kova100 man_suffix=.6.gz
    docs=(kovaeh.html kovaeh_en.html copyright changelog.Debian.gz)
    foreign=(bin share/kova100)
    ;;
  *) echo "FAIL: unknown layout $layout" >&2; exit 1 ;;
esac
docdir=share/doc/kova100

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for program in kova100 kova100-make kova100-thumbnailer; do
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
for folder in "${foreign[@]}"; do
  [ ! -e "$prefix/$folder" ] || fail "the $layout layout installed $folder/"
done
# The sound module, loaded at the first sound from its folder beside the program's.
case $layout in
  ordinary) module_path='lib*/kova100/kova100-sound.so' ;;
  debian-games) module_path=lib/games/kova100/kova100-sound.so ;;
esac
modules=$(cd "$prefix" && find . -name kova100-sound.so | sed 's|^\./||')
# shellcheck disable=SC2053 # the right side is the pattern
[[ -n $modules && $modules == $module_path ]] ||
  fail "the sound module is not installed as $module_path: ${modules:-none}"

desktop=$prefix/share/applications/$app_id.desktop
mime_xml=$prefix/share/mime/packages/$app_id.xml
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$mime_xml" "$metainfo"; do
  [ -s "$f" ] || fail "${f#"$prefix"/} is missing or empty"
done
for doc in "${docs[@]}"; do
  [ -s "$prefix/$docdir/$doc" ] || fail "$docdir/$doc is missing or empty"
done
installed_docs=$(cd "$prefix/$docdir" && ls | sort | tr '\n' ' ')
[ "$installed_docs" = "$(printf '%s\n' "${docs[@]}" | sort | tr '\n' ' ')" ] ||
  fail "$docdir holds $installed_docs"
for set_file in sunset.kod sunset.koi sunset.kog mosaic.kod house.kod; do
  [ -s "$prefix/$datadir/samples/$set_file" ] || fail "$datadir/samples/$set_file is missing"
done

# Debian's copyright file: machine-readable, its holder and terms those of the licence.
if [ "$layout" = debian-games ]; then
  copyright=$prefix/$docdir/copyright
  [ "$(head -n 1 "$copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in Debian's machine-readable format"
  holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
  grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
  # Each field line is one line of the licence's terms, " ." for an empty one.
  terms=$(sed '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed '/./,$!d')
  field=$(sed '1,/^License: Expat$/d' "$copyright" | sed -e 's/^ //' -e 's/^\.$//')
  [ "$field" = "$terms" ] || fail "the copyright file's terms are not the licence's"
  zcat "$prefix/$docdir/changelog.Debian.gz" | head -n 1 | grep -q '^kova100 (' ||
    fail "changelog.Debian.gz is no Debian changelog of kova100"
fi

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
[ "$(desktop_key Actions)" = "play-sample;continue;make;" ] || fail "Actions is '$(desktop_key Actions)'"
[ "$(desktop_key Exec 'Desktop Action make')" = "kova100 --make" ] ||
  fail "the make action runs '$(desktop_key Exec 'Desktop Action make')'"
[ "$(desktop_key Exec 'Desktop Action continue')" = "kova100 --continue" ] ||
  fail "the continue action runs '$(desktop_key Exec 'Desktop Action continue')'"

source "$here/check_metainfo.sh"
check_metainfo "$metainfo" "$app_id" "$source_dir"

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
scalable=$prefix/share/icons/hicolor/scalable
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

# File managers find the thumbnailer by its entry, for the puzzle type, and get a PNG of the
# solved picture from it, run as they run it.
thumbnailer_entry=$prefix/share/thumbnailers/kova100.thumbnailer
entry_key() { sed -n "/^\[Thumbnailer Entry\]/,/^\[/s/^$1=//p" "$thumbnailer_entry"; }
if [ ! -s "$thumbnailer_entry" ]; then
  fail "share/thumbnailers/kova100.thumbnailer is missing"
else
  [ "$(entry_key TryExec)" = kova100-thumbnailer ] || fail "TryExec is '$(entry_key TryExec)'"
  [ "$(entry_key Exec)" = "kova100-thumbnailer -s %s %i %o" ] || fail "Exec is '$(entry_key Exec)'"
  [ "$(entry_key MimeType)" = "application/x-kova100-puzzle;" ] ||
    fail "the thumbnailer is for '$(entry_key MimeType)'"
fi
thumbnail=$prefix/thumbnail-check.png
rm -f "$thumbnail"
if "$prefix/$bindir/kova100-thumbnailer" -s 128 "$prefix/$datadir/samples/sunset.kod" "$thumbnail"; then
  [ "$(file -b --mime-type "$thumbnail")" = image/png ] || fail "the thumbnail is no PNG"
else
  fail "the installed thumbnailer made no thumbnail of the installed sample"
fi

# The manual pages read without a warning, each under its own name.
for page in kova100 kova100-make kova100-thumbnailer; do
  file=$prefix/share/man/man6/$page$man_suffix
  if [ ! -f "$file" ]; then
    fail "${file#"$prefix"/} is missing"
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -qE "^ *$page +- " ||
    fail "man $page does not name $page"
done

# The installed game, started as the desktop starts the menu entry's sample action, opens the
# sample it finds from its own folder, and shows its help.
source "$here/xdesktop.sh"
source "$here/../soundserver.sh"
# Only a sound server of its own is stopped at the end.
own_sound_server=no
pactl info >/dev/null 2>&1 || own_sound_server=yes
start_sound_server
game_pid=
finish() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  stop_x_desktop
  [ "$own_sound_server" = no ] || stop_sound_server
}
trap finish EXIT
start_x_desktop || { echo "FAIL: Xvfb and openbox did not start" >&2; exit 1; }
home=$prefix/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
read -r -a action < <(desktop_key Exec 'Desktop Action play-sample')
if [ "${action[*]}" != "kova100 --sample" ]; then
  fail "the sample action runs '${action[*]}'"
else
  # From the folder the programs were installed to, found on the PATH as a desktop finds them.
  (cd "$home" && exec env PATH="$prefix/$bindir:/usr/bin:/bin" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" "${action[@]}") 2>"$home/game.log" &
  game_pid=$!
  if start=$(wait_for_window このパズルについて); then
    # Its button closes the start text; the menu takes keys once the main window has them.
    xdotool windowactivate --sync "$start" key Tab space
    wait_for_no_window このパズルについて && main=$(wait_for_window 『KOVA100』) &&
      xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
    wait_for_window 'KOVA100 ヘルプ' >/dev/null ||
      fail "the game from the $layout layout showed no help: $(cat "$home/game.log")"
  else
    fail "the sample action opened no sample from the $layout layout: $(cat "$home/game.log")"
  fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install tree in the $layout layout under $prefix is complete"
