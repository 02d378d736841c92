#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: the utilities menu's H starts
# oldlines, which prints the demo's archived lines of one greyhound from
# c:\dadodo\raceline.old and ends to the shell.
source "$(dirname "$0")/tmux_helpers.bash"
need_binary oldlines
make_demo

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
send g
wait_at 15 18 " H) Look at or print archived races" 10
send h
wait_at 1 1 "Printout of archived greyhound's race lines" 10
expect_at 3 10 "Enter Dog's name : "
wait_cursor 3 29
answer "blue"
expect_exit 0
# One printed line: the date at column 1, race number 15, post to finish
# 28, lengths won by 41, running time 50, grade 63 and record number 75.
line() { printf '%-14s%-13s%-13s%-9s%-13s%-12s%s\r\n' "$@"; }
expected="Race Date    Number     Post to Finish    LWB   Run Time   Grade"$'\r\n'
expected+=$(line "06/07/25" "4" "53321" "  1.0" "31.02" "D" "  1")$'\n'
expected+=$(line "06/14/25" "4" "42211" " -2.0" "30.88" "D" "  3")$'\n'
expected+=$(line "06/28/25" "4" "31111" " -5.0" "30.61" "C" "  5")$'\n'
expected+="Current Starts -  3   Wins -  2   Places -  1   Shows -  0 "$'\r\n\f'
printed=$(cat "$DEMO/printer.txt"; echo x)
[[ ${printed%x} == "$expected" ]] || fail "printer.txt: $(od -c "$DEMO/printer.txt" | head -20)"
echo "oldlines: started by the utilities menu's H, printed BLUE COMET's archived lines, ended"
