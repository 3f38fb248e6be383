# shellcheck shell=bash
# Sourced first by .ci/run and every gate's file under .ci (not by install or
# hosted-linux), and by bench/run.sh: strict mode, the project's root
# as the working folder, one scratch folder `work` that goes when the script
# ends however it ends, as does any job it left running in the background,
# and the helpers they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
work=$(mktemp -d)
trap '{ jobs -pr | xargs -r kill; } 2>/dev/null || true; rm -rf "$work"' EXIT

# A preset run as the README's two commands run it. Each stops at the first
# step that fails and returns its status, also where the caller tests the
# result and so turns errexit off.

# preset_build NAME: configure and build.
preset_build() {
    cmake --preset "$1" && cmake --build --preset "$1"
}

# preset_test NAME: configure, build and run the tests.
preset_test() {
    preset_build "$1" && ctest --preset "$1"
}

# quietly COMMAND...: runs COMMAND, and shows its output only when it fails.
quietly() {
    "$@" >"$work/quietly.log" 2>&1 || {
        local status=$?
        cat "$work/quietly.log"
        return "$status"
    }
}

# ends_saying CHECK pass|fail|either TEXT COMMAND...: COMMAND, a program
# (not a shell function), has to end within `limit` seconds (300 unless the
# caller sets it), as told (either: passing or failing, as a download that
# only works online), and say TEXT; if it does not, its output is shown and
# CHECK fails, saying what it waited for. Its output stays in `said` for
# further checks.
ends_saying() {
    local check=$1 expected=$2 text=$3 ended=pass status=0
    shift 3
    said=$(timeout -k 10 "${limit:-300}" "$@" 2>&1) || status=$?
    if ((status == 124 || status == 137)); then
        echo "$said"
        echo "$check: waited more than ${limit:-300} s for: $*" >&2
        return 1
    fi
    ((status == 0)) || ended=fail
    if [[ $expected != either && $ended != "$expected" ]] || ! grep -qF -- "$text" <<<"$said"; then
        echo "$said"
        echo "$check: expected to ${expected/either/pass or fail}, saying '$text': $*" >&2
        return 1
    fi
}
