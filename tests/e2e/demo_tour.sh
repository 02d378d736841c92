#!/usr/bin/env bash
# vuzo in tmux at 80x25 on the demo folder as make run leaves it, the first
# tour of the README: menu D analyses the card of SETUP.TXT with 1ALL, menu J
# fills tipsheet.tpl from the tip file, menu K posts race 1 and menu B shows
# the winner's posted line. Then vuzo-demo writes the folder anew, ready for
# the tour again.
source "$(dirname "$0")/tmux_helpers.bash"
make_demo
DAT=$DEMO/dog.dat
TIP=$DEMO/tipsht/tip11-01.dat
[[ -f $DEMO/SETUP.TXT && -f $DEMO/tipsheet.tpl ]] || fail "the demo folder has no card or template"
[[ ! -e $TIP ]] || fail "the demo folder already has a tip file of 11/01/25"

start_vuzo "$DEMO"
wait_at 10 7 " A) Enter a New Greyhound " 20

# Menu D: the date, then 1ALL takes the card's races from race 1.
send d
wait_at 3 20 " KESTRANE Race Analysis Factoring" 10
wait_at 10 7 "Current racing date                    :   /  /  "
send -l 110125
wait_at 11 7 "Enter the Race Number                  : "
answer 1ALL

# One race of the card: $1 its number, then the names of posts 1 to 8 (""
# for an empty post). A greyhound: F1 takes its lines, a key passes its
# totals; an empty post: Enter at RE-ENTER scratches it, a key goes on.
analyse_card_race() {
  local race=$1 post=0 name
  shift
  wait_at 11 7 "Enter the Race Number                  :  $race " 10
  for name in "$@"; do
    post=$((post + 1))
    if [[ -n $name ]]; then
      wait_at 23 21 "[F1] accepts ALL races shown"
      expect_at 21 22 "Post  $post  Race:  $race "
      expect_at 19 56 "$name"
      send F1
    else
      wait_at 14 54 "RE-ENTER "
      send Enter
    fi
    wait_at 11 12 "Calculated Factor Totals"
    send Space
  done
  wait_at 1 1 "Parameter Factored Totals "
  expect_at 22 1 "Do you wish to adjust any total  .. Y/N "
  send n
}
analyse_card_race 1 "" "" "RED ARROW" "" "BLUE COMET" "" "" ""
analyse_card_race 2 "" "MIDNIGHT EXPRESS" "" "" "" "" "SANDY'S GIRL" ""
wait_for "All Races for this date in SETUP.TXT complete\.\. " 10
send Space
wait_at 10 7 " A) Enter a New Greyhound " 10

# Eight records for each race, in the order of the card.
[[ $(stat -c %s "$TIP") == $((16 * 115)) ]] || fail "the tip file is $(stat -c %s "$TIP") bytes"
for r in 1 8 9 16; do expect_field "$TIP" 115 "$r" 0 2 $(((r + 7) / 8)) int; done
name_of() { field "$TIP" 115 "$1" 16 15; }
post_of() { field "$TIP" 115 "$1" 12 2 int; }
top=$(printf '%s,' "$(name_of 1)" "$(name_of 2)" "$(name_of 9)" "$(name_of 10)")
[[ $top == "BLUE COMET     ,RED ARROW      ,SANDY'S GIRL   ,MIDNIGHT EXPRES," ]] ||
  fail "the first two of each race are \"$top\""

# Menu J: a comment for each race, then the demo's template.
send j
wait_at 1 1 "Printing a TIP SHEET Master" 10
wait_at 3 8 "Enter Racing Date         : "
send -l 110125
wait_at 4 8 "Enter Performance ( E/M ) : "
answer e
for comment in "1 BLUE COMET SHOULD LEAD" "2 SANDY'S GIRL ON THE RAIL"; do
  wait_at 9 12 "Enter RACE # to comment on : "
  wait_cursor 9 41
  answer "${comment%% *}"
  wait_at 10 12 "Comment : "
  answer "${comment#* }"
done
wait_cursor 9 41
send Enter
wait_at 16 15 "Enter TipSheet Form : "
answer tipsheet.tpl
wait_at 10 7 " A) Enter a New Greyhound " 20

# The sheet, line for line as long as the template's, from the tip file:
# the posts by standing of race 1 (a b c) and race 2 (x y z).
a=$(post_of 1) b=$(post_of 2) c=$(post_of 3) x=$(post_of 9) y=$(post_of 10) z=$(post_of 11)
rule="+--------------------------------------------------------------+"
row() { printf '|  %-60s|' "$1"; }
picks() { printf '%-16s%-16s%-16s%s' "$@"; }
printf '%s\r\n' "$rule" "$(row "KESTRANE TIP SHEET                    RACING DATE 11/01/25")" "$rule" \
  "$(row "RACE 1                                        COURSE 5")" \
  "$(row "1ST $(name_of 1) 2ND $(name_of 2)")" \
  "$(row "$(picks DOUBLE "$a+$x $a+$y" "WIN PLACE" "$a $b $c")")" \
  "$(row "$(picks QUINIELA "$a-$b $a-$c $b-$c" TRIFECTA "$a/$b/$c $a/$c/$b")")" \
  "$(row "NOTE: BLUE COMET SHOULD LEAD")" "$rule" \
  "$(row "RACE 2                                        COURSE 3")" \
  "$(row "1ST $(name_of 9) 2ND $(name_of 10)")" \
  "$(row "$(picks "WIN PLACE" "$x $y $z" QUINIELA "$x-$y $x-$z $y-$z")")" \
  "$(row "$(picks TRIFECTA "$x/$y/$z $x/$z/$y")")" \
  "$(row "NOTE: SANDY'S GIRL ON THE RAIL")" "$rule" >"$WORK/tipsheet.expected"
cmp -s "$DEMO/tipsheet" "$WORK/tipsheet.expected" ||
  fail "tipsheet: $(cat -A "$DEMO/tipsheet")"

# Menu K: race 1 finished 5 3 1 2 4 6 7 8; the winner's calls 211, the
# others' 32 and their place; no payouts.
send k
wait_at 1 1 " Results to Race Lines Transfer Screen" 10
wait_at 3 1 "Enter racing Date  "
send -l 110125
wait_at 4 1 "Evening or Matinee ( M or E ) "
answer e
wait_at 4 1 "Enter race number "
answer 1
wait_at 5 1 "Enter POST finish order : "
answer 53124678
wait_at 5 1 " Name              Post Brk 1/8 Str Fin  LWB  Time  Odds  Comments      "
expect_at 7 1 " 1 BLUE COMET      "
expect_at 8 1 " 2 RED ARROW       "
for place in 1 2 3 4 5 6 7 8; do
  row=$((6 + place))
  wait_cursor "$row" 26
  if ((place == 1)); then
    calls=211 lengths=2 time=3075 odds=210 comment="LED TO THE WIRE"
  else
    calls=32$place lengths=$place time=3090 odds=500 comment="RAN ON"
  fi
  answer "$calls"
  wait_cursor "$row" 42
  answer "$lengths"
  wait_cursor "$row" 52
  send -l "$time"
  wait_cursor "$row" 58
  answer "$odds"
  wait_cursor "$row" 59
  answer "$comment"
done
wait_cursor 17 22
send Enter
wait_at 23 5 "Press [F1] to save, [ESC] to cancel, or enter # to change : "
expect_at 7 26 "2   1   1   1   -2   30.75  2.10 LED TO THE WIRE"
send F1
wait_at 4 1 "Enter race number " 10
answer 0
wait_at 10 7 " A) Enter a New Greyhound " 20

# The two greyhounds of race 1 got their lines; race 1 is posted, race 2
# not.
[[ $(stat -c %s "$DAT") == $((17 * 124)) ]] || fail "dog.dat is $(stat -c %s "$DAT") bytes"
expect_field "$DAT" 124 16 0 18 "BLUE COMET        "
expect_field "$DAT" 124 17 0 18 "RED ARROW         "
for r in 1 8; do expect_field "$TIP" 115 "$r" 95 1 Y; done
for r in 9 16; do [[ $(field "$TIP" 115 "$r" 95 1 | od -An -tx1 | tr -d ' ') == 00 ]] ||
  fail "race 2 record $r is marked posted"; done
[[ $(stat -c %s "$DEMO/tipsht/results.fil") == 294 ]] || fail "results.fil is not one record"

# Menu B: BLUE COMET's posted line stands last, as line 5.
send b
wait_at 1 1 " Greyhound ADDTO SCREEN" 10
wait_cursor 3 30
answer "blue comet"
wait_at 19 1 "11/01/25"
line5="11/01/25   E  1    5     5 2 1 1 1  -2    30.75   B    M  LED TO THE WIRE      5"
[[ $(row_text 19) == "$line5" ]] || fail "menu B row 19: \"$(row_text 19)\""
[[ -z $(row_text 20) ]] || fail "menu B row 20: \"$(row_text 20)\""
wait_cursor 5 30
send Enter
wait_at 10 7 " A) Enter a New Greyhound " 10
send Escape
expect_exit 0 5

# Written anew, the folder is ready for the tour again: the posting's line
# and the tip file of the card are gone, the card and template stay.
cp "$DEMO/SETUP.TXT" "$DEMO/tipsheet.tpl" "$WORK"
"$BIN/vuzo-demo" "$DEMO" >/dev/null || fail "vuzo-demo could not write $DEMO again"
[[ ! -e $TIP ]] || fail "the tip file of 11/01/25 is still there"
[[ $(stat -c %s "$DAT") == $((15 * 124)) ]] || fail "dog.dat is not written anew"
cmp -s "$DEMO/SETUP.TXT" "$WORK/SETUP.TXT" || fail "SETUP.TXT differs when written again"
cmp -s "$DEMO/tipsheet.tpl" "$WORK/tipsheet.tpl" || fail "tipsheet.tpl differs when written again"
echo "PASS: demo_tour"
