#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its control fields and
# contents, and starts the packaged binary against the system's Qt.
# Usage: check_deb.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail

build=$1
version=$2
app_id=io.github.wavebend.Wavebend

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps timeout; do
    command -v "$tool" >/dev/null || fail "$tool not found"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake") \
    >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
}
deb=$tmp/out/wavebend_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || {
    ls -l "$tmp/out" >&2
    fail "no $(basename "$deb") produced"
}

field() { dpkg-deb -f "$deb" "$1"; }
# Package names of a relation field, without versions and one per line.
names() { field "$1" | sed 's/[,|]/\n/g' | sed 's/(.*//; s/[[:space:]]//g; /^$/d'; }

[[ $(field Package) == wavebend ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', want $version"
[[ $(field Section) =~ ^(science|education)$ ]] || fail "Section is '$(field Section)'"

# relation field and package that must be listed in it; the libraries can
# only come from dpkg-shlibdeps.
while read -r rel pkg; do
    names "$rel" | grep -qx "$pkg" || fail "$rel does not list $pkg: $(field "$rel")"
done <<'CASES'
Depends libqt6widgets6
Depends libqt6charts6
Depends libqt6printsupport6
Depends libc6
Depends fonts-dejavu-core
Depends libqt6svg6
Depends qt6-translations-l10n
Recommends qt6-qpa-plugins
CASES

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/wavebend \
    "usr/share/applications/$app_id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/metainfo/$app_id.metainfo.xml"; do
    grep -qE " \./$path\$" <<<"$contents" || {
        echo "$contents" >&2
        fail "package lacks $path"
    }
done

# Still running after 3 s (timeout's 124) means it started; a crash or an
# early exit gives anything else.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/wavebend" >"$tmp/run.log" 2>&1 || rc=$?
if [[ $rc -ne 124 ]]; then
    cat "$tmp/run.log" >&2
    fail "packaged wavebend exited with $rc instead of running"
fi
