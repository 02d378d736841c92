#!/usr/bin/env bash
# Runs fuzz targets for a long time each (fuzz/run.sh), then merges what
# every run found into the target's seed corpus fuzz/corpus/<target>
# (libFuzzer's -merge=1 keeps only inputs that add coverage), so that the
# short runs of CI start from the coverage the long runs reached. Tells per
# target the executions, the coverage reached and what the merge added.
#
#   fuzz/merge.sh BUILD SECONDS [TARGET...]
#
# Nothing is merged when a run failed: its finding is to be mended first.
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

"$here/run.sh" "$build" "$seconds" "${targets[@]}"

for t in "${targets[@]}"; do
  work="$build/fuzz/$t"
  "$build/bin/fuzz_$t" -merge=1 -timeout=1 -rss_limit_mb=2048 "$here/corpus/$t" "$work/corpus" >"$work/merge.log" 2>&1
  reached=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/log" | tail -1)
  added=$(sed -n 's/^MERGE-OUTER: \([0-9]*\) new files with \([0-9]*\) new features.*/\1 inputs, \2 features/p' "$work/merge.log")
  printf 'merge %-14s %s; added %s; corpus %s inputs\n' "$t" "${reached:-cov: ?}" "${added:-nothing}" \
    "$(ls "$here/corpus/$t" | wc -l)"
done
