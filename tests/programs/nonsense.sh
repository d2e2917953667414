#!/usr/bin/env bash
# usage: nonsense.sh DRIVER remote|settings VALUE    plays from the menu with VALUE as every remote value, or as every
# setting, that the game reads; each mini-game is played too with the remote values
set -euo pipefail
drive=$1
kind=$2
value=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A game starts, and the monkey plays on through its offers and popups; a logged exception fails the run.
printf '%s\n' 'until @btn16Play500000' 'gone @BootLogo' 'wait 1' 'tap @btn16Play500000' \
    'until "Pick up your case"' 'tap @Case7' 'monkey 30' 'net off' 'monkey 10' 'net on' 'restart' \
    'gone @BootLogo' 'monkey 20' >"$folder/script"
play() { TZ=UTC "$drive" --seed 3 "$@" "$folder/script"; }
# Each mini-game, entered from its hub button on a fresh start: its menu comes up, and the monkey plays on from there.
games=(GoToTevrinQuass:freeModeBtn GoToHZ:freeBtn GoToMatch3:normalPlayBtn GoToMatch:normalPlayBtn
    GoToWaterSort:normalPlayBtn GoToZMR:freeModeBtn)
play_games() {
    for game in "${games[@]}"; do
        printf '%s\n' "until @${game%%:*}" 'gone @BootLogo' "tap @${game%%:*}" "until @${game#*:}" 'wait 1' \
            'monkey 20' >"$folder/game"
        TZ=UTC "$drive" --seed 3 "$@" "$folder/game" || { echo "in ${game%%:*}" >&2; return 1; }
    done
}
code=("$root"/engine "$root"/platform "$root"/framework "$root"/app "$root"/games "$root"/main)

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
    play --data "$folder/data"
    exit
fi

# The keys that the code names or lists, that the backend serves, and that a plain run of the menu and of each
# mini-game reads without a value, as content and the games' own readers name some of them.
{ play && play_games; } 2>"$folder/plain.log" >/dev/null || { cat "$folder/plain.log" >&2; exit 1; }
mapfile -t keys < <({
    grep -rhoE 'RemoteConfig::Get[A-Za-z]*(<[^>]*>)?\(\s*"[A-Za-z0-9_]+"' "$root"/framework "$root"/app "$root"/games |
        grep -oE '"[^"]+"' | tr -d '"'
    grep -rhoE 'constexpr const char\* [A-Za-z0-9]+ = "[A-Za-z0-9_]+"' "$root"/app --include='*Define*.h' \
        --include='ImmersiveAdsConfig.h' | grep -oE '"[^"]+"' | tr -d '"'
    find "$root"/content -name '*.remote.yaml' -exec grep -hoE '^[A-Za-z0-9_]+:' {} + | tr -d ':'
    grep -oE "\[RemoteConfig\] Get[^ ]* key='[^']+'" "$folder/plain.log" | sed -E "s/.*key='([^']+)'/\1/"
} | sort -u)
[ ${#keys[@]} -gt 40 ] || { echo "only ${#keys[@]} remote keys were found" >&2; exit 1; }

# A mode's status is a switch whose negative values hide the mode, so those keep their served values.
options=()
for key in "${keys[@]}"; do [[ $key == p_* ]] || options+=(--remote "$key=$value"); done
echo "$((${#options[@]} / 2)) remote values set to '$value'"
play "${options[@]}"
play_games "${options[@]}"
