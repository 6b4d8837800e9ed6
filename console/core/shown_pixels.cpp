#include "core/shown_pixels.h"

namespace console {

ShownPixels::ShownPixels() : pixels_(std::make_unique<ScreenPixels>()) {}

void ShownPixels::keepChange(const Screen& screen) {
    pending_.add(screen.change());
    if (screen_ != &screen) pending_ = ScreenChange::everything();
    screen_ = &screen;
}

PixelRect ShownPixels::update(const Screen& screen) {
    keepChange(screen);
    const PixelRect area = renderPixels(screen, *pixels_, pending_);
    pending_ = {};
    return area;
}

}  // namespace console
