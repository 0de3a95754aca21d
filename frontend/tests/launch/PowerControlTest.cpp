// Reboot and shutdown: the flags, and the sd-bus layer against this machine and against a
// private bus on which the test itself answers as logind.
#include "sdbus_power_control.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "LaunchFakes.h"
#include "LaunchTestSupport.h"
#include "PrivateBus.h"

namespace zum {
namespace {

using launchtest::TempFolder;
namespace fs = std::filesystem;

using test::FakePower;
using test::PrivateBus;

// Each flag set has to end in one call on PowerControl. When reboot and power off are both set, as
// in the last case, reboot wins.
TEST(PowerRequest, FlagsChooseTheRequest) {
    const std::vector<std::pair<unsigned, std::string>> cases = {
        {kRebootFlags, "reboot"},
        {kShutdownFlags, "powerOff"},
        {powerflags::shutdown, "powerOff"},
        {powerflags::powerOff, "powerOff"},
        {powerflags::reboot | powerflags::powerOff, "reboot"},
    };
    // The cases above use the constants by name and would still pass if a value changed, so the
    // numbers are pinned here.
    EXPECT_EQ(kRebootFlags, 2u);
    EXPECT_EQ(kShutdownFlags, 9u);
    for (const auto& [flags, call] : cases) {
        // A fresh fake for each case: the comparison then fails on a second call as well as on a
        // wrong one.
        FakePower power;
        EXPECT_TRUE(requestPower(flags, power));
        EXPECT_EQ(power.calls, std::vector<std::string>{call}) << flags;
    }
    // Without a flag there is nothing to choose. The request has to throw EINVAL (22) before it
    // touches the PowerControl, so the fake's log stays empty.
    FakePower power;
    try {
        requestPower(0, power);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "System Error.  Code: 22.\nInvalid argument");
    }
    EXPECT_TRUE(power.calls.empty());
}

// Turns the outcome of a request into text, so that a test can compare success and failure with
// one EXPECT_EQ. Only Error is caught; another exception leaves the function and fails the test.
std::string powerError(PowerControl& power, unsigned flags) {
    try {
        requestPower(flags, power);
    } catch (const Error& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(SdBusPowerControl, ThisMachineHasNoSystemBusToAsk) {
    // Only where no system bus exists: elsewhere the request could be granted for real.
    if (getenv("DBUS_SYSTEM_BUS_ADDRESS") || fs::exists("/run/dbus/system_bus_socket") ||
        fs::exists("/var/run/dbus/system_bus_socket")) {
        // GTEST_SKIP returns from the test body, so no request below is made on such a machine.
        GTEST_SKIP() << "this machine has a system bus; not asking it to reboot";
    }
    auto power = makeSdBusPowerControl();
    EXPECT_EQ(powerError(*power, kRebootFlags),
              "System Error.  Code: 2.\nNo such file or directory");
    EXPECT_EQ(powerError(*power, kShutdownFlags),
              "System Error.  Code: 2.\nNo such file or directory");
}

TEST(SdBusPowerControl, AnUnreachableBusIsReported) {
    TempFolder t;
    // Making the control stands outside powerError, so a missing bus must show only when a request
    // is made. The socket path does not exist, hence ENOENT (2).
    auto missing = makeSdBusPowerControl("unix:path=" + (t.path / "no-bus").string());
    EXPECT_EQ(powerError(*missing, kRebootFlags),
              "System Error.  Code: 2.\nNo such file or directory");
    // A socket nobody listens on.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string dead = (t.path / "dead").string();
    // snprintf cuts the path to the size of sun_path and keeps it terminated. The temporary
    // folder's path has to be short enough to fit, or the bound name would differ from `dead`.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", dead.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Closing the socket leaves the file that bind created. A connect then finds the file but no
    // listener and gets ECONNREFUSED (111), where the missing path above gave ENOENT.
    close(fd);
    auto refused = makeSdBusPowerControl("unix:path=" + dead);
    EXPECT_EQ(powerError(*refused, kShutdownFlags),
              "System Error.  Code: 111.\nConnection refused");
}

// Plays org.freedesktop.login1 on the bus and records the calls it gets.
class FakeLogind {
  public:
    // A caller can permit a password prompt in two separate ways: by the boolean in the message
    // body and by a flag in the message header. Both are recorded, so a test can check that
    // neither was set.
    struct Call {
        std::string method;
        int interactiveArgument;
        int interactiveFlag;
    };

    // Each step runs only if the one before succeeded; after a failure ready() is false and no
    // thread runs. A null errorName makes the calls succeed. The two texts are kept as pointers,
    // so they must outlive this object, as string literals do.
    FakeLogind(const std::string& address, const char* errorName, const char* errorText)
        : errorName_(errorName), errorText_(errorText) {
        int r = sd_bus_new(&bus_);
        if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
        // Makes the connection greet the bus daemon as a client, which must happen before a name
        // can be requested.
        if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
        if (r >= 0) r = sd_bus_start(bus_);
        if (r >= 0) r = sd_bus_request_name(bus_, "org.freedesktop.login1", 0);
        if (r >= 0) {
            r = sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", kVtable, this);
        }
        ready_ = r >= 0;
        // Started last, when the name and the vtable are in place. From here on only this thread
        // uses bus_, until the destructor has joined it, because an sd-bus connection must not be
        // used by two threads at once.
        if (ready_) thread_ = std::thread([this] { serve(); });
    }
    // The thread must be joined before the bus is released, since serve() still uses it. When the
    // setup failed there is no thread to join.
    ~FakeLogind() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        sd_bus_flush_close_unref(bus_);
    }
    bool ready() const { return ready_; }
    std::vector<Call> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    void serve() {
        while (!stop_) {
            const int r = sd_bus_process(bus_, nullptr);
            if (r < 0) break;
            // Reached only when nothing was left to process. The wait ends after at most 20 ms
            // (20000 microseconds), so the loop soon sees stop_ even on a silent bus.
            if (r == 0) sd_bus_wait(bus_, 20000);
        }
    }

    // Runs on the serving thread; userdata is the `this` given with the vtable.
    static int onCall(sd_bus_message* m, void* userdata, sd_bus_error* error) {
        auto* self = static_cast<FakeLogind*>(userdata);
        // sd-bus stores a "b" value as an int, so a C++ bool would be too small here.
        int interactive = -1;
        const int r = sd_bus_message_read(m, "b", &interactive);
        if (r < 0) return r;
        {
            // The call is recorded before the reply goes out, so a test finds it in calls() once
            // its request has been answered.
            std::lock_guard lock(self->mutex_);
            self->calls_.push_back({sd_bus_message_get_member(m), interactive,
                                    sd_bus_message_get_allow_interactive_authorization(m)});
        }
        // Returns the negative errno that belongs to the error name; sd-bus then sends the
        // filled-in error as the reply.
        if (self->errorName_) return sd_bus_error_set(error, self->errorName_, self->errorText_);
        return sd_bus_reply_method_return(m, "");
    }

    // sd-bus keeps a pointer to the table and does not copy it, so the table has to outlive the
    // connection.
    static const sd_bus_vtable kVtable[];

    sd_bus* bus_ = nullptr;
    const char* errorName_;
    const char* errorText_;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards calls_, which the serving thread fills and the test thread reads.
    std::mutex mutex_;
    std::vector<Call> calls_;
};

// Both methods take one boolean and return nothing, which the empty reply in onCall matches. The
// flag opens them to callers without privileges.
const sd_bus_vtable FakeLogind::kVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Reboot", "b", "", FakeLogind::onCall, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("PowerOff", "b", "", FakeLogind::onCall, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

TEST(SdBusPowerControl, AsksLogindToRebootAndPowerOffWithoutPrompting) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    FakeLogind logind(bus.address(), nullptr, nullptr);
    ASSERT_TRUE(logind.ready());
    auto power = makeSdBusPowerControl(bus.address());

    EXPECT_EQ(powerError(*power, kRebootFlags), "(accepted)");
    EXPECT_EQ(powerError(*power, kShutdownFlags), "(accepted)");
    const auto calls = logind.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "Reboot");
    EXPECT_EQ(calls[1].method, "PowerOff");
    for (const auto& call : calls) {
        EXPECT_EQ(call.interactiveArgument, 0);
        EXPECT_EQ(call.interactiveFlag, 0);
    }
}

// The code comes from the error name (access denied is EACCES, 13), but the second line is the
// text sent over the bus, not the system's "Permission denied".
TEST(SdBusPowerControl, LogindsRefusalIsShownWithItsText) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    FakeLogind logind(bus.address(), SD_BUS_ERROR_ACCESS_DENIED,
                      "Interactive authentication required.");
    ASSERT_TRUE(logind.ready());
    auto power = makeSdBusPowerControl(bus.address());
    EXPECT_EQ(powerError(*power, kRebootFlags),
              "System Error.  Code: 13.\nInteractive authentication required.");
    EXPECT_EQ(powerError(*power, kShutdownFlags),
              "System Error.  Code: 13.\nInteractive authentication required.");
    // One call for each request: a refusal is not tried again, and it does not keep the next
    // request from being sent.
    EXPECT_EQ(logind.calls().size(), 2u);
}

// With no text in the reply, the error name takes its place on the second line.
TEST(SdBusPowerControl, ARefusalWithoutTextShowsTheErrorName) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    FakeLogind logind(bus.address(), "org.freedesktop.login1.OperationInProgress", nullptr);
    ASSERT_TRUE(logind.ready());
    auto power = makeSdBusPowerControl(bus.address());
    // sd-bus maps logind's error names to an errno: EINPROGRESS.
    EXPECT_EQ(powerError(*power, kRebootFlags),
              "System Error.  Code: 115.\norg.freedesktop.login1.OperationInProgress");
}

// Here the bus answers, but nobody owns the name. The daemon's own error text is shown, and sd-bus
// maps its error to EHOSTUNREACH (113).
TEST(SdBusPowerControl, ABusWithoutLogindIsReported) {
    TempFolder t;
    PrivateBus bus(t.path);
    ASSERT_TRUE(bus.ready());
    auto power = makeSdBusPowerControl(bus.address());
    EXPECT_EQ(powerError(*power, kRebootFlags),
              "System Error.  Code: 113.\n"
              "The name org.freedesktop.login1 was not provided by any .service files");
}

}  // namespace
}  // namespace zum
