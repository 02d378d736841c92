#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25, the road of one race meeting:
# menu D analyses race 5, menu J fills a tip-sheet template from its tip
# file, menu K posts its results, and menu B shows a finisher's new line.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
DAT=$DEMO/dog.dat
IDX=$DEMO/dog.idx
TIP=$DEMO/tipsht/tip03-15.dat
cp "$DAT" "$WORK/dog.dat.before"
[[ $(stat -c %s "$DAT") == $((15 * 124)) ]] || fail "demo dog.dat is not 15 records"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
analyse_demo_race
[[ $(stat -c %s "$TIP") == $((8 * 115)) ]] || fail "the tip file is not 8 records"

# Menu J: the demo's set takes comments; the template names the date, the
# course, the first two names, the WIN PLACE picks and race 5's comment.
printf '%s\r\n' "TIPS FOR !D        COURSE !T05" "1ST !N05.01        |" "2ND !N05.02        |" \
  "!S02           : !P05.02" "NOTE: !C05                          |" >"$DEMO/form.txt"
send j
wait_at 1 1 "Printing a TIP SHEET Master" 10
wait_at 3 8 "Enter Racing Date         : "
send -l 031595
wait_at 4 8 "Enter Performance ( E/M ) : "
expect_at 3 36 "03/15/95"
answer e
wait_at 9 12 "Enter RACE # to comment on : "
answer 5
wait_at 10 12 "Comment : "
answer "SPEED ON THE RAIL"
wait_cursor 9 41
send Enter
wait_at 16 15 "Enter TipSheet Form : "
answer form.txt
wait_at 10 7 " A) Enter a New Greyhound " 20

name_of() { field "$TIP" 115 "$1" 16 15; }
post_of() { field "$TIP" 115 "$1" 12 2 int; }
printf '%s\r\n' "TIPS FOR 03/15/95  COURSE 5   " "1ST $(name_of 1)|" "2ND $(name_of 2)|" \
  "WIN PLACE      : $(post_of 1) $(post_of 2) $(post_of 3)  " \
  "NOTE: SPEED ON THE RAIL             |" >"$WORK/tipsheet.expected"
cmp -s "$DEMO/tipsheet" "$WORK/tipsheet.expected" ||
  fail "tipsheet: $(cat -A "$DEMO/tipsheet")"

# Menu K: race 5 finished 2 1 3 4 5 6 7 8; every place gets calls 432,
# lengths 3, time 30.45, odds 4.50 and a comment.
send k
wait_at 1 1 " Results to Race Lines Transfer Screen" 10
wait_at 3 1 "Enter racing Date  "
send -l 031595
wait_at 4 1 "Evening or Matinee ( M or E ) "
answer e
wait_at 4 1 "Enter race number "
answer 5
wait_at 5 1 "Enter POST finish order : "
answer 21345678
wait_at 5 1 " Name              Post Brk 1/8 Str Fin  LWB  Time  Odds  Comments      "
expect_at 7 1 " 1 RED ARROW      "
expect_at 7 21 "2"
expect_at 8 1 " 2 BLUE COMET     "
expect_at 11 1 " 5                "
for place in 1 2 3 4 5 6 7 8; do
  row=$((6 + place))
  wait_cursor "$row" 26
  expect_at 22 10 "Enter Break to Str calls ONLY"
  answer 432
  wait_cursor "$row" 42
  expect_at "$row" 26 "4   3   2   $place"
  answer 3
  wait_cursor "$row" 52
  send -l 3045
  wait_cursor "$row" 58
  send -l 450
  send Enter
  wait_cursor "$row" 59
  answer GOOD
done
wait_cursor 17 22
expect_at 17 5 "Quinella Pays -         Trifecta Pays -"
answer 12
for at in "17 46 30" "19 7 5" "19 20 4" "19 35 3" "20 20 6" "20 35 4" "21 35 2"; do
  read -r r c pays <<<"$at"
  wait_cursor "$r" "$c"
  answer "$pays"
done
wait_at 23 5 "Press [F1] to save, [ESC] to cancel, or enter # to change : "
expect_at 7 26 "4   3   2   1   -3   30.45  4.50 GOOD"
send F1
wait_at 4 1 "Enter race number " 10
answer 0
wait_at 10 7 " A) Enter a New Greyhound " 20

# The four greyhounds' new lines at records 16 to 19 in place order, each at
# the end of its chain; the scratched posts got none.
[[ $(stat -c %s "$DAT") == $((19 * 124)) ]] || fail "dog.dat is $(stat -c %s "$DAT") bytes"
last_of() {
  local rec next
  rec=$(field "$IDX" 22 "$1" 18 4 int)
  while next=$(field "$DAT" 124 "$rec" 112 4 int) && [[ $next != 0 ]]; do rec=$next; done
  echo "$rec"
}
# Place, index entry, post and track preference of each finisher.
for finisher in "1 2 2 O" "2 1 1 M" "3 3 3 I" "4 4 4 I"; do
  read -r place entry post pref <<<"$finisher"
  rec=$((15 + place))
  [[ $(last_of "$entry") == "$rec" ]] || fail "greyhound $entry's chain does not end at record $rec"
  expect_field "$DAT" 124 "$rec" 0 18 "$(field "$IDX" 22 "$entry" 0 18)"
  expect_field "$DAT" 124 "$rec" 20 9 "03/15/95 "
  expect_field "$DAT" 124 "$rec" 29 2 "5 "
  expect_field "$DAT" 124 "$rec" 31 5 "${post}432$place"
  expect_field "$DAT" 124 "$rec" 36 5 "30.45"
  expect_field "$DAT" 124 "$rec" 41 4 "$([[ $place == 1 ]] && echo "-3  " || echo "3   ")"
  expect_field "$DAT" 124 "$rec" 45 2 "B "
  expect_field "$DAT" 124 "$rec" 47 5 "4.50 "
  expect_field "$DAT" 124 "$rec" 60 4 " ${pref}5E"
  expect_field "$DAT" 124 "$rec" 64 22 "GOOD                  "
  expect_field "$DAT" 124 "$rec" 112 4 0 int
done
# Records 1 to 15 differ from before in the links of the former last lines
# only.
changed=$({ cmp -l -n $((15 * 124)) "$DAT" "$WORK/dog.dat.before" || true; } |
  awk '{ at = ($1 - 1) % 124; if (at < 112 || at > 115) print $1 }')
[[ -z $changed ]] || fail "dog.dat changed outside the links, at bytes $changed"
# RED ARROW: 3 starts, 1 win before; a win now.
expect_field "$DAT" 124 16 52 2 4 int
expect_field "$DAT" 124 16 54 2 2 int

# The race's records are marked posted, and results.fil holds the race.
for r in 1 2 3 4 5 6 7 8; do expect_field "$TIP" 115 "$r" 95 1 Y; done
LOG=$DEMO/tipsht/results.fil
[[ $(stat -c %s "$LOG") == 294 ]] || fail "results.fil is $(stat -c %s "$LOG") bytes"
expect_field "$LOG" 294 1 0 9 "03/15/95 "
expect_field "$LOG" 294 1 11 7 "B 21345"
expect_field "$LOG" 294 1 36 18 "RED ARROW         "
expect_field "$LOG" 294 1 90 18 "SANDY'S GIRL      "
[[ $(od -An -v -j 108 -N 72 -tx1 "$LOG" | tr -d ' \n0') == "" ]] ||
  fail "results.fil names places 5 to 8"
expect_field "$LOG" 294 1 198 8 120000 int
expect_field "$LOG" 294 1 254 8 20000 int

# Menu B: RED ARROW's four lines, the posted one last, and its new totals.
send b
wait_at 1 1 " Greyhound ADDTO SCREEN" 10
wait_cursor 3 30
answer "red arrow"
wait_at 18 1 "03/15/95"
line4="03/15/95   E  5    5     2 4 3 2 1  -3    30.45   B    O  GOOD                 4"
[[ $(row_text 18) == "$line4" ]] || fail "menu B row 18: \"$(row_text 18)\""
[[ -z $(row_text 19) ]] || fail "menu B row 19: \"$(row_text 19)\""
expect_at 6 52 " 4 "
expect_at 6 60 " 2 "
wait_cursor 5 30
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0 5
echo "PASS: posting"
