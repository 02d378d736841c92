#!/usr/bin/env bash
# Writes the seed corpus of the fuzz targets, fuzz/corpus/<target>/seed-*,
# anew: small inputs that lead each target to the code it names. The data
# files come from the demo folder (vuzo-demo); the tip file and the results
# log from runs of the targets themselves, kept with VUZO_FUZZ_KEEP.
#
#   fuzz/make_corpus.sh BUILD      (the fuzz build folder, built)
#
# Inputs kept from findings (fuzz/corpus/<target>/finding-*) stay as they are.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target vuzo-demo fuzzers >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/vuzo-demo" "$work/demo" >/dev/null
demo=$work/demo

# seed TARGET NAME PART...: the parts joined by the section separator; a
# part "@path" is that file's bytes, any other part printf's %b of it (so
# "\0;" is F1: character 0 and scan code 59).
seed() {
  local target=$1 name=$2 first=1
  shift 2
  mkdir -p "$here/corpus/$target"
  {
    for part in "$@"; do
      ((first)) || printf '\n~~~~\n'
      first=0
      if [[ $part == @* ]]; then cat "${part#@}"; else printf '%b' "$part"; fi
    done
  } >"$here/corpus/$target/seed-$name"
}
for d in "$here"/corpus/*/; do rm -f "$d"seed-*; done

# Keys: Enter \r, Esc \x1b, F1 \0; F2 \0< F3 \0= F10 \0D, Up \0H, Down \0P,
# PgUp \0I, PgDn \0Q, Home \0G, End \0O.
F1='\0;' F2='\0<' F10='\0D' ESC='\x1b'

# The race card of 03/15/95: two races in fixed columns (names of 17, course
# at 217, grade 218, performance 220, date 221, race number 229).
card() {
  local race=$1; shift
  local line="" n
  for n in "$@"; do line+=$(printf '%-17s' "$n"); done
  line=$(printf '%-216s' "$line")
  printf '%s5B E03/15/95%2s\r\n' "$line" "$race"
}
{ card 1 "BLUE COMET" "RED ARROW" "MIDNIGHT EXPRESS" "SANDY'S GIRL" "" "" "" "" ""
  card 2 "RED ARROW" "BLUE COMET" "NOBODY" "" "" "" "" "" "SANDY"; } >"$work/SETUP.TXT"
# A template with every token.
printf '%s\r\n' "TIP SHEET FOR !D           " "Race 1 course !T01   " "!S01             picks !P01.01          " \
  "1st !N01.01         2nd !N01.02         3rd !N01.03        " "!C01                              " \
  "!S02 !P01.02      !P01.03        !T1  !T 1 !P1.5!N1.5     " "plain line !d !x" >"$work/form.txt"

# The analysis of race 5 (the four demo greyhounds, posts 5-8 scratched),
# the tip sheet of it, and the posting of its result.
ANALYSE="d031595""5\rb\r5\re\rblue comet\rred arrow\rmidnight\rsandy\r\r\r\r\r\r\r"
for i in 1 2 3 4; do ANALYSE+="$F1 "; done
for i in 1 2 3 4; do ANALYSE+="\r "; done
ANALYSE+="n$ESC"
TIPSHEET="j031595e\r5\rSPEED ON THE RAIL\r\rform.txt\r"
POST="031595e\r5\r21345678\r"
for i in 1 2 3 4 5 6 7 8; do POST+="432\r3\r3045450\rGOOD\r"; done
POST+="12\r30\r5\r4\r3\r6\r4\r2\r$F1""0\r"
ENTRY="asilver streak\r33\r1101254\r21332\r1.5\r3085\rb\r350\rm\r5\re\rGOOD START\r10\r3\r2\r1\r\r33\r\r"
ADD="bcomet\r1108256\r11111\r3\r3062\ra\r210\r\r3\rm\rWIRE TO WIRE\r$F1\r"
DATA=("@$demo/dog.dat" "@$demo/dog.idx" "@$demo/factor.fil" "@$demo/default.fac" "@$demo/autopick.msk")

seed vuzo_run entry "$ENTRY$ADD$ESC" "${DATA[@]}"
seed vuzo_run correction "ccomet\r1\r8\ra\r$F1$ESC$ESC""ecomet\r$ESC" "${DATA[@]}"
seed vuzo_run names "gis$ESC" "${DATA[@]}"
seed vuzo_run factors "f6\r$ESC$F10""f\0P\0P7.5\r\0O\0Q$F2$ESC""i?\r\r2\rn\r$ESC" "${DATA[@]}"
seed vuzo_run meeting "$ANALYSE$TIPSHEET""k$POST$ESC" "${DATA[@]}" "@$work/form.txt"
CARD="\r"
for i in 1 2 3 4 5 6 7 8; do CARD+="$F1 "; done
CARD+="n\r$F1 $F1 \r $F1 $F1 $F1 $F1 $F1 \r n"
seed vuzo_run card "d031595ALL\r$CARD$ESC$ESC" "${DATA[@]}" "" "@$work/SETUP.TXT"
seed vuzo_run empty_files "abc\r1\r0315951\r12345\r1\r3000\ra\r100\ri\r1\rn\rx\r1\r1\r1\r1\r\r$ESC"

seed setup_txt card "@$work/SETUP.TXT" "\r\rn\r\r\r\rn$ESC" "@$demo/dog.dat" "@$demo/dog.idx"

# The tip file of the analysis and the results log of the posting, as the
# programs leave them.
VUZO_FUZZ_KEEP="$work/meeting" "$build/bin/fuzz_vuzo_run" "$here/corpus/vuzo_run/seed-meeting" >/dev/null 2>&1
seed vuzo_run analysis "$ANALYSE$ESC" "${DATA[@]}"
VUZO_FUZZ_KEEP="$work/analysis" "$build/bin/fuzz_vuzo_run" "$here/corpus/vuzo_run/seed-analysis" >/dev/null 2>&1
rm "$here/corpus/vuzo_run/seed-analysis"
tips=$work/analysis/tipsht/tip03-15.dat
[[ -s $tips && -s $work/meeting/tipsht/results.fil && -s $work/meeting/tipsheet ]] ||
  { echo "make_corpus: the meeting seed did not analyse, fill the tip sheet and post" >&2; exit 1; }

seed tip_sheet meeting "@$work/form.txt" "@$tips" "@$demo/autopick.msk" "EARLY SPEED"
seed posting race5 "$POST" "@$tips" "" "@$demo/dog.dat" "@$demo/dog.idx"
seed posting logged "$POST" "@$tips" "@$work/meeting/tipsht/results.fil" "@$demo/dog.dat" "@$demo/dog.idx"

seed manual_doc pages "@$demo/manual.doc" "\0Q\0Q\0I\0P\0H\0O\0Q\0G$ESC"
seed raceline_old comet "@$demo/drive_c/dadodo/raceline.old" "nobody\r comet\r"

seed utilities_run pinfirst "\0" "comet\r2\r\r" "${DATA[@]}"
seed utilities_run unlist "\1" "red\rY\r" "${DATA[@]}"
seed utilities_run linecheck "\2" "comet\r\r" "${DATA[@]}"
seed utilities_run pinreset "\3" "sandy\r\r" "${DATA[@]}"
seed utilities_run patedit "\4" "3\rNEW LABEL\r1-2,2-3\r5\r\rx\r$ESC" "${DATA[@]}"
seed utilities_run safecopy "\5" "y\r1\rn\rA\r 2\rz\rA\r \r\r" "${DATA[@]}"

# A cross-linked dog.dat: MIDNIGHT EXPRESS's first line (record 8) links
# into BLUE COMET's chain at record 6. Neither a line added, a posting nor a
# new first line may link into the other chain.
cp "$demo/dog.dat" "$work/crossed.dat"
printf '\x06\x00\x00\x00' | dd of="$work/crossed.dat" bs=1 seek=$((7 * 124 + 112)) conv=notrunc status=none
CROSSED=("@$work/crossed.dat" "@$demo/dog.idx" "@$demo/factor.fil" "@$demo/default.fac" "@$demo/autopick.msk")
seed vuzo_run crossed "bmidnight\r1108256\r11111\r3\r3062\ra\r210\r\r3\rm\rWIRE TO WIRE\r$F1\r$ESC" "${CROSSED[@]}"
seed posting crossed "$POST" "@$tips" "" "@$work/crossed.dat" "@$demo/dog.idx"
seed utilities_run crossed "\0" "midnight\r6\r10\r\r" "${CROSSED[@]}"
# The command line's set number and the system date (month, day, year).
seed vuzo_run set2 "i?\r\r$ESC" "${DATA[@]}" "" "" "2" "\x02\x1c\x07\xe3"
seed utilities_run set2 "\0" "comet\r2\r\r" "${DATA[@]}" "2" "\x0b\x1e\x07\xe3"

head -c $((124 * 3)) "$demo/dog.dat" | tail -c 124 >"$work/line"
seed records demo "@$work/line" "@$demo/dog.dat" "@$demo/dog.idx" "comet"

seed terminal_keys xterm "" "\1\2\3" "\x1bOP\x1b[15~\x1b[A\x1bOB\x1b[1~\x1b[4~\x1b[Z\x1b[3~abc\r\x7f\x1b"
seed terminal_keys linux "\x3b\x1b[[P\n\x44\x1b[21;5~" "\5" "\x1b[[A\x1b[[E\x1b[H\x1b[?1;2c\xe2\x94\x80\xc3\xa9\xe2\x86\x90\x1bx\x1b"
seed ansi_renderer colours "\1\31\7\1\3\1" "\2\5" "\x1b[1;33;44mBOLD\x1b[0m \x1b[5;31mblink\x1b[25m\r\nnext\x1b[2J\x1b[10;20Hat\x1b[K\x1b[s\x1b[3A\x1b[2Cup\x1b[u\xe2\x95\x90\xe2\x80\xa2\xe2\x97\x8b\xe2\x97\x99\xe2\x99\xaa\xb0\x07\x09\x0a\x0d\x1b[38;5;100m\x1b[?25l"
seed pc_paths racing "\1\1" 'C:\\RACING\\DOG.DAT'
seed pc_paths relative "\2\3" '..\\..\\dadodo\\raceline.old'
seed pc_paths drive_a "\3\1" 'a:\\..\\x'
seed numeric_value exponent "  -1.5E2xyz"
seed numeric_value double "1D2"
seed numeric_value half "2.5"
seed pictures number "##.##" "n\x66\x66\x66\x66\x66\x66\x02\x40"
seed pictures row "## \\\\              \\\\ ####.# #####.#" "n\0\0\0\0\0\0\x14\x40sGREYHOUND NAMEn\0\0\0\0\0\0\xf8\x3f"
echo "make_corpus: $(ls "$here"/corpus/*/seed-* | wc -l) seeds written"
