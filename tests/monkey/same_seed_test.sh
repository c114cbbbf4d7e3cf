#!/usr/bin/env bash
# The same seed gives the same actions: two short runs of the monkey with
# one seed must log the same first actions (the scratch folder's name aside).
set -euo pipefail
monkey="$1"
first=100
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for run in a b; do
  if ! LAMBRIKA_MONKEY_ECHO=1 "$monkey" 6 4711 > "$dir/$run.out" 2> "$dir/$run.err"; then
    grep -v '^#' "$dir/$run.err" | tail -n 40
    exit 1
  fi
  grep '^#' "$dir/$run.err" | sed 's/lambrika-monkey-[A-Za-z0-9]*/SCRATCH/g' > "$dir/$run.all"
  sed -n "1,${first}p" "$dir/$run.all" > "$dir/$run.log"
  if [ "$(wc -l < "$dir/$run.log")" -lt "$first" ]; then
    echo "run $run logged fewer than $first actions"
    cat "$dir/$run.out"
    exit 1
  fi
done
diff "$dir/a.log" "$dir/b.log"
echo "the first $first actions agree"
