# shellcheck shell=bash
# Sourced by the scripts under .ci and by bench/run.sh: a preset run as the
# README's two commands run it, configure, build and, where it has tests, test.
# Each stops at the first step that fails and returns its status, also where
# the caller tests the result and so turns errexit off.

# preset_build NAME: configure and build.
preset_build() {
    cmake --preset "$1" && cmake --build --preset "$1"
}

# preset_test NAME: configure, build and run the tests.
preset_test() {
    preset_build "$1" && ctest --preset "$1"
}
