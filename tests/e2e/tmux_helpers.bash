# Shared by the end-to-end scripts: a private tmux server with one 80x25
# session, screen reading by row and column, and clean-up on exit.
# Usage: source it with the folder of the built binaries as $1.
set -euo pipefail

if [[ $# -lt 1 || ! -d $1 ]]; then
  echo "usage: $0 <folder of the built binaries>" >&2
  exit 2
fi
BIN=$(cd "$1" && pwd)
export TERM=${TERM:-xterm-256color}
[[ $TERM == dumb ]] && export TERM=xterm-256color
export LC_ALL=C.UTF-8
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }

SOCKET="vuzo-e2e-$$-$RANDOM"
# The session that the helpers start and drive. A script that runs programs
# side by side names another for a call: SESSION=two start_vuzo "$DEMO".
SESSION=${SESSION:-e2e}
WORK=$(mktemp -d)
cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

need_binary() {
  [[ -x $BIN/$1 ]] || { echo "FAIL: $BIN/$1 has not been built" >&2; exit 1; }
}

# Starts the session running the command line "$*" in an 80x25 pane whose
# terminal type is "screen"; the pane stays after its program ends.
start_session() {
  cat >"$WORK/tmux.conf" <<CONF
set -g default-terminal screen
set -g remain-on-exit on
set -g status off
CONF
  tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s "$SESSION" "$*"
  local size
  size=$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{pane_width}x#{pane_height}')
  [[ $size == 80x25 ]] || fail "pane is $size, not 80x25"
}

send() { tmux -L "$SOCKET" send-keys -t "$SESSION" "$@"; }

# The pane's 25 rows as text.
screen_text() { tmux -L "$SOCKET" capture-pane -p -N -t "$SESSION"; }

# The text of row $1 from column $2, $3 characters long (rows and columns
# count from 1).
cells() {
  local line
  line=$(screen_text | sed -n "${1}p")
  printf '%s' "${line:$(($2 - 1)):$3}"
}

# Waits up to $2 seconds until the screen matches the extended regex $1.
wait_for() {
  local pattern=$1 limit=$2 tries
  tries=$((limit * 20))
  while ((tries-- > 0)); do
    screen_text | grep -Eq -- "$pattern" && return 0
    sleep 0.05
  done
  fail "timed out waiting for /$pattern/"
}

# Asserts that row $1 at column $2 reads exactly "$3".
expect_at() {
  local got
  got=$(cells "$1" "$2" "${#3}")
  [[ $got == "$3" ]] || fail "row $1 column $2: expected \"$3\", got \"$got\""
}

# Row $1 without its trailing blanks.
row_text() {
  local s
  s=$(cells "$1" 1 80)
  printf '%s' "${s%"${s##*[! ]}"}"
}

# Makes a fresh demo folder at $DEMO ($WORK/demo) with the built vuzo-demo,
# after checking that the binaries a run of vuzo needs are built.
make_demo() {
  need_binary vuzo
  need_binary vuzo-demo
  need_binary kstitle.com
  DEMO=$WORK/demo
  "$BIN/vuzo-demo" "$DEMO" >/dev/null || fail "vuzo-demo could not write $DEMO"
}

# Starts vuzo in the pane, in the folder $1, with the built binaries first
# on PATH, drive C: at $1/drive_c, drive A: at $1/drive_a and the printer at
# $1/printer.txt, as make run does; with $2, that program of the system in
# its place. A shell around it writes the exit status of the program that
# ends the run (programs started by name replace each other) when it ends
# (tmux itself does not always reap the pane's process in time to report it).
start_vuzo() {
  local dir=$1 program=${2:-vuzo}
  start_session "cd '$dir' && export PATH='$BIN':\"\$PATH\" VUZO_DRIVE_C='$dir/drive_c' VUZO_DRIVE_A='$dir/drive_a' VUZO_PRINTER='$dir/printer.txt' && { $program; echo \"vuzo-status=\$?\"; sleep 600; }"
}

# Waits up to $4 seconds (default 5) until row $1 at column $2 reads "$3".
wait_at() {
  local limit=${4:-5} tries got
  tries=$((limit * 20))
  while ((tries-- > 0)); do
    got=$(cells "$1" "$2" "${#3}")
    [[ $got == "$3" ]] && return 0
    sleep 0.05
  done
  fail "row $1 column $2: waited for \"$3\", got \"$got\""
}

# Waits up to $3 seconds (default 5) until the cursor stands at row $1,
# column $2.
wait_cursor() {
  local limit=${3:-5} tries at
  tries=$((limit * 20))
  while ((tries-- > 0)); do
    at=$(tmux -L "$SOCKET" display-message -p -t "$SESSION" '#{cursor_y} #{cursor_x}')
    [[ $at == "$(($1 - 1)) $(($2 - 1))" ]] && return 0
    sleep 0.05
  done
  fail "cursor at row/column (from 0) $at, expected row $1 column $2"
}

# Types the text $1 and presses Enter.
answer() {
  send -l "$1"
  send Enter
}

# Waits up to $1 seconds (default 5) until vuzo, started by start_vuzo, has
# ended, and prints its exit status.
wait_exit() {
  wait_for '^vuzo-status=[0-9]+' "${1:-5}"
  screen_text | sed -n 's/^vuzo-status=\([0-9]*\).*/\1/p' | head -1
}

# Waits up to $2 seconds (default 10) until the program started by
# start_vuzo has ended, and fails unless its exit status is $1.
expect_exit() {
  local status
  status=$(wait_exit "${2:-10}")
  [[ $status == "$1" ]] || fail "the program ended with status $status, not $1"
}

# The field at offset $4, $5 bytes wide, of record $3 (counted from 1) of
# the file $1 of $2-byte records: its text, or with $6 = int its value as a
# little-endian signed integer.
field() {
  local start=$((($3 - 1) * $2 + $4)) size
  size=$(stat -c %s "$1") || return 1
  if ((start + $5 > size)); then
    echo "$1: record $3 ends before offset $4 + $5" >&2
    return 1
  fi
  if [[ ${6:-} == int ]]; then
    od --endian=little -An -v -j "$start" -N "$5" -td"$5" "$1" | tr -d ' \n'
  else
    dd if="$1" bs="$5" iflag=skip_bytes skip="$start" count=1 status=none
  fi
}

# Asserts that field() of $1 to $5 (and $7 = int) reads exactly "$6".
expect_field() {
  local got
  got=$(field "$1" "$2" "$3" "$4" "$5" "${@:7}") || fail "cannot read $1"
  [[ $got == "$6" ]] ||
    fail "$(basename "$1") record $3 offset $4: expected \"$6\", got \"$got\""
}

# Menu D on the demo folder, from the main menu and back to it: race 5 of
# 03/15/95, grade B, course 5, evening, the demo's four greyhounds at posts
# 1 to 4 (BLUE COMET, RED ARROW, MIDNIGHT EXPRESS, SANDY'S GIRL) and posts 5
# to 8 scratched at RE-ENTER; the ranked table is checked on the way. The
# race's eight records go to tipsht/tip03-15.dat.
analyse_demo_race() {
  send d
  wait_at 3 20 " KESTRANE Race Analysis Factoring" 10
  wait_at 10 7 "Current racing date                    :   /  /  "
  send -l 031595
  wait_at 11 7 "Enter the Race Number                  : "
  answer 5
  wait_at 12 7 "Enter the Grade of Race                : "
  answer b
  wait_at 13 7 "Enter Race Course                      : "
  answer 5
  wait_at 14 7 "Enter Race Performance                 : "
  answer e
  # The demo's set analyses 4 lines per runner: no lines question.
  wait_at 22 7 "Enter GREYHOUNDS for this race "
  for name in "blue comet" "red arrow" midnight sandy "" "" "" "" ""; do answer "$name"; done
  wait_at 6 30 "Press [CR] to Continue.."
  send Enter

  # Each found runner: F1 takes its lines, then the box of its totals.
  for name in "BLUE COMET" "RED ARROW" "MIDNIGHT EXPRESS" "SANDY'S GIRL"; do
    wait_at 23 21 "[F1] accepts ALL races shown"
    expect_at 19 56 "$name"
    send F1
    wait_at 11 12 "Calculated Factor Totals"
    expect_at 10 15 "[ $name"
    send Space
  done
  # Posts 5 to 8 have no name: not found, Enter at RE-ENTER scratches them.
  for post in 5 6 7 8; do
    wait_at 14 54 "RE-ENTER "
    send Enter
    wait_at 11 12 "Calculated Factor Totals"
    send Space
  done

  wait_at 1 1 "Parameter Factored Totals "
  expect_at 3 1 "Post Greyhound      PropW   ESP    LSP   GRADE  SPEED  ATTDE  POST    TOTAL "
  # The four greyhounds stand first; the scratched runners follow by post.
  local top
  top=$(for row in 4 5 6 7; do printf "%s\n" "$(cells "$row" 4 16)"; done | sort | tr "\n" ",")
  [[ $top == "BLUE COMET      ,MIDNIGHT EXPRESS,RED ARROW       ,SANDY'S GIRL    ," ]] ||
    fail "the first four rows hold \"$top\""
  for row in 8 9 10 11; do expect_at "$row" 1 " $((row - 3))                 "; done
  expect_at 22 1 "Do you wish to adjust any total  .. Y/N "
  send n
  wait_at 11 7 "Enter the Race Number                  : "
  send Enter
  wait_at 10 7 " A) Enter a New Greyhound " 20
}
