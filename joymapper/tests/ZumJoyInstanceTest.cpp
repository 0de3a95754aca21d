// Copies of the built ZumJoy on one private display: one runs, whatever the environment each
// copy was started with, and a copy that is refused says so and ends. A copy is seen running
// by its window (no tray on the test's server, so the window shows).
#include <gtest/gtest.h>
// Xlib after GoogleTest: it defines None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "WaitUntil.h"

namespace {

using zum::test::ChildProcess;

// A copy of the built ZumJoy in `folder`; `runtimeDir` empty: started without
// XDG_RUNTIME_DIR. What it writes to stderr is kept for the test (errorText once it has
// ended).
ChildProcess startZumJoy(const std::string& folder, const std::string& runtimeDir) {
    ChildProcess::Start start;
    start.argv = {ZUM_ZUMJOY};
    start.folder = folder;
    start.environment = {{"XDG_RUNTIME_DIR", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}};
    if (!runtimeDir.empty()) start.environment[0].second = runtimeDir;
    start.errors = ChildProcess::Output::Capture;
    start.stopSignal = SIGKILL;
    return ChildProcess(std::move(start));
}

class ZumJoyInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(display_, nullptr) << "no X display"; }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
    }

    // The processes that show a ZumJoy window (window ids are reused once a client goes).
    std::set<pid_t> windowOwners() {
        std::set<pid_t> owners;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return owners;
        const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display_, children[i], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            if (property(children[i], XA_WM_NAME) == "ZumJoy") {
                const std::string pid = property(children[i], pidAtom);
                if (pid.size() == sizeof(long))
                    owners.insert(static_cast<pid_t>(*reinterpret_cast<const long*>(pid.data())));
            }
        }
        if (children) XFree(children);
        return owners;
    }
    std::string property(Window window, Atom name) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::string value;
        if (XGetWindowProperty(display_, window, name, 0, 64, False, AnyPropertyType, &type,
                               &format, &items, &after, &data) == Success &&
            data) {
            // Xlib hands 32-bit items over as longs.
            value.assign(reinterpret_cast<char*>(data), items * (format == 32 ? sizeof(long) : 1));
            XFree(data);
        }
        return value;
    }

    // Waits until the copy shows its window or ends. True: it runs.
    bool runs(ChildProcess& copy) {
        bool shown = false;
        zum::test::waitUntil(
            [&] {
                if (copy.ended()) return true;
                shown = windowOwners().count(copy.pid()) > 0;
                return shown;
            },
            std::chrono::seconds(60),
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        return shown;
    }

    Display* display_ = XOpenDisplay(nullptr);
    zum::test::TempFolder folder_;
};

TEST_F(ZumJoyInstanceTest, OneCopyPerUserAndDisplayWhateverTheEnvironment) {
    const std::string cabinet = folder_.folder("cabinet").string();
    const std::string runtimeA = folder_.folder("runtime-a").string();
    const std::string runtimeB = folder_.folder("runtime-b").string();

    ChildProcess first = startZumJoy(cabinet, runtimeA);
    ASSERT_TRUE(runs(first)) << "the first copy ended:\n" << first.errorText();

    for (const std::string& runtime : {std::string(), runtimeB, runtimeA}) {
        SCOPED_TRACE("second copy with XDG_RUNTIME_DIR \"" + runtime + "\"");
        ChildProcess second = startZumJoy(cabinet, runtime);
        EXPECT_FALSE(runs(second)) << "two copies run";
        second.stop();
        const int status = *second.ended();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        EXPECT_NE(second.errorText().find("already running"), std::string::npos);
    }
    EXPECT_FALSE(first.ended());

    // However the running copy ends, the next one may start; now without the variable.
    first.stop();
    ChildProcess next = startZumJoy(cabinet, "");
    ASSERT_TRUE(runs(next)) << "no copy may start:\n" << next.errorText();
    ChildProcess another = startZumJoy(cabinet, runtimeA);
    EXPECT_FALSE(runs(another)) << "two copies run";
    another.stop();
    EXPECT_NE(another.errorText().find("already running"), std::string::npos);
}

}  // namespace
