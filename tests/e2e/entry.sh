#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: menu A enters a new greyhound
# with two race lines through the keyboard, menu B finds it again by part of
# its name and shows both lines, and dog.dat and dog.idx hold the records.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
cp "$DEMO/dog.dat" "$WORK/dog.dat.before"
cp "$DEMO/dog.idx" "$WORK/dog.idx.before"
# The demo's set 1 keeps its files in the folder itself: 15 records in
# dog.dat (record 1 reserved), 4 greyhounds in dog.idx.
[[ $(stat -c %s "$DEMO/dog.dat") == $((15 * 124)) ]] || fail "demo dog.dat is not 15 records"
[[ $(stat -c %s "$DEMO/dog.idx") == $((4 * 22)) ]] || fail "demo dog.idx is not 4 entries"
YEAR=$(date +%y)

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20

# Menu A: the input screen, the name asked at its place.
send a
wait_at 1 1 " Greyhound INPUT SCREEN   Current Year $YEAR"
expect_at 3 2 " 1)       Racing Name : "
[[ -z $(row_text 14) ]] || fail "row 14 is not blank before any line is shown"
wait_cursor 3 30

# First line: every item at its place, each checked as it is typed.
answer "silver streak"
wait_cursor 4 30
expect_at 3 30 "SILVER STREAK"
answer 33
wait_at 5 30 "  /  /  "
wait_cursor 5 30
send -l 110125 # the date ends by itself after its sixth digit
wait_cursor 6 30
expect_at 5 30 "11/01/25"
answer 4
wait_cursor 7 30
answer 21332
wait_cursor 8 30
answer 1.5
wait_at 9 30 "   .  "
wait_cursor 9 36 # behind the amount field
send -l 3085 # running time: the digits come in from the right
wait_at 9 30 " 30.85"
send Enter
wait_cursor 10 30
answer b
wait_at 11 30 "   .  "
wait_cursor 11 36
expect_at 10 30 "B"
send -l 350
wait_at 11 30 "  3.50"
send Enter
wait_cursor 12 30
answer m
wait_cursor 8 64
expect_at 12 30 "M"
answer 5
wait_cursor 9 64
answer e
wait_cursor 10 59
expect_at 9 64 "E"
answer "GOOD START"
# A new greyhound's career totals, typed once, at row 6.
wait_cursor 6 52
answer 10
wait_cursor 6 60
answer 3
wait_cursor 6 67
answer 2
wait_cursor 6 73
answer 1
wait_at 22 12 "Press [F1]=Accept, [Esc]=Cancel, 'T'ag,  or  # to Modify : "
send Enter # Enter accepts like F1

# Saved: the line is shown, the name is not asked again, the kennel number is.
wait_at 15 1 "11/01/25"
expect_at 14 1 "Race Date Prf R/N Crs  Post-Finish  LWB  Run Time Grd IMO Comments           Ln#"
line1="11/01/25   E  4    5     2 1 3 3 2  1.5   30.85   B    M  GOOD START           1"
[[ $(row_text 15) == "$line1" ]] || fail "row 15: \"$(row_text 15)\""
expect_at 6 52 " 10 "
expect_at 6 60 " 3 "
expect_at 6 67 " 2 "
expect_at 6 73 " 1 "
expect_at 3 30 "SILVER STREAK"
expect_at 22 12 "          " # the prompt window is gone
wait_cursor 4 30
expect_at 5 30 "        " # the items of the line are blanked
expect_at 12 30 "M"       # the track preference of the last line is offered

# Second line: a win, so the lengths won by become negative; Enter alone at
# the track preference takes the one offered.
answer 33
wait_cursor 5 30
send -l 110825
wait_cursor 6 30
answer 6
wait_cursor 7 30
answer 11111
wait_cursor 8 30
answer 3
wait_at 9 30 "   .  "
wait_cursor 9 36 # behind the amount field
expect_at 8 30 "-3"
send -l 3062
wait_at 9 30 " 30.62"
send Enter
wait_cursor 10 30
answer a
wait_at 11 30 "   .  "
wait_cursor 11 36
send -l 210
wait_at 11 30 "  2.10"
send Enter
wait_cursor 12 30
send Enter
wait_cursor 8 64
expect_at 12 30 "M"
answer 3
wait_cursor 9 64
answer m
wait_cursor 10 59
answer "WIRE TO WIRE"
# The totals are not asked again for a further line.
wait_at 22 12 "Press [F1]=Accept, [Esc]=Cancel, 'T'ag,  or  # to Modify : "
send F1
wait_at 16 1 "11/08/25"
line2="11/08/25   M  6    3     1 1 1 1 1  -3    30.62   A    M  WIRE TO WIRE         2"
[[ $(row_text 15) == "$line1" ]] || fail "row 15: \"$(row_text 15)\""
[[ $(row_text 16) == "$line2" ]] || fail "row 16: \"$(row_text 16)\""
expect_at 6 52 " 10 " # a new greyhound's totals are not counted up

# Enter alone at the date of the next line ends the entry.
wait_cursor 4 30
answer 33
wait_cursor 5 30
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 10

# Menu B finds the greyhound by part of its name and shows its two lines.
send b
wait_at 1 1 " Greyhound ADDTO SCREEN   Current Year $YEAR"
wait_cursor 3 30
answer streak
wait_at 15 1 "11/01/25"
[[ $(row_text 15) == "$line1" ]] || fail "menu B row 15: \"$(row_text 15)\""
[[ $(row_text 16) == "$line2" ]] || fail "menu B row 16: \"$(row_text 16)\""
[[ -z $(row_text 17) ]] || fail "menu B row 17: \"$(row_text 17)\""
expect_at 3 30 "SILVER STREAK     "
expect_at 4 30 " 33 "
expect_at 6 52 " 10 "
expect_at 6 60 " 3 "
expect_at 6 67 " 2 "
expect_at 6 73 " 1 "
# Adding lines starts at the date; Enter alone there ends it.
wait_at 5 30 "  /  /  "
wait_cursor 5 30
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0

# dog.idx: the four entries as they were, then the new one with its first
# line, record 16 of dog.dat.
IDX=$DEMO/dog.idx
DAT=$DEMO/dog.dat
[[ $(stat -c %s "$IDX") == $((5 * 22)) ]] || fail "dog.idx is $(stat -c %s "$IDX") bytes"
cmp -s -n $((4 * 22)) "$IDX" "$WORK/dog.idx.before" || fail "the old entries of dog.idx changed"
expect_field "$IDX" 22 5 0 18 "SILVER STREAK     "
expect_field "$IDX" 22 5 18 4 16 int

# dog.dat: the two lines appended as records 16 and 17, linked 16 -> 17.
[[ $(stat -c %s "$DAT") == $((17 * 124)) ]] || fail "dog.dat is $(stat -c %s "$DAT") bytes"
cmp -s -n $((15 * 124)) "$DAT" "$WORK/dog.dat.before" || fail "the old records of dog.dat changed"
for rec in 16 17; do
  expect_field "$DAT" 124 $rec 0 18 "SILVER STREAK     "
  expect_field "$DAT" 124 $rec 18 2 "$YEAR"
  expect_field "$DAT" 124 $rec 106 2 33 int
  expect_field "$DAT" 124 $rec 52 2 10 int
  expect_field "$DAT" 124 $rec 54 2 3 int
  expect_field "$DAT" 124 $rec 56 2 2 int
  expect_field "$DAT" 124 $rec 58 2 1 int
  expect_field "$DAT" 124 $rec 60 1 " "
  expect_field "$DAT" 124 $rec 61 1 "M"
done
expect_field "$DAT" 124 16 20 9 "11/01/25 "
expect_field "$DAT" 124 16 29 2 "4 "
expect_field "$DAT" 124 16 31 5 "21332"
expect_field "$DAT" 124 16 36 5 "30.85"
expect_field "$DAT" 124 16 41 4 "1.5 "
expect_field "$DAT" 124 16 45 2 "B "
expect_field "$DAT" 124 16 47 5 "3.50 "
expect_field "$DAT" 124 16 62 2 "5E"
expect_field "$DAT" 124 16 64 22 "GOOD START            "
expect_field "$DAT" 124 16 112 4 17 int
expect_field "$DAT" 124 17 20 9 "11/08/25 "
expect_field "$DAT" 124 17 29 2 "6 "
expect_field "$DAT" 124 17 31 5 "11111"
expect_field "$DAT" 124 17 36 5 "30.62"
expect_field "$DAT" 124 17 41 4 "-3  "
expect_field "$DAT" 124 17 45 2 "A "
expect_field "$DAT" 124 17 47 5 "2.10 "
expect_field "$DAT" 124 17 62 2 "3M"
expect_field "$DAT" 124 17 64 22 "WIRE TO WIRE          "
expect_field "$DAT" 124 17 112 4 0 int
echo "entry: a new greyhound's two lines typed, found again by menu B, stored at their offsets"
