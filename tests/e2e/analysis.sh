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
send d
wait_at 3 20 " KESTRANE Race Analysis Factoring" 10
wait_at 10 7 "Current racing date                    :   /  /  "
send -l 031595
wait_at 11 7 "Enter the Race Number                  : "
answer 5
wait_at 12 7 "Enter the Grade of Race                : "
answer b
wait_at 13 7 "Enter Race Course                      : "
answer 5
wait_at 14 7 "Enter Race Performance                 : "
answer e
# The demo's set analyses 4 lines per runner: no lines question.
wait_at 22 7 "Enter GREYHOUNDS for this race "
for name in "blue comet" "red arrow" midnight sandy "" "" "" "" ""; do answer "$name"; done
wait_at 6 30 "Press [CR] to Continue.."
send Enter

# Each found runner: F1 takes its lines, then the box of its totals.
for name in "BLUE COMET" "RED ARROW" "MIDNIGHT EXPRESS" "SANDY'S GIRL"; do
  wait_at 23 21 "[F1] accepts ALL races shown"
  expect_at 19 56 "$name"
  send F1
  wait_at 11 12 "Calculated Factor Totals"
  expect_at 10 15 "[ $name"
  send Space
done
# Posts 5 to 8 have no name: not found, Enter at RE-ENTER scratches them.
for post in 5 6 7 8; do
  wait_at 14 54 "RE-ENTER "
  send Enter
  wait_at 11 12 "Calculated Factor Totals"
  send Space
done

wait_at 1 1 "Parameter Factored Totals "
expect_at 3 1 "Post Greyhound      PropW   ESP    LSP   GRADE  SPEED  ATTDE  POST    TOTAL "
# The four greyhounds stand first; the scratched runners follow by post.
top=$(for row in 4 5 6 7; do printf "%s\n" "$(cells "$row" 4 16)"; done | sort | tr "\n" ",")
[[ $top == "BLUE COMET      ,MIDNIGHT EXPRESS,RED ARROW       ,SANDY'S GIRL    ," ]] ||
  fail "the first four rows hold \"$top\""
for row in 8 9 10 11; do expect_at "$row" 1 " $((row - 3))                 "; done
expect_at 22 1 "Do you wish to adjust any total  .. Y/N "
send n
wait_at 11 7 "Enter the Race Number                  : "
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 20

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
[[ $(wait_exit) == 0 ]] || fail "vuzo did not end with status 0"
echo "PASS: analysis"
