#!/usr/bin/env bash
# keyview in tmux at 80x25: the terminal's keys arrive as PC key texts, and a
# lone Esc arrives at once.
source "$(dirname "$0")/tmux_helpers.bash"
need_binary keyview

# A shell around keyview reports how it ended.
start_session "sh -c '\"\$0\"; echo keyview-status=\$?; sleep 60' '$BIN/keyview'"
wait_for '^keyview: each key as its PC key text; q ends' 10

row=1
# Sends the tmux keys "${@:2}" and waits until the next row reads "$1".
press() {
  local want=$1
  shift
  row=$((row + 1))
  send "$@"
  local tries=100
  while ((tries-- > 0)); do
    [[ $(row_text "$row") == "$want" ]] && return 0
    sleep 0.05
  done
  fail "keys $*: expected \"$want\" on row $row, got \"$(row_text "$row")\""
}

press "0 59" F1
press "0 68" F10
press "0 72" Up
press "0 80" Down
press "0 75" Left
press "0 77" Right
press "0 71" Home
press "0 79" End
press "0 73" PPage
press "0 81" NPage
press "0 82" IC
press "0 83" DC
press "0 15" BTab
press "13" Enter
press "8" BSpace
press "97" a
# Typed as UTF-8, it comes as its code-page-437 byte.
press "130" -l "é"

# Esc alone: shown well before a human would notice a delay. The best of
# three tries, so that a busy machine does not decide it.
best=100000
for try in 1 2 3; do
  row=$((row + 1))
  start=$(date +%s%N)
  send Escape
  tries=300
  until [[ $(row_text "$row") == "27" ]]; do
    ((tries-- > 0)) || fail "Esc never arrived"
    sleep 0.01
  done
  elapsed=$((($(date +%s%N) - start) / 1000000))
  ((elapsed < best)) && best=$elapsed
  ((best < 300)) && break
done
((best < 300)) || fail "Esc took ${best} ms at best"
elapsed=$best

send q
wait_for '^keyview-status=[0-9]+' 10
screen_text | grep -q '^keyview-status=0' || fail "keyview did not end with status 0"
echo "keys: PC key texts for every key, Esc in ${elapsed} ms"
