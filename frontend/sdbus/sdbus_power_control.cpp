// PowerControl over sd-bus: one short connection per request, which the front end makes at
// most once or twice in its life.
#include <systemd/sd-bus.h>

#include "Error.h"
#include "sdbus_power_control.h"

namespace zum {

namespace {

// Flushes first, so that a queued message still goes out before the connection closes.
struct BusCloser {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
using BusPtr = std::unique_ptr<sd_bus, BusCloser>;

class ErrorHolder {
  public:
    // Runs on the throwing path too; call() has copied the text out by then.
    ~ErrorHolder() { sd_bus_error_free(&error_); }
    sd_bus_error* get() { return &error_; }

  private:
    sd_bus_error error_ = SD_BUS_ERROR_NULL;
};

class SdBusPowerControl : public PowerControl {
  public:
    explicit SdBusPowerControl(std::string address) : address_(std::move(address)) {}

    void reboot() override { call("Reboot"); }
    void powerOff() override { call("PowerOff"); }

  private:
    BusPtr connect() const {
        sd_bus* raw = nullptr;
        int r = 0;
        if (address_.empty()) {
            r = sd_bus_open_system(&raw);
        } else {
            r = sd_bus_new(&raw);
            // Each step runs only if the one before it succeeded, so r keeps the first error.
            if (r >= 0) r = sd_bus_set_address(raw, address_.c_str());
            // Makes sd_bus_start() send the Hello that a bus daemon demands before any other call.
            if (r >= 0) r = sd_bus_set_bus_client(raw, 1);
            if (r >= 0) r = sd_bus_start(raw);
        }
        // Owned before the check, so that a connection only half set up is released when the error
        // is thrown.
        BusPtr bus(raw);
        if (r < 0) throw Error(systemErrorMessage(-r));
        return bus;
    }

    void call(const char* method) const {
        BusPtr bus = connect();
        // Nobody is at the cabinet's keyboard to answer a password prompt.
        sd_bus_set_allow_interactive_authorization(bus.get(), 0);
        ErrorHolder error;
        sd_bus_message* reply = nullptr;
        const int r = sd_bus_call_method(
            bus.get(), "org.freedesktop.login1", "/org/freedesktop/login1",
            "org.freedesktop.login1.Manager", method, error.get(), &reply, "b", 0);
        sd_bus_message_unref(reply);
        if (r < 0) {
            const sd_bus_error* e = error.get();
            std::string text;
            // The error's message is preferred to its name; with neither, the text stays empty and
            // the errno value alone describes the failure.
            if (e->message && *e->message) {
                text = e->message;
            } else if (e->name && *e->name) {
                text = e->name;
            }
            throw Error(systemErrorMessage(-r, text));
        }
    }

    std::string address_;
};

}  // namespace

// Connects to nothing yet: a bus that cannot be reached shows up as an Error from reboot() or
// powerOff().
std::unique_ptr<PowerControl> makeSdBusPowerControl(std::string busAddress) {
    return std::make_unique<SdBusPowerControl>(std::move(busAddress));
}

}  // namespace zum
