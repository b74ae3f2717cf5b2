#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks that what a desktop
# reads from it (launcher entry, icon, AppStream data) is valid and consistent.
# Usage: check_install.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail

build=$1
version=$2
app_id=io.github.wavebend.Wavebend

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
need() {
    command -v "$1" >/dev/null || fail "$1 not found (install the Debian package $2)"
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xmllint libxml2-utils

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
    cat "$tmp/install.log" >&2
    fail "cmake --install failed"
}

desktop=$prefix/share/applications/$app_id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for f in "$desktop" "$icon" "$metainfo"; do
    [[ -f $f ]] || fail "not installed: ${f#"$prefix"/}"
done
[[ -x $prefix/bin/wavebend ]] || fail "not installed or not executable: bin/wavebend"

# desktop-file-validate only fails on errors; warnings count here too, hints do not.
if ! out=$(desktop-file-validate "$desktop" 2>&1); then
    echo "$out" >&2
    fail "desktop-file-validate reported errors"
fi
if grep -E ': (error|warning):' <<<"$out" >&2; then
    fail "desktop-file-validate reported warnings"
fi

# --strict fails on anything above pedantic level.
appstreamcli validate --no-net --strict "$metainfo" >&2 || fail "appstreamcli validate failed"

# The three files and the binary find each other by name only.
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
meta() { xmllint --xpath "string($1)" "$metainfo"; }
check_eq() {
    [[ $2 == "$3" ]] || fail "$1: got '$2', want '$3'"
}
check_eq "desktop Exec" "$(desktop_key Exec)" wavebend
check_eq "desktop Icon" "$(desktop_key Icon)" "$app_id"
check_eq "metainfo id" "$(meta /component/id)" "$app_id"
check_eq "metainfo launchable" "$(meta '/component/launchable[@type="desktop-id"]')" \
    "$app_id.desktop"
check_eq "metainfo binary" "$(meta /component/provides/binary)" wavebend
check_eq "newest release in metainfo" "$(meta '/component/releases/release[1]/@version')" \
    "$version"

# Each language the program speaks has its launcher name and comment, and its
# software-centre name and summary.
for lang in el en; do
    for key in Name GenericName Comment; do
        [[ -n $(desktop_key "$key\\[$lang\\]") ]] || fail "desktop $key[$lang] missing"
    done
    for element in name summary; do
        [[ -n $(meta "/component/$element[@xml:lang=\"$lang\"]") ]] ||
            fail "metainfo $element in $lang missing"
    done
done

xmllint --noout "$icon" || fail "icon is not well-formed XML"
check_eq "icon root element" "$(xmllint --xpath 'local-name(/*)' "$icon")" svg
check_eq "icon viewBox" "$(xmllint --xpath 'string(/*/@viewBox)' "$icon")" "0 0 128 128"

# Well-formed is not enough: a renderer must turn it into a picture.
need rsvg-convert librsvg2-bin
need identify imagemagick
png=$tmp/icon.png
rsvg-convert -w 64 -h 64 -o "$png" "$icon" || fail "rsvg-convert cannot render the icon"
[[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "icon rendering did not produce a PNG"
# A blank rendering has no variation at all.
spread=$(identify -format '%[fx:standard_deviation]' "$png")
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "icon renders as a blank image"
