#pragma once
// Executes a frame's drawing commands on an SDL renderer.
#include <SDL.h>

#include "Frame.h"
#include "sdl_image_list.h"
#include "ttf_text.h"

namespace zum {

class SdlCanvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const SdlImageList& images, TtfText& text)
        : renderer_(renderer), images_(images), text_(text) {}

    // Draws the frame on the back buffer, over whatever it holds.
    void execute(const Frame& frame);
    // Shows the back buffer (on the vertical blank where the renderer can wait for it).
    void present();

  private:
    void fill(int x1, int y1, int x2, int y2, Rgb color);
    void rectangle(const DrawCommand& c);
    void text(const DrawCommand& c);

    SDL_Renderer* renderer_;
    const SdlImageList& images_;
    TtfText& text_;
};

}  // namespace zum
