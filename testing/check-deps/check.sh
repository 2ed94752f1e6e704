#!/usr/bin/env bash
# Configures a fixture tree, then expects scripts/check-deps (or, with --build, the compilation of
# the fixture's public headers on their own) to fail, saying each of the given lines.
#   check.sh [--build] FIXTURE BUILD_DIR [-DOPTION=VALUE...] -- EXPECTED_LINE...
set -uo pipefail
build=0
if [ "$1" = --build ]; then build=1; shift; fi
fixture=$1 dir=$2
shift 2
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] || { echo "check.sh: no -- before the expected lines"; exit 2; }
shift
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$dir"
cmake -S "$fixture" -B "$dir" -G Ninja "${options[@]}" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; echo "check.sh: the fixture does not configure"; exit 1; }
if [ "$build" = 1 ]; then
    output=$(cmake --build "$dir" --target all_verify_interface_header_sets 2>&1)
else
    output=$("$here/../../scripts/check-deps" "$dir" 2>&1)
fi
status=$?
echo "$output"
failed=0
if [ "$status" -eq 0 ]; then
    echo "check.sh: expected a failure, got none"
    failed=1
fi
for line in "$@"; do
    if ! grep -qF -- "$line" <<<"$output"; then
        echo "check.sh: missing: $line"
        failed=1
    fi
done
exit "$failed"
