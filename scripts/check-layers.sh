#!/usr/bin/env bash
# Fails when a file includes a header of a folder its folder may not use (the
# layer table of DEVELOPERS.md), when Qt is included outside the folders that
# may use it or by a public header of the window layer, or when a C++ file
# lies in a folder the table has no row for. The layers link only downward,
# and Qt stays inside platform/detail/ and the layer's sources.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder and the project folders its files may include, itself among
# them. A file takes the row of the longest folder that holds it; a longer
# path names a part of a folder (tests/support).
engine="core textfile entry viewer"
declare -A allowed=(
  [core]="core"
  [textfile]="core textfile"
  [entry]="core textfile entry"
  [viewer]="$engine"
  [codec]="core codec"
  [platform]="core codec platform"
  [ui]="core viewer codec platform ui"
  [tools]="core viewer codec tools"
  [tools/demo]="core textfile codec tools/demo"
  [tools/icons]="tools/icons"
  [bench]="$engine codec platform ui bench"
  [fuzz]="$engine fuzz tests/support"
  [tests/support]="$engine tests/support"
  [tests/core]="core tests/core tests/support"
  [tests/textfile]="core textfile tests/textfile tests/support"
  [tests/entry]="core textfile entry tests/entry tests/support"
  [tests/viewer]="$engine tests/viewer tests/support"
  [tests/hostile]="$engine tests/hostile tests/support"
  [tests/codec]="core codec tests/codec tests/support"
  [tests/demo]="core tools/demo tests/demo tests/support"
  [tests/tools]="core viewer codec tools tests/tools tests/support"
  [tests/platform]="core codec platform tests/platform tests/support"
  [tests/ui]="core viewer codec platform ui tests/ui tests/platform tests/support"
)
# Parts of a folder that only some folders may include, whatever their row
# says: the layer's Qt side, and what tests and benchmarks drive it with.
declare -A restricted=(
  [platform/detail]="platform tests/platform bench"
  [platform/testing]="platform/testing tests/platform tests/ui bench"
)
# The folders whose files may include Qt. The window layer's public headers,
# platform/*.h, may not: Qt and detail/ stay out of their users.
qt_folders="platform tools/icons tests/platform tests/ui tests/tools bench"
project_folders=" core textfile entry viewer codec platform ui tools tests bench fuzz "

status=0
complain() {
  echo "layer rule broken: $*" >&2
  status=1
}

# Sets the variable named third to the longest key of the table named first
# that is a folder holding the path, or to nothing.
row_of() {
  local -n table=$1 result=$3
  local dir=$2
  result=
  while [[ $dir == */* ]]; do
    dir=${dir%/*}
    if [[ -v table[$dir] ]]; then
      result=$dir
      return
    fi
  done
}

# True when the path lies in one of the folders of the list.
in_any() {
  local path=$1 folder
  for folder in $2; do
    [[ $path == "$folder" || $path == "$folder"/* ]] && return 0
  done
  return 1
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
else
  mapfile -t files < <(find $project_folders -name '*.h' -o -name '*.cpp' | sort)
fi

for file in "${files[@]}"; do
  row_of allowed "$file" row
  [[ -n $row ]] || complain "$file lies in a folder the layer table has no row for"
done

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*)[">]'
while IFS=: read -r file number text; do
  row_of allowed "$file" row
  [[ -n $row && $text =~ $include_pattern ]] || continue
  included=${BASH_REMATCH[1]}
  if [[ $included =~ ^Q[A-Za-z] || $included =~ ^q[a-z_]+\.h$ ]]; then
    if ! in_any "$file" "$qt_folders"; then
      complain "$file:$number includes Qt ($included)"
    elif [[ $file =~ ^platform/[^/]+\.h$ ]]; then
      complain "$file:$number: a public header of the window layer includes Qt ($included)"
    fi
    continue
  fi
  [[ $project_folders == *" ${included%%/*} "* ]] || continue
  if ! in_any "$included" "${allowed[$row]}"; then
    complain "$file:$number: $row/ includes $included"
  fi
  row_of restricted "$included" part
  if [[ -n $part ]] && ! in_any "$file" "${restricted[$part]}"; then
    complain "$file:$number: $part/ is not for $row/ ($included)"
  elif [[ -n $part && $file =~ ^platform/[^/]+\.h$ ]]; then
    complain "$file:$number: a public header of the window layer includes $included"
  fi
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' "${files[@]}" || true)

exit $status
