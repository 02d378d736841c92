#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: menu D analyses a typed race of
# the demo's four greyhounds (posts 5 to 8 scratched at RE-ENTER), shows
# the ranked table and writes the race's records to the tip file, whose
# "tipsht" folder it makes.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
[[ ! -e $DEMO/tipsht ]] || fail "the demo already has a tipsht folder"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
analyse_demo_race

tip=$DEMO/tipsht/tip03-15.dat
[[ -f $tip ]] || fail "no tip file $tip"
[[ $(stat -c %s "$tip") == $((8 * 115)) ]] || fail "the tip file is not 8 records"
for r in 1 2 3 4 5 6 7 8; do
  expect_field "$tip" 115 "$r" 0 2 5 int
  expect_field "$tip" 115 "$r" 14 2 "$r" int
  expect_field "$tip" 115 "$r" 2 9 "$(date +%m-%d-%Y | cut -c1-9)"
  expect_field "$tip" 115 "$r" 11 1 B
  expect_field "$tip" 115 "$r" 96 2 5E
  expect_field "$tip" 115 "$r" 95 1 0 int
done
expect_field "$tip" 115 5 12 2 5 int
expect_field "$tip" 115 8 12 2 8 int

send Escape
expect_exit 0 5
echo "PASS: analysis"
