#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: the main menu as the user sees
# it, then Esc ends vuzo and gives the shell back a working terminal.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo

# An interactive shell in the pane, with a prompt of our own.
start_session "env PS1='e2e\$ ' bash --noprofile --norc -i"
wait_for '^e2e\$ ' 10
send -l "cd '$DEMO' && PATH='$BIN':\"\$PATH\" VUZO_DRIVE_C='$DEMO/drive_c' vuzo"
send Enter
wait_for 'Enter a New Greyhound' 20
wait_for '\[v2\.0\]' 5

# The title window.
expect_at 4 18 "          K E S T R A N E   "
expect_at 5 18 "  Greyhound Factor/Analysis Handicapper"
expect_at 6 35 "[v2.0]"
# The entries of both windows.
expect_at 10 7 " A) Enter a New Greyhound "
expect_at 11 7 " B) Add lines to a file"
expect_at 12 7 " C) Correct race line errors"
expect_at 13 7 " D) Perform Race Analysis"
expect_at 14 7 " E) Print Greyhound race lines"
expect_at 15 7 " F) Factoring Parameters"
expect_at 16 7 " G) Utilities Menu    "
expect_at 10 42 " H) Help Manual"
expect_at 11 42 " I) Change DataPath Selection"
expect_at 12 42 " J) Print Tip Sheet"
expect_at 13 42 " K) Fast UpDate "
# The Esc window, with the number of the factor set in use.
esc=$(cells 21 27 30)
[[ $esc =~ ^\ \[ESC\]\ Ends\ program\ +[0-9]+\  ]] || fail "row 21 column 27: \"$esc\""
# The title program's shaded field shows where no window lies.
expect_at 1 1 "░░░░░░░░░░"

send Escape
wait_for '^e2e\$ *$' 10
send -l 's=$?; clear; echo "vuzo-status=$s"; stty -a'
send Enter
wait_for 'icanon' 10
screen_text | grep -q '^vuzo-status=0' || fail "vuzo did not end with status 0"
settings=$(screen_text | tr '\n' ' ')
[[ $settings =~ (^|[[:space:]])echo([[:space:]]|$) ]] || fail "echo is off after vuzo ended"
[[ $settings =~ (^|[[:space:]])icanon([[:space:]]|$) ]] || fail "icanon is off after vuzo ended"
echo "main menu: shown at its rows and columns; Esc restored the terminal"
