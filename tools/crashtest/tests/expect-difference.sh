#!/usr/bin/env bash
# Runs the crash test and passes only when it finds a difference (status 1) and its report says
# each of the given things.
#   expect-difference.sh "PHRASE[|PHRASE…]" CRASHTEST [OPTION…]
# Each phrase (an extended regular expression) must occur in the report.
set -uo pipefail
phrases=$1
shift
report=$("$@" 2>&1)
status=$?
printf '%s\n' "$report"
if [ "$status" -ne 1 ]; then
    echo "expected the crash test to find a difference (status 1), it ended with status $status"
    exit 1
fi
IFS='|' read -r -a wanted <<<"$phrases"
for phrase in "${wanted[@]}"; do
    if ! grep -Eq -- "$phrase" <<<"$report"; then
        echo "expected the report to say: $phrase"
        exit 1
    fi
done
