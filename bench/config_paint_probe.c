/* Preloaded into ZumConf by the session bench: the first time Qt's X11 platform puts a
 * painted window on the X server, the monotonic clock and the CPU time the process has used
 * so far, both in nanoseconds, go to the file named by ZUM_PROBE_FILE. Qt puts images
 * through MIT-SHM when the server has it, else plainly. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct {
    unsigned int sequence;
} xcb_void_cookie_t;

/* The real function. Qt's X11 platform is a plugin loaded with its own scope, so its
 * libraries may be out of reach of RTLD_NEXT: then the library is asked by name. */
static void* realFunction(const char* name, const char* library) {
    void* f = dlsym(RTLD_NEXT, name);
    if (f == NULL) {
        void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
        if (handle == NULL) handle = dlopen(library, RTLD_NOW);
        if (handle != NULL) f = dlsym(handle, name);
    }
    if (f == NULL) abort();
    return f;
}

static void notePaint(void) {
    static int noted;
    if (noted) return;
    noted = 1;
    const char* file = getenv("ZUM_PROBE_FILE");
    if (file == NULL) return;
    struct timespec t, cpu;
    clock_gettime(CLOCK_MONOTONIC, &t);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    FILE* f = fopen(file, "a");
    if (f == NULL) return;
    fprintf(f, "%lld %lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec,
            (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    fclose(f);
}

xcb_void_cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                                    uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                    int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    static xcb_void_cookie_t (*real)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t,
                                     uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t,
                                     uint8_t, uint8_t, uint32_t, uint32_t);
    if (real == NULL) *(void**)&real = realFunction("xcb_shm_put_image", "libxcb-shm.so.0");
    xcb_void_cookie_t cookie =
        real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
             dst_y, depth, format, send_event, shmseg, offset);
    notePaint();
    return cookie;
}

xcb_void_cookie_t xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y,
                                uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t* data) {
    static xcb_void_cookie_t (*real)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t,
                                     int16_t, int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);
    if (real == NULL) *(void**)&real = realFunction("xcb_put_image", "libxcb.so.1");
    xcb_void_cookie_t cookie =
        real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    notePaint();
    return cookie;
}
