#!/usr/bin/env bash
# A client that damages its save between launches: from the second launch on, it overwrites the
# heads of records.sqlite and its log (what the launch before left) with junk, so that neither
# reads as SQLite's, and drops the log's index; then it hands over to the client
# given in CRASHTEST_CLIENT with the same arguments. It hands over by exec, so the crash test's
# kills and quits reach the client itself.
set -euo pipefail
root=
previous=
for argument in "$@"; do
    [ "$previous" = --data-root ] && root=$argument
    previous=$argument
done
if [ -n "$root" ] && [ -e "$root/records.sqlite" ]; then
    for file in "$root/records.sqlite" "$root/records.sqlite-wal"; do
        [ -e "$file" ] || continue
        printf 'this is no longer a database, whatever it was before' |
            dd of="$file" bs=1 seek=0 conv=notrunc status=none
    done
    rm -f "$root/records.sqlite-shm"
fi
exec "$CRASHTEST_CLIENT" "$@"
