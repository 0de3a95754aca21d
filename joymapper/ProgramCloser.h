#pragma once
// Asks the front end to close the program it started: what the quit combination does with
// QuitAction=Close. The answer comes later, from the program's event loop, so that the
// poll never waits for the front end.
#include <functional>
#include <string>

namespace zum {

class ProgramCloser {
  public:
    enum class Outcome {
        Closing,         // the front end had started a program and begins closing it
        NothingStarted,  // no program of the front end runs: nothing happens
        Unreachable,     // no session bus, no front end on it, or the call failed
    };
    struct Answer {
        Outcome outcome = Outcome::Unreachable;
        std::string why;  // for Unreachable: what went wrong, in a few words
    };
    using Done = std::function<void(const Answer&)>;

    virtual ~ProgramCloser() = default;
    // `done` runs once with the answer: later, or at once when the front end cannot be
    // reached at all.
    virtual void closeProgram(Done done) = 0;
};

}  // namespace zum
