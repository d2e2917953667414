#!/usr/bin/env bash
# usage: driver.sh DRIVER    what scripts and outside checks rely on, beyond what the scenarios show
set -u
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "$1" >&2; exit 1; }

play() { printf 'scene Kit\nmonkey 4\ndump\n' | "$drive" --seed "$1" - 2>/dev/null; }
first=$(play 5) || fail "the monkey's run failed"
[[ $first == *'"scene":"Kit"'* ]] || fail "no dump: $first"
[ "$first" = "$(play 5)" ] || fail "one seed gave two runs"

answers=$(printf 'dance\nwait soon\ntap "Nothing here"\nup\nwait 0.1\n' | "$drive" - 2>/dev/null) ||
    fail "a failed line of standard input ended the run"
[ "$(cut -d: -f1 <<<"$answers" | xargs)" = "fail fail fail fail ok" ] || fail "wrong answers: $answers"

printf 'wait 0.1\nexpect @Nobody\nshot %s/late.png\n' "$folder" >"$folder/script"
complaint=$("$drive" "$folder/script" 2>&1) && fail "a failed script passed"
[[ $complaint == *"script:2: expect @Nobody"* && ! -e $folder/late.png ]] || fail "it didn't stop at line 2: $complaint"

for option in "--size 540" "--now today" "--profile nobody" "--remote key"; do
    complaint=$("$drive" $option - 2>&1 </dev/null) && fail "$option was taken"
    [[ $complaint == *"such as"* || $complaint == *"Choose"* ]] || fail "$option got no advice: $complaint"
done
complaint=$("$drive" --sise=540x960 --seeed=4 - 2>&1 </dev/null) && fail "a misspelt option was taken"
[ "$complaint" = "tarnowvale-drive: There is no option --sise. Did you mean --size?
There is no option --seeed. Did you mean --seed?
tarnowvale-drive --help lists every option." ] || fail "a misspelt option got no suggestion: $complaint"

# Seed 2 keeps its connection here, so nothing changes the empty screen; a minute of the monkey sees it.
complaint=$(printf 'scene Empty\nmonkey 60\n' | "$drive" --seed 2 - 2>/dev/null | tail -1)
[[ $complaint == "fail: no way on for 30 seconds from scene Empty, showing nothing" ]] ||
    fail "a screen with no way on went unseen: $complaint"
