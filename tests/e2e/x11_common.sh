# shellcheck shell=bash
# Sourced, after e2e_common.sh, by the end-to-end tests in an X server: the
# server itself and what the tests ask of the viewer's windows.
#
#   x11_start_server                  starts Xvfb on a free display, exports
#                                     DISPLAY and sets $server_pid
#   window_appeared                   finds the dialog once its caption reads
#                                     "Quorvel for ..."; sets $window
#   caption_is TEXT, wait_for_caption TEXT
#                                     the dialog's caption (left in $caption)
#   has_focus WINDOW                  WINDOW has the input focus
#   popup_shown, popup_closed         a window of the program's own besides the
#                                     dialog (a menu, the dropped list) shows
#   about_shown, about_closed         the About box (found: $about)

window=""
caption=""
about=""

x11_start_server() {
  # Xvfb picks a free display itself and tells its number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
  server_pid=$!
  e2e_wait_until test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The dialog's own title "Quorvel" only stands there before the first day is
# shown.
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
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }

popup_shown() { [ -n "$(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null | grep -vx "$window" || true)" ]; }
popup_closed() { ! popup_shown; }

about_shown() {
  about=$(xdotool search --onlyvisible --name '^About Quorvel$' 2>/dev/null | head -n1 || true)
  [ -n "$about" ]
}
about_closed() { ! xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null 2>&1; }
