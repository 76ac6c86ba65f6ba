#!/usr/bin/env bash
# Installs, with apt-get, whatever of the given Debian packages is missing.
# Uses sudo when not run as root. Sourced by the other scripts.
quorvel_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and testing needs.
QUORVEL_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-svg-dev fonts-liberation
)
# What the end-to-end tests in a real X server (with and without a window
# manager) and under a headless Wayland compositor use; fontconfig's
# fc-cache, with which the test command checks that they leave the system's
# font cache as it was; and the accessibility bus and its Python reader,
# with which the screen reader's test reads the window on a session bus of
# its own (dbus-run-session). Not dbus-x11: with it Qt starts a session bus
# of its own that outlives the test.
QUORVEL_E2E_PACKAGES=(xvfb xauth xdotool xclip x11-utils faketime imagemagick openbox weston qt6-wayland fontconfig
  at-spi2-core python3-pyatspi dbus-daemon)
# What the fuzz targets (clang), the valgrind run, the index write's fault
# table (strace, which injects kills and errors into a start-up) and the
# format check (clang-format) use.
# libFuzzer itself comes with clang on some releases and in libclang-rt-dev on
# others (Debian 12): scripts/fuzz.sh adds that one when clang cannot link a
# fuzz target.
QUORVEL_CHECK_PACKAGES=(clang clang-format valgrind strace)
QUORVEL_FUZZER_PACKAGES=(libclang-rt-dev)
# What scripts/check-package.sh uses to build and check the Debian package.
QUORVEL_PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian groff-base)
# What the benchmarks (scripts/bench.sh) use besides the build packages: the
# X server and the session bus the whole programs start with, and fc-cache.
QUORVEL_BENCH_PACKAGES=(libbenchmark-dev xvfb dbus-daemon fontconfig)
