#include "sdl_canvas.h"

namespace zum {

void SdlCanvas::fillWindow(int x1, int y1, int x2, int y2, Rgb color) {
    if (x2 <= x1 || y2 <= y1) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    const SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderFillRect(renderer_, &r);
}

void SdlCanvas::fill(int x1, int y1, int x2, int y2, Rgb color) {
    fillWindow(fit_.mapX(x1), fit_.mapY(y1), fit_.mapX(x2), fit_.mapY(y2), color);
}

void SdlCanvas::bars() {
    constexpr Rgb kBlack{0, 0, 0};
    const int right = fit_.left + fit_.width;
    const int bottom = fit_.top + fit_.height;
    fillWindow(0, 0, fit_.windowWidth, fit_.top, kBlack);
    fillWindow(0, bottom, fit_.windowWidth, fit_.windowHeight, kBlack);
    fillWindow(0, fit_.top, fit_.left, bottom, kBlack);
    fillWindow(right, fit_.top, fit_.windowWidth, bottom, kBlack);
}

void SdlCanvas::rectangle(const DrawCommand& c) {
    if (c.opaque) fill(c.x1, c.y1, c.x2, c.y2, c.color);
    const int w = c.penWidth;
    if (w <= 0) return;
    // The pen is centred on the edge lines x1, x2 - 1, y1 and y2 - 1.
    const int before = penBefore(w);
    const int left = c.x1 - before;
    const int right = c.x2 - 1 - before + w;
    const int top = c.y1 - before;
    const int bottom = c.y2 - 1 - before + w;
    fill(left, top, right, top + w, c.penColor);
    fill(left, bottom - w, right, bottom, c.penColor);
    fill(left, top, left + w, bottom, c.penColor);
    fill(right - w, top, right, bottom, c.penColor);
}

void SdlCanvas::text(const DrawCommand& c) {
    const TtfText::Rendered r = text_.render(c.text, c.color);
    const TextSize size = text_.measure(c.text);
    if (c.opaque) fill(c.x1, c.y1, c.x1 + size.width, c.y1 + size.height, c.background);
    if (r.texture == nullptr) return;
    // Drawn from the font at the scaled size, so it stays sharp; a scaled font's hinting
    // may make it a pixel or two wider than the box the frame measured for it, so it is
    // fitted to that box.
    SDL_Rect dst{fit_.mapX(c.x1), fit_.mapY(c.y1), r.width, r.height};
    if (fit_.scaled() && size.width > 0) {
        dst.w = fit_.mapX(c.x1 + size.width) - dst.x;
        dst.h = fit_.mapY(c.y1 + size.height) - dst.y;
    }
    SDL_RenderCopy(renderer_, r.texture, nullptr, &dst);
}

void SdlCanvas::execute(const Frame& frame) {
    if (fit_.scaled()) {
        bars();
        // A picture larger than the theme's frame stays out of the bars.
        const SDL_Rect frameRect{fit_.left, fit_.top, fit_.width, fit_.height};
        SDL_RenderSetClipRect(renderer_, &frameRect);
    }
    for (const DrawCommand& c : frame) {
        switch (c.kind) {
            case DrawCommand::Kind::Picture:
                if (SDL_Texture* t = images_.texture(c.text)) {
                    // The texture was made at the scale: a plain copy.
                    int w = 0, h = 0;
                    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
                    const SDL_Rect dst{fit_.mapX(c.x1), fit_.mapY(c.y1), w, h};
                    SDL_RenderCopy(renderer_, t, nullptr, &dst);
                }
                break;
            case DrawCommand::Kind::Rectangle:
                rectangle(c);
                break;
            case DrawCommand::Kind::FillRect:
                fill(c.x1, c.y1, c.x2, c.y2, c.color);
                break;
            case DrawCommand::Kind::Text:
                text(c);
                break;
        }
    }
    if (fit_.scaled()) SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();
}

void SdlCanvas::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace zum
