// The screen's pixels as a front end last showed them, brought up to date by the screen's
// change alone, so that a key costs what it changed rather than a whole picture.
#pragma once

#include <memory>

#include "core/picture_scale.h"
#include "core/screen.h"
#include "core/screen_pixels.h"

namespace console {

inline PictureArea pictureAreaOf(const PixelRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

class ShownPixels {
public:
    ShownPixels();

    // Takes in the change of a screen that is not shown now, for the update that shows it.
    void keepChange(const Screen& screen);
    // Brings the pixels up to the screen as presented; returns the area drawn again, empty
    // when nothing changed. The first update, and one of another screen than the last, draws
    // the whole.
    PixelRect update(const Screen& screen);
    const ScreenPixels& pixels() const { return *pixels_; }

private:
    // On the heap: a screen's pixels are too big for a small stack such as the browser's.
    std::unique_ptr<ScreenPixels> pixels_;
    ScreenChange pending_ = ScreenChange::everything();
    const Screen* screen_ = nullptr;
};

}  // namespace console
