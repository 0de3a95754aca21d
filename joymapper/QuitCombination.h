#pragma once
// What the quit combination does when it is formed: it sends the quit key, or, with
// QuitAction=Close, asks the front end to close the program it started. When the front end
// cannot be asked, the quit key goes out instead and the reason is told once.
#include <functional>
#include <memory>
#include <string>

#include "JoystickMapping.h"
#include "KeyCode.h"
#include "ProgramCloser.h"

namespace zum {

class QuitCombination {
  public:
    using EmitKey = std::function<void(KeyCode)>;
    using Report = std::function<void(const std::string&)>;

    // Without a closer, Close acts as Key.
    QuitCombination(QuitAction action, KeyCode quitKey, EmitKey emitKey, ProgramCloser* closer,
                    Report report);

    void formed();

  private:
    void answered(const ProgramCloser::Answer& answer);

    QuitAction action_;
    KeyCode quitKey_;
    EmitKey emitKey_;
    ProgramCloser* closer_;
    Report report_;
    bool told_ = false;  // the reason was told, and no call got through since
    // Answers that come after this object is gone are dropped.
    std::shared_ptr<QuitCombination*> self_ = std::make_shared<QuitCombination*>(this);
};

}  // namespace zum
