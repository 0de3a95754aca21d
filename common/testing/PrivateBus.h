#pragma once
// A private message bus for one test: dbus-daemon with a session bus's rules, listening on a
// socket in the test's folder, stopped when the test ends.
#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace zum::test {

class PrivateBus {
  public:
    explicit PrivateBus(const std::filesystem::path& folder)
        : address_("unix:path=" + (folder / "bus").string()), daemon_(daemonStart(address_)) {
        // The daemon prints its address once it listens.
        ready_ = daemon_.started() && !daemon_.readLine().empty();
    }

    bool ready() const { return ready_; }
    const std::string& address() const { return address_; }

    // Ends the daemon now: its clients' connections break.
    void stop() { daemon_.stop(); }

  private:
    static ChildProcess::Start daemonStart(const std::string& address) {
        ChildProcess::Start start;
        start.argv = {"dbus-daemon",          "--session",        "--nofork", "--nopidfile",
                      "--address=" + address, "--print-address=1"};
        start.output = ChildProcess::Output::Capture;
        // Its complaints about descriptor limits are no concern of the tests.
        start.errors = ChildProcess::Output::Discard;
        return start;
    }

    std::string address_;
    ChildProcess daemon_;
    bool ready_ = false;
};

}  // namespace zum::test
