#!/usr/bin/env bash
# Runs every test on a fresh Debian or Ubuntu machine: installs what is
# missing, configures, builds and runs CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_E2E_PACKAGES[@]}"

BUILD_DIR=${QUORVEL_BUILD_DIR:-build}
JOBS=$(nproc)

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
# The install tree and the Debian package (installed into the system in CI).
bash scripts/check-package.sh
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
