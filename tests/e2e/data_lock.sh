#!/usr/bin/env bash
# Two programs on one demo folder in tmux at 80x25: while a first vuzo holds
# the data files, a second vuzo shows that they are in use and tries again
# after each key, and pinfirst ends with "Permission denied", neither of
# them changing a byte; once the first has ended the second goes on to its
# main menu after a key, and pinfirst, started again after that one ended,
# comes to its name prompt.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
need_binary pinfirst
cp "$DEMO/dog.dat" "$WORK/dog.dat.before"
cp "$DEMO/dog.idx" "$WORK/dog.idx.before"
readonly IN_USE="Data files are in use by another program, press a key"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20

SESSION=second start_vuzo "$DEMO"
SESSION=second wait_at 23 10 "$IN_USE" 20
# A key while the first still holds the files: the message again.
SESSION=second send x
SESSION=second wait_at 23 10 "$IN_USE"

SESSION=utility start_vuzo "$DEMO" pinfirst
SESSION=utility wait_for '^Permission denied' 10
SESSION=utility expect_exit 1
cmp -s "$DEMO/dog.dat" "$WORK/dog.dat.before" || fail "dog.dat changed"
cmp -s "$DEMO/dog.idx" "$WORK/dog.idx.before" || fail "dog.idx changed"

# The first vuzo ends; a key brings the second to its main menu.
send Escape
expect_exit 0
SESSION=second expect_at 23 10 "$IN_USE"
SESSION=second send x
SESSION=second wait_at 10 7 " A) Enter a New Greyhound " 20
SESSION=second send Escape
SESSION=second expect_exit 0

# pinfirst started again: its prompt; an empty name starts vuzo.
SESSION=again start_vuzo "$DEMO" pinfirst
SESSION=again wait_at 10 12 "Enter Name of Dog to set beginning race : " 10
SESSION=again send Enter
SESSION=again wait_at 10 7 " A) Enter a New Greyhound " 20
SESSION=again send Escape
SESSION=again expect_exit 0
echo "data_lock: a second vuzo and pinfirst were refused while vuzo held the folder, and went on after it ended"
