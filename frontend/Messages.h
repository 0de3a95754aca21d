#pragma once
// Where the front end's messages go (a message box in the program, a list in the tests),
// and the rule that a message about the same thing is shown only once per run.
#include <string>
#include <string_view>
#include <unordered_set>

#include "CaseInsensitive.h"

namespace zum {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// Passes a message on the first time its subject is reported and drops it afterwards.
// Subjects are compared without regard to case (they are picture names).
class ReportOnce {
  public:
    explicit ReportOnce(MessageSink& sink) : sink_(sink) {}

    void report(std::string_view subject, const std::string& text);
    // While muted nothing is passed on or remembered.
    void setMuted(bool muted) { muted_ = muted; }

  private:
    MessageSink& sink_;
    std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> reported_;
    bool muted_ = false;
};

}  // namespace zum
