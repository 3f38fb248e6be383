/* Start-up time: runs each program RUNS times with stdin from INPUT and
 * stdout to /dev/null, and prints each one's median wall time per run.
 * The programs take turns in blocks of BLOCK runs, so that the machine's
 * noise falls on all alike while a program rarely runs just after another
 * (the first run after a different program is measurably slower).
 * Spawning straight from C keeps the harness's own cost far below a shell's.
 * Usage: startup RUNS INPUT PROGRAM... */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { BLOCK = 10 };

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int by_value(const void* a, const void* b)
{
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fputs("usage: startup RUNS INPUT PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = atoi(argv[1]) / BLOCK * BLOCK;
    const int programs = argc - 3;
    double* times = malloc(sizeof(double) * (size_t)runs * (size_t)programs);
    if (runs < 1 || times == NULL)
        return 2;
    for (int block = -BLOCK; block < runs; block += BLOCK) { /* the first is a warm-up */
        for (int p = 0; p < programs; ++p) {
            for (int r = block; r < block + BLOCK; ++r) {
                posix_spawn_file_actions_t io;
                posix_spawn_file_actions_init(&io);
                posix_spawn_file_actions_addopen(&io, 0, argv[2], O_RDONLY, 0);
                posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
                char* args[] = {argv[3 + p], NULL};
                pid_t pid;
                int status;
                const double start = now_ms();
                if (posix_spawn(&pid, argv[3 + p], &io, NULL, args, environ) != 0 ||
                    waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
                    WEXITSTATUS(status) != 0) {
                    fprintf(stderr, "startup: %s did not run cleanly\n", argv[3 + p]);
                    return 1;
                }
                const double took = now_ms() - start;
                posix_spawn_file_actions_destroy(&io);
                if (r >= 0)
                    times[p * runs + r] = took;
            }
        }
    }
    for (int p = 0; p < programs; ++p) {
        qsort(times + p * runs, (size_t)runs, sizeof(double), by_value);
        printf("%s %.3f\n", argv[3 + p], times[p * runs + runs / 2]);
    }
    free(times);
    return 0;
}
