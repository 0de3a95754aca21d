// The built ZumJoy's quit combination with QuitAction=Close, from an emulated pad: with a
// front end on the session bus it asks the front end to close its program and sends no key;
// without a session bus it sends the quit key and says why once. Keys are seen by a window
// of the test's own; button 1 sends Pause, which marks the end of what came before it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
// Xlib after GoogleTest: it defines None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "EmulatedPad.h"
#include "FakeFrontEnd.h"
#include "PrivateBus.h"
#include "TempFolder.h"
#include "WindowOfProcess.h"
#include "XTestWindow.h"

namespace zum {
namespace {

using namespace std::chrono_literals;
using test::EmulatedPads;
using test::FakeFrontEnd;
using test::PrivateBus;
using test::TempFolder;

constexpr const char* kSettings =
    "[ZumJoy]\r\nJoystickID=0\r\nButton1=19\r\nQuitKey=27\r\nQuitSequenceEnabled=1\r\n"
    "QuitButton7=1\r\nQuitButton8=1\r\nQuitAction=Close\r\n";

// The built ZumJoy in `folder`, with `busAddress` as the session bus; its standard error
// into a pipe.
class ZumJoyRun {
  public:
    ZumJoyRun(const std::string& folder, const std::string& busAddress) {
        int err[2];
        if (::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(err[1], 2);
            if (::chdir(folder.c_str()) != 0) ::_exit(127);
            ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::execl(ZUM_ZUMJOY, ZUM_ZUMJOY, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(err[1]);
        err_ = err[0];
        ::fcntl(err_, F_SETFL, O_NONBLOCK);
    }
    ~ZumJoyRun() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ::close(err_);
    }
    bool running() {
        int status = 0;
        return ::waitpid(pid_, &status, WNOHANG) == 0;
    }
    pid_t pid() const { return pid_; }
    // What it wrote to standard error so far.
    std::string errors() {
        char buffer[512];
        for (ssize_t n; (n = ::read(err_, buffer, sizeof buffer)) > 0;) errors_.append(buffer, n);
        return errors_;
    }

  private:
    pid_t pid_ = -1;
    int err_ = -1;
    std::string errors_;
};

class ZumJoyQuit : public ::testing::Test {
  protected:
    void start(const std::string& busAddress) {
        folder_.write("ZumTV.ini", kSettings);
        pad_ = pads_.plug(test::xbox360Pad(), 0);
        ASSERT_TRUE(window_.ok());
        zumJoy_.emplace(folder_.path.string(), busAddress);
        // With no tray on the test's server, ZumJoy shows its window once its pad is open and its
        // loop runs.
        while (!test::windowOfProcess(window_.display(), zumJoy_->pid())) {
            ASSERT_TRUE(zumJoy_->running()) << zumJoy_->errors();
            std::this_thread::sleep_for(20ms);
        }
        window_.focus();
    }
    // Back and Start held together until `seen` says ZumJoy took them, then let go.
    template <typename Seen>
    void quitCombination(Seen seen) {
        pads_.key(pad_, BTN_SELECT, 1);
        pads_.key(pad_, BTN_START, 1);
        seen();
        pads_.key(pad_, BTN_START, 0);
        pads_.key(pad_, BTN_SELECT, 0);
    }
    // The next key press at the window.
    KeySym nextKey() {
        for (;;) {
            XEvent e;
            XNextEvent(window_.display(), &e);
            if (e.type == KeyPress) return XLookupKeysym(&e.xkey, 0);
        }
    }
    // The keys that reached the window before Pause.
    std::vector<KeySym> keysBeforePause() {
        const auto presses = window_.presses([&] {
            pads_.key(pad_, BTN_SOUTH, 1);
            pads_.key(pad_, BTN_SOUTH, 0);
        });
        std::vector<KeySym> keys;
        for (const auto& p : presses) keys.push_back(p.keysym);
        return keys;
    }

    TempFolder folder_;
    EmulatedPads pads_;
    std::string pad_;
    test::XTestWindow window_;
    std::optional<ZumJoyRun> zumJoy_;
};

TEST_F(ZumJoyQuit, CloseAsksTheFrontEndOnTheSessionBus) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    FakeFrontEnd frontEnd(bus.address(), /*started=*/true);
    ASSERT_TRUE(frontEnd.ready());
    start(bus.address());

    quitCombination([&] {
        pollfd called{frontEnd.calledDescriptor(), POLLIN, 0};
        ASSERT_EQ(::poll(&called, 1, -1), 1);
    });
    EXPECT_EQ(frontEnd.calls(), 1);
    EXPECT_EQ(keysBeforePause(), std::vector<KeySym>{});
    EXPECT_EQ(zumJoy_->errors().find("quit combination"), std::string::npos) << zumJoy_->errors();
}

TEST_F(ZumJoyQuit, WithoutASessionBusTheQuitKeyGoesOutAndTheReasonOnce) {
    TempFolder t;
    start("unix:path=" + (t.path / "no-bus").string());

    // Pause after each: ZumJoy has seen the release before the next press.
    for (int press = 1; press <= 2; ++press) {
        quitCombination([&] { EXPECT_EQ(nextKey(), XK_Escape) << "press " << press; });
        EXPECT_EQ(keysBeforePause(), std::vector<KeySym>{}) << "press " << press;
    }
    const std::string errors = zumJoy_->errors();
    const std::string line =
        "ZumJoy: the quit combination sends the quit key: no session bus (No such file or "
        "directory)\n";
    const auto first = errors.find(line);
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << errors;
    EXPECT_TRUE(zumJoy_->running());
}

}  // namespace
}  // namespace zum
