#!/usr/bin/env bash
# fuzz.sh SECONDS JOBS [TARGET...]: fuzzes each target for that long, and fails if any finds something.
set -euo pipefail
cd "$(dirname "$0")/../.."

export seconds=$1
jobs=$2
shift 2

fuzz() {
  local folder=build/fuzz/runs/$1
  mkdir -p "$folder/corpus"
  if build/fuzz/kelmo-fuzz "$1" "$folder/corpus" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$folder/" > "$folder/log" 2>&1; then
    echo "$1: nothing found. $(grep '^Done' "$folder/log")"
  else
    echo "$1: FOUND SOMETHING; see $folder/log"
    return 1
  fi
}
export -f fuzz

echo "${@:-$(build/fuzz/kelmo-fuzz)}" | xargs -n 1 -P "$jobs" bash -c 'fuzz "$0"'
