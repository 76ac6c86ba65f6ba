#!/usr/bin/env bash
# End-to-end test of the real quorvel binary in a real X server: a fixed
# clock, a demo year in a temporary folder, keys sent as a user would.
#   viewer_e2e.sh QUORVEL DEMO_GENERATOR ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail

viewer=$1
generator=$2
artefacts=$3

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
# shellcheck source=tests/e2e/e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
e2e_begin e2e xdotool import xclip compare convert

# Xvfb picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

e2e_demo_year "$generator"

# The window's caption, once it reads "Quorvel for ..." (the dialog's own
# title "Quorvel" only stands there before the first day is shown).
window=""
caption() { xdotool getwindowname "$window"; }
wait_for_caption() {
  local expected=$1 now=""
  for _ in $(seq 50); do
    now=$(caption 2>/dev/null || true)
    [ "$now" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "caption is '$now', expected '$expected'"
}

# The platform is set here: one exported in the environment (offscreen, for
# the other tests) would reach the viewer too.
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb

for _ in $(seq 100); do
  window=$(xdotool search --name '^Quorvel for ' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended early"
  sleep 0.1
done
[ -n "$window" ] || fail "no window with a day's caption appeared"
wait_for_caption "Quorvel for Wednesday, March 01"
echo "window $window: $(caption)"

# A screenshot of the window, taken again until CHECK holds (at most 5 s): a
# paint follows the caption or a key by a moment that a busy machine
# stretches.
shoot_until() {
  local file=$1
  shift
  for _ in $(seq 50); do
    import -window "$window" "$file"
    "$@" "$file" && return 0
    sleep 0.1
  done
  return 1
}
# The number of pixels that differ between two screenshots.
pixels_differing() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${count%% *}"
}
differs_from() { [ "$(pixels_differing "$1" "$2")" != 0 ]; }
same_as() { [ "$(pixels_differing "$1" "$2")" = 0 ]; }

mkdir -p "$artefacts"
shoot_until "$artefacts/quorvel-e2e.png" e2e_shows_white || fail "the window was not painted"
echo "screenshot: $artefacts/quorvel-e2e.png"

# Keys go to the window that has the input focus, as a user's would; the
# dialog takes it when it is shown (there is no window manager to give it).
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ] || fail "the window never took the input focus"

# The focus starts in the date selector: Down picks the next day.
xdotool key Down
wait_for_caption "Quorvel for Thursday, March 02"
# Tab from the selector: Today, Exit, Next Day; Space presses it, and the
# focus goes back to the selector.
xdotool key Tab Tab Tab space
wait_for_caption "Quorvel for Friday, March 03"
xdotool key Up
wait_for_caption "Quorvel for Thursday, March 02"

# Ctrl+C copies the day shown, its caption first; the window owns the
# clipboard while it lives.
xdotool key ctrl+c
copied=""
for _ in $(seq 50); do
  copied=$(xclip -o -selection clipboard 2>/dev/null | head -n1 || true)
  [ "$copied" = "Quorvel for Thursday, March 02" ] && break
  sleep 0.1
done
[ "$copied" = "Quorvel for Thursday, March 02" ] || fail "the clipboard's first line is '$copied'"
paragraphs=$(xclip -o -selection clipboard | grep -c '^$' || true)
[ "$paragraphs" -ge 2 ] || fail "the copy is not caption, scripture and comment"

# Ctrl+Plus (Shift and the "=" key here) makes the panels' text larger,
# Ctrl+0 normal again: the window looks as before.
shoot_until "$work/normal.png" e2e_shows_white || fail "the window was not painted"
xdotool key ctrl+plus ctrl+plus
shoot_until "$work/larger.png" differs_from "$work/normal.png" || fail "Ctrl+Plus changed nothing on the screen"
cp "$work/larger.png" "$artefacts/quorvel-e2e-larger.png"
xdotool key ctrl+0
shoot_until "$work/normal-again.png" same_as "$work/normal.png" ||
  fail "Ctrl+0 did not bring the normal size back ($(pixels_differing "$work/normal.png" "$work/normal-again.png") pixels differ)"

# No window manager offers a menu here: Alt+Space opens the window's own
# system menu, whose last item (Up from the top) is the About box; Esc
# closes the box again.
xdotool key alt+space
# The menu is a window of the program's own besides the dialog.
menu=""
for _ in $(seq 50); do
  menu=$(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null | grep -vx "$window" | head -n1 || true)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || fail "Alt+Space did not open the window's menu"
xdotool key Up Return
about=""
for _ in $(seq 50); do
  about=$(xdotool search --name '^About Quorvel$' 2>/dev/null | head -n1 || true)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "Alt+Space, Up, Return did not open the About box"
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$about" ] && break
  sleep 0.1
done
xdotool key Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null 2>&1 || fail "Esc did not close the About box"
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ] && break
  sleep 0.1
done

before=$(cd "$folder" && ls -l --time-style=full-iso . && md5sum ./*)
xdotool key Escape
status=""
for _ in $(seq 50); do
  if ! kill -0 "$viewer_pid" 2>/dev/null; then
    set +e
    wait "$viewer_pid"
    status=$?
    set -e
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "Esc did not end quorvel"
viewer_pid=""
[ "$status" -eq 0 ] || fail "quorvel ended with status $status"
after=$(cd "$folder" && ls -l --time-style=full-iso . && md5sum ./*)
[ "$before" = "$after" ] || fail "files changed on the way out"
echo "PASS"
