#!/usr/bin/env bash
# vuzo on the demo folder in tmux at 80x25: the utilities menu's F starts
# safecopy, which copies set 1's dog files to the demo's drive A and, when
# no further set is named, shows its closing text and starts vuzo again.
source "$(dirname "$0")/tmux_helpers.bash"
need_binary safecopy
make_demo

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20
send g
wait_at 13 18 " F) Back Up dog data files" 10
send f
wait_at 8 27 " [ Back-Up of Data files ] " 10
expect_at 1 30 "KESTRANE Utilities"
expect_at 14 15 "Do you wish to continue   Y/N "
answer y
wait_at 10 15 "Which data directory 1 - 2  " 5
expect_at 18 30 "[ENTER] to Quit"
answer 1
wait_at 11 15 "Which COMPRESS 'Z'ip, 'A'rj, 'N'one, 'Q'uit : " 5
answer n
wait_at 13 15 "Enter floppy disk drive letter (A: or B:) " 5
answer a
wait_at 14 15 "Press any key to start copy " 5
send x
wait_at 15 15 "Copy is complete..remove and label this diskette" 5
label=$(cells 16 15 34)
[[ $label =~ ^as\ DOG\ DATA\ directory-1\ [0-9]{2}-[0-9]{2}-[0-9]{4}$ ]] || fail "row 16: \"$label\""
cmp -s "$DEMO/dog.dat" "$DEMO/drive_a/dog.dat" || fail "drive A's dog.dat differs"
cmp -s "$DEMO/dog.idx" "$DEMO/drive_a/dog.idx" || fail "drive A's dog.idx differs"
leftover=$(find "$DEMO/drive_a" -name '*.tmp')
[[ -z $leftover ]] || fail "the copy left temporaries on drive A: $leftover"
send x
wait_at 10 15 "Which data directory 1 - 2  " 5
send Enter
wait_at 17 15 "BACK UP Process is complete................." 5
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0
echo "safecopy: started by the utilities menu's F, set 1 copied to drive A, back to vuzo"
