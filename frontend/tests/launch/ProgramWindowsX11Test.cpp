// The X layer for started programs' windows, on a private Xvfb: the hand-over of the focus
// while a program is waited for, and the request to close its windows. The test plays the
// program (windows that name a process) and, where a case needs one, the window manager.
// GoogleTest first: Xlib's macros (None, Bool) clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on
#include <poll.h>

#include <algorithm>
#include <string>
#include <vector>

#include "x11_program_windows.h"

namespace zum {
namespace {

constexpr int kProgram = 4242;
constexpr int kOther = 999;

class X11 : public ::testing::Test {
  protected:
    void SetUp() override {
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        root_ = DefaultRootWindow(display_);
        check_ = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
    }

    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    Window window(int pid, Window parent = None, bool overrideRedirect = false,
                  bool offersDelete = false) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = overrideRedirect;
        const Window w = XCreateWindow(display_, parent == None ? root_ : parent, 0, 0, 100, 100, 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect, &attributes);
        const long value = pid;
        if (pid != 0) {
            XChangeProperty(display_, w, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&value), 1);
        }
        if (offersDelete) {
            Atom deleteWindow = atom("WM_DELETE_WINDOW");
            XSetWMProtocols(display_, w, &deleteWindow, 1);
        }
        return w;
    }

    void setCheck(Window on, Window names) {
        XChangeProperty(display_, on, check_, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&names), 1);
    }

    // A window manager's check window, confirmed or stale (the window does not say so).
    void pretendWindowManager(bool confirmed) {
        const Window checkWindow = window(0);
        setCheck(root_, checkWindow);
        if (confirmed) setCheck(checkWindow, checkWindow);
        XSync(display_, False);
    }

    Window focus() {
        Window w = None;
        int revert = 0;
        XGetInputFocus(display_, &w, &revert);
        return w;
    }

    // The close requests that `closer` sends for `processes`, as "delete <name>" (a
    // WM_DELETE_WINDOW message) or "manager closes <name>" (_NET_CLOSE_WINDOW to the root),
    // sorted. A message of the test's own, sent to `marker` after them, marks their end.
    std::vector<std::string> closeRequests(ProgramWindowCloser& closer,
                                           const std::vector<int>& processes,
                                           const std::vector<std::pair<Window, std::string>>& names,
                                           Window marker) {
        const Atom done = atom("ZUM_TEST_DONE");
        closer.askToClose(processes);
        XEvent sent{};
        sent.xclient.type = ClientMessage;
        sent.xclient.window = marker;
        sent.xclient.message_type = done;
        sent.xclient.format = 32;
        XSendEvent(display_, marker, False, NoEventMask, &sent);
        XFlush(display_);
        std::vector<std::string> seen;
        for (;;) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type != ClientMessage) continue;
            if (e.xclient.message_type == done) break;
            std::string name = "unknown";
            for (const auto& [w, n] : names)
                if (w == e.xclient.window) name = n;
            if (e.xclient.message_type == atom("WM_PROTOCOLS") &&
                Atom(e.xclient.data.l[0]) == atom("WM_DELETE_WINDOW")) {
                seen.push_back("delete " + name);
            } else if (e.xclient.message_type == atom("_NET_CLOSE_WINDOW")) {
                seen.push_back("manager closes " + name);
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    Display* display_ = nullptr;
    Window root_ = None;
    Atom check_ = None;
};

TEST_F(X11, TheProgramsFirstWindowGetsTheFocusOnlyWithoutAWindowManager) {
    enum class Manager { Absent, Running, Stale };
    struct Case {
        const char* what;
        Manager manager;
        bool handsOver;
    };
    const Case cases[] = {
        {"no window manager", Manager::Absent, true},
        {"a window manager runs", Manager::Running, false},
        {"a check window left by an ended manager", Manager::Stale, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XDeleteProperty(display_, root_, check_);
        if (c.manager != Manager::Absent) pretendWindowManager(c.manager == Manager::Running);
        XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
        const auto watch = makeX11ProgramWindows().watch;
        watch->beginWait();
        // Mapped in this order: a menu, another process's window, the program's window, and
        // the program's second window, which must not take the focus from the first.
        const Window menu = window(kProgram, None, true);
        const Window other = window(kOther);
        const Window first = window(kProgram);
        const Window second = window(kProgram);
        for (const Window w : {menu, other, first, second}) XMapWindow(display_, w);
        // The server has sent the four map events once it has answered this.
        XSync(display_, False);
        pollfd p{watch->fd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, -1), 1);
        watch->handleEvents({kProgram, kProgram + 1});
        // The map events may come in more than one piece.
        while (poll(&p, 1, 0) == 1) watch->handleEvents({kProgram, kProgram + 1});
        watch->endWait();
        EXPECT_EQ(focus(), c.handsOver ? first : PointerRoot);
        for (const Window w : {menu, other, first, second}) XDestroyWindow(display_, w);
        XSync(display_, False);
    }
}

TEST_F(X11, AProgramsWindowsAreAskedToCloseAsTheyOfferIt) {
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "with a window manager" : "without a window manager");
        XDeleteProperty(display_, root_, check_);
        // The test as window manager: it is told of close requests sent to the root.
        if (managed) pretendWindowManager(true);
        XSelectInput(display_, root_, managed ? SubstructureRedirectMask : NoEventMask);
        // With a manager the program's windows sit in its frames.
        const Window frame = managed ? window(0) : root_;
        const Window offers = window(kProgram, frame, false, true);
        const Window plainFrame = managed ? window(0) : root_;
        const Window plain = window(kProgram + 1, plainFrame);
        const Window other = window(kOther, None, false, true);
        XSync(display_, False);

        const auto closer = std::move(makeX11ProgramWindows().closer);
        const std::vector<std::string> seen =
            closeRequests(*closer, {kProgram, kProgram + 1},
                          {{offers, "offers"}, {plain, "plain"}, {other, "other"}}, other);
        if (managed) {
            EXPECT_EQ(seen, (std::vector<std::string>{"delete offers", "manager closes plain"}));
        } else {
            EXPECT_EQ(seen, (std::vector<std::string>{"delete offers"}));
        }
        XSelectInput(display_, root_, NoEventMask);
        for (const Window w : {offers, plain, other}) XDestroyWindow(display_, w);
        if (managed) {
            XDestroyWindow(display_, frame);
            XDestroyWindow(display_, plainFrame);
        }
        XSync(display_, False);
    }
}

// Many X programs do not say which process they are: the window handed the focus in the
// wait is known as the program's all the same, until the wait is over.
TEST_F(X11, AWindowThatNamesNoProcessIsAskedToCloseWhileItsWaitLasts) {
    XDeleteProperty(display_, root_, check_);
    const X11ProgramWindows windows = makeX11ProgramWindows();
    windows.watch->beginWait();
    const Window unnamed = window(0, None, false, true);
    const Window stranger = window(0, None, false, true);  // never mapped in the wait
    XMapWindow(display_, unnamed);
    XSync(display_, False);
    pollfd p{windows.watch->fd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, -1), 1);
    windows.watch->handleEvents({kProgram});
    while (poll(&p, 1, 0) == 1) windows.watch->handleEvents({kProgram});
    ASSERT_EQ(focus(), unnamed);
    const std::vector<std::pair<Window, std::string>> names = {{unnamed, "unnamed"},
                                                               {stranger, "stranger"}};
    EXPECT_EQ(closeRequests(*windows.closer, {kProgram}, names, stranger),
              (std::vector<std::string>{"delete unnamed"}));
    windows.watch->endWait();
    EXPECT_TRUE(closeRequests(*windows.closer, {kProgram}, names, stranger).empty());
}

}  // namespace
}  // namespace zum
