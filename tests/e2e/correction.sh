#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: menu C changes the grade of one
# race line and rewrites only that record's grade byte; menu E prints the
# greyhound's lines to the printer file; the utilities menu's names list
# shows the names that begin with a letter.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
DAT=$DEMO/dog.dat
cp "$DAT" "$WORK/dog.dat.before"
cp "$DEMO/dog.idx" "$WORK/dog.idx.before"
# BLUE COMET is the first greyhound of the demo index; its first line is
# the record that the correction rewrites.
expect_field "$DEMO/dog.idx" 22 1 0 18 "BLUE COMET        "
FIRST=$(field "$DEMO/dog.idx" 22 1 18 4 int)
expect_field "$DAT" 124 "$FIRST" 45 2 "C "
YEAR=$(date +%y)

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20

# Menu C: the greyhound screen (titled as for menu A, the first entry of the
# run), the name typed at item 1, the four lines shown.
send c
wait_at 1 1 " Greyhound INPUT SCREEN   Current Year $YEAR"
wait_cursor 3 30
answer comet
wait_at 22 15 "Enter number of line to modify : "
wait_cursor 22 48
expect_at 15 1 "10/04/25   E  3    5     4 2 1 1 2  1     30.85   C    M  EARLY FOOT           1"
expect_at 18 1 "10/25/25   E  7    5     4 1 1 2 1  -1    30.70   B    M  HELD ON LATE         4"
expect_at 3 30 "BLUE COMET"
expect_at 4 30 " 12 "
expect_at 6 52 " 4 "

# Line 1: its items and totals come up at their places.
answer 1
wait_at 22 4 "Press [F1]=Accept,[F3=Delete Dog,[Esc]=Cancel, 'T'ag, or # to Modify : "
wait_cursor 22 75
expect_at 5 30 "10/04/25 "
expect_at 6 30 "3 "
expect_at 7 30 "42112"
expect_at 8 30 "1   "
expect_at 9 30 "30.85"
expect_at 10 30 "C "
expect_at 11 30 "3.20 "
expect_at 12 30 "M"
expect_at 8 64 "5"
expect_at 9 64 "E"
expect_at 10 59 "EARLY FOOT            "
expect_at 6 52 " 1 "
expect_at 6 60 " 0 "
expect_at 6 67 " 1 "
expect_at 6 73 " 0 "

# Item 8, the grade, typed in lower case, then F1 saves.
answer 8
wait_cursor 10 30
expect_at 10 30 "               "
answer a
wait_at 10 30 "A"
wait_cursor 22 75
send F1
wait_at 22 15 "Enter number of line to modify : "
expect_at 15 1 "10/04/25   E  3    5     4 2 1 1 2  1     30.85   A    M  EARLY FOOT           1"
expect_at 16 51 "B"
# Esc at the next choice chooses nothing; Esc at the prompt then leaves.
send Escape
wait_at 22 4 "Press [F1]=Accept,[F3=Delete Dog,[Esc]=Cancel, 'T'ag, or # to Modify : "
send Escape
wait_at 10 7 " A) Enter a New Greyhound " 10

# On disk exactly one byte changed: the grade of that record, "C" to "A".
diffs=$(cmp -l "$WORK/dog.dat.before" "$DAT" || true)
[[ $diffs =~ ^\ *([0-9]+)\ +103\ +101$ ]] || fail "dog.dat changes: $diffs"
((BASH_REMATCH[1] == (FIRST - 1) * 124 + 45 + 1)) ||
  fail "the byte changed is byte ${BASH_REMATCH[1]}, not the grade of record $FIRST"
expect_field "$DAT" 124 "$FIRST" 45 2 "A "
cmp -s "$WORK/dog.idx.before" "$DEMO/dog.idx" || fail "dog.idx changed"

# Menu E prints the greyhound found by part of its name.
send e
wait_at 1 1 "Printing greyhound's race lines"
expect_at 2 1 "$(printf '═%.0s' {1..79})"
expect_at 3 10 "Enter Dog's name : "
wait_cursor 3 29
answer comet
wait_at 10 7 " A) Enter a New Greyhound " 10
[[ -f $DEMO/printer.txt ]] || fail "nothing was printed"
line() { printf '%-14s%-13s%-13s%-9s%-13s%-12s%3d\r\n' "$@"; }
{
  printf 'BLUE COMET        \r\n'
  printf 'Race Date    Number     Post to Finish    LWB   Run Time   Grade\r\n'
  line "10/04/25 " "3 " 42112 "  1.0" 30.85 "A " 1
  line "10/11/25 " "5 " 31111 " -4.0" 30.62 "B " 2
  line "10/18/25 " "2 " 12223 "  3.0" 30.91 "B " 3
  line "10/25/25 " "7 " 41121 " -1.0" 30.70 "B " 4
  printf 'Current Starts -  4   Wins -  2   Places -  1   Shows -  1 \r\n'
  printf '\f'
} >"$WORK/expected.txt"
cmp -s "$WORK/expected.txt" "$DEMO/printer.txt" || {
  diff <(od -c "$WORK/expected.txt") <(od -c "$DEMO/printer.txt") >&2 || true
  fail "printer.txt differs from the expected printout"
}

# Utilities menu, entry I: the names list counts the index and lists the
# names that begin with the letter pressed.
send g
wait_at 8 18 " A) Perform race line integrity check"
send i
wait_at 2 1 "   NAME LIST  4  names in index ... Press A-Z...[ESC] will end listing"
send r
wait_at 4 4 "RED ARROW         "
expect_at 22 17 " [ Press another letter or [ESC] to end ... ] "
[[ $(cells 5 4 18) == "                  " ]] || fail "row 5 column 4: \"$(cells 5 4 18)\""
send s
wait_at 4 4 "SANDY'S GIRL      "
[[ $(cells 5 4 18) == "                  " ]] || fail "row 5 column 4: \"$(cells 5 4 18)\""
send Escape
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0
echo "correction: one grade byte rewritten; printout and names list as shown"
