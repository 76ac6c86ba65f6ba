#!/usr/bin/env bash
# End-to-end test of the real quorvel binary in a real X server: a fixed
# clock, a demo year in a temporary folder given on the command line, keys
# sent as a user would; then starts in folders without the yearly file.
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
e2e_wait_until test -s "$work/display" || fail "Xvfb did not start"
display=$(head -n1 "$work/display")
export DISPLAY=":$display"

e2e_demo_year "$generator"

# The platform is set here: one exported in the environment (offscreen, for
# the other tests) would reach the viewer too. The viewer starts elsewhere,
# as a menu entry starts it in the home folder, and is given the folder.
run_folder="$work"
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb -- "$folder"

# The window's caption, once it reads "Quorvel for ..." (the dialog's own
# title "Quorvel" only stands there before the first day is shown).
window=""
caption=""
window_appeared() {
  window=$(xdotool search --name '^Quorvel for ' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && return 0
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended early"
  return 1
}
caption_is() {
  caption=$(xdotool getwindowname "$window" 2>/dev/null || true)
  [ "$caption" = "$1" ]
}
wait_for_caption() {
  e2e_wait_until caption_is "$1" || fail "caption is '$caption', expected '$1'"
}
# Keys go to the window that has the input focus, as a user's would; the
# dialog takes it when it is shown (there is no window manager to give it).
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }

# A screenshot of the window, taken again until CHECK holds: a paint follows
# the caption or a key by a moment that a busy machine stretches.
shot_satisfies() {
  local file=$1
  shift
  import -window "$window" "$file"
  "$@" "$file"
}
shoot_until() { e2e_wait_until shot_satisfies "$@"; }
# The number of pixels that differ between two screenshots.
pixels_differing() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${count%% *}"
}
differs_from() { [ "$(pixels_differing "$1" "$2")" != 0 ]; }
same_as() { [ "$(pixels_differing "$1" "$2")" = 0 ]; }

e2e_wait_until window_appeared || fail "no window with a day's caption appeared"
wait_for_caption "Quorvel for Wednesday, March 01"
echo "window $window: $caption"
[ -f "$folder/00.qvi" ] && [ ! -e "$work/00.qvi" ] || fail "the index is not beside the text in the folder given"

mkdir -p "$artefacts"
shoot_until "$artefacts/quorvel-e2e.png" e2e_shows_white || fail "the window was not painted"
echo "screenshot: $artefacts/quorvel-e2e.png"

e2e_wait_until has_focus "$window" || fail "the window never took the input focus"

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
copied=""
clipboard_starts_with() {
  copied=$(xclip -o -selection clipboard 2>/dev/null | head -n1 || true)
  [ "$copied" = "$1" ]
}
xdotool key ctrl+c
e2e_wait_until clipboard_starts_with "Quorvel for Thursday, March 02" ||
  fail "the clipboard's first line is '$copied'"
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
# closes the box again. The menu is a window of the program's own besides
# the dialog.
menu_shown() { [ -n "$(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null | grep -vx "$window" || true)" ]; }
about=""
about_shown() {
  about=$(xdotool search --name '^About Quorvel$' 2>/dev/null | head -n1 || true)
  [ -n "$about" ]
}
about_closed() { ! xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null 2>&1; }
xdotool key alt+space
e2e_wait_until menu_shown || fail "Alt+Space did not open the window's menu"
xdotool key Up Return
e2e_wait_until about_shown || fail "Alt+Space, Up, Return did not open the About box"
e2e_wait_until has_focus "$about" || true
xdotool key Escape
e2e_wait_until about_closed || fail "Esc did not close the About box"
e2e_wait_until has_focus "$window" || true

# Esc ends the viewer, which exits with 0; the argument says which start
# it was, in a failure.
viewer_ended() { ! kill -0 "$viewer_pid" 2>/dev/null; }
escape_ends_viewer() {
  xdotool key Escape
  e2e_wait_until viewer_ended || fail "Esc did not end quorvel$1"
  local status=0
  wait "$viewer_pid" || status=$?
  viewer_pid=""
  [ "$status" -eq 0 ] || fail "quorvel ended with status $status$1"
}

before=$(cd "$folder" && ls -l --time-style=full-iso . && md5sum ./*)
escape_ends_viewer ""
after=$(cd "$folder" && ls -l --time-style=full-iso . && md5sum ./*)
[ "$before" = "$after" ] || fail "files changed on the way out"

# Two starts in folders without the yearly file, whose names differ: each
# window stays open under the dialog's own title, its comment panel naming
# the file it looked for above the load error text. The two pictures differ
# in that first line alone.
shoot_stable() {
  local file=$1
  shoot_until "$file" e2e_shows_white || return 1
  cp "$file" "$file.before"
  shoot_until "$file" same_as "$file.before"
}
failed_window() {
  window=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && return 0
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended after a start without the file"
  return 1
}
start_without_the_file() {
  local name=$1
  folder="$work/$name"
  mkdir "$folder"
  e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb -- "$folder"
  e2e_wait_until failed_window || fail "no window appeared for a folder without the file"
  shoot_stable "$work/$name.png" || fail "the window without the file was not painted"
  sleep 0.5
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel did not stay open without the file"
  [ "$(xdotool getwindowname "$window")" = Quorvel ] || fail "the caption changed without the file"
  e2e_wait_until has_focus "$window" || true
  escape_ends_viewer " without the file"
  [ -z "$(ls -A "$folder")" ] || fail "a start without the file wrote into its folder"
}
start_without_the_file a
start_without_the_file bbbbbbbbbb
cp "$work/a.png" "$artefacts/quorvel-e2e-no-file.png"
echo "screenshot: $artefacts/quorvel-e2e-no-file.png"
# The box around the pixels that differ, as WIDTHxHEIGHT+LEFT+TOP.
box=$(convert "$work/a.png" "$work/bbbbbbbbbb.png" -compose difference -composite -threshold 0 -trim \
  -format '%wx%h%O' info: 2>/dev/null)
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "the two windows without the file cannot be compared: $box"
height=${BASH_REMATCH[2]}
# One line of the 10-point panel font is 15 pixels high.
[ "$height" -gt 1 ] && [ "$height" -le 16 ] ||
  fail "the windows without the file differ in more than the line that names the folder: $box"
echo "the reason line names the folder: the pictures differ in $box alone"
echo "PASS"
