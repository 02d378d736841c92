#!/usr/bin/env bash
# Runs fuzz targets for a set time each over their seed corpus, several at
# once, and tells per target the executions run and whether it held.
#
#   fuzz/run.sh BUILD SECONDS [TARGET...]
#
# BUILD is the fuzz build folder (its bin/fuzz_<target>); with no TARGET,
# every target there. Each run reads fuzz/corpus/<target> and keeps what it
# finds in BUILD/fuzz/<target>/corpus, which later runs start from; a failing
# input lands in BUILD/fuzz/<target>/, beside the run's log. A run over 1 s
# on one input is a hang. FUZZ_JOBS sets how many targets run at once (half
# the cores by default).
set -euo pipefail

build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for f in "$build"/bin/fuzz_*; do targets+=("${f##*/fuzz_}"); done
fi
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}

run_one() {
  local t=$1 work="$build/fuzz/$1"
  mkdir -p "$work/corpus" "$here/corpus/$t"
  rm -f "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*
  if "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" "$here/corpus/$t" >"$work/log" 2>&1; then
    echo ok >"$work/status"
  else
    echo failed >"$work/status"
  fi
}

running=0
for t in "${targets[@]}"; do
  [[ -x "$build/bin/fuzz_$t" ]] || { echo "fuzz: no target $t in $build/bin" >&2; exit 1; }
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
for t in "${targets[@]}"; do
  work="$build/fuzz/$t"
  execs=$(sed -n 's/^stat::number_of_executed_units: //p' "$work/log" | tail -1)
  if [[ $(cat "$work/status") == ok ]]; then
    printf 'fuzz %-14s %10s executions, no finding\n' "$t" "${execs:-0}"
  else
    failed=$((failed + 1))
    printf 'fuzz %-14s %10s executions, FAILED: %s\n' "$t" "${execs:-?}" "$(ls "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-* 2>/dev/null | head -1)"
    grep -m1 -E 'fuzz property broken|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$work/log" || true
  fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
