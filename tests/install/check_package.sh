#!/usr/bin/env bash
# Checks the Debian package as Debian would: lintian finds no error and no warning beyond the
# known ones below, and the package holds the games layout with dependencies read from the
# programs' libraries: check_package.sh PACKAGE.deb
set -euo pipefail

deb=$1
for tool in lintian:lintian dpkg-deb:dpkg; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})" >&2; exit 1; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Warnings that stay, each for a reason of the game's own:
# - national-encoding: the sample puzzles' texts are Shift-JIS (CP932), as the puzzle file set
#   requires; the game converts them when it shows them.
# - initial-upload-closes-no-bugs: the package is not uploaded to Debian, so no bug asks for it.
known_warnings='^W: kova100: (national-encoding \[usr/share/games/kova100/samples/[^]/]+\.txt\]|initial-upload-closes-no-bugs \[.*\])$'
report=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)
echo "${report:-lintian: no tags}"
errors=$(grep -E '^[EX]: ' <<<"$report" || true)
[ -z "$errors" ] || fail "lintian reports errors: $errors"
unknown=$(grep -E '^W: ' <<<"$report" | grep -vE "$known_warnings" || true)
[ -z "$unknown" ] || fail "lintian warns beyond the known warnings: $unknown"

# The games layout, the manual pages compressed, Debian's copyright file.
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
for path in /usr/games/kova100 /usr/games/kova100-make /usr/games/kova100-thumbnailer \
  /usr/share/games/kova100/samples/sunset.kod /usr/share/thumbnailers/kova100.thumbnailer \
  /usr/lib/games/kova100/kova100-sound.so \
  /usr/share/man/man6/kova100.6.gz /usr/share/man/man6/kova100-make.6.gz \
  /usr/share/man/man6/kova100-thumbnailer.6.gz \
  /usr/share/doc/kova100/copyright /usr/share/doc/kova100/changelog.Debian.gz \
  /usr/share/doc/kova100/kovaeh.html /usr/share/doc/kova100/kovaeh_en.html \
  /usr/share/applications/io.github.kova100.kova100.desktop \
  /usr/share/metainfo/io.github.kova100.kova100.metainfo.xml; do
  grep -qx "$path" <<<"$contents" || fail "the package has no $path"
done
for path in /usr/bin/ /usr/share/kova100/; do
  ! grep -qx "$path" <<<"$contents" || fail "the package installs $path"
done

# Dependencies from the libraries the programs link, and Qt's Wayland platform recommended.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6gui6 libqt6widgets6 libpulse0 libsndfile1; do
  [[ $depends == *"$library "* ]] || fail "Depends does not name $library: $depends"
done
[[ $(dpkg-deb --field "$deb" Recommends) == *qt6-wayland* ]] || fail "qt6-wayland is not recommended"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the package is not in the games section"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "$deb: lintian and the package's contents are as expected"
