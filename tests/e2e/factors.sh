#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: menu F shows the demo's set 1,
# an edited field saved with F10 lands in factor.fil; menu I makes set 2 the
# default, which default.fac keeps for the next start; the utilities menu
# comes up and Esc goes back to the main menu.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
FIL=$DEMO/factor.fil
cp "$FIL" "$WORK/factor.fil.before"
[[ $(stat -c %s "$FIL") == $((2 * 184)) ]] || fail "demo factor.fil is not two sets"
expect_field "$DEMO/default.fac" 2 1 0 2 1 int

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
expect_at 21 27 " [ESC] Ends program  1 "

# Menu F: the title, the labels and the values of set 1 at their places.
send f
wait_at 2 23 " [ Factoring Parameters # 1  ] "
expect_at 3 2 "  1) #Races for analysis   : "
expect_at 7 2 "       Regular Grades                  Custom Grades"
expect_at 22 2 " 27) Path to Data files (28 chars)  "
expect_at 3 31 " 4 "
expect_at 4 31 " 1.5 "
expect_at 5 31 " 2 "
expect_at 6 31 " 1 "
expect_at 4 66 " 0 "
expect_at 5 66 " 1 "
expect_at 6 66 " 1.25 "
for k in 1 2 3 4 5 6; do expect_at $((7 + k)) 31 " $k "; done
expect_at 8 56 "T "
expect_at 9 56 "J "
expect_at 10 56 "S "
expect_at 11 56 "  "
expect_at 8 66 " 2.5 "
expect_at 9 66 " 3.5 "
expect_at 10 66 " 4.5 "
expect_at 15 66 " 0 "
expect_at 17 48 "Y"
expect_at 18 48 "Y"
expect_at 19 48 "N"
expect_at 21 48 "N"
expect_at 22 48 "$(printf '%29s' '')"
wait_cursor 3 31

# Field 1 becomes 6; Esc goes to the command line and F10 saves.
answer 6
wait_cursor 4 31
expect_at 3 31 " 6 "
send Escape
wait_at 24 8 " [ESC]=Cancel..[F10]=Save..[F9]=Modify.. [F2]=Add New Path "
wait_cursor 24 67
send F10
wait_at 10 7 " A) Enter a New Greyhound " 10
# Only racesForAnalysis of set 1 (offset 8, 16 bits) changed: 4 to 6.
expect_field "$FIL" 184 1 8 2 6 int
diffs=$(cmp -l "$WORK/factor.fil.before" "$FIL" || true)
[[ $diffs =~ ^\ *9\ +4\ +6$ ]] || fail "factor.fil changes: $diffs"

# Menu I: set 2, Enter alone at the default question means yes.
send i
wait_at 10 30 " Data Path Change "
expect_at 15 25 " [ENTER]=Quit..[ ? ]=Lookup "
expect_at 12 22 "Enter REC#: "
wait_cursor 12 34
answer 2
wait_at 13 22 "Make this DEFAULT Y/N : "
wait_cursor 13 46
send Enter
wait_at 21 27 " [ESC] Ends program  2 " 10
expect_at 10 7 " A) Enter a New Greyhound "
[[ $(od -An -tx1 "$DEMO/default.fac" | tr -d ' \n') == 0200 ]] ||
  fail "default.fac holds $(od -An -tx1 "$DEMO/default.fac")"

# Entry G: the utilities menu; Esc is back at the main menu.
send g
wait_at 8 18 " A) Perform race line integrity check"
expect_at 3 21 "        K E S T R A N E   "
expect_at 4 21 "          U T I L I T I E S "
expect_at 16 18 " I) Show greyhound names"
expect_at 17 18 " J) Set Auto Pick Patterns"
expect_at 18 29 " [ESC] MAIN MENU "
send Escape
wait_at 10 7 " A) Enter a New Greyhound " 10
expect_at 21 27 " [ESC] Ends program  2 "
# Set 2's data path, C:\RACING\, is in use: its index has 3 names.
send g
wait_at 8 18 " A) Perform race line integrity check"
send i
wait_at 2 1 "   NAME LIST  3  names in index"
send k
wait_at 4 4 "KING OF THE ROAD  "
send Escape
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0

# The next start takes set 2 from default.fac.
tmux -L "$SOCKET" kill-session -t e2e
cp "$FIL" "$WORK/factor.fil.saved"
start_vuzo "$DEMO"
wait_at 21 27 " [ESC] Ends program  2 " 20
send f
wait_at 2 23 " [ Factoring Parameters # 2  ] "
expect_at 3 31 " 4 "
expect_at 4 31 " 2 "
expect_at 5 31 " 1.5 "
expect_at 22 48 'C:\RACING\                   '
# Esc twice leaves without writing.
wait_cursor 3 31
send Escape
wait_at 24 8 " [ESC]=Cancel..[F10]=Save..[F9]=Modify.. [F2]=Add New Path "
send Escape
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0
cmp -s "$WORK/factor.fil.saved" "$FIL" || fail "factor.fil changed without a save"
echo "factors: set 1 shown and saved, set 2 made the default and used at the next start"
