# Sourced by check_install.sh: check_metainfo METAINFO APP_ID SOURCE_DIR checks the installed
# metainfo against AppStream's strict validation and the software stores' rules, calling fail.

# The text of an XPath over the metainfo.
metainfo_value() { xmllint --xpath "string($2)" "$1" 2>/dev/null; }

# The validator's issues besides the one Debian 12's appstreamcli (0.16) cannot know: the
# <developer> element came with AppStream 1.0, and the stores require it.
validation_issues() {
  appstreamcli validate --strict --pedantic --no-net "$1" 2>&1 |
    grep -E '^[EWIP]: ' | grep -vE '^I: [^ ]+ unknown-tag developer$' || true
}

check_metainfo() {
  local metainfo=$1 app_id=$2 source_dir=$3
  local issues
  issues=$(validation_issues "$metainfo")
  [ -z "$issues" ] || fail "$app_id.metainfo.xml does not validate strictly: $issues"
  [ "$(metainfo_value "$metainfo" /component/id)" = "$app_id" ] ||
    fail "the metainfo's id is not $app_id"
  [ "$(metainfo_value "$metainfo" /component/launchable)" = "$app_id.desktop" ] ||
    fail "the metainfo does not launch $app_id.desktop"
  [ "$(metainfo_value "$metainfo" /component/project_license)" = MIT ] ||
    fail "the metainfo does not name the MIT licence"

  # The stores' rules: a developer with an id, not the old developer_name; a colour for light
  # and one for dark schemes; the source's address; the input the game supports; a short summary.
  [ -n "$(metainfo_value "$metainfo" /component/developer/@id)" ] &&
    [ -n "$(metainfo_value "$metainfo" /component/developer/name)" ] ||
    fail "the metainfo has no <developer id=...><name>"
  [ "$(metainfo_value "$metainfo" 'count(//developer_name)')" = 0 ] ||
    fail "the metainfo still has developer_name"
  local scheme colour
  for scheme in light dark; do
    colour=$(metainfo_value "$metainfo" \
      "/component/branding/color[@type='primary'][@scheme_preference='$scheme']")
    [[ $colour =~ ^#[0-9a-fA-F]{6}$ ]] || fail "no primary $scheme branding colour: '$colour'"
  done
  [[ $(metainfo_value "$metainfo" "/component/url[@type='vcs-browser']") == https://* ]] ||
    fail "the metainfo has no vcs-browser address"
  local control
  for control in keyboard pointing; do
    [ "$(metainfo_value "$metainfo" "count(/component/supports/control[.='$control'])")" = 1 ] ||
      fail "the metainfo does not say it supports $control"
  done
  local summary
  summary=$(metainfo_value "$metainfo" '/component/summary[not(@xml:lang)]')
  [ "$(LC_ALL=C.UTF-8 && echo "${#summary}")" -le 35 ] ||
    fail "the summary '$summary' is longer than 35 characters"

  # The screenshots are the game's windows kept in docs/ at the newest release's tag, each with
  # a caption and no larger than the stores show.
  local release version date tag homepage raw
  release="/component/releases/release[1]"
  version=$(metainfo_value "$metainfo" "$release/@version")
  date=$(metainfo_value "$metainfo" "$release/@date")
  tag=$(metainfo_value "$metainfo" "$release/url[@type='details']")
  tag=${tag##*/releases/tag/}
  [ "$tag" = "v$version" ] || fail "the release $version names the tag '$tag'"
  homepage=$(metainfo_value "$metainfo" "/component/url[@type='homepage']")
  raw=https://raw.githubusercontent.com/${homepage#https://github.com/}/$tag/docs/
  local count i url name size
  count=$(metainfo_value "$metainfo" 'count(//screenshot)')
  [ "$count" -gt 0 ] || fail "the metainfo has no screenshot"
  for i in $(seq "$count"); do
    url=$(metainfo_value "$metainfo" "//screenshot[$i]/image")
    name=${url#"$raw"}
    [ -n "$(metainfo_value "$metainfo" "//screenshot[$i]/caption[not(@xml:lang)]")" ] ||
      fail "screenshot $i has no caption"
    if [ "$name" = "$url" ] || [[ $name == */* ]] || [ ! -f "$source_dir/docs/$name" ]; then
      fail "screenshot $url is not one of docs/ at $raw"
      continue
    fi
    size=$(identify -format '%w %h' "$source_dir/docs/$name")
    [ "${size% *}" -le 1000 ] && [ "${size#* }" -le 700 ] ||
      fail "docs/$name is ${size/ / x }, larger than 1000 x 700"
  done

  # A release is dated no later than its tag, and never in the future.
  [[ ! $date > $(date -u +%F) ]] || fail "the release $version is dated $date, in the future"
  local tag_date
  if tag_date=$(git -C "$source_dir" for-each-ref --format='%(creatordate:short)' \
    "refs/tags/$tag" 2>/dev/null) && [ -n "$tag_date" ]; then
    [[ ! $date > $tag_date ]] || fail "the release $version is dated $date, after its tag ($tag_date)"
  fi
}
