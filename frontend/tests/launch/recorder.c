/* The program the launch tests start: it records how it was started.
 *
 * Written to $ZUM_RECORD_FILE, or to "recording" beside the program when that is unset:
 * fields ended by a NUL byte (arguments may hold any other byte), in this order:
 *   "start" <monotonic ns at main>, "pid" <pid>, "cwd" <working directory>,
 *   "fds" <open descriptors, blank-separated>, "argc" <n>, then the n arguments,
 *   and "end" <monotonic ns>. When $ZUM_RECORD_HOLD names a FIFO, the program waits
 *   before its end until the test opens that FIFO for writing and closes it again: the
 *   test, not a pause, decides when the program ends.
 * The record is written to a temporary name and renamed, so a reader sees it whole. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void field(FILE* out, const char* text) {
    fputs(text, out);
    fputc('\0', out);
}

static void number(FILE* out, long long value) {
    char buf[32];
    snprintf(buf, sizeof buf, "%lld", value);
    field(out, buf);
}

int main(int argc, char** argv) {
    const long long start = now_ns();

    /* Descriptors first, before this program opens any of its own. */
    char fds[4096] = "";
    DIR* dir = opendir("/proc/self/fd");
    if (dir) {
        struct dirent* e;
        while ((e = readdir(dir)) != NULL) {
            if (e->d_name[0] == '.' || atoi(e->d_name) == dirfd(dir)) continue;
            if (strlen(fds) + strlen(e->d_name) + 2 < sizeof fds) {
                if (fds[0]) strcat(fds, " ");
                strcat(fds, e->d_name);
            }
        }
        closedir(dir);
    }

    char target[PATH_MAX + 32];
    const char* env = getenv("ZUM_RECORD_FILE");
    if (env && *env) {
        snprintf(target, sizeof target, "%s", env);
    } else {
        ssize_t n = readlink("/proc/self/exe", target, PATH_MAX);
        if (n < 0) return 2;
        target[n] = '\0';
        char* slash = strrchr(target, '/');
        strcpy(slash ? slash + 1 : target, "recording");
    }
    char temp[sizeof target + 8];
    snprintf(temp, sizeof temp, "%s.part", target);

    FILE* out = fopen(temp, "wb");
    if (!out) return 3;
    field(out, "start");
    number(out, start);
    field(out, "pid");
    number(out, getpid());
    char* cwd = getcwd(NULL, 0);
    field(out, "cwd");
    field(out, cwd ? cwd : "");
    free(cwd);
    field(out, "fds");
    field(out, fds);
    field(out, "argc");
    number(out, argc);
    for (int i = 0; i < argc; ++i) field(out, argv[i]);

    const char* hold = getenv("ZUM_RECORD_HOLD");
    if (hold && *hold) {
        int fd;
        while ((fd = open(hold, O_RDONLY)) < 0 && errno == EINTR) {
        }
        if (fd >= 0) {
            char buf[64];
            ssize_t n;
            do {
                n = read(fd, buf, sizeof buf);
            } while (n > 0 || (n < 0 && errno == EINTR));
            close(fd);
        }
    }
    field(out, "end");
    number(out, now_ns());
    if (fclose(out) != 0) return 4;
    return rename(temp, target) == 0 ? 0 : 5;
}
