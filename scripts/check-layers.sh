#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it, when the engine
# includes Qt, or when a public header of the window layer includes Qt: the
# layers link only downward, and Qt stays inside platform/detail/ and the
# layer's sources.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder and the project folders it may include, itself among them.
declare -A allowed=(
  [core]="core"
  [textfile]="core textfile"
  [entry]="core textfile entry"
  [viewer]="core textfile entry viewer"
  [codec]="codec"
  [platform]="codec platform"
)
project_folders="core textfile entry viewer codec platform ui tools tests bench fuzz"

status=0
complain() {
  echo "layer rule broken: $*" >&2
  status=1
}

for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1/' <<<"$text")
    top=${included%%/*}
    if [[ $included == Q* && $folder != platform ]]; then
      complain "$file:$line includes Qt ($included)"
    elif [[ " $project_folders " == *" $top "* && " ${allowed[$folder]} " != *" $top "* ]]; then
      complain "$file:$line: $folder/ includes $included"
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$folder" || true)
done

# The window layer's public headers keep Qt and detail/ out of their users.
while IFS=: read -r file line text; do
  complain "$file:$line: a public header of the window layer includes ${text#*include}"
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|platform/detail/)' platform/*.h || true)

exit $status
