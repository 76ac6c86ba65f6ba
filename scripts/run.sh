#!/usr/bin/env bash
# Runs Quorvel on a fresh Debian or Ubuntu machine: installs what is missing,
# builds into build-run/ (Release; build/ is the test command's, with other
# settings), makes a demo year for the current year in demo/ when there is
# no text of the year there, in any case of its name, and starts the viewer
# in that folder. Without a display it prints today's entry with the console
# front end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}"

build="$root/build-run"
# A warning must not keep anyone from running the program: -Werror is for CI.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=OFF
# Only the programs this script runs: the tests are scripts/test.sh's.
cmake --build "$build" -j "$(nproc)" --target quorvel quorvel-text quorvel-demo-year

demo="$root/demo"
generator="$build/tools/demo/quorvel-demo-year"
if [ ! -x "$generator" ]; then
  echo "The demo year generator is not built ($generator is missing)." >&2
  exit 1
fi
# The generator never replaces the year's text, nor writes one beside it in
# another case of its name (26.TXT), which the viewer would read instead.
"$generator" --dir "$demo"

viewer="$build/ui/quorvel"
text="$build/tools/quorvel-text"
cd "$demo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): today's entry as text instead."
  if [ ! -x "$text" ]; then
    echo "The console front end is not built yet ($text is missing)." >&2
    exit 1
  fi
  exec "$text"
fi
if [ ! -x "$viewer" ]; then
  echo "The viewer is not built yet ($viewer is missing)." >&2
  exit 1
fi
exec "$viewer"
