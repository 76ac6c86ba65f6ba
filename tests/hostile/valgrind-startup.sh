#!/usr/bin/env bash
# Runs quorvel-text under valgrind twice in a fresh folder: a first start-up
# that scans a short-style text and writes the index, then one that takes the
# index. Any memory error or leak fails the run.
# usage: valgrind-startup.sh QUORVEL_TEXT QUORVEL_DEMO_YEAR
set -euo pipefail
QUORVEL_TEXT=$(realpath "$1")
QUORVEL_DEMO_YEAR=$(realpath "$2")
FOLDER=$(mktemp -d)
trap 'rm -rf "$FOLDER"' EXIT
cd "$FOLDER"

"$QUORVEL_DEMO_YEAR" --year 2001 --style 3 --dir . >/dev/null
# Older than any index made now.
touch -d '-1 hour' 01.txt

run() {
  printf 'next\nprevious\npick 40\nstate\n' |
    valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=all \
      "$QUORVEL_TEXT" --date 2001-01-03 --trace
}

# The scan path lists the text's own labels, the index path style-0 ones.
scan=$(run)
grep -qx 'insert 0 Jan 1' <<<"$scan" || { echo "first start-up did not scan" >&2; exit 1; }
grep -qx 'start 1' <<<"$scan"
[ -f 01.qvi ] || { echo "no index written" >&2; exit 1; }
indexed=$(run)
grep -qx 'insert 0 January 01' <<<"$indexed" || { echo "second start-up did not take the index" >&2; exit 1; }
grep -qx 'start 1' <<<"$indexed"
echo "valgrind: scan path and index path clean"
