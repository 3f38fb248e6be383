# shellcheck shell=bash
# Sourced by the scripts under .ci and by bench/run.sh: a preset run as the
# README's two commands run it, configure, build and, where it has tests, test.
# Each stops at the first step that fails and returns its status, also where
# the caller tests the result and so turns errexit off. And a command that has
# to pass or fail saying something, for the checks that show what a configure
# tells its user.

# preset_build NAME: configure and build.
preset_build() {
    cmake --preset "$1" && cmake --build --preset "$1"
}

# preset_test NAME: configure, build and run the tests.
preset_test() {
    preset_build "$1" && ctest --preset "$1"
}

# ends_saying CHECK pass|fail TEXT COMMAND...: COMMAND has to end as told
# and say TEXT; if it does not, its output is shown and CHECK fails.
ends_saying() {
    local check=$1 expected=$2 text=$3 output ended=pass
    shift 3
    output=$("$@" 2>&1) || ended=fail
    if [[ $ended != "$expected" ]] || ! grep -qF -- "$text" <<<"$output"; then
        echo "$output"
        echo "$check: expected to $expected, saying '$text': $*" >&2
        return 1
    fi
}
