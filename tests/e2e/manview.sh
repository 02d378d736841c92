#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: menu H starts manview on the
# demo's manual.doc, the keys page through it, and Esc starts vuzo again.
source "$(dirname "$0")/tmux_helpers.bash"
need_binary manview
make_demo

start_vuzo "$DEMO"
wait_at 10 42 " H) Help Manual" 20
send h
wait_at 1 26 "KESTRANE User's ON-LINE Help" 10
expect_at 25 12 "Use [PgUp] - [PgDn] - [Uparrow] - [Dnarrow] - [ESC]=Exit "
expect_at 2 1 "                         KESTRANE  ON-LINE  MANUAL"
# Record 5 holds a form feed: an empty row.
[[ $(row_text 6) == "" ]] || fail "row 6 is not empty: \"$(row_text 6)\""
expect_at 7 1 "THE MAIN MENU"

# PgDn: records 24 to 46, the last one on row 24.
send PageDown
wait_at 3 1 "Each factor set keeps its own data path" 5
expect_at 7 1 "THE UTILITIES MENU"
expect_at 24 1 "not tagged NO USE."
# Home, then End: the page that ends with the last record.
send Home
wait_at 2 1 "                         KESTRANE  ON-LINE  MANUAL" 5
send End
wait_at 24 1 "not tagged NO USE." 5
expect_at 3 1 "Each factor set keeps its own data path"
# Down: one line on, an empty row below the last record.
send Down
wait_at 23 1 "not tagged NO USE." 5
[[ $(row_text 24) == "" ]] || fail "row 24 is not empty: \"$(row_text 24)\""

send Escape
wait_at 10 7 " A) Enter a New Greyhound " 20
send Escape
expect_exit 0
echo "manview: started by menu H, paged the manual, Esc came back to vuzo"
