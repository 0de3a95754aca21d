#pragma once
// Where the front end's messages go, the rule that a message about the same thing is shown
// only once per run, and the message box: drawn in the front end's own frame, answered with
// the keys the front end is driven by.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "CaseInsensitive.h"
#include "Frame.h"
#include "FrontendSettings.h"
#include "KeyCode.h"

namespace zum {

class Canvas;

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

// The messages waiting for the user, one on screen at a time. What comes up during one
// moment (the start-up and its first frame, one key, one frame) is shown as one message, so
// that a pad on the sofa answers it with one press instead of one per trouble.
class MessageQueue : public MessageSink {
  public:
    // Texts of one moment beyond this many are only counted.
    static constexpr std::size_t kTextsListed = 5;

    // Adds a text to the current moment.
    void showMessage(const std::string& text) override;
    // Ends the moment: its texts become one message, behind those already waiting. A
    // message that is already waiting is not queued again.
    void endMoment();
    // The message on screen, or nullptr.
    const std::string* current() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
    // A key while a message is on screen goes to the message alone: the select and cancel
    // keys, Return and Escape answer it (the next one comes), any other key is swallowed.
    // Returns false, taking nothing, when no message is on screen.
    bool keyDown(KeyCode key, const FrontendKeys& keys);

  private:
    std::vector<std::string> moment_;
    std::deque<std::string> waiting_;
};

// The texts of one moment as one message: the first kTextsListed different texts as they
// are, one under the other, then "(and N more)" for the rest.
std::string momentMessage(const std::vector<std::string>& texts);

// The label of the message box's one button.
inline constexpr std::string_view kMessageButton = "OK";
// What ends the last line of a message cut short: ASCII, which every font has.
inline constexpr std::string_view kMessageCut = "...";

class TextMeasurer;

// The message's lines as the box shows them, each at most `width` wide in `text`: its own
// lines broken at blanks, a word wider than `width` broken where it reaches it (never inside
// a UTF-8 character; one character a line at least). At most `maxLines` lines (1 at least):
// a message that needs more ends its last shown line with kMessageCut.
std::vector<std::string> wrapMessage(std::string_view message, int width, int maxLines,
                                     const TextMeasurer& text);

// The message box over the frame: the message's lines (wrapMessage, within the canvas's
// width and height) in the theme font and `textColor` on a white panel with a black frame,
// centred, and the highlighted button under them, inside the canvas.
void DrawMessageBox(Canvas& canvas, std::string_view message, Rgb textColor);

}  // namespace zum
