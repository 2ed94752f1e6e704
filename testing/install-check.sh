#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop entry, and starts both installed
# programs there with the source tree out of their way: each must find its libraries, its QML
# modules and what ships beside itself.
#   testing/install-check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/vesperholm.desktop"
test -s "$prefix/share/icons/hicolor/256x256/apps/vesperholm.png"
unset VESPERHOLM_RESOURCES VESPERHOLM_HOME VESPERHOLM_KEYCHAIN
export QT_QPA_PLATFORM=offscreen VESPERHOLM_AUDIO=silent
data=$prefix/data
"$prefix/games/vesperholm" --data-root "$data" --keychain "$data/keychain" --quit-after-first-frame
# A first launch opens at the quotation; a later one with nothing played, at the start menu.
fresh=$prefix/fresh
"$prefix/games/vesperholm" --data-root "$fresh" --keychain "$fresh/keychain" --quit-at quotation | grep -qx "vesperholm: at quotation"
later=$prefix/later
mkdir -p "$later"
printf '{"quoteScreenKey": true}\n' >"$later/Defaults.json"
"$prefix/games/vesperholm" --data-root "$later" --keychain "$later/keychain" --quit-at startMenu | grep -qx "vesperholm: at startMenu"
# The story speaks from the installed string tables.
"$prefix/games/vesperholm-terminal" --data-root "$data/terminal" --keychain "$data/keychain" \
    --autopilot first --virtual-time --max-hours 0.01 >"$prefix/terminal.out" 2>/dev/null || true
grep -q "Robert: hello?" "$prefix/terminal.out"
echo "installed game starts"
