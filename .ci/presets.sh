# shellcheck shell=bash
# Sourced by the scripts under .ci and by bench/run.sh: a preset run as the
# README's two commands run it, configure, build and, where it has tests, test.
# Each stops at the first step that fails and returns its status, also where
# the caller tests the result and so turns errexit off. And a configure that
# has to fail, for the checks that show a build refusing what it must.

# preset_build NAME: configure and build.
preset_build() {
    cmake --preset "$1" && cmake --build --preset "$1"
}

# preset_test NAME: configure, build and run the tests.
preset_test() {
    preset_build "$1" && ctest --preset "$1"
}

# fails_naming CHECK TEXT COMMAND...: COMMAND has to fail and say TEXT; if it
# does not, its output is shown and CHECK fails.
fails_naming() {
    local check=$1 text=$2 output
    shift 2
    if output=$("$@" 2>&1) || ! grep -qF -- "$text" <<<"$output"; then
        echo "$output"
        echo "$check: expected to fail, saying '$text': $*" >&2
        return 1
    fi
}
