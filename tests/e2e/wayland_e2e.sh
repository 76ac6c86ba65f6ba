#!/usr/bin/env bash
# The real quorvel binary on Wayland: a headless compositor, a fixed clock,
# a demo year in a temporary folder. The window must come up with the day's
# caption and be drawn; a screenshot of the compositor is kept.
#   wayland_e2e.sh QUORVEL DEMO_GENERATOR ARTEFACT_DIR
# Exits 77 (skipped) when weston or Qt's Wayland platform is not installed.
set -euo pipefail

viewer=$1
generator=$2
artefacts=$3

if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
  echo "weston is not installed: skipped"
  exit 77
fi
# shellcheck source=tests/e2e/e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
e2e_begin wayland convert

# The compositor's socket lives in a runtime folder of this test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quorvel-e2e
# --debug offers the screenshot protocol; pixman renders without a GPU.
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" >"$work/server.log" 2>&1 &
server_pid=$!
socket_open() {
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0
  kill -0 "$server_pid" 2>/dev/null || fail "weston ended early"
  return 1
}
e2e_wait_until socket_open || fail "weston did not open its socket"

e2e_demo_year "$generator"

# The client's side of the protocol tells what the window asks of the
# compositor: its title, and each buffer it shows.
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client

title='set_title("Quorvel for Wednesday, March 01")'
# The title set, then a surface committed after it.
window_shown() {
  awk -v t="$title" 'index($0, t) { seen = 1 } seen && /wl_surface@[0-9]+\.commit/ { found = 1; exit }
                     END { exit !found }' "$work/viewer.log" && return 0
  if ! kill -0 "$viewer_pid" 2>/dev/null; then
    if grep -q 'Could not load the Qt platform plugin "wayland"' "$work/viewer.log"; then
      echo "Qt's Wayland platform (qt6-wayland) is not installed: skipped"
      exit 77
    fi
    fail "quorvel ended early"
  fi
  return 1
}
e2e_wait_until window_shown || fail "no window with the day's caption was shown"
echo "window shown: Quorvel for Wednesday, March 01"

# The compositor ties the window to the desktop entry of the same name.
entry="$(dirname "${BASH_SOURCE[0]}")/../../packaging/org.quorvel.Quorvel.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
app_id=$(basename "$entry" .desktop)
grep -qF "set_app_id(\"$app_id\")" "$work/viewer.log" || fail "the window's app id is not $app_id: $(grep -o 'set_app_id([^)]*)' "$work/viewer.log")"
echo "app id: $app_id"

# The compositor draws the window's first frame a moment after the commit,
# later on a busy machine: the screenshot is taken again until the window's
# white shows.
mkdir -p "$artefacts"
shot="$work/shot.png"
shot_shows_window() {
  (cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
  local taken
  taken=$(find "$work" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -n1)
  [ -n "$taken" ] || fail "no screenshot was written"
  mv "$taken" "$shot"
  e2e_shows_white "$shot"
}
shown=yes
e2e_wait_until shot_shows_window || shown=""
cp "$shot" "$artefacts/quorvel-wayland.png"
echo "screenshot: $artefacts/quorvel-wayland.png"
[ -n "$shown" ] || fail "the window is not on the screen (white share $white_share)"

kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended while shown"
echo "PASS"
