#!/usr/bin/env bash
# Runs the fenced examples of the story tool's README as written, from a scratch folder in which
# build/ is the build being tested and resources/ the tree's (the story itself a copy, for fix to
# write): each must succeed. extract runs with
# --dry-run, so the shipped tables stay as they are; the --every-branch walk takes minutes in a
# Debug build and is left to a person.
#   testing/readme-examples.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$(cd "$build" && pwd)" "$work/build"
# What ships, seen through links, but the story a copy: fix writes it (and a backup beside it).
mkdir "$work/resources"
for entry in "$source"/resources/*; do ln -s "$entry" "$work/resources/"; done
rm "$work/resources/Vesperholm.xml"
cp "$source/resources/Vesperholm.xml" "$work/resources/Vesperholm.xml"
cd "$work"
ran=0
while IFS= read -r line; do
    command=${line%%#*}
    command=${command%"${command##*[![:space:]]}"}
    [ -n "$command" ] || continue
    case $command in
    *--every-branch*) echo "left to a person: $command"; continue ;;
    *" extract "*) command="$command --dry-run" ;;
    esac
    echo "example: $command"
    read -r -a words <<<"$command"
    if ! "${words[@]}" >"$work/out" 2>&1; then
        echo "readme-examples: failed: $command" >&2
        tail -20 "$work/out" >&2
        exit 1
    fi
    ran=$((ran + 1))
done < <(awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside' "$source/tools/story/README.md")
[ -s story.svg ] && [ -s walk.html ] || { echo "readme-examples: story.svg or walk.html not written" >&2; exit 1; }
echo "readme-examples: $ran examples ran"
