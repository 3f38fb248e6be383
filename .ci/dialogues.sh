# shellcheck shell=bash
# Sourced by .ci/plain and .ci/cross after .ci/helpers.sh: the inputs that
# every build of the program must answer with the app build's bytes and exit
# status, and the comparison. The caller builds the app preset first.
# shellcheck disable=SC2154 # work, the scratch folder, comes from helpers.sh

# The sample, then the README's examples: no input, a typed 0 denominator for
# either number, failed reads, wrap-around, signs, Infinity, NaN, exponents.
# Last, quotients whose decimal is halfway between two printed values and not
# exact in binary, which a quotient rounded twice (x87) prints differently,
# in each operator, with either sign and in exponent form.
inputs=(
    '1 2 3 4\n'
    ''
    '1 0\n'
    '1 2 3 0\n'
    '1/2 3/4\n'
    '3/4 5 6\n'
    '3.5 2 1 2\n'
    '- 5 1 2\n'
    '2147483648 1 2 3\n'
    '\xef\xbb\xbf1 2 3 4\n'
    '2147483647 1 1 1\n'
    '65536 1 65536 1\n'
    '1 65536 1 65536\n'
    '1 -2 1 -2\n'
    '1 2 0 5\n'
    '0 1 0 1\n'
    '1000000 1 1 100000\n'
    '8224495 10000000 0 1\n'
    '-8224495 10000000 0 1\n'
    '0 1 1294405 10000000\n'
    '1294405 1 10000000 1\n'
    '17853 800000000 0 1\n'
)

# compare_with_app NAME COMMAND...: runs COMMAND and the app build,
# build/app/racionalis, on every input, counting in `compared` the inputs
# compared, and fails at the first input where their output or exit status
# differ, saying where.
compare_with_app() {
    local name=$1 input status
    shift
    compared=0
    for input in "${inputs[@]}"; do
        # shellcheck disable=SC2059 # each input is a printf format, for its escapes
        printf -- "$input" >"$work/input"
        status=0
        "$@" <"$work/input" >"$work/got" || status=$?
        echo "exit status $status" >>"$work/got"
        status=0
        build/app/racionalis <"$work/input" >"$work/app" || status=$?
        echo "exit status $status" >>"$work/app"
        if ! cmp -s "$work/got" "$work/app"; then
            echo "$name: for the input '$input' the output differs from the app build's" >&2
            diff <(cat -A "$work/got") <(cat -A "$work/app") >&2 || true
            return 1
        fi
        compared=$((compared + 1))
    done
}

# writes_like_app NAME COMMAND...: COMMAND writes the app build's bytes and
# exit status on every input. A comparison that missed a difference would
# pass every build, so the same loop first has to fail each decoy, the app
# build with one difference on the last input only, and there alone: a byte
# changed in place, the length kept (against a loop that compared only sizes
# or skipped an input); the first line's trailing blank dropped, as every
# heading ends in one; a carriage return before the first line end; another
# exit status; no output at all (against a loop that skipped an empty one).
writes_like_app() {
    local name=$1 decoy decoys=(byte blank cr status empty)
    shift
    # shellcheck disable=SC2059 # as above
    printf -- "${inputs[-1]}" >"$work/last-input"
    cat >"$work/decoy" <<'DECOY'
work=$1
cat >"$work/decoy-input"
build/app/racionalis <"$work/decoy-input" >"$work/decoy-output"
status=$?
if cmp -s "$work/decoy-input" "$work/last-input"; then
    case $2 in
    byte) # The program never writes '#'.
        printf '#' | dd of="$work/decoy-output" bs=1 conv=notrunc 2>/dev/null \
            seek=$(($(wc -c <"$work/decoy-output") / 2)) ;;
    blank) sed -i '1s/ $//' "$work/decoy-output" ;;
    cr) sed -i '1s/$/\r/' "$work/decoy-output" ;;
    status) status=$((status + 3)) ;;
    empty) : >"$work/decoy-output" ;;
    esac
fi
cat "$work/decoy-output"
exit $status
DECOY
    for decoy in "${decoys[@]}"; do
        if compare_with_app "$name" sh "$work/decoy" "$work" "$decoy" 2>/dev/null ||
            ((compared != ${#inputs[@]} - 1)); then
            echo "$name: the comparison does not fail the decoy '$decoy' on the last input," \
                "and there alone" >&2
            return 1
        fi
    done
    compare_with_app "$name" "$@" || return 1
    if ((compared != ${#inputs[@]})); then
        echo "$name: $compared of ${#inputs[@]} inputs compared" >&2
        return 1
    fi
    echo "$name: $compared inputs, the same bytes and exit status as the app build," \
        "after the comparison failed each of its ${#decoys[@]} decoys on the last input"
}
