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
for tool in faketime convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/quorvel-wayland-XXXXXX)
weston_pid=""
viewer_pid=""
cleanup() {
  [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/viewer.log" ] && grep -v '^\[' "$work/viewer.log" | sed 's/^/quorvel: /' >&2
  [ -s "$work/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/weston: /' >&2
  exit 1
}

# The compositor's socket lives in a runtime folder of this test's own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quorvel-e2e
# --debug offers the screenshot protocol; pixman renders without a GPU.
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended early"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not open its socket"

folder="$work/year"
mkdir "$folder"
"$generator" --year 2000 --dir "$folder" >/dev/null

# The client's side of the protocol tells what the window asks of the
# compositor: its title, and each buffer it shows.
(cd "$folder" && exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client TZ=UTC \
  faketime '2000-03-01 12:00:00' "$viewer") >"$work/viewer.log" 2>&1 &
viewer_pid=$!

title='set_title("Quorvel for Wednesday, March 01")'
shown=""
for _ in $(seq 100); do
  # The title set, then a surface committed after it.
  if awk -v t="$title" 'index($0, t) { seen = 1 } seen && /wl_surface@[0-9]+\.commit/ { found = 1; exit }
                        END { exit !found }' "$work/viewer.log"; then
    shown=yes
    break
  fi
  if ! kill -0 "$viewer_pid" 2>/dev/null; then
    if grep -q 'Could not load the Qt platform plugin "wayland"' "$work/viewer.log"; then
      echo "Qt's Wayland platform (qt6-wayland) is not installed: skipped"
      exit 77
    fi
    fail "quorvel ended early"
  fi
  sleep 0.1
done
[ -n "$shown" ] || fail "no window with the day's caption was shown"
echo "window shown: Quorvel for Wednesday, March 01"

mkdir -p "$artefacts"
sleep 0.5  # let the compositor draw the window's first frame
(cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n1)
[ -n "$shot" ] || fail "no screenshot was written"
cp "$shot" "$artefacts/quorvel-wayland.png"
echo "screenshot: $artefacts/quorvel-wayland.png"

# The desktop has no white of its own: the panels' white is the window. The
# compositor's picture darkens every colour a little (255 becomes 250).
white=$(convert "$shot" -alpha off -fuzz 4% -fill black +opaque white -fill white -opaque white \
  -format '%[fx:mean]' info:)
awk -v w="$white" 'BEGIN { exit !(w > 0.05) }' || fail "the window is not on the screen (white share $white)"

kill -0 "$viewer_pid" 2>/dev/null || fail "quorvel ended while shown"
echo "PASS"
