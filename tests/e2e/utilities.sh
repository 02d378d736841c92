#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: the utilities menu's B starts
# pinfirst, whose screen and listing show in the real terminal; an empty line
# number starts vuzo again, and an empty name at pinfirst's prompt too.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
need_binary pinfirst
cp "$DEMO/dog.dat" "$WORK/dog.dat.before"
cp "$DEMO/dog.idx" "$WORK/dog.idx.before"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
send g
wait_at 9 18 " B) Set beginning race pointer" 10
send b

# pinfirst's screen: the bar, the title on the window's border, the prompt,
# and the shade around the window.
wait_at 10 12 "Enter Name of Dog to set beginning race : " 10
expect_at 1 30 "KESTRANE Utilities"
expect_at 8 23 " [ Set a NEW first race in index ] "
expect_at 2 1 "▒▒▒▒▒▒▒▒▒▒"
expect_at 25 71 "▒▒▒▒▒▒▒▒▒▒"
expect_at 8 10 "┌"

# The demo's BLUE COMET and its four lines, records 3, 6, 10 and 13.
answer "blue"
wait_at 23 1 "Enter number of race to use as first : " 10
expect_at 3 1 "    3 10/04/25  42112 30.85 C "
expect_at 6 1 "   13 10/25/25  41121 30.70 B "
[[ -z $(row_text 7) ]] || fail "row 7 is not blank after the four lines"
expect_at 1 30 "KESTRANE Utilities"

# An empty number: a beep, vuzo again, nothing written.
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 20
cmp -s "$DEMO/dog.dat" "$WORK/dog.dat.before" || fail "dog.dat changed"
cmp -s "$DEMO/dog.idx" "$WORK/dog.idx.before" || fail "dog.idx changed"

# Once more, and an empty name at the prompt brings vuzo back too.
send g
wait_at 9 18 " B) Set beginning race pointer" 10
send b
wait_at 10 12 "Enter Name of Dog to set beginning race : " 10
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 20
send Escape
expect_exit 0
echo "utilities: pinfirst started from the utilities menu, listed its chain, and came back to vuzo"
