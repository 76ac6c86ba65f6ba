#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in build-fuzz/ and runs each for a bounded time: SECONDS each,
# 60 unless given. Prints, per target, the executions run and the findings
# (crash, leak, timeout and out-of-memory inputs); exits 1 when anything was
# found. Findings stay in build-fuzz/runs/<target>/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
if ! [[ "$SECONDS_EACH" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_CHECK_PACKAGES[@]}"

links_fuzzer() {
  local probe
  probe=$(mktemp -d)
  printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local status=$?
  rm -rf "$probe"
  return $status
}
if ! links_fuzzer; then
  quorvel_install_missing "${QUORVEL_FUZZER_PACKAGES[@]}"
  links_fuzzer || { echo "fuzz.sh: clang++ cannot link libFuzzer targets" >&2; exit 1; }
fi

ROOT=$(pwd)
# Absolute, since the targets move into a private folder of their own.
BUILD_DIR=$(realpath -m "${QUORVEL_FUZZ_BUILD_DIR:-build-fuzz}")
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_WERROR=ON -DQUORVEL_FUZZ=ON -DQUORVEL_WITH_QT=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

# Each input writes a yearly text, and an index file renamed into place, into
# the target's private folder under TMPDIR: a memory-backed one keeps those
# many small writes off the disk.
SCRATCH=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  SCRATCH=/dev/shm
fi

TARGETS=(entry_text scan index)
declare -A EXECUTIONS FINDINGS
total_findings=0
for target in "${TARGETS[@]}"; do
  run="$BUILD_DIR/runs/$target"
  mkdir -p "$run/corpus" "$run/artifacts"
  rm -f "$run/artifacts"/*
  # The grown corpus is kept between local runs; the seeds come first.
  (
    cd "$run"
    TMPDIR="$SCRATCH" timeout $((SECONDS_EACH * 2 + 60)) "$BUILD_DIR/fuzz/fuzz_$target" \
      -max_total_time="$SECONDS_EACH" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$run/artifacts/" -print_final_stats=1 \
      "$run/corpus" "$ROOT/fuzz/corpus/$target" >log.txt 2>&1
  ) || true
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log.txt" | tail -1)
  found=$(find "$run/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  # A run that died before its statistics is a finding too.
  if [ -z "$executions" ]; then
    executions="?"
    found=$((found == 0 ? 1 : found))
  fi
  EXECUTIONS[$target]=$executions
  FINDINGS[$target]=$found
  total_findings=$((total_findings + found))
done

printf '%-12s %12s %9s\n' target executions findings
for target in "${TARGETS[@]}"; do
  printf '%-12s %12s %9s\n' "$target" "${EXECUTIONS[$target]}" "${FINDINGS[$target]}"
done
echo
if [ "$total_findings" -ne 0 ]; then
  echo "Findings: see $BUILD_DIR/runs/<target>/artifacts and log.txt" >&2
  exit 1
fi
