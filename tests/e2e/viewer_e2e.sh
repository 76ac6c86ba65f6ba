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
# shellcheck source=tests/e2e/x11_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_common.sh"
e2e_begin e2e xdotool xprop import xclip compare convert
x11_start_server

e2e_demo_year "$generator"

# The platform is set here: one exported in the environment (offscreen, for
# the other tests) would reach the viewer too. The viewer starts elsewhere,
# as a menu entry starts it in the home folder, and is given the folder.
run_folder="$work"
e2e_start_viewer "$viewer" '2000-03-01 12:00:00' QT_QPA_PLATFORM=xcb -- "$folder"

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

# Docks and window switchers tie the window to its menu entry by its class,
# which the entry names in StartupWMClass.
entry="$(dirname "${BASH_SOURCE[0]}")/../../packaging/org.quorvel.Quorvel.desktop"
wm_class=$(xprop -id "$window" WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
[[ $wm_class == *", \"$entry_class\"" ]] || fail "the window's class is not the entry's $entry_class: $wm_class"
echo "$wm_class, as the entry's StartupWMClass=$entry_class"

mkdir -p "$artefacts"
shoot_until "$artefacts/quorvel-e2e.png" e2e_shows_white || fail "the window was not painted"
echo "screenshot: $artefacts/quorvel-e2e.png"

# Keys go to the window that has the input focus, as a user's would; the
# dialog takes it when it is shown (there is no window manager to give it).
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

# F4 drops the date selector's list; Down in it shows the next day at once,
# the list still open; Esc closes the list and keeps that day.
xdotool key F4
e2e_wait_until popup_shown || fail "F4 did not drop the date selector's list"
xdotool key Down
wait_for_caption "Quorvel for Friday, March 03"
popup_shown || fail "Down closed the dropped list"
xdotool key Escape
e2e_wait_until popup_closed || fail "Esc did not close the dropped list"
kill -0 "$viewer_pid" 2>/dev/null || fail "Esc in the dropped list ended quorvel"
wait_for_caption "Quorvel for Friday, March 03"

# September 30, the widest label, whole in the closed box and in the dropped
# list: End goes to December 31, 92 days back is September 30.
xdotool key End
wait_for_caption "Quorvel for Sunday, December 31"
xdotool key --delay 5 --repeat 92 Up
wait_for_caption "Quorvel for Saturday, September 30"
shoot_until "$artefacts/quorvel-e2e-selector-closed.png" e2e_shows_white || fail "the window was not painted"
# The list is a window of its own over the dialog: the picture is taken of
# the screen where the dialog stands.
screen_shot_satisfies() {
  local file=$1
  shift
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
  "$@" "$file"
}
list_shows_white() { e2e_shows_white "$1" && differs_from "$1" "$artefacts/quorvel-e2e-selector-closed.png"; }
xdotool key F4
e2e_wait_until popup_shown || fail "F4 did not drop the date selector's list"
e2e_wait_until screen_shot_satisfies "$work/dropped.png" list_shows_white ||
  fail "the dropped list does not show on the screen"
cp "$work/dropped.png" "$artefacts/quorvel-e2e-selector-dropped.png"
xdotool key Return
e2e_wait_until popup_closed || fail "Enter did not close the dropped list"
wait_for_caption "Quorvel for Saturday, September 30"

# At 24 points the day's scripture is taller than its panel: Ctrl+Shift+End
# scrolls it to its last line, Ctrl+Shift+Home back to its first.
xdotool key --delay 5 --repeat 14 ctrl+plus
shoot_until "$work/largest.png" e2e_shows_white || fail "the window was not painted"
xdotool key ctrl+shift+End
shoot_until "$artefacts/quorvel-e2e-scripture-end.png" differs_from "$work/largest.png" ||
  fail "Ctrl+Shift+End did not scroll the scripture"
xdotool key ctrl+shift+Home
shoot_until "$work/largest-top.png" same_as "$work/largest.png" || fail "Ctrl+Shift+Home did not scroll back to the top"
xdotool key ctrl+0

# Under a window manager Alt+Space opens the manager's menu: Shift+F10 opens
# the window's own menu with or without one, whose last item (Up from the
# top) is the About box; Esc closes the box again. The Menu key opens the
# same menu, Esc closes it, and Alt+Space does where no manager takes it.
about_from_menu shift+F10
menu_opens_and_closes Menu
menu_opens_and_closes alt+space

before=$(cd "$folder" && ls -l --time-style=full-iso . && md5sum ./*)
escape_ends_viewer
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
failed_window() { window_titled '^Quorvel$' "after a start without the file"; }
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
