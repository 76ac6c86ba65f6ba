# shellcheck shell=bash
# Sourced, after e2e_common.sh, by the end-to-end tests in an X server: the
# server itself and what the tests ask of the viewer's windows.
#
#   x11_start_server                  starts Xvfb on a free display, exports
#                                     DISPLAY and sets $server_pid
#   window_titled REGEX [WHEN]        finds a window whose caption matches
#                                     REGEX; sets $window
#   window_appeared                   finds the dialog once its caption reads
#                                     "Quorvel for ..."; sets $window
#   caption_is TEXT, wait_for_caption TEXT
#                                     the dialog's caption (left in $caption)
#   has_focus WINDOW                  WINDOW has the input focus
#   popup_shown, popup_closed         a window of the program's own besides the
#                                     dialog (a menu, the dropped list) shows
#   about_shown, about_closed         the About box (found: $about)
#   about_from_menu KEYS              KEYS open the window's menu, whose last
#                                     item (Up from the top) opens the About
#                                     box; Esc closes the box again
#   menu_opens_and_closes KEYS        KEYS open the window's menu, Esc closes it
#   escape_ends_viewer [WHICH]        Esc ends the viewer, with status 0; WHICH
#                                     says which start it was, in a failure

window=""
caption=""
about=""

x11_server_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

x11_start_server() {
  # Xvfb picks a free display itself and tells its number. Two servers
  # started at once (the end-to-end tests run side by side) can reach for the
  # same number, and the later one gives up after telling it: a server that
  # does not answer is started again.
  for _ in 1 2 3; do
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >>"$work/server.log" 2>&1 &
    server_pid=$!
    e2e_wait_until test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    if kill -0 "$server_pid" 2>/dev/null && e2e_wait_until x11_server_answers && kill -0 "$server_pid" 2>/dev/null; then
      return 0
    fi
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  done
  fail "Xvfb did not start on a display of its own"
}

# A window whose caption matches REGEX, found while the viewer runs.
window_titled() {
  window=$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && return 0
  kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended ${2:-early}"
  return 1
}
# The dialog's own title "Quorvel" only stands there before the first day is
# shown.
window_appeared() { window_titled '^Quorvel for '; }
caption_is() {
  caption=$(xdotool getwindowname "$window" 2>/dev/null || true)
  [ "$caption" = "$1" ]
}
wait_for_caption() {
  e2e_wait_until caption_is "$1" || fail "caption is '$caption', expected '$1'"
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }

popup_shown() { [ -n "$(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null | grep -vx "$window" || true)" ]; }
popup_closed() { ! popup_shown; }

about_shown() {
  about=$(xdotool search --onlyvisible --name '^About Quorvel$' 2>/dev/null | head -n1 || true)
  [ -n "$about" ]
}
about_closed() { ! xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null 2>&1; }

about_from_menu() {
  xdotool key "$1"
  e2e_wait_until popup_shown || fail "$1 did not open the window's menu"
  xdotool key Up Return
  e2e_wait_until about_shown || fail "$1, Up, Return did not open the About box"
  e2e_wait_until has_focus "$about" || true
  xdotool key Escape
  e2e_wait_until about_closed || fail "Esc did not close the About box"
  e2e_wait_until has_focus "$window" || fail "the focus did not come back to the window"
}

menu_opens_and_closes() {
  xdotool key "$1"
  e2e_wait_until popup_shown || fail "$1 did not open the window's menu"
  xdotool key Escape
  e2e_wait_until popup_closed || fail "Esc did not close the window's menu"
}

viewer_ended() { ! kill -0 "$viewer_pid" 2>/dev/null; }
escape_ends_viewer() {
  xdotool key Escape
  e2e_wait_until viewer_ended || fail "Esc did not end quorvel${1:-}"
  local status=0
  wait "$viewer_pid" || status=$?
  viewer_pid=""
  [ "$status" -eq 0 ] || fail "quorvel ended with status $status${1:-}"
}
