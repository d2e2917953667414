#!/usr/bin/env bash
# usage: nonsense.sh DRIVER settings VALUE           plays from the menu with VALUE as every setting that the game reads
#        nonsense.sh DRIVER keys FOLDER GAME          plays GAME plainly, and keeps its log in FOLDER for the keys it read
#        nonsense.sh DRIVER remote VALUE FOLDER GAME  plays GAME with VALUE as every remote value that the code names or
#                                                     that a plain run of any game (the logs in FOLDER) read
# GAME is the deal (played from the menu) or a mini-game, entered from its hub button: blocks, screws, triples, pairs,
# water or chains.
set -euo pipefail
drive=$1
kind=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A game starts, and the monkey plays on through its offers and popups; a logged exception fails the run.
printf '%s\n' 'until @btn16Play500000' 'gone @BootLogo' 'wait 1' 'tap @btn16Play500000' \
    'until "Pick up your case"' 'tap @Case7' 'monkey 30' 'net off' 'monkey 10' 'net on' 'restart' \
    'gone @BootLogo' 'monkey 20' >"$folder/deal"
# Each mini-game, entered from its hub button on a fresh start: its menu comes up, and the monkey plays on from there.
declare -A buttons=([blocks]=GoToTevrinQuass:freeModeBtn [screws]=GoToHZ:freeBtn [triples]=GoToMatch3:normalPlayBtn
    [pairs]=GoToMatch:normalPlayBtn [water]=GoToWaterSort:normalPlayBtn [chains]=GoToZMR:freeModeBtn)
for game in "${!buttons[@]}"; do
    button=${buttons[$game]}
    printf '%s\n' "until @${button%%:*}" 'gone @BootLogo' "tap @${button%%:*}" "until @${button#*:}" 'wait 1' \
        'monkey 20' >"$folder/$game"
done
# play GAME [DRIVER OPTIONS]
play() {
    [ -f "$folder/$1" ] || { echo "there is no game $1" >&2; exit 2; }
    TZ=UTC "$drive" --seed 3 "${@:2}" "$folder/$1" || { echo "in $1" >&2; return 1; }
}
code=("$root"/engine "$root"/platform "$root"/framework "$root"/app "$root"/games "$root"/main)

if [ "$kind" = keys ]; then
    play "$4" 2>"$3/$4.log" >/dev/null || { cat "$3/$4.log" >&2; exit 1; }
    exit
fi

value=$3
if [ "$kind" = settings ]; then
    # The keys that the code reads, and the address of each service. A profile that doesn't exist stops the game
    # before it starts, and the remote map is the remote values' own.
    mapfile -t keys < <({
        grep -rhoE 'Settings::(Text|Bool|Int|Number|Section)\(\s*"[A-Za-z0-9_.]+"' "${code[@]}" | grep -oE '"[^"]+"' |
            tr -d '"'
        grep -rhoE 'ServiceAddress\(\s*(fmt::format\()?"[a-z0-9{}]+"' "${code[@]}" | grep -oE '"[^"]+"' | tr -d '"' |
            sed -E 's/^/services./; s/^(.*)\{\}$/\11\n\12/'
    } | grep -vxE 'profile|remote' | sort -u)
    [ ${#keys[@]} -gt 25 ] || { echo "only ${#keys[@]} settings were found" >&2; exit 1; }
    mkdir "$folder/data"
    # A value that reads as JSON is written as such, and any other as a text.
    python3 - "$folder/data/settings.json" "$value" "${keys[@]}" <<'WRITE'
import json, sys

path, text, keys = sys.argv[1], sys.argv[2], sys.argv[3:]
try:
    value = json.loads(text)
except ValueError:
    value = text
settings = {}
for key in keys:
    *sections, name = key.split(".")
    place = settings
    for section in sections:
        place = place.setdefault(section, {})
    place[name] = value
json.dump(settings, open(path, "w"), indent=1)
WRITE
    echo "${#keys[@]} settings set to '$value'"
    play deal --data "$folder/data"
    exit
fi

# The keys that the code names or lists, that the backend serves, and that a plain run of the menu and of each
# mini-game reads without a value, as content and the games' own readers name some of them.
logs=$4
game=$5
mapfile -t keys < <({
    grep -rhoE 'RemoteConfig::Get[A-Za-z]*(<[^>]*>)?\(\s*"[A-Za-z0-9_]+"' "$root"/framework "$root"/app "$root"/games |
        grep -oE '"[^"]+"' | tr -d '"'
    grep -rhoE 'constexpr const char\* [A-Za-z0-9]+ = "[A-Za-z0-9_]+"' "$root"/app --include='*Define*.h' \
        --include='ImmersiveAdsConfig.h' | grep -oE '"[^"]+"' | tr -d '"'
    find "$root"/content -name '*.remote.yaml' -exec grep -hoE '^[A-Za-z0-9_]+:' {} + | tr -d ':'
    cat "$logs"/*.log | grep -oE "\[RemoteConfig\] Get[^ ]* key='[^']+'" | sed -E "s/.*key='([^']+)'/\1/"
} | sort -u)
[ ${#keys[@]} -gt 40 ] || { echo "only ${#keys[@]} remote keys were found" >&2; exit 1; }

# A mode's status is a switch whose negative values hide the mode, so those keep their served values.
options=()
for key in "${keys[@]}"; do [[ $key == p_* ]] || options+=(--remote "$key=$value"); done
echo "$((${#options[@]} / 2)) remote values set to '$value'"
play "$game" "${options[@]}"
