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
for tool in xdotool faketime import xclip compare; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/quorvel-e2e-XXXXXX)
xvfb_pid=""
viewer_pid=""
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/viewer.log" ] && sed 's/^/quorvel: /' "$work/viewer.log" >&2
  exit 1
}

# Xvfb picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

folder="$work/year"
mkdir "$folder"
"$generator" --year 2000 --dir "$folder" >/dev/null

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

(cd "$folder" && exec env TZ=UTC faketime '2000-03-01 12:00:00' "$viewer") >"$work/viewer.log" 2>&1 &
viewer_pid=$!

for _ in $(seq 100); do
  window=$(xdotool search --name '^Quorvel for ' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended early: $(cat "$work/viewer.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window with a day's caption appeared"
wait_for_caption "Quorvel for Wednesday, March 01"
echo "window $window: $(caption)"

mkdir -p "$artefacts"
sleep 0.3  # let the first paint finish before the screenshot
import -window "$window" "$artefacts/quorvel-e2e.png"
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
import -window "$window" "$work/normal.png"
xdotool key ctrl+plus ctrl+plus
sleep 0.3
import -window "$window" "$work/larger.png"
cp "$work/larger.png" "$artefacts/quorvel-e2e-larger.png"
xdotool key ctrl+0
sleep 0.3
import -window "$window" "$work/normal-again.png"
changed=$(compare -metric AE "$work/normal.png" "$work/larger.png" null: 2>&1 || true)
same=$(compare -metric AE "$work/normal.png" "$work/normal-again.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "Ctrl+Plus changed nothing on the screen"
[ "${same%% *}" = "0" ] || fail "Ctrl+0 did not bring the normal size back ($same pixels differ)"

# No window manager offers a menu here: Alt+Space opens the window's own
# system menu, whose last item (Up from the top) is the About box; Esc
# closes the box again.
xdotool key alt+space
sleep 0.3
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
