#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: the utilities menu's J starts
# patedit on the demo's autopick.msk, one mask is retyped, and Esc writes the
# fifteen masks and starts vuzo again.
source "$(dirname "$0")/tmux_helpers.bash"
need_binary patedit
make_demo
MSK=$DEMO/autopick.msk
cp "$MSK" "$WORK/autopick.msk.before"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
send g
wait_at 17 18 " J) Set Auto Pick Patterns" 10
send j
wait_at 2 4 " KESTRANE     A U T O  -  P I C K   Parameters and Masks" 10
expect_at 6 5 " 1) DOUBLE         1+1,1+2"
expect_at 9 5 " 4) TRIFECTA       1/2/3,1/3/2"
expect_at 10 5 " 5)  "
expect_at 22 5 "[ESC] to quit"
expect_at 23 8 "Enter number to change : [   ] "
wait_cursor 23 35

# Mask 5: a label and a pattern.
answer 5
wait_cursor 10 9
answer "EXACTA"
wait_cursor 10 24
answer "1/2,2/1"
wait_cursor 23 35
expect_at 10 5 " 5) EXACTA         1/2,2/1"

send Escape
wait_at 10 7 " A) Enter a New Greyhound " 20
expect_field "$MSK" 101 5 0 15 "EXACTA         "
expect_field "$MSK" 101 5 15 7 "1/2,2/1"
[[ $(stat -c %s "$MSK") == 1515 ]] || fail "autopick.msk is not 15 records"
[[ ! -e $MSK.tmp ]] || fail "the save left its temporary autopick.msk.tmp"
# Only mask 5's label and pattern changed.
diffs=$(cmp -l "$WORK/autopick.msk.before" "$MSK" | awk '$1 <= 404 || $1 > 469' || true)
[[ -z $diffs ]] || fail "autopick.msk changed outside mask 5's label and pattern: $diffs"
send Escape
expect_exit 0
echo "patedit: started by the utilities menu's J, mask 5 saved, Esc came back to vuzo"
