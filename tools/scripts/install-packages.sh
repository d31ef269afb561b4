#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -vE '^(#|$)' packages.txt | grep -vxFf <(echo "$installed"))
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
