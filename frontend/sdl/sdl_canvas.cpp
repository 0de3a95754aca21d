#include "sdl_canvas.h"

namespace zum {

void SdlCanvas::fill(int x1, int y1, int x2, int y2, Rgb color) {
    if (x2 <= x1 || y2 <= y1) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    const SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderFillRect(renderer_, &r);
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
    if (c.opaque) {
        const TextSize size = text_.measure(c.text);
        fill(c.x1, c.y1, c.x1 + size.width, c.y1 + size.height, c.background);
    }
    if (r.texture == nullptr) return;
    const SDL_Rect dst{c.x1, c.y1, r.width, r.height};
    SDL_RenderCopy(renderer_, r.texture, nullptr, &dst);
}

void SdlCanvas::execute(const Frame& frame) {
    for (const DrawCommand& c : frame) {
        switch (c.kind) {
            case DrawCommand::Kind::Picture:
                if (SDL_Texture* t = images_.texture(c.text)) {
                    const auto size = images_.find(c.text);
                    const SDL_Rect dst{c.x1, c.y1, size->width, size->height};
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
    text_.endFrame();
}

void SdlCanvas::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace zum
