#!/usr/bin/env bash
# usage: game.sh GAME    what the game's command line tells a newcomer before any window opens
set -u
game=$1
fail() { echo "$1" >&2; exit 1; }

help=$("$game" --help) || fail "--help failed"
[[ $help == *"--scene NAME"* && $help == *"settings.json"* && $help == *"Escape goes back"* ]] ||
    fail "the help leaves out the options, the settings or the keys: $help"

complaint=$("$game" --scene kti 2>&1) && fail "a scene that doesn't exist was taken"
[[ $complaint == *'"kti"'* && $complaint == *"Did you mean Kit?"* && $complaint == *"Collection, "* ]] ||
    fail "a misspelt scene got no suggestion: $complaint"

complaint=$("$game" --profile foo 2>&1)
status=$?
[[ $status -ne 0 && $status -ne 1 && $complaint == 'tarnowvale: --profile: there is no profile "foo". '*"developer"* &&
    $complaint == *"--help lists every option."* ]] || fail "--profile foo got no short advice ($status): $complaint"

complaint=$("$game" --size 5 2>&1) && fail "--size 5 was taken"
[[ $complaint == "tarnowvale: --size 5: "*"such as 540x960"* && $complaint != *"Options:"* ]] ||
    fail "--size 5 got no short advice: $complaint"
[ "$("$game" stray 2>&1)" = 'tarnowvale: "stray" belongs to no option.
tarnowvale --help lists every option.' ] || fail "a stray word got no explanation"
