#!/usr/bin/env bash
# Wall time, CPU time and peak memory of velmar-cli on the generated drawings of 100 000 and
# 1 000 000 paths, measured from outside with /usr/bin/time -v; not part of the test suite.
# Usage: bench/large-drawing-figures.sh BUILD [BUILD ...]   (each BUILD has velmar-cli; the first
# also has bench/velmar-large-drawing). Prints one line per build, size and operation.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD [BUILD ...]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=${VELMAR_FIGURE_SIZES:-"100000 1000000"}
operations=(
  "convert IN OUT.velMar"
  "convert IN OUT.png"
  "apply IN OUT.velMar select-all rotate 30"
  "apply IN OUT.velMar select-all move 10 10"
  "apply IN OUT.velMar select-all iso left"
  "apply IN OUT.velMar select-all property 'SetPenWidth 2'"
  "apply IN OUT.velMar select-all delete"
  "apply IN OUT.velMar select-all arrange -111"
  "apply IN OUT.velMar select-all group"
  "apply IN OUT.velMar select-all ungroup"
  "apply IN OUT.velMar select-all combine"
  "apply IN OUT.velMar select-all rotate 30 undo redo"
)
printf '%-28s %-8s %-56s %4s %8s %8s %9s\n' build paths operation exit wall_s cpu_s peak_MiB
for size in $sizes; do
  "$1/bench/velmar-large-drawing" "$size" "$work/in.velMar"
  for build in "$@"; do
    for op in "${operations[@]}"; do
      args=${op//IN/$work/in.velMar}
      args=${args//OUT/$work/out}
      eval "command=($args)"
      status=0
      /usr/bin/time -v -o "$work/time" "$build/velmar-cli" "${command[@]}" >/dev/null 2>"$work/err" || status=$?
      wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s}' "$work/time")
      cpu=$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {print u + s}' "$work/time")
      peak=$(awk -F': ' '/Maximum resident/ {printf "%.0f", $2 / 1024}' "$work/time")
      printf '%-28s %-8s %-56s %4s %8s %8s %9s\n' "$(basename "$(dirname "$build")")/$(basename "$build")" "$size" \
        "$op" "$status" "$wall" "$cpu" "$peak"
    done
  done
done
