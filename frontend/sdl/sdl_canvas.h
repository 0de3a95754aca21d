#pragma once
// Executes a frame's drawing commands on an SDL renderer.
#include <SDL.h>

#include "Frame.h"
#include "ScreenFit.h"
#include "sdl_image_list.h"
#include "ttf_text.h"

namespace zum {

class SdlCanvas {
  public:
    // `fit` places the frame's theme coordinates in the window; the pictures and the text
    // were made at its scale.
    SdlCanvas(SDL_Renderer* renderer, const SdlImageList& images, TtfText& text,
              const ScreenFit& fit = {})
        : renderer_(renderer), images_(images), text_(text), fit_(fit) {}

    // Draws the frame on the back buffer, over whatever it holds; the bars around a scaled
    // frame are black.
    void execute(const Frame& frame);
    // Shows the back buffer (on the vertical blank where the renderer can wait for it).
    void present();

  private:
    // Fills window coordinates.
    void fillWindow(int x1, int y1, int x2, int y2, Rgb color);
    // Fills the theme's coordinates.
    void fill(int x1, int y1, int x2, int y2, Rgb color);
    void bars();
    void rectangle(const DrawCommand& c);
    void text(const DrawCommand& c);

    SDL_Renderer* renderer_;
    const SdlImageList& images_;
    TtfText& text_;
    ScreenFit fit_;
};

}  // namespace zum
