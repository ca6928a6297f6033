#!/bin/bash
# Feeds lessongen --exams small exam texts with one fault each and checks
# that it refuses them with the right message, that the faultless
# neighbour of each case passes, and that a check writes nothing.
#
#   lessongen_exams_test.sh PATH-TO-LESSONGEN
set -u
export LC_ALL=C.UTF-8   # ${#var} counts characters
LG=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# 59 characters, 60 keystrokes with the line end.
L="Dnes je krásný den a my jdeme na dlouhou procházku do lesa."
L58="Dnes je krásný den a my jdeme na dlouhou procházku do lesa"
L69="$L A je tam."
L70="$L A je i tam"
[[ ${#L} -eq 59 && ${#L58} -eq 58 && ${#L69} -eq 69 && ${#L70} -eq 70 ]] || fail "fixture lines have the wrong length"

reset() {
    rm -rf "$T/src" "$T/data" "$T/tmp"
    mkdir -p "$T/src" "$T/data" "$T/tmp"
    echo "# nothing allowed" > "$T/src/allow.txt"
}

# exam NN [K=LINE]...
# Writes opisNN.txt: the title "Vycházka do lesa" and 151 lines of $L,
# 9,060 keystrokes. K=LINE replaces line K of the file (1 is the title),
# K=- drops it, +=LINE adds a line at the end.
exam() {
    local nn=$1 o k i
    shift
    local -a lines=("Vycházka do lesa")
    for ((i = 0; i < 151; i++)); do lines+=("$L"); done
    for o in "$@"; do
        k=${o%%=*}
        if [[ $k == + ]]; then lines+=("${o#*=}"); else lines[k - 1]=${o#*=}; fi
    done
    for i in "${!lines[@]}"; do [[ ${lines[i]} == - ]] || printf '%s\n' "${lines[i]}"; done > "$T/src/opis$nn.txt"
}

gen() { TMPDIR=$T/tmp "$LG" --exams --src "$T/src" --data "$T/data" "$@" 2>&1; }

expect_ok() {
    local desc=$1 out
    shift
    out=$(gen "$@") || fail "$desc: refused: $out"
}

# expect_fault DESCRIPTION REGEX ARGS...
expect_fault() {
    local desc=$1 regex=$2 out rc
    shift 2
    out=$(gen "$@")
    rc=$?
    if [[ $rc -ne 1 ]]; then
        fail "$desc: exit status $rc, expected 1: $out"
    elif ! grep -qE -- "$regex" <<<"$out"; then
        fail "$desc: no message matching /$regex/ in: $out"
    fi
}

# One text with the given changes beside a good one, generated: it must
# pass, or fail with the message and write no data file.
case_ok() {
    local desc=$1
    shift
    reset
    exam 01
    exam 02 "$@"
    expect_ok "$desc"
    [[ -s $T/data/OPISY.DAT ]] || fail "$desc: OPISY.DAT not written"
}
case_fault() {
    local desc=$1 regex=$2
    shift 2
    reset
    exam 01
    exam 02 "$@"
    expect_fault "$desc" "$regex"
    [[ -e $T/data/OPISY.DAT ]] && fail "$desc: OPISY.DAT written despite the fault"
}

# ------------------------------------------------ characters
case_ok    "every punctuation mark of the keyboard" \
           "5=Cena (bez DPH) je 5 % + 20 = \"levné\"; ale? Ano! Půl: 1/2 je 'dost'." \
           "6=Řeka, Šumava, Čechy, Žatec, Ústí, Ďábel, Ťukání, Ňadra, Éra, Ódy."
case_fault "ampersand"          "opis02.txt:5: not on the Czech keyboard: '&'"   "5=Dnes & zítra"
case_fault "typographic quotes" "opis02.txt:5: not on the Czech keyboard: '“' '„'" "5=Řekl „ano“ a šel."
case_fault "en dash"            "opis02.txt:5: not on the Czech keyboard: '–'"   "5=Dnes – zítra"
case_fault "German letter"      "opis02.txt:5: not on the Czech keyboard: 'ä'"   "5=Dnes ä zítra"
case_fault "in the title"       "opis02.txt:1: not on the Czech keyboard: '\*'"  "1=Vycházka do lesa*"
case_fault "outside Windows-1250" "opis02.txt:5: not in Windows-1250: 'ж'"       "5=Dnes ж zítra"
case_fault "tab"                "opis02.txt:5: control character U\+0009"       "5=Dnes$(printf '\t')zítra"

# ------------------------------------------------ line form
case_ok    "69 characters"                                            "5=$L69"
case_fault "70 characters"      "opis02.txt:5: 70 characters, at most 69" "5=$L70"
case_fault "title of 70"        "opis02.txt:1: 70 characters, at most 69" "1=$L70"
case_fault "leading space"      "opis02.txt:5: line begins or ends with a space" "5= $L58"
case_fault "trailing space"     "opis02.txt:5: line begins or ends with a space" "5=$L58 "
case_fault "double space"       "opis02.txt:5: double space"             "5=Dnes je  den."
case_fault "empty line"         "opis02.txt:5: empty line"               "5="
case_fault "empty title"        "opis02.txt:1: empty line"               "1="
# An empty last line, not a line end counted twice.
case_fault "empty line at the end" "opis02.txt:153: empty line"          "+="

# ------------------------------------------------ length
case_ok    "exactly 9000 keystrokes"                                  "2=-"
case_fault "8999 keystrokes"    "opis02.txt: text 02 has 8999 keystrokes" "2=-" "3=$L58"
reset
printf 'Jen nadpis\n' > "$T/src/opis01.txt"
expect_fault "title alone" "opis01.txt: no text after the title"

# ------------------------------------------------ spelling
case_fault "misspelt word"      "opis02.txt:5: 'krásnný' is not in the Czech dictionary" "5=Dnes je krásnný den."
case_fault "misspelt title"     "opis02.txt:1: 'Vycházkka' is not in the Czech dictionary" "1=Vycházkka"
out=$(reset; exam 01 "5=Dnes je krásnný den."; gen)
grep -q "lesson [0-9]" <<<"$out" && fail "a spelling message speaks of a lesson: $out"
case_fault "invented name"      "'Brzdoplk' is not in the Czech dictionary" "5=Pan Brzdoplk jde do lesa."
reset
exam 01 "5=Pan Brzdoplk jde do lesa."
echo brzdoplk >> "$T/src/allow.txt"
expect_ok "invented name allowed"
reset
exam 01
echo les >> "$T/src/allow.txt"
expect_fault "dictionary word allowed" "'les' is a dictionary word"
reset
exam 01
echo brzdoplk >> "$T/src/allow.txt"
expect_fault "unused allow-list entry" "'brzdoplk' is used in no"

# ------------------------------------------------ the set of sources
reset
exam 01
exam 03
expect_fault "gap in the numbers" "opis03.txt: .*expected opis02.txt"
reset
exam 01
exam 1
expect_fault "number of one digit" "opis1.txt: an exam text is named opisNN.txt"
reset
expect_fault "no text" "no exam text opisNN.txt"
reset
exam 01
sed -i 's/$/\r/' "$T/src/opis01.txt"
expect_fault "CR LF source" "opis01.txt:1: CR in the source"

# ------------------------------------------------ the data file
reset
exam 01 "1=Úvod do lesa"
exam 02
expect_ok "generate"
dat=$T/data/OPISY.DAT
hex=$(od -An -v -tx1 "$dat" | tr -d '\n')
# "$OPIS:01", then "Úvod" with Ú as DA in Windows-1250; "á" is E1.
grep -q '24 4f 50 49 53 3a 30 31 0d 0a da 76 6f 64 20' <<<"$hex" || fail "generate: marker and title not as expected"
grep -q '24 4f 50 49 53 3a 30 32 0d 0a 56 79 63 68 e1 7a 6b 61' <<<"$hex" || fail "generate: second text not as expected"
[[ $(tr -cd '\n' < "$dat" | wc -c) == $(tr -cd '\r' < "$dat" | wc -c) ]] || fail "generate: a line end is not CR LF"
[[ $(tr -cd '\n' < "$dat" | wc -c) -eq $((2 + 2 * 153)) ]] || fail "generate: not a header and two texts of 153 lines"
expect_ok "check of a generated file" --check

# A check writes nothing: not the data file, not the sources, and the
# dictionary's word list leaves no temporary file behind.
snapshot() {
    (cd "$T" && find src data -exec ls -ld --time-style=full-iso {} + && md5sum src/* data/* && ls -A tmp) 2>&1
}
cp "$dat" "$T/good.DAT"
exam 02 "5=Dnes je pěkný den."
before=$(snapshot)
expect_fault "source changed after generating" "OPISY.DAT:[0-9]+: differs from what" --check
[[ $(snapshot) == "$before" ]] || fail "a failing check changed a file"
cmp -s "$dat" "$T/good.DAT" || fail "a failing check rewrote OPISY.DAT"
exam 02
before=$(snapshot)
expect_ok "source changed back" --check
[[ $(snapshot) == "$before" ]] || fail "a passing check changed a file"
printf 'radek\r\n' >> "$dat"
expect_fault "OPISY.DAT edited by hand" "OPISY.DAT:[0-9]+: differs from what" --check
rm "$dat"
expect_fault "OPISY.DAT missing" "OPISY.DAT: missing" --check
[[ -e $dat ]] && fail "a check created OPISY.DAT"

# A fault keeps the old data file as it was.
cp "$T/good.DAT" "$dat"
exam 02 "5=Dnes & zítra"
expect_fault "fault while generating" "not on the Czech keyboard"
cmp -s "$dat" "$T/good.DAT" || fail "a refused generation changed OPISY.DAT"

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
