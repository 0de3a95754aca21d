/* Preloaded into ZumFE by the session bench: every presented frame appends its number and
 * the monotonic clock in nanoseconds to the file named by ZUM_PROBE_FILE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    static unsigned long presents;
    if (real == NULL) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    ++presents;
    const char* file = getenv("ZUM_PROBE_FILE");
    if (file == NULL) return;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    FILE* f = fopen(file, "a");
    if (f == NULL) return;
    fprintf(f, "%lu %lld\n", presents, (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
    fclose(f);
}
