# shellcheck shell=bash
# Sourced by the end-to-end tests: the test's temporary folder, the clean-up
# of the display server and the viewer it starts, the failure report, the
# demo year and the viewer started on a fixed clock.
#
#   e2e_begin NAME TOOL...            checks the tools, makes $work
#   fail MESSAGE                      reports with the logs and exits 1
#   e2e_demo_year GENERATOR           writes the year 2000 into $folder
#   e2e_start_viewer VIEWER CLOCK [NAME=VALUE ...] [-- ARG ...]
#                                     starts VIEWER with ARGs at CLOCK (UTC) in
#                                     $run_folder, else in $folder;
#                                     $viewer_pid is the viewer's own pid
#   e2e_shows_white PNG               succeeds when the window's white shows
#   e2e_wait_until COMMAND [ARG ...]  runs COMMAND until it succeeds, a hundred
#                                     times at most; fails when it never does
#
# The test sets $server_pid to its display server and names the server's log
# "$work/server.log".

server_pid=""
viewer_pid=""
work=""
folder=""
run_folder=""
faketime_library=""
white_share=0

e2e_begin() {
  local name=$1
  shift
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; exit 1; }
  done
  # The library itself, not the faketime wrapper: the wrapper stays as the
  # program's parent, so its pid would not be the viewer's.
  local library
  for library in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    if [ -f "$library" ]; then
      faketime_library=$library
      break
    fi
  done
  [ -n "$faketime_library" ] || { echo "missing libfaketime.so.1 (scripts/deps.sh installs faketime)" >&2; exit 1; }

  work=$(mktemp -d "/tmp/quorvel-$name-XXXXXX")
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  if [ -n "$viewer_pid" ]; then
    kill "$viewer_pid" 2>/dev/null || true
    wait "$viewer_pid" 2>/dev/null || true
  fi
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  # Lines of the Wayland protocol trace start with a time stamp in brackets.
  [ -s "$work/viewer.log" ] && grep -Ev '^\[ *[0-9]+\.[0-9]+\]' "$work/viewer.log" | sed 's/^/quorvel: /' >&2
  [ -s "$work/server.log" ] && tail -n 20 "$work/server.log" | sed 's/^/server: /' >&2
  exit 1
}

e2e_demo_year() {
  folder="$work/year"
  mkdir "$folder"
  "$1" --year 2000 --dir "$folder" >/dev/null
}

e2e_start_viewer() {
  local viewer=$1 clock=$2
  shift 2
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  # faketime goes first in the preload list, ahead of the sanitizer runtime of
  # a sanitizer build (whose link-order check the test command turns off).
  # It fakes the clock alone: with file times faked too, fontconfig would
  # take the system's font cache for stale and write it again with the faked
  # times, and every later Qt start on the machine would scan all the fonts.
  (cd "${run_folder:-$folder}" && exec env "${settings[@]}" TZ=UTC FAKETIME="@$clock" NO_FAKE_STAT=1 \
    LD_PRELOAD="$faketime_library${LD_PRELOAD:+:$LD_PRELOAD}" "$viewer" "$@") >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
}

# Succeeds when white covers more than a twentieth of PNG: the panels are
# white, the desktop around the window is not. The share is left in
# $white_share. The compositor's picture darkens every colour a little (255
# becomes 250), hence the tolerance.
e2e_shows_white() {
  white_share=$(convert "$1" -alpha off -fuzz 4% -fill black +opaque white -fill white -opaque white \
    -format '%[fx:mean]' info:)
  awk -v w="$white_share" 'BEGIN { exit !(w > 0.05) }'
}

# Every wait of the tests is bounded: a hundred tries, a tenth of a second
# apart.
e2e_wait_until() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
