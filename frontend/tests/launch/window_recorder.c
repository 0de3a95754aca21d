/* A started program with a window, for the launch tests: it records what reaches it.
 *
 * Usage: window_recorder <record file> [--ignore-close] [--ignore-term] [--exit-on-focus]
 * Lines appended to the record file, each as it happens:
 *   "mapping <ns>"   it asks for its window to be mapped (monotonic ns)
 *   "mapped <ns>"    its window is mapped
 *   "focus <ns>"     its window has the input focus
 *   "key <keysym>"   a key pressed in it; Escape ends the program
 *   "close ignored"  WM_DELETE_WINDOW came and --ignore-close is given (else it ends)
 *   "term ignored"   SIGTERM came and --ignore-term is given (else it ends)
 * --exit-on-focus ends it at the first focus. The window says its process (_NET_WM_PID)
 * and offers WM_DELETE_WINDOW. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int record = -1;

static void line(const char* text) {
    char buf[256];
    const int n = snprintf(buf, sizeof buf, "%s\n", text);
    if (write(record, buf, (size_t)n) != n) _exit(3);
}

static void timed(const char* what) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char buf[96];
    snprintf(buf, sizeof buf, "%s %lld", what, (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
    line(buf);
}

static void onTerm(int number) {
    (void)number;
    static const char text[] = "term ignored\n";
    if (write(record, text, sizeof text - 1) < 0) _exit(3);
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    int ignoreClose = 0, exitOnFocus = 0;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--ignore-close") == 0) ignoreClose = 1;
        if (strcmp(argv[i], "--exit-on-focus") == 0) exitOnFocus = 1;
        if (strcmp(argv[i], "--ignore-term") == 0) {
            struct sigaction action;
            memset(&action, 0, sizeof action);
            action.sa_handler = onTerm;
            action.sa_flags = SA_RESTART;
            sigaction(SIGTERM, &action, NULL);
        }
    }
    record = open(argv[1], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (record < 0) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240,
                                              0, 0, WhitePixel(display, 0));
    XStoreName(display, window, "Window Recorder");
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, (const unsigned char*)&pid, 1);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, KeyPressMask | FocusChangeMask | StructureNotifyMask);
    timed("mapping");
    XMapWindow(display, window);
    int focused = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            timed("mapped");
        } else if (event.type == FocusIn && !focused) {
            focused = 1;
            timed("focus");
            if (exitOnFocus) break;
        } else if (event.type == FocusOut) {
            focused = 0;
        } else if (event.type == KeyPress) {
            const KeySym sym = XLookupKeysym(&event.xkey, 0);
            const char* name = XKeysymToString(sym);
            char buf[96];
            snprintf(buf, sizeof buf, "key %s", name ? name : "?");
            line(buf);
            if (sym == XK_Escape) break;
        } else if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == deleteWindow) {
            if (!ignoreClose) break;
            line("close ignored");
        }
    }
    XCloseDisplay(display);
    return 0;
}
