/*
 * Plays the answering side of CloseProgram so that a test can steer when the reply comes. The
 * constructor sets up the connection on the caller's thread; after that serve() alone works the
 * bus until the destructor has joined its thread. The test and that thread share two atomic flags,
 * an event descriptor, and the call count under the mutex.
 */
#pragma once
// The front end on a bus, played by a test: it owns the front end's name, answers
// CloseProgram and counts the calls, on a thread of its own.
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdbus_program_closer.h"

namespace zum::test {

// Owns the front end's name on the bus and answers CloseProgram with `started`, or holds
// the answer until `release()`.
class FakeFrontEnd {
  public:
    // Each step runs only if the one before succeeded. After a failure no thread starts and
    // ready() stays false, so check it before relying on an answer.
    FakeFrontEnd(const std::string& address, bool started, bool hold = false)
        : started_(started), hold_(hold) {
        int r = sd_bus_new(&bus_);
        if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
        if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
        if (r >= 0) r = sd_bus_start(bus_);
        if (r >= 0) r = sd_bus_request_name(bus_, zum::frontendbus::kName, 0);
        if (r >= 0)
            r = sd_bus_add_object_vtable(bus_, nullptr, zum::frontendbus::kPath,
                                         zum::frontendbus::kInterface, kVtable, this);
        ready_ = r >= 0;
        if (ready_) thread_ = std::thread([this] { serve(); });
    }
    ~FakeFrontEnd() {
        // The thread must be gone before the held messages and the bus are released, since serve()
        // uses both without expecting them to vanish.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (sd_bus_message* m : held_) sd_bus_message_unref(m);
        sd_bus_flush_close_unref(bus_);
        ::close(called_);
    }
    bool ready() const { return ready_; }
    int calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Answers the calls held when serve() sees the flag. Set before any call has come, it can be
    // used up on an empty list, and the next call is then held until another release().
    void release() { releaseNow_ = true; }
    // Readable once a call has come.
    int calledDescriptor() const { return called_; }

  private:
    void serve() {
        while (!stop_) {
            if (releaseNow_.exchange(false)) {
                std::lock_guard lock(mutex_);
                for (sd_bus_message* m : held_) {
                    sd_bus_reply_method_return(m, "b", started_);
                    sd_bus_message_unref(m);
                }
                held_.clear();
            }
            const int r = sd_bus_process(bus_, nullptr);
            if (r < 0) break;
            // The wait is in microseconds: after at most 10 ms the loop looks at stop_ and
            // releaseNow_ again, as setting them does not wake the bus.
            if (r == 0) sd_bus_wait(bus_, 10000);
        }
    }

    static int onCloseProgram(sd_bus_message* m, void* userdata, sd_bus_error*) {
        auto* self = static_cast<FakeFrontEnd*>(userdata);
        std::lock_guard lock(self->mutex_);
        ++self->calls_;
        const std::uint64_t one = 1;
        // Written after the count has gone up and with the lock held, so a test woken by the
        // descriptor finds this call in calls().
        if (::write(self->called_, &one, sizeof one) != sizeof one) return -EIO;
        if (self->hold_) {
            // The bus drops its own reference after the handler returns, so a held message needs
            // one more; returning 1 marks the call as handled with no reply yet.
            self->held_.push_back(sd_bus_message_ref(m));
            return 1;
        }
        return sd_bus_reply_method_return(m, "b", self->started_);
    }

    static const sd_bus_vtable kVtable[];

    sd_bus* bus_ = nullptr;
    bool started_;
    bool hold_;
    bool ready_ = false;
    std::atomic<bool> stop_{false}, releaseNow_{false};
    std::thread thread_;
    std::mutex mutex_;
    int calls_ = 0;
    // The counter adds up: two calls before a read give 2, and the descriptor stays readable until
    // it is read.
    int called_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::vector<sd_bus_message*> held_;
};

inline const sd_bus_vtable FakeFrontEnd::kVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("CloseProgram", "", "b", FakeFrontEnd::onCloseProgram,
                  SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

}  // namespace zum::test
