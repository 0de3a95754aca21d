#pragma once
// ProgramCloser over sd-bus: the front end's CloseProgram on the session's D-Bus, called
// without waiting. The program's event loop waits on what `wait()` says and calls
// `process()`, where the answers arrive.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "ProgramCloser.h"

struct sd_bus;

namespace zum {

// The front end's side of the bus, as ZumFE offers it.
namespace frontendbus {
inline constexpr const char* kName = "org.zumcabinet.FrontEnd";
inline constexpr const char* kPath = "/org/zumcabinet/FrontEnd";
inline constexpr const char* kInterface = "org.zumcabinet.FrontEnd1";
inline constexpr const char* kCloseProgram = "CloseProgram";  // () -> b
}  // namespace frontendbus

class SdBusProgramCloser : public ProgramCloser {
  public:
    static constexpr std::chrono::milliseconds kCallTimeout{1000};

    // `busAddress` empty: the user's session bus. The connection is made at the first
    // call, and made again after it broke.
    explicit SdBusProgramCloser(std::string busAddress = {},
                                std::chrono::milliseconds callTimeout = kCallTimeout);
    ~SdBusProgramCloser() override;
    SdBusProgramCloser(const SdBusProgramCloser&) = delete;
    SdBusProgramCloser& operator=(const SdBusProgramCloser&) = delete;

    void closeProgram(Done done) override;

    // What to wait on before the next `process()`: the bus's descriptor (-1 while there is
    // no connection), whether to wait for it to take more output, and how long at most
    // (-1: no limit). Asked again after every call and every `process()`.
    struct Wait {
        int descriptor = -1;
        bool forWriting = false;
        int timeoutMs = -1;
    };
    Wait wait() const;
    // Handles everything the bus has ready; the answers' callbacks run here.
    void process();

  private:
    struct Call;
    std::string connect();
    void drop();

    std::string address_;
    std::chrono::milliseconds timeout_;
    sd_bus* bus_ = nullptr;
    std::vector<std::pair<Done, Answer>> answered_;  // by the last sd_bus_process
};

}  // namespace zum
