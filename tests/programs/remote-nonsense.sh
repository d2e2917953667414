#!/usr/bin/env bash
# usage: remote-nonsense.sh DRIVER VALUE    plays from the menu with VALUE as every remote value that the game reads
set -euo pipefail
drive=$1
value=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

# The keys that the code names, that its key lists define, and that the backend serves.
mapfile -t keys < <({
    grep -rhoE 'RemoteConfig::Get[A-Za-z]*(<[^>]*>)?\(\s*"[A-Za-z0-9_]+"' "$root"/framework "$root"/app "$root"/games |
        grep -oE '"[^"]+"'
    grep -rhoE 'constexpr const char\* [A-Za-z0-9]+ = "[A-Za-z0-9_]+"' "$root"/app --include='*Define*.h' \
        --include='*RemoteConfig*.h' --include='ImmersiveAdsConfig.h' | grep -oE '"[^"]+"'
    find "$root"/content -name '*.remote.yaml' -exec grep -hoE '^[A-Za-z0-9_]+:' {} + | tr -d ':'
} | tr -d '"' | sort -u)
[ ${#keys[@]} -gt 40 ] || { echo "only ${#keys[@]} remote keys were found" >&2; exit 1; }

options=()
for key in "${keys[@]}"; do options+=(--remote "$key=$value"); done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The monkey finds its way into the game, its offers and popups; a logged exception fails the run.
printf 'gone @BootLogo\nmonkey 45\nnet off\nmonkey 15\nnet on\nrestart\ngone @BootLogo\nmonkey 30\n' >"$folder/script"
TZ=UTC "$drive" --seed 3 "${options[@]}" "$folder/script"
