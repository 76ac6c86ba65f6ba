#!/usr/bin/env bash
# The real quorvel binary under a window manager (openbox) in a real X
# server. The manager keeps Alt+Space for its own window menu, which has no
# About item: Shift+F10 and the Menu key open the window's own menu, and
# About from it, all the same.
#   window_manager_e2e.sh QUORVEL DEMO_GENERATOR
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail

viewer=$1
generator=$2

if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed: skipped"
  exit 77
fi
# shellcheck source=tests/e2e/e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
# shellcheck source=tests/e2e/x11_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_common.sh"
e2e_begin wm xdotool
x11_start_server

# The manager keeps its settings and cache in the test's folder, and ends
# before the server.
manager_pid=""
stop_manager() {
  if [ -n "$manager_pid" ]; then
    kill "$manager_pid" 2>/dev/null || true
    wait "$manager_pid" 2>/dev/null || true
  fi
  e2e_cleanup
}
trap stop_manager EXIT
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/manager.log" 2>&1 &
manager_pid=$!

e2e_demo_year "$generator"
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb
e2e_wait_until window_appeared || fail "no window with a day's caption appeared"
wait_for_caption "Quorvel for Wednesday, March 01"
# Only a window manager makes a window the active one, as a click on it
# would; the manager may come up after the window did.
made_active() {
  xdotool windowactivate "$window" >/dev/null 2>&1 || true
  [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ]
}
e2e_wait_until made_active || { cat "$work/manager.log" >&2; fail "the window manager did not make the window active"; }
e2e_wait_until has_focus "$window" || fail "the window never took the input focus"

about_from_menu shift+F10
menu_opens_and_closes Menu
escape_ends_viewer
echo "PASS"
