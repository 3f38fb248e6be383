#!/usr/bin/env bash
# Start-up time and input throughput of racionalis against the same dialogue
# written with C stdio.
# Usage: bench/run.sh [runs per large input, default 11; start-up takes 100 times as many]
# shellcheck source=.ci/helpers.sh
source "$(dirname "$0")/../.ci/helpers.sh"
runs=${1:-11}
program=build/app/racionalis # as the app preset builds it: static
shared_program=build/shared/racionalis # the same on the shared C++ runtime

command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package: time)" >&2; exit 1; }
command -v cc >/dev/null || { echo "needs a C compiler as cc" >&2; exit 1; }

preset_build app >/dev/null
preset_build shared >/dev/null
cc -O2 -Wall -Wextra -Werror -o "$work/scanf_dialogue" bench/scanf_dialogue.c
cc -O2 -Wall -Wextra -Werror -static -o "$work/nothing" bench/nothing.c
cc -O2 -Wall -Wextra -Werror -o "$work/startup" bench/startup.c
printf '1 2 3 4\n' >"$work/typical"

# Start-up first, before the large files below crowd the page cache.
startup_runs=$((runs * 100))
read -r ours_ms shared_ms c_ms floor_ms < <("$work/startup" "$startup_runs" "$work/typical" \
    "$program" "$shared_program" "$work/scanf_dialogue" "$work/nothing" |
    awk '{ printf "%s ", $2 } END { print "" }')
echo "start-up: the typical dialogue, median of $startup_runs runs each, in alternating blocks of 10"
awk -v ours="$ours_ms" -v shared="$shared_ms" -v c="$c_ms" -v floor="$floor_ms" 'BEGIN {
    printf "%-53s %7s %6s\n", "program", "ms/run", "× C"
    printf "%-53s %7.3f %6.2f\n", "racionalis, as the app preset builds it (static)", ours, ours / c
    printf "%-53s %7.3f %6.2f\n", "racionalis on the shared C++ runtime (shared preset)", shared, shared / c
    printf "%-53s %7.3f %6.2f\n", "the same dialogue in C stdio, dynamically linked", c, 1
    printf "%-53s %7.3f %6.2f\n", "a static C program that does nothing (the floor)", floor, floor / c }'
echo

# Two sizes of each large input show how the time grows with the input.
inputs=(typical)
for size_mib in 64 256; do
    { head -c "${size_mib}M" /dev/zero | tr '\0' ' '; printf '1 2 3 4\n'; } >"$work/blanks$size_mib"
    # One number too long for any integer: its read fails after consuming it whole.
    { head -c "${size_mib}M" /dev/zero | tr '\0' '7'; printf ' 2 3 4\n'; } >"$work/digits$size_mib"
    inputs+=("blanks$size_mib" "digits$size_mib")
done

sync # let the generated files settle before timing anything

# Runs "$1 < $2" once; prints "nanoseconds peak_rss_kib" and leaves stdout in $3.
once() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$1" <"$2" >"$3"
    end=$(date +%s%N)
    echo "$((end - start)) $(tail -1 "$work/rss")"
}

# Median of the first column, maximum of the second.
summarise() {
    sort -n | awk '{ t[NR] = $1; if ($2 > rss) rss = $2 }
        END { printf "%.4f %d\n", t[int((NR + 1) / 2)] / 1e9, rss }'
}

printf '%-9s %7s | %9s %8s %8s | %9s %8s %8s | %6s %6s | %s\n' \
    input MiB "racio s" "MB/s" "RSS KiB" "scanf s" "MB/s" "RSS KiB" speed× mem× "same output"
for input in "${inputs[@]}"; do
    input_file="$work/$input"
    bytes=$(stat -c %s "$input_file")
    # One warm-up each, then alternate the two programs so that noise from the
    # machine falls on both alike.
    once "$program" "$input_file" /dev/null >/dev/null
    once "$work/scanf_dialogue" "$input_file" /dev/null >/dev/null
    : >"$work/ours.txt"
    : >"$work/c.txt"
    for ((run = 0; run < runs; run++)); do
        once "$program" "$input_file" "$work/out.ours" >>"$work/ours.txt"
        once "$work/scanf_dialogue" "$input_file" "$work/out.c" >>"$work/c.txt"
    done
    read -r ours_seconds ours_rss < <(summarise <"$work/ours.txt")
    read -r c_seconds c_rss < <(summarise <"$work/c.txt")
    same=$(cmp -s "$work/out.ours" "$work/out.c" && echo yes || echo no)
    awk -v input="$input" -v bytes="$bytes" -v same="$same" \
        -v ours_seconds="$ours_seconds" -v ours_rss="$ours_rss" \
        -v c_seconds="$c_seconds" -v c_rss="$c_rss" 'BEGIN {
        mb = bytes / 1e6
        printf "%-9s %7.1f | %9.4f %8.1f %8d | %9.4f %8.1f %8d | %6.2f %6.1f | %s\n",
            input, bytes / 1048576, ours_seconds, mb / ours_seconds, ours_rss,
            c_seconds, mb / c_seconds, c_rss, c_seconds / ours_seconds, c_rss / ours_rss, same }'
done
echo "median wall time of $runs runs; RSS is the peak over them; speed× and mem× are scanf / racionalis."
echo "scanf's %d does not fail on an out-of-range number, so on 'digits' its output differs by design."
echo "glibc's scanf also holds the whole run of digits in memory; racionalis reads in constant memory."
