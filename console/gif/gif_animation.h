// An animated GIF made with giflib piece by piece as the session goes: the file's head, an
// image for each frame, the end. Each piece comes back as bytes, so that the file is written
// and checked as every other file of the programs is.
#pragma once

#include <optional>
#include <string>

#include "core/animation_images.h"

struct GifFileType;

namespace console {

// Whether the animation starts in this program or goes on in the file the program before began.
enum class AnimationStart { Afresh, GoingOn };

class GifAnimation {
public:
    explicit GifAnimation(AnimationStart start);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // The bytes of the file's head, none for a file going on; nothing when it cannot be made,
    // with failure() saying why.
    std::optional<std::string> head();
    // The bytes of the next image, after the head if that was not taken.
    std::optional<std::string> image(const AnimationImage& image);
    // The bytes that end the file; nothing more is made after.
    std::optional<std::string> end();
    const std::string& failure() const { return failure_; }

private:
    static int take(GifFileType* gif, const unsigned char* bytes, int count);
    std::optional<std::string> taken();
    bool failed(int error);

    GifFileType* gif_ = nullptr;
    std::string bytes_;
    // While giflib writes a head that the program before wrote already.
    bool dropping_ = false;
    std::string failure_;
};

}  // namespace console
