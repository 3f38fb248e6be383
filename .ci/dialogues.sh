# shellcheck shell=bash
# Sourced by .ci/plain and .ci/cross: the inputs that every build of the
# program must answer with the app build's bytes and exit status, and the
# comparison. The caller sets `work` to a scratch folder of its own and builds
# the app preset before it compares.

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

# Runs a command quietly, and shows its output only when it fails.
quietly() {
    "$@" >"${work:?the caller sets work to a scratch folder}/log" 2>&1 || {
        cat "$work/log"
        return 1
    }
}

# compare NAME COMMAND...: runs COMMAND and the app build on every input, and
# fails at the first input where their output or exit status differ, saying
# where.
compare() {
    local name=$1 input status dir=${work:?the caller sets work to a scratch folder}
    shift
    for input in "${inputs[@]}"; do
        # shellcheck disable=SC2059 # each input is a printf format, for its escapes
        printf -- "$input" >"$dir/input"
        status=0
        "$@" <"$dir/input" >"$dir/got" || status=$?
        echo "exit status $status" >>"$dir/got"
        status=0
        build/app/racionalis <"$dir/input" >"$dir/app" || status=$?
        echo "exit status $status" >>"$dir/app"
        if ! cmp -s "$dir/got" "$dir/app"; then
            echo "$name: for the input '$input' the output differs from the app build's" >&2
            diff <(cat -A "$dir/got") <(cat -A "$dir/app") >&2 || true
            return 1
        fi
    done
}

# same_bytes NAME COMMAND...: COMMAND writes the app build's bytes and exit
# status on every input. A comparison that saw no difference would pass every
# build, so the same loop first has to fail a program that writes one byte
# more than the app build.
same_bytes() {
    local name=$1 dir=${work:?the caller sets work to a scratch folder}
    shift
    cat >"$dir/one-more" <<'EOF'
build/app/racionalis
status=$?
printf x
exit $status
EOF
    if compare "$name" sh "$dir/one-more" 2>/dev/null; then
        echo "$name: the comparison finds a program that writes one byte more the same" >&2
        return 1
    fi
    compare "$name" "$@" || return 1
    echo "$name: ${#inputs[@]} inputs, the same bytes and exit status as the app build"
}
