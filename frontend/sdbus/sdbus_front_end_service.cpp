// The front end's D-Bus service over sd-bus, on a thread of its own. The other choice, the
// bus's descriptor in the front end's waits, would put it in two loops (the menu's and the
// wait for a program) and leave the close's grace periods to both; the thread keeps the
// bus, the close and its timers in one place. Nothing it calls touches SDL.
#include "sdbus_front_end_service.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace zum {

namespace {

constexpr const char* kBusName = "org.zumcabinet.FrontEnd";
constexpr const char* kObjectPath = "/org/zumcabinet/FrontEnd";
constexpr const char* kInterface = "org.zumcabinet.FrontEnd1";

class SdBusFrontEndService : public FrontEndBusService {
  public:
    // The thread starts in the body, when close_ and stopFd_ are already set, because run() uses
    // both.
    explicit SdBusFrontEndService(ProgramClose& close)
        : close_(close), stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        thread_ = std::thread([this] { run(); });
    }

    // Wakes the poll() in serve(), which then returns. The descriptor is closed only after the
    // join, since the thread may poll it until then.
    ~SdBusFrontEndService() override {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(stopFd_, &one, sizeof one);
        thread_.join();
        close(stopFd_);
    }

  private:
    // sd-bus calls this from sd_bus_process() in serve(), so it runs on the service thread. The
    // reply tells only whether the close began; tick() carries it on, so the caller does not wait
    // out the grace periods.
    static int onCloseProgram(sd_bus_message* message, void* userdata, sd_bus_error*) {
        auto* self = static_cast<SdBusFrontEndService*>(userdata);
        const bool began = self->close_.request(std::chrono::steady_clock::now());
        return sd_bus_reply_method_return(message, "b", began ? 1 : 0);
    }

    static const sd_bus_vtable* vtable() {
        // Static because sd-bus keeps a pointer to the table, not a copy.
        static const sd_bus_vtable table[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("CloseProgram", "", "b", onCloseProgram, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END};
        return table;
    }

    static void say(const char* what, int error) {
        std::fprintf(stderr, "ZumFE: no D-Bus service, %s: %s\n", what, std::strerror(-error));
    }

    void run() {
        sd_bus* bus = nullptr;
        int r = sd_bus_open_user(&bus);
        if (r < 0) {
            say("no session bus", r);
            return;
        }
        sd_bus_slot* slot = nullptr;
        r = sd_bus_add_object_vtable(bus, &slot, kObjectPath, kInterface, vtable(), this);
        if (r >= 0) {
            // Flags of 0 neither queue for the name nor replace its owner, so a name already taken
            // is a failure here.
            r = sd_bus_request_name(bus, kBusName, 0);
            if (r < 0) say("the name org.zumcabinet.FrontEnd is not ours", r);
        } else {
            say("the object could not be made", r);
        }
        if (r >= 0) serve(bus);
        sd_bus_slot_unref(slot);
        sd_bus_flush_close_unref(bus);
    }

    void serve(sd_bus* bus) {
        for (;;) {
            int r;
            // Drained before polling: messages already in sd-bus's own queue would not make the
            // descriptor readable.
            while ((r = sd_bus_process(bus, nullptr)) > 0) {
            }
            if (r < 0) return;  // the bus went away
            close_.tick(std::chrono::steady_clock::now());

            int timeoutMs = -1;
            uint64_t busTimeout = 0;
            if (sd_bus_get_timeout(bus, &busTimeout) > 0 && busTimeout != UINT64_MAX) {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const uint64_t nowUs =
                    uint64_t(now.tv_sec) * 1000000 + uint64_t(now.tv_nsec) / 1000;
                // The bus deadline is an absolute monotonic time in microseconds. Rounding up
                // keeps poll() from waking early: 1500 us left gives 2 ms. For a deadline already
                // past, the unsigned subtraction would wrap.
                timeoutMs = busTimeout > nowUs ? int((busTimeout - nowUs + 999) / 1000) : 0;
            }
            if (const auto due = close_.dueIn(std::chrono::steady_clock::now())) {
                const int dueMs = int(due->count());
                // -1 stands for no bus deadline and must stay out of the minimum, where it would
                // win and make poll() wait without limit.
                timeoutMs = timeoutMs < 0 ? dueMs : std::min(timeoutMs, dueMs);
            }
            pollfd fds[2] = {{sd_bus_get_fd(bus), short(sd_bus_get_events(bus)), 0},
                             {stopFd_, POLLIN, 0}};
            // After EINTR the revents are still 0, so the loop goes round and works out the times
            // anew.
            if (poll(fds, 2, timeoutMs) < 0 && errno != EINTR) return;
            if (fds[1].revents != 0) return;
        }
    }

    ProgramClose& close_;
    // An eventfd that is written but never read, so it stays readable: a stop asked for before
    // serve() polls is not lost.
    int stopFd_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<FrontEndBusService> startFrontEndBusService(ProgramClose& close) {
    return std::make_unique<SdBusFrontEndService>(close);
}

}  // namespace zum
