#!/usr/bin/env bash
# Runs every test on a fresh Debian or Ubuntu machine: installs what is
# missing, configures, builds and runs CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_E2E_PACKAGES[@]}" "${QUORVEL_CHECK_PACKAGES[@]}"

# The test command leaves the system's font cache as it found it: the
# end-to-end tests fake the clock and nothing else, since a cache written
# with faked folder times makes every later Qt start on the machine scan all
# its fonts again. A cache out of date before the run is brought up to date
# first, as any start of a program would.
font_cache_state() {
  local folder
  for folder in /var/cache/fontconfig "${XDG_CACHE_HOME:-$HOME/.cache}/fontconfig"; do
    if [ -d "$folder" ]; then
      find "$folder" -type f -name '*.cache-*' -printf '%p %s %T@\n'
    fi
  done | sort
}
fc-cache
font_cache_before=$(font_cache_state)
check_font_cache() {
  local after
  after=$(font_cache_state)
  if [ "$after" != "$font_cache_before" ]; then
    echo "The test command changed the system's font cache:" >&2
    diff <(echo "$font_cache_before") <(echo "$after") >&2 || true
    exit 1
  fi
}

# Each folder includes only what the layer table of DEVELOPERS.md allows,
# and Qt stays out of the engine and of the window layer's public headers.
bash scripts/check-layers.sh
# Every C++ file is formatted as .clang-format says.
git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror

BUILD_DIR=${QUORVEL_BUILD_DIR:-build}
JOBS=$(nproc)

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
# The install tree and the Debian package (installed into the system in CI).
bash scripts/check-package.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

# The engine and its tests once more with CMake's default generator, Unix
# Makefiles, which unlike Ninja makes no folder for a rule's outputs.
# Unoptimised, as that builds quicker.
MAKE_DIR=${QUORVEL_MAKE_BUILD_DIR:-build-make}
cmake -S . -B "$MAKE_DIR" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_WERROR=ON -DQUORVEL_WITH_QT=OFF
cmake --build "$MAKE_DIR" -j "$JOBS"
ctest --test-dir "$MAKE_DIR" --output-on-failure -j "$JOBS"

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer,
# the window and the end-to-end run included (QUORVEL_ASAN_WITH_QT=OFF leaves
# them out). The end-to-end run preloads faketime ahead of the ASan runtime,
# which verify_asan_link_order=0 allows;
# the suppressions name leaks of system libraries, not of Quorvel.
ASAN_DIR=${QUORVEL_ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON -DQUORVEL_SANITIZE=ON \
  -DQUORVEL_WITH_QT="${QUORVEL_ASAN_WITH_QT:-ON}"
cmake --build "$ASAN_DIR" -j "$JOBS"

# A short run of every fuzz target, before the sanitizer suite so that CTest's
# summary closes the run.
bash scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-10}"

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$JOBS"
check_font_cache
