#include "core/shown_pixels.h"

#include <cstring>

namespace console {

ShownPixels::ShownPixels()
    : pixels_(std::make_unique<ScreenPixels>()), drawn_(std::make_unique<ScreenPixels>()) {}

void ShownPixels::keepChange(const Screen& screen) {
    pending_.add(screen.change());
    if (screen_ != &screen) pending_ = ScreenChange::everything();
    screen_ = &screen;
}

PixelRect ShownPixels::update(const Screen& screen) {
    keepChange(screen);
    const PixelRect area = renderPixels(screen, *drawn_, pending_);
    pending_ = {};
    // What was drawn again may look as it did, as a field's cursor drawn over itself.
    PixelRect changed;
    if (!updated_) changed = area;
    updated_ = true;
    for (int16_t y = area.top; y < area.bottom; ++y) {
        const std::ptrdiff_t at = std::ptrdiff_t(y) * pixelWidth + area.left;
        const std::size_t bytes = std::size_t(area.width()) * sizeof(Rgb);
        if (std::memcmp(drawn_->data() + at, pixels_->data() + at, bytes) == 0) continue;
        std::memcpy(pixels_->data() + at, drawn_->data() + at, bytes);
        changed = joined(changed, PixelRect{area.left, y, area.right, int16_t(y + 1)});
    }
    return changed;
}

}  // namespace console
