#!/usr/bin/env bash
# Starts the real game in a window, clicks through to the title until a player is registered, and closes it.
# Needs a display: `xvfb-run -a tools/scripts/check-window.sh` brings its own.
set -euo pipefail
cd "$(dirname "$0")/../.."

data=$(mktemp -d)
build/release/kelmo --data-dir "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
for _ in $(seq 60); do
  [[ -f $data/files/SaveData.bin ]] && break
  xdotool mousemove --window "$window" 568 400 click 1
  sleep 1
done
[[ -f $data/files/SaveData.bin ]] || { echo "The window did not answer the mouse." >&2; exit 1; }

kill -TERM "$game"
wait "$game"
echo "The game opened its window, registered a player and closed."
