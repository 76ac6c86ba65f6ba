#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them all, printing
# one table: each figure beside the floor of the same job, measured in the
# same run, their ratio and the goal. Google Benchmark's own report of every
# repetition goes to build-bench/bench-*.log. Exit status 1 when a figure
# misses its goal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_BENCH_PACKAGES[@]}"

build="$root/build-bench"
# Only a failing build speaks: the table is the output.
quiet() {
  local output
  if ! output=$("$@" 2>&1); then
    echo "$output" >&2
    return 1
  fi
}
quiet cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON -DQUORVEL_BENCH=ON \
  -DBUILD_TESTING=OFF
quiet cmake --build "$build" -j "$(nproc)"

cd "$build"
# The programs start as on a desktop: under an X server of their own, with
# a session bus (without one each Qt start launches a bus of its own) and
# a font cache that is current (a stale one makes each start scan the
# fonts). -noreset keeps the server from resetting when a client leaves, so
# that no start waits for a reset of the one before.
fc-cache
bus_pid=
xvfb_pid=
xvfb_dir=
stop_desktop() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null
  [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
}
trap stop_desktop EXIT
if bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1); then
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  export DBUS_SESSION_BUS_ADDRESS
  bus_pid=$(sed -n 2p <<<"$bus")
fi
if command -v Xvfb >/dev/null; then
  xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$xvfb_dir/display" ] && break
    sleep 0.1
  done
  if [ -s "$xvfb_dir/display" ]; then
    export QUORVEL_BENCH_DISPLAY=":$(cat "$xvfb_dir/display")"
  fi
fi
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
status=0
first=1
for program in bench/quorvel-bench-engine bench/quorvel-bench-dialog; do
  [ -x "$program" ] || continue
  header=()
  [ $first -eq 1 ] || header=(--no-header)
  "./$program" "${header[@]}" || status=1
  first=0
done
exit $status
