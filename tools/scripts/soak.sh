#!/bin/bash
# soak.sh INPUTS RUNS JOBS [FIRST_SEED]: shares the inputs among runs of the monkey under the sanitizers, each with its own
# seed, and prints the sum of their reports. Fails when a run does, or when a scene was never reached.
set -euo pipefail
cd "$(dirname "$0")/../.."
inputs=$1 runs=$2 jobs=$3 first_seed=${4:-1}

export folder=build/soak share=$(((inputs + runs - 1) / runs))
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64:malloc_context_size=8:allocator_release_to_os_interval_ms=-1}
export UBSAN_OPTIONS=print_stacktrace=1

run() {
  local seed=$1 screens=(1136x640 1024x768 2400x1080)
  local screen=${screens[seed % ${#screens[@]}]}
  if build/dev/kelmo-drive --seed "$seed" --screen "$screen" --data-dir "$folder/$seed" <<<"monkey $share" \
    >"$folder/$seed.report" 2>"$folder/$seed.log"; then
    echo "seed $seed at $screen: ok"
  else
    echo "seed $seed at $screen: FAILED; its moves are in $folder/$seed/monkey.drive"
    cat "$folder/$seed.log"
    return 1
  fi
}
export -f run

rm -rf "$folder" && mkdir -p "$folder"
status=0
seq "$first_seed" $((first_seed + runs - 1)) | xargs -P "$jobs" -n 1 bash -c 'run "$0"' || status=1

cat "$folder"/*.report | tr ' ' '\n' | awk -F= '
  !($1 in sum) { names[count++] = $1 }
  { sum[$1] += $2 }
  END {
    for (i = 0; i < count; ++i) {
      isMissed = names[i] ~ /^[A-Z]/ && sum[names[i]] == 0
      printf "%-24s %7d%s\n", names[i], sum[names[i]], isMissed ? "  NEVER REACHED" : ""
      failed += isMissed
    }
    exit failed > 0
  }' || status=1
exit $status
