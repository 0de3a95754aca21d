#pragma once
// Messages to the user in an SDL message box; on standard error when none can be shown.
#include <SDL.h>

#include "Messages.h"

namespace zum {

class SdlMessageBox : public MessageSink {
  public:
    explicit SdlMessageBox(SDL_Window* parent = nullptr) : parent_(parent) {}
    void setParent(SDL_Window* parent) { parent_ = parent; }
    void showMessage(const std::string& text) override;

  private:
    SDL_Window* parent_;
};

}  // namespace zum
