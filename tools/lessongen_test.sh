#!/bin/bash
# Feeds lessongen small lesson sources with one fault each and checks that
# it refuses them with the right message, and that the faultless
# neighbour of each case passes.
#
#   lessongen_test.sh PATH-TO-LESSONGEN
set -u
LG=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Drill groups the fixtures use; none of them is a Czech word.
ALLOW="jjj kkk ddd kk qjj jjje jjjy jjjz jjjq jjjš jjjú jjjů aqa jyj jzj kik lol lul"

reset() {
    rm -rf "$T/src" "$T/data"
    mkdir -p "$T/src" "$T/data"
    printf '%s\n' $ALLOW > "$T/src/allow.txt"
}

# The default drill line M: four groups of jjj kkk ddd fff, the digits of M
# in base 4, so that no two lessons share a line.
DRILL_GROUPS=(jjj kkk ddd fff)
default_line() {
    local m=$1 out="" d
    for d in 1 2 3 4; do
        out+="${DRILL_GROUPS[m % 4]} "
        m=$((m / 4))
    done
    echo "${out% }"
}
# The capital lessons name the Shifts their capitals take.
declare -A HEADING=([26]="Lekce 26, pravý Shift" [27]="Lekce 27, levý Shift a pravý Shift")

# fixture NAME FIRST LAST [NN=BODY]...
# Writes lessons FIRST..LAST; each has the heading "Lekce NN" and two drill
# lines unless BODY replaces everything after its marker ("|" separates
# lines, "-" leaves the lesson out).
fixture() {
    local name=$1 first=$2 last=$3 n nn o
    shift 3
    declare -A over=()
    for o in "$@"; do over[${o%%=*}]=${o#*=}; done
    {
        echo "Zkusebni lekce"
        for ((n = first; n <= last; n++)); do
            nn=$(printf %02d "$n")
            if [[ -v over[$nn] ]]; then
                [[ ${over[$nn]} == - ]] && continue
                printf '$LEKCE:%s\n' "$nn"
                printf '%s\n' "${over[$nn]}" | tr '|' '\n'
            else
                printf '$LEKCE:%s\n%s\n%s\n%s\n' "$nn" "${HEADING[$n]:-Lekce $nn}" \
                    "$(default_line $((2 * n)))" "$(default_line $((2 * n + 1)))"
            fi
            echo
        done
    } > "$T/src/$name.txt"
}

all_fixtures() {
    fixture ZEKOCA 1 11
    fixture ZEKOCBZ 12 22
    fixture ZEKOCBY 12 22
    fixture ZEKOCC 23 44
}

# The small fixtures practise no key enough; the cases about practice
# counts clear NO_PRACTICE.
NO_PRACTICE=--no-practice
gen() { "$LG" $NO_PRACTICE --src "$T/src" --data "$T/data" "$@" 2>&1; }

# expect_ok DESCRIPTION ARGS...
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

# case_ok / case_fault: one lesson of one file replaced, generated alone.
case_ok() {
    local desc=$1 name=$2 first=$3 last=$4
    shift 4
    reset
    fixture "$name" "$first" "$last" "$@"
    expect_ok "$desc" --write --only "$name"
}
case_fault() {
    local desc=$1 regex=$2 name=$3 first=$4 last=$5
    shift 5
    reset
    fixture "$name" "$first" "$last" "$@"
    expect_fault "$desc" "$regex" --write --only "$name"
    [[ -e $T/data/$name.DAT ]] && fail "$desc: $name.DAT written despite the fault"
}

A="ZEKOCA 1 11"
L69=$(printf 'jjj %.0s' {1..17})k       # 17 * 4 + 1 characters
L70="$L69"k

# ------------------------------------------------ line form
case_ok    "69 characters"                                     $A "05=H|$L69"
case_fault "70 characters"      "05: 70 characters"            $A "05=H|$L70"
case_fault "leading space"      "06: line begins or ends"      $A "06=H| jjj kkk"
case_fault "trailing space"     "06: line begins or ends"      $A "06=H|jjj kkk "
case_fault "double space"       "07: double space"             $A "07=H|jjj  kkk"
case_fault "repeated line"      "08: same line as the one before" $A "08=H|jjj kkk|jjj kkk"
case_ok    "line repeated later"                               $A "08=H|jjj kkk|kkk jjj|jjj kkk"

# ------------------------------------------------ lesson structure
case_fault "empty line inside"  "09: empty line inside"        $A "09=H|jjj kkk||kkk jjj"
case_fault "no text line"       "10: no text line"             $A "10=H"
case_fault "empty heading"      "10: empty heading"            $A "10=|jjj kkk"
case_fault "missing lesson"     "lesson 05 is missing"         $A "05=-"
case_fault "lesson twice"       "lesson 04 again"              $A "03=H|jjj|\$LEKCE:04|H|kkk"
case_fault "foreign lesson"     "lesson 12 does not belong"    $A "11=H|jjj|\$LEKCE:12|H|kkk"
case_fault "marker with tail"   "marker must be"               $A "02=H|jjj|\$LEKCE:03 x|H|kkk"

# ------------------------------------------------ key plan, both sides of each step
case_fault "e before lesson 6"  "05: not taught yet: 'e'"      $A "05=H|jjje"
case_ok    "e in lesson 6"                                     $A "06=H|jjje"
case_fault "comma before 6"     "05: not taught yet: ','"      $A "05=H|jjj, kkk"
case_fault "dot before 8"       "07: not taught yet: '.'"      $A "07=H|jjj kkk."
case_ok    "dot in lesson 8"                                   $A "08=H|jjj kkk."
case_ok    "ů in lesson 3"                                     $A "03=H|jjjů"
case_fault "ů in lesson 2"      "02: not taught yet: 'ů'"      $A "02=H|jjjů"
case_fault "tab in a line"      "control character U\+0009"  $A "01=H|jjj$(printf '\t')kkk"
case_ok    "y in QWERTZ 12"                                    ZEKOCBZ 12 22 "12=H|jjjy"
case_fault "z in QWERTZ 20"     "20: not taught yet: 'z'"      ZEKOCBZ 12 22 "20=H|jjjz"
case_ok    "z in QWERTZ 21"                                    ZEKOCBZ 12 22 "21=H|jjjz"
case_ok    "z in QWERTY 12"                                    ZEKOCBY 12 22 "12=H|jjjz"
case_fault "y in QWERTY 20"     "20: not taught yet: 'y'"      ZEKOCBY 12 22 "20=H|jjjy"
case_ok    "y in QWERTY 21"                                    ZEKOCBY 12 22 "21=H|jjjy"
case_fault "capital in 22"      "22: not taught yet: 'J'"      ZEKOCBZ 12 22 "22=H|Jjj"
case_ok    "left-hand capital in 26"                           ZEKOCC 23 44 "26=${HEADING[26]}|Qjj"
case_fault "right-hand capital in 26" "26: not taught yet: 'J'" ZEKOCC 23 44 "26=H|Jjj"
# Y and Z are left-hand letters on one layout each, so the shared file has
# to wait for lesson 27.
case_fault "Y in 26"            "26: not taught yet: 'Y'"      ZEKOCC 23 44 "26=H|jjjY"
case_fault "Z in 26"            "26: not taught yet: 'Z'"      ZEKOCC 23 44 "26=H|jjjZ"
case_ok    "Y and Z in 27"                                     ZEKOCC 23 44 "27=${HEADING[27]}|jjjY jjjZ"
case_fault "Š before 42"        "41: not taught yet: 'Š'"      ZEKOCC 23 44 "41=H|jjjŠ"
case_ok    "Š in 42"                                           ZEKOCC 23 44 "42=H|jjjŠ"
case_fault "? before 43"        "42: not taught yet: '\?'"     ZEKOCC 23 44 "42=H|jjj?"
case_ok    "( ) in 43"                                         ZEKOCC 23 44 "43=H|(jjj) kkk?"
case_fault "digit before 44"    "43: not taught yet: '5'"      ZEKOCC 23 44 "43=H|jjj 5"
case_ok    "digits in 44"                                      ZEKOCC 23 44 "44=H|jjj 50 % kkk-jjj"

# ------------------------------------------------ headings
H80=$(printf 'Hlava %.0s' {1..13})xy   # 13 * 6 + 2 characters
case_ok    "heading of 80 characters"                          $A "04=$H80|jjj"
case_fault "heading of 81 characters" "heading of 81 characters" $A "04=${H80}z|jjj"

# ------------------------------------------------ spelling
case_fault "drill not listed"   "11: 'fdjk' is not in the Czech dictionary" $A "11=H|jjj fdjk"
case_ok    "real words"                                        $A "11=H|jak sad, lak a tak"
case_fault "misspelt word"      "'takk' is not in the Czech dictionary" $A "11=H|jak takk"
case_ok    "name keeps its capital"                            ZEKOCC 23 44 "30=H|Brno a Praha"
case_fault "name written small" "'praha' is not in"            ZEKOCC 23 44 "30=H|brno a praha"

reset
fixture ZEKOCA 1 11
echo jak >> "$T/src/allow.txt"
expect_fault "dictionary word in the allow-list" "'jak' is a dictionary word" --only ZEKOCA

# The word list goes through a temporary file; a quote in its folder's name
# must not change how the dictionary is run.
mkdir -p "$T/it's; false"
TMPDIR="$T/it's; false" expect_fault "temporary folder with a quote" "'jak' is a dictionary word" --only ZEKOCA

# ------------------------------------------------ source form
reset
fixture ZEKOCA 1 11 "04=H|jjj ж"
expect_fault "character outside Windows-1250" "not in Windows-1250: 'ж'" --only ZEKOCA
reset
fixture ZEKOCA 1 11
sed -i 's/$/\r/' "$T/src/ZEKOCA.txt"
expect_fault "CR LF source" "CR in the source" --only ZEKOCA

# ------------------------------------------------ output and --check
reset
fixture ZEKOCA 1 11 "03=Lekce tři|sůl jak sad|jjjů kkk"
expect_ok "generate" --write --only ZEKOCA
dat=$T/data/ZEKOCA.DAT
# "ů" is F9 in Windows-1250, "ř" F8; every line ends in CR LF.
hex=$(od -An -v -tx1 "$dat" | tr -d '\n')
grep -q '73 f9 6c 20 6a 61 6b 20 73 61 64 0d 0a' <<<"$hex" ||
    fail "generate: 'sůl jak sad' not written as Windows-1250 with CR LF"
grep -q 'f8 69 0d 0a' <<<"$hex" || fail "generate: heading 'tři' not in Windows-1250"
[[ $(tr -cd '\n' < "$dat" | wc -c) == $(tr -cd '\r' < "$dat" | wc -c) ]] || fail "generate: a line end is not CR LF"
out=$(gen --only ZEKOCA --check --stats) || fail "check of a generated file: $out"
# Lesson 3: 11 + 1 and 8 + 1 keystrokes; ten lessons of 16 + 16.
grep -q "lesson 03:   2 lines    21 keystrokes" <<<"$out" || fail "stats of lesson 3: $out"
grep -q "lessons 1-11: 22 lines, 341 keystrokes" <<<"$out" || fail "stats of the group: $out"

# Statistics and a plain check of the sources only read: neither the
# generated file nor a missing one is touched.
cp "$dat" "$T/generated.DAT"
printf 'stale\r\n' > "$T/data/ZEKOCA.DAT"
for mode in --stats ""; do
    out=$(gen --only ZEKOCA $mode) || fail "run ${mode:-without a mode}: $out"
    grep -q stale "$T/data/ZEKOCA.DAT" || fail "run ${mode:-without a mode} rewrote ZEKOCA.DAT"
done
rm "$T/data/ZEKOCA.DAT"
out=$(gen --only ZEKOCA --stats) || fail "--stats without data: $out"
[[ -e $T/data/ZEKOCA.DAT ]] && fail "--stats wrote ZEKOCA.DAT"
out=$(gen --only ZEKOCA --check --write)
[[ $? -eq 2 ]] || fail "--check with --write accepted: $out"
cp "$T/generated.DAT" "$dat"

printf 'jjj\r\n' >> "$dat"
expect_fault "DAT edited by hand" "ZEKOCA.DAT:.*differs from what" --only ZEKOCA --check
rm "$dat"
expect_fault "DAT missing" "ZEKOCA.DAT: missing" --only ZEKOCA --check

# A line the program would read as two pieces.
expect_ok "regenerate" --write --only ZEKOCA
printf '$LEKCE:01\r\nH\r\n%0300d\r\n\r\n' 0 > "$T/data/ZEKOCA.DAT"
expect_fault "line over 254 bytes" "more than 254 bytes" --only ZEKOCA --check

# A heading of 254 bytes is one piece with its line end; 255 bytes are two
# pieces, and the program would read the rest as a text line.
head254="kkk kk$(printf ' jjj%.0s' {1..62})"
head255="kkkk kk$(printf ' jjj%.0s' {1..62})"
[[ ${#head254} -eq 254 && ${#head255} -eq 255 ]] || fail "fixture headings have the wrong length"
reset
fixture ZEKOCA 1 11 "01=$head254|jjj kkk jjj|kkk jjj kkk"
# (Too long for the task field either way; only the split is at stake here.)
out=$(gen --only ZEKOCA)
grep -q "more than 254 bytes" <<<"$out" && fail "heading of 254 bytes taken for a split line: $out"
reset
fixture ZEKOCA 1 11 "01=$head255|jjj kkk jjj|kkk jjj kkk"
expect_fault "heading of 255 bytes" "more than 254 bytes" --only ZEKOCA

# The whole course: all four files, and no stale allow-list entries.
reset
all_fixtures
expect_fault "unused allow-list entry" "'jjje' is used in no lesson" --write
[[ -e $T/data/ZEKOCA.DAT ]] || fail "a stale allow-list entry kept the files from being written"
ALLOW="jjj kkk ddd" reset
all_fixtures
expect_ok "generate all, lean allow-list" --write
expect_ok "check all" --check
rm "$T/data/ZEKOCC.DAT"
expect_fault "one file missing" "ZEKOCC.DAT: missing" --check

# ------------------------------------------------ practice of new and reviewed keys
# A course of lessons 1-11 in which every new key comes 21 times and every
# reviewed key 6 times (9 in lesson 10, whose lines must differ from those
# of lesson 7), in groups of three.
group_line() { local c=$1 n=$2 g=$1$1$1 line=$1$1$1; for ((i = 1; i < n; i++)); do line+=" $g"; done; echo "$line"; }
practised() {
    local -A keys=([01]="d f j k" [02]="s l" [03]="a ů" [04]="g h" [05]="r u" [06]="e i ," [08]="o ." [09]="p" [11]="t")
    local -A reviews=([07]="d f j k s l a ů g h r u e i ," [10]="d f j k s l a ů g h r u e i , o . p")
    local nn body k
    for nn in 01 02 03 04 05 06 07 08 09 10 11; do
        body="Lekce $nn"
        for k in ${keys[$nn]:-}; do body+="|$(group_line "$k" 7)"; done
        for k in ${reviews[$nn]:-}; do body+="|$(group_line "$k" $((nn == 10 ? 3 : 2)))"; done
        [[ -v over[$nn] ]] && body=${over[$nn]}
        printf '%s=%s\n' "$nn" "$body"
    done
}
practice_case() {
    local desc=$1 regex=$2 o
    shift 2
    local -A over=()
    for o in "$@"; do over[${o%%=*}]=${o#*=}; done
    ALLOW="ddd jjj kkk sss lll aaa ůůů ggg gg hhh rrr uuu eee iii ooo ttt" reset
    mapfile -t lessons < <(practised)
    fixture ZEKOCA 1 11 "${lessons[@]}"
    out=$(NO_PRACTICE= gen --only ZEKOCA)
    rc=$?
    if [[ -z $regex ]]; then
        [[ $rc -eq 0 ]] || fail "$desc: refused: $out"
    elif [[ $rc -ne 1 ]] || ! grep -qE -- "$regex" <<<"$out"; then
        fail "$desc: exit status $rc, no message matching /$regex/ in: $out"
    fi
}
practice_case "every key practised enough" ""
practice_case "new key 19 times" "04: new key 'g' 19 times, at least 20" \
    "04=H|$(group_line g 5)|gg gg|$(group_line h 7)"
practice_case "new comma 19 times" "06: new key ',' 19 times, at least 20" \
    "06=H|$(group_line e 7)|$(group_line i 7)|$(group_line , 6)|,"
practice_case "reviewed key 5 times" "07: reviewed key 'g' 5 times, at least 6" \
    "07=H|$(group_line d 2)|$(group_line f 2)|$(group_line j 2)|$(group_line k 2)|$(group_line s 2)|$(group_line l 2)|$(group_line a 2)|$(group_line ů 2)|ggg gg|$(group_line h 2)|$(group_line r 2)|$(group_line u 2)|$(group_line e 2)|$(group_line i 2)|$(group_line , 2)"

# Capitals need fewer: five of each, accented or not.
# The other lessons of this file fall short; only the named keys matter.
expect_silent() {
    local desc=$1 regex=$2 out
    shift 2
    out=$(gen "$@")
    grep -qE -- "$regex" <<<"$out" && fail "$desc: unexpected message /$regex/ in: $out"
}
NO_PRACTICE=
ALLOW="jjj kkk ddd qqqq qqqqq áááá ůůůůů" reset
fixture ZEKOCC 23 44 "26=H|QQQQ" "42=H|ÁÁÁÁ ŮŮŮŮŮ"
expect_fault "capital 4 times" "26: new key 'Q' 4 times, at least 5" --only ZEKOCC
expect_fault "accented capital 4 times" "42: new key 'Á' 4 times, at least 5" --only ZEKOCC
expect_silent "accented capital 5 times" "'Ů' [0-9]+ times" --only ZEKOCC
ALLOW="jjj kkk ddd qqqq qqqqq áááá ůůůůů" reset
fixture ZEKOCC 23 44 "26=H|QQQQQ"
expect_silent "capital 5 times" "26: new key 'Q' [0-9]+ times" --only ZEKOCC
# The shared file teaches capital Y and Z together in lesson 27, for both
# keyboards; lesson 30 reviews only ř and á.
expect_fault "Y and Z due in 27" "27: new key 'Y' 0 times" --only ZEKOCC
expect_fault "Z due in 27" "27: new key 'Z' 0 times" --only ZEKOCC
expect_silent "no Y in 26" "26: new key 'Y'" --only ZEKOCC
expect_fault "review of ř" "30: reviewed key 'ř' 0 times, at least 6" --only ZEKOCC
expect_silent "review of ř and á only" "30: reviewed key '[^řá]" --only ZEKOCC
reset
fixture ZEKOCBY 12 22
expect_fault "QWERTY 12 teaches z" "12: new key 'z' 0 times" --only ZEKOCBY
expect_fault "QWERTY 15 reviews z" "15: reviewed key 'z' 0 times" --only ZEKOCBY
# Reviews 33 and 38 promise capitals: each one taught before them three
# times. Review 37 promises none.
ABC=ABCDEFGHIJKLMNOPQRSTUVWXYZ
ALLOW="jjj kkk ddd abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvxyz" reset
fixture ZEKOCC 23 44 "33=H|$ABC $ABC|$ABC" "38=H|$ABC $ABC|${ABC/W/}"
expect_silent "every capital 3 times in review 33" "33: reviewed capital" --only ZEKOCC
expect_fault "a capital twice in review 38" "38: reviewed capital 'W' 2 times, at least 3" --only ZEKOCC
expect_silent "no other capital short in review 38" "38: reviewed capital '[^W]'" --only ZEKOCC
expect_silent "review 37 promises no capitals" "37: reviewed capital" --only ZEKOCC
NO_PRACTICE=--no-practice

# ------------------------------------------------ the Shift of a capital
# A capital takes the Shift of the other hand, and a lesson teaching
# capitals names that Shift in its heading. The shared lesson 27 teaches
# Y and Z, of which the bottom-left one (Y on QWERTZ, Z on QWERTY) is the
# left hand's: it needs both Shifts.
case_fault "27 names the left Shift only, Y" "27: capital 'Y' on QWERTZ takes the right Shift, which the heading" \
    ZEKOCC 23 44 "27=Pravá ruka, levý Shift|jjjY jjjZ"
case_fault "27 names the left Shift only, Z" "27: capital 'Z' on QWERTY takes the right Shift, which the heading" \
    ZEKOCC 23 44 "27=Pravá ruka, levým Shiftem|jjjY jjjZ"
case_fault "26 names no Shift" "26: capital 'Q' on QWERTZ takes the right Shift" ZEKOCC 23 44 "26=Levá ruka|aQa"
case_fault "26 names a Shift none takes" "26: the heading names the left Shift, but no capital it teaches takes it" \
    ZEKOCC 23 44 "26=Levý Shift, pravý Shift|aQa"
case_ok    "26 names the right Shift"                          ZEKOCC 23 44 "26=Pravým Shiftem|aQa"
# A drill group frames a capital with the home key of the finger typing it.
case_fault "jYj on QWERTZ" "27: drill 'jYj' frames 'Y' with 'j', but on QWERTZ the left little finger types 'Y'" \
    ZEKOCC 23 44 "27=${HEADING[27]}|kIk jYj"
case_fault "jZj on QWERTY" "27: drill 'jZj' frames 'Z' with 'j', but on QWERTY the left little finger types 'Z'" \
    ZEKOCC 23 44 "27=${HEADING[27]}|jZj kIk"
case_fault "lUl, the wrong finger" "27: drill 'lUl' frames 'U' with 'l', but on QWERTZ the right index finger" \
    ZEKOCC 23 44 "27=${HEADING[27]}|lUl"
case_ok    "kIk and lOl"                                       ZEKOCC 23 44 "27=${HEADING[27]}|kIk lOl"

# ------------------------------------------------ variety across the course
# No line of a lesson is a line of another lesson of the same course.
case_fault "line of an earlier lesson" "31: same line as lesson 30 at .*ZEKOCC.txt:[0-9]+ \(QWERTZ and QWERTY\)" \
    ZEKOCC 23 44 "30=H|jjj kkk jjj" "31=H|kkk|jjj kkk jjj"
case_ok    "line again in the same lesson"                     ZEKOCC 23 44 "30=H|jjj kkk jjj|kkk|jjj kkk jjj"
# Lessons 12-22 of the two variants are never in one course.
ALLOW="jjj kkk ddd" reset
all_fixtures
fixture ZEKOCBZ 12 22 "14=H|jjj kkk jjj|kkk jjj kkk"
fixture ZEKOCBY 12 22 "14=H|kkk jjj kkk"
fixture ZEKOCC 23 44 "30=H|jjj kkk jjj"
expect_fault "QWERTZ line again in 30" \
    "ZEKOCC.txt:[0-9]+: lesson 30: same line as lesson 14 at .*ZEKOCBZ.txt:[0-9]+ \(QWERTZ\)" --write
[[ -e $T/data/ZEKOCC.DAT ]] && fail "ZEKOCC.DAT written despite a line of lesson 14"
expect_silent "a line of both variants' lesson 14" "ZEKOCBY.txt:[0-9]+: .*same line"

# A word with q, w or x, or one the course once padded itself with, comes
# at most five times in a course, all its forms counted together; drill
# groups of the allow-list are not words.
case_ok    "sparing word 5 times"                              ZEKOCC 23 44 "30=H|squash squash squash|jjj squash squash"
case_fault "sparing word 6 times" "31: 'squash' 6 times in the course, at most 5" \
    ZEKOCC 23 44 "30=H|squash squash squash" "31=H|jjj squash squash squash"
case_fault "forms counted together" "31: 'aquapark' 6 times in the course" \
    ZEKOCC 23 44 "30=H|aquapark aquaparku aquaparky" "31=H|aquaparky aquaparku aquapark"
case_fault "a word with w" "'wolfram' 6 times in the course" ZEKOCC 23 44 "30=H|wolfram wolframu wolfram|wolframy wolfram wolframem"
case_fault "a listed filler" "'golf' 6 times in the course" ZEKOCC 23 44 "30=H|golf golfu golf|golf golfem golf"
case_ok    "a common word 6 times"                             ZEKOCC 23 44 "30=H|kolo kolo kolo|kola kolem kolo"
case_ok    "a drill with q 7 times"                            ZEKOCC 23 44 "30=H|aqa aqa aqa|jjj aqa aqa aqa aqa"
# Counted over the course: lessons 12-22 of one variant and the shared files.
ALLOW="jjj kkk ddd" reset
all_fixtures
fixture ZEKOCBZ 12 22 "14=H|squash squash squash"
fixture ZEKOCC 23 44 "30=H|squash squash squash"
expect_fault "squash in lessons 14 and 30" "ZEKOCC.txt:[0-9]+: lesson 30: 'squash' 6 times in the course, at most 5; use other words \(QWERTZ\)"
expect_silent "squash in the QWERTY course" "squash.*QWERTY"

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
