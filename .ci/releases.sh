# shellcheck shell=bash
# Sourced by .ci/googletest and .ci/bump-windows after .ci/helpers.sh: copies
# of the tree, GoogleTest releases of the gate's own made of Debian's copy of
# its sources (the package googletest), and pins to them, as the bump tool
# pins a release.
# shellcheck disable=SC2154 # work, the scratch folder, comes from helpers.sh

route=cmake/googletest.cmake

# copy_of_tree DIR: the tree's sources, copied to DIR.
copy_of_tree() {
    mkdir "$1"
    tar -c --exclude=./build --exclude=./.git --exclude=node_modules . | tar -x -C "$1"
}

# files_of DIR: every file of DIR but its builds and its pin, with its SHA-256.
files_of() {
    (cd "$1" && find . -path ./build -prune -o -type f ! -path "./$route" -print0 |
        sort -z | xargs -0 sha256sum)
}

# release VERSION [FILE]: $work/releases/vVERSION.tar.gz, Debian's copy of
# GoogleTest's sources in googletest-VERSION/, as a tag's archive holds
# them, with an empty FILE more where one is named.
release() {
    rm -rf "$work/sources"
    mkdir -p "$work/sources" "$work/releases"
    cp -R /usr/src/googletest "$work/sources/googletest-$1"
    [[ -z ${2:-} ]] || touch "$work/sources/googletest-$1/$2"
    tar -czf "$work/releases/v$1.tar.gz" -C "$work/sources" "googletest-$1"
}

# pin TREE VERSION: TREE pins VERSION, whose archive is
# $work/releases/vVERSION.tar.gz, by its two lines, each keeping its line end,
# LF or CR LF.
pin() {
    local sum
    sum=$(sha256sum <"$work/releases/v$2.tar.gz")
    sed -i -e "s/^\(set(gtest_version \)[^)]*)\(\r\?\)$/\1$2)\2/" \
        -e "s/^\(set(gtest_sha256 \)[^)]*)\(\r\?\)$/\1${sum%% *})\2/" "$1/$route"
}
