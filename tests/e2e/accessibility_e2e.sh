#!/usr/bin/env bash
# End-to-end test of what a screen reader finds in the real quorvel binary:
# the program and tests/e2e/accessible_tree.py, which reads its window through
# AT-SPI, share a session bus of their own (dbus-run-session), on which the
# accessibility bus starts when first asked for; an X server, a fixed clock
# and a demo year as in viewer_e2e.sh. The tree of a day and of the next day
# is kept in ARTEFACT_DIR/accessibility-tree.txt.
#   accessibility_e2e.sh QUORVEL DEMO_GENERATOR ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail

viewer=$1
generator=$2
artefacts=$3

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
# A bus of the test's own, which ends with it.
if [ -z "${QUORVEL_E2E_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (scripts/deps.sh installs it)" >&2; exit 1; }
  exec dbus-run-session -- env QUORVEL_E2E_OWN_BUS=1 bash "$0" "$@"
fi
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/deps.sh installs it)" >&2; exit 1; }

# shellcheck source=tests/e2e/e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
# shellcheck source=tests/e2e/x11_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_common.sh"
e2e_begin a11y xdotool
x11_start_server
e2e_demo_year "$generator"

# Qt speaks to the accessibility bus only when asked to, as a desktop with a
# screen reader running asks it.
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_wait_until window_appeared || fail "no window with a day's caption appeared"
wait_for_caption "Quorvel for Wednesday, March 01"
e2e_wait_until has_focus "$window" || fail "the window never took the input focus"

mkdir -p "$artefacts"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible_tree.py" "$viewer_pid" "$artefacts/accessibility-tree.txt" ||
  fail "the window does not read as it should (tree above, in $artefacts/accessibility-tree.txt)"
wait_for_caption "Quorvel for Thursday, March 02"
echo "accessibility tree: $artefacts/accessibility-tree.txt"
