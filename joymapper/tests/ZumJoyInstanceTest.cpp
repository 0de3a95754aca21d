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

#include "TempFolder.h"

namespace {

class ZumJoyCopy {
  public:
    // `runtimeDir` empty: started without XDG_RUNTIME_DIR.
    ZumJoyCopy(const std::string& folder, const std::string& runtimeDir) {
        int err[2];
        if (::pipe(err) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(err[1], 2);
            ::close(err[0]);
            ::close(err[1]);
            if (::chdir(folder.c_str()) != 0) ::_exit(127);
            if (runtimeDir.empty()) {
                ::unsetenv("XDG_RUNTIME_DIR");
            } else {
                ::setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
            }
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::execl(ZUM_ZUMJOY, ZUM_ZUMJOY, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(err[1]);
        err_ = err[0];
    }
    ~ZumJoyCopy() {
        stop();
        ::close(err_);
    }

    pid_t pid() const { return pid_; }
    // The exit status once it has ended, without waiting.
    std::optional<int> ended() {
        if (status_) return status_;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_;
    }
    void stop() {
        if (ended()) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = status;
    }
    // What it wrote to stderr; call once it has ended.
    std::string errors() const {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = ::read(err_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        return text;
    }

  private:
    pid_t pid_ = -1;
    int err_ = -1;
    std::optional<int> status_;
};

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
    bool runs(ZumJoyCopy& copy) {
        for (;;) {
            if (copy.ended()) return false;
            if (windowOwners().count(copy.pid())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    Display* display_ = XOpenDisplay(nullptr);
    zum::test::TempFolder folder_;
};

TEST_F(ZumJoyInstanceTest, OneCopyPerUserAndDisplayWhateverTheEnvironment) {
    const std::string cabinet = folder_.folder("cabinet").string();
    const std::string runtimeA = folder_.folder("runtime-a").string();
    const std::string runtimeB = folder_.folder("runtime-b").string();

    ZumJoyCopy first(cabinet, runtimeA);
    ASSERT_TRUE(runs(first)) << "the first copy ended:\n" << first.errors();

    for (const std::string& runtime : {std::string(), runtimeB, runtimeA}) {
        SCOPED_TRACE("second copy with XDG_RUNTIME_DIR \"" + runtime + "\"");
        ZumJoyCopy second(cabinet, runtime);
        EXPECT_FALSE(runs(second)) << "two copies run";
        second.stop();
        const int status = *second.ended();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        EXPECT_NE(second.errors().find("already running"), std::string::npos);
    }
    EXPECT_FALSE(first.ended());

    // However the running copy ends, the next one may start; now without the variable.
    first.stop();
    ZumJoyCopy next(cabinet, "");
    ASSERT_TRUE(runs(next)) << "no copy may start:\n" << next.errors();
    ZumJoyCopy another(cabinet, runtimeA);
    EXPECT_FALSE(runs(another)) << "two copies run";
    another.stop();
    EXPECT_NE(another.errors().find("already running"), std::string::npos);
}

}  // namespace
