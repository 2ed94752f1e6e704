#!/usr/bin/env bash
# The installed-package test: the .deb's own fields and dependencies, the package unpacked into a
# scratch root (dpkg -x), its desktop entry, metainfo, icons and man pages checked, the installed
# game run offscreen to its start menu, the installed terminal client to its first line, the
# installed story tool over the installed story, and lintian, whose every remaining tag must be one
# that testing/lintian-tags lists with the reason it stays.
#   testing/package-check.sh DEB            a package from scripts/package
#   testing/package-check.sh --build DIR    packs the build in DIR first (ctest's installed_package)
# Exit status 77 (ctest: skipped) when the Debian tools it needs are not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

for tool in dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate man cpack; do
    if ! command -v "$tool" >/dev/null; then
        echo "package-check: no $tool here (scripts/setup installs it)" >&2
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debugBuild=0
if [ "${1:-}" = --build ]; then
    build=$(cd "$2" && pwd)
    grep -q '^CMAKE_BUILD_TYPE:STRING=Debug$' "$build/CMakeCache.txt" && debugBuild=1
    # gzip: quicker than the release package's xz, and all the same to what is checked.
    cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
        >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
    deb=$(ls "$work"/cpack/*.deb)
else
    deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fi
fail() {
    echo "package-check: $*" >&2
    exit 1
}

# --- what the package says of itself
field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
arch=$(field Architecture)
[ "$(field Package)" = vesperholm ] || fail "the package is called $(field Package)"
[ "$(basename "$deb")" = "vesperholm_${version}_${arch}.deb" ] || fail "$(basename "$deb") is not vesperholm_${version}_${arch}.deb"
depends=$(field Depends)
# From the libraries the programs link (dpkg-shlibdeps), and what they load at run time.
for needed in libqt6core6 libqt6quick6 libqt6multimedia6 libexpat1 libicu72 libsqlite3-0 libstdc++6 \
    qml6-module-qtquick qt6-qpa-plugins; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends has no $needed: $depends"
done

# --- unpacked into a scratch root
root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr
for program in games/vesperholm games/vesperholm-terminal games/vesperholm-story; do
    [ -x "$usr/$program" ] || fail "no usr/$program"
done
desktop-file-validate "$usr/share/applications/vesperholm.desktop"
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for size in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/vesperholm.png
    [ -s "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q ", $size x $size," || fail "$icon is not $size x $size"
done
for page in man6/vesperholm.6.gz man6/vesperholm-terminal.6.gz man1/vesperholm-story.1.gz; do
    [ -s "$usr/share/man/$page" ] || fail "no man page $page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
[ -s "$usr/share/doc/vesperholm/copyright" ] || fail "no copyright file"

# --- the installed programs, with the source tree out of their way
unset VESPERHOLM_RESOURCES VESPERHOLM_HOME VESPERHOLM_KEYCHAIN
export QT_QPA_PLATFORM=offscreen VESPERHOLM_AUDIO=silent
later=$work/later
mkdir -p "$later"
printf '{"quoteScreenKey": true}\n' >"$later/Defaults.json"
"$usr/games/vesperholm" --data-root "$later" --keychain "$later/keychain" --quit-at startMenu >"$work/game.out" 2>"$work/game.err" ||
    { cat "$work/game.err"; fail "the installed game did not start"; }
grep -qx "vesperholm: at startMenu" "$work/game.out" || { cat "$work/game.err"; fail "the installed game did not reach its start menu"; }
terminal=$work/terminal
"$usr/games/vesperholm-terminal" --data-root "$terminal" --keychain "$terminal/keychain" \
    --autopilot first --virtual-time --max-hours 0.01 >"$work/terminal.out" 2>"$work/terminal.err" || true
first=$(grep -m1 '^Robert: ' "$work/terminal.out" || true)
[ "$first" = "Robert: hello?" ] || { cat "$work/terminal.out" "$work/terminal.err"; fail "the installed terminal client's first line is '$first'"; }
# The story tool finds the installed tables by itself.
"$usr/games/vesperholm-story" check "$usr/share/vesperholm/resources/Vesperholm.xml" >"$work/story.out" ||
    { cat "$work/story.out"; fail "the installed story tool finds errors in the installed story"; }

# --- lintian: every tag it still gives is one listed, with its reason, in testing/lintian-tags
lintian --no-tag-display-limit --display-info "$deb" 2>/dev/null | grep -E '^[EWIP]: ' | sort -u >"$work/lintian" || true
allowed=$(grep -vE '^\s*(#|$)' "$here/lintian-tags" | awk -v debug="$debugBuild" '$1 == "debug:" { if (debug) print $2; next } { print $1 }')
unexpected=0
while read -r line; do
    tag=$(awk '{print $3}' <<<"$line")
    if grep -qxF "$tag" <<<"$allowed"; then
        echo "lintian (listed): $line"
    else
        echo "lintian (not listed): $line" >&2
        unexpected=1
    fi
done <"$work/lintian"
[ "$unexpected" = 0 ] || fail "lintian gives tags testing/lintian-tags does not list"
echo "package-check: $(basename "$deb") installs, starts and passes lintian ($(wc -l <"$work/lintian") listed tags)"
