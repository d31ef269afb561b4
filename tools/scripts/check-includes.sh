#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder that is built on top of it, or a sibling scene.
set -euo pipefail
cd "$(dirname "$0")/../../src"

base='engine|platform|kelmocore|vimlo'
services="$base|framework|data|network|content"
scenes='play|select|startup|hub|events'
declare -A allowed=(
  [engine]='engine' [platform]='engine|platform' [kelmocore]='kelmocore' [vimlo]='vimlo'
  [framework]="$base|framework" [data]=$services [network]=$services [content]=$services
  [common]="$services|common"
)
for scene in ${scenes//|/ }; do allowed[$scene]="$services|common|$scene"; done

status=0
for folder in "${!allowed[@]}"; do
  [[ -d $folder ]] || continue
  if grep -rnE '^#include "[a-z]+/' "$folder" | grep -vE "#include \"(${allowed[$folder]})/"; then status=1; fi
done
exit $status
