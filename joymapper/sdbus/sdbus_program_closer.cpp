#include "sdbus_program_closer.h"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <time.h>

#include <cstring>
#include <utility>
#include <vector>

namespace zum {

namespace {

std::string reason(int negativeErrno) {
    return std::strerror(-negativeErrno);
}

}  // namespace

// One call on its way; the bus owns it through the call's slot and frees it with the slot.
struct SdBusProgramCloser::Call {
    SdBusProgramCloser* owner;
    Done done;

    static int onReply(sd_bus_message* reply, void* userdata, sd_bus_error* error);
};

SdBusProgramCloser::SdBusProgramCloser(std::string busAddress,
                                       std::chrono::milliseconds callTimeout)
    : address_(std::move(busAddress)), timeout_(callTimeout) {}

SdBusProgramCloser::~SdBusProgramCloser() {
    drop();
}

std::string SdBusProgramCloser::connect() {
    sd_bus* bus = nullptr;
    int r = 0;
    if (address_.empty()) {
        r = sd_bus_open_user(&bus);
    } else {
        r = sd_bus_new(&bus);
        if (r >= 0) r = sd_bus_set_address(bus, address_.c_str());
        if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
        if (r >= 0) r = sd_bus_start(bus);
    }
    if (r < 0) {
        sd_bus_unref(bus);
        return "no session bus (" + reason(r) + ")";
    }
    bus_ = bus;
    return {};
}

void SdBusProgramCloser::drop() {
    // Without a flush: a broken connection takes nothing more.
    if (bus_) sd_bus_close_unref(bus_);
    bus_ = nullptr;
}

void SdBusProgramCloser::closeProgram(Done done) {
    if (!bus_) {
        if (std::string why = connect(); !why.empty()) {
            if (done) done({Outcome::Unreachable, why});
            return;
        }
    }
    sd_bus_message* message = nullptr;
    int r = sd_bus_message_new_method_call(bus_, &message, frontendbus::kName, frontendbus::kPath,
                                           frontendbus::kInterface, frontendbus::kCloseProgram);
    // The bus never starts a front end for this: only a running one can close its program.
    if (r >= 0) r = sd_bus_message_set_auto_start(message, 0);
    auto* call = new Call{this, std::move(done)};
    sd_bus_slot* slot = nullptr;
    if (r >= 0) {
        r = sd_bus_call_async(bus_, &slot, message, &Call::onReply, call,
                              static_cast<std::uint64_t>(timeout_.count()) * 1000);
    }
    sd_bus_message_unref(message);
    if (r < 0) {
        Done failed = std::move(call->done);
        delete call;
        drop();
        if (failed) failed({Outcome::Unreachable, "cannot call the front end (" + reason(r) + ")"});
        return;
    }
    sd_bus_slot_set_destroy_callback(slot,
                                     [](void* userdata) { delete static_cast<Call*>(userdata); });
    // The bus keeps the slot until the answer, the timeout or the end of the connection.
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
}

int SdBusProgramCloser::Call::onReply(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto* call = static_cast<Call*>(userdata);
    Answer answer;
    if (const sd_bus_error* e = sd_bus_message_get_error(reply)) {
        const bool noOwner = sd_bus_error_has_name(e, SD_BUS_ERROR_NAME_HAS_NO_OWNER) ||
                             sd_bus_error_has_name(e, SD_BUS_ERROR_SERVICE_UNKNOWN);
        const std::string text = e->message && *e->message ? e->message
                                 : e->name                 ? e->name
                                                           : "no reason given";
        answer.why = noOwner ? "no front end on the session bus (" + text + ")"
                             : "the front end did not answer (" + text + ")";
    } else {
        int started = 0;
        if (sd_bus_message_read(reply, "b", &started) < 0) {
            answer.why = "the front end's answer is not a yes or no";
        } else {
            answer.outcome = started ? Outcome::Closing : Outcome::NothingStarted;
        }
    }
    // Run after sd_bus_process: the answer may send keys, and the keys let the program
    // handle its events, the bus's among them.
    call->owner->answered_.emplace_back(std::move(call->done), std::move(answer));
    return 0;
}

SdBusProgramCloser::Wait SdBusProgramCloser::wait() const {
    Wait w;
    if (!bus_) return w;
    w.descriptor = sd_bus_get_fd(bus_);
    const int events = sd_bus_get_events(bus_);
    w.forWriting = events > 0 && (events & POLLOUT);
    std::uint64_t until = 0;
    if (sd_bus_get_timeout(bus_, &until) >= 0 && until != UINT64_MAX) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::uint64_t nowUs = static_cast<std::uint64_t>(now.tv_sec) * 1000000 +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000;
        w.timeoutMs = until <= nowUs ? 0 : static_cast<int>((until - nowUs + 999) / 1000);
    }
    return w;
}

void SdBusProgramCloser::process() {
    if (bus_) {
        int r;
        while ((r = sd_bus_process(bus_, nullptr)) > 0) {
        }
        // A broken connection has answered its calls by now; the next call connects anew.
        if (r < 0) drop();
    }
    std::vector<std::pair<Done, Answer>> answered;
    answered.swap(answered_);
    for (auto& [done, answer] : answered)
        if (done) done(answer);
}

}  // namespace zum
