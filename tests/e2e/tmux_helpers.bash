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
  tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s e2e "$*"
  local size
  size=$(tmux -L "$SOCKET" display-message -p -t e2e '#{pane_width}x#{pane_height}')
  [[ $size == 80x25 ]] || fail "pane is $size, not 80x25"
}

send() { tmux -L "$SOCKET" send-keys -t e2e "$@"; }

# The pane's 25 rows as text.
screen_text() { tmux -L "$SOCKET" capture-pane -p -N -t e2e; }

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
