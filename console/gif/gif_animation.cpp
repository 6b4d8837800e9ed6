#include "gif/gif_animation.h"

#ifdef WITH_GIF
#include <gif_lib.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

namespace console {

#ifndef WITH_GIF
// Built without giflib, as for a web page: the page encodes its animations itself.
GifAnimation::GifAnimation(AnimationStart) : failure_("built without GIF animations") {}
GifAnimation::~GifAnimation() = default;
std::optional<std::string> GifAnimation::head() { return std::nullopt; }
std::optional<std::string> GifAnimation::image(const AnimationImage&) { return std::nullopt; }
std::optional<std::string> GifAnimation::end() { return std::nullopt; }
#else

namespace {

// The application extension that makes a viewer play the animation again and again.
constexpr char loopingApplication[] = "NETSCAPE2.0";
constexpr unsigned char loopForever[] = {1, 0, 0};

}  // namespace

int GifAnimation::take(GifFileType* gif, const unsigned char* bytes, int count) {
    auto* animation = static_cast<GifAnimation*>(gif->UserData);
    if (!animation->dropping_)
        animation->bytes_.append(reinterpret_cast<const char*>(bytes), std::size_t(count));
    return count;
}

bool GifAnimation::failed(int error) {
    if (failure_.empty()) failure_ = std::string("the GIF library failed: ") + GifErrorString(error);
    return false;
}

std::optional<std::string> GifAnimation::taken() {
    if (!failure_.empty()) return std::nullopt;
    return std::exchange(bytes_, {});
}

GifAnimation::GifAnimation(AnimationStart start) {
    int error = 0;
    gif_ = EGifOpen(this, take, &error);
    if (gif_ == nullptr) {
        failed(error);
        return;
    }
    EGifSetGifVersion(gif_, true);
    // Giflib keeps the picture's size from the head, so a file going on needs it written too,
    // only not into the file.
    dropping_ = start == AnimationStart::GoingOn;
    // Every image brings its own colours: there is no table for the whole file.
    const bool head =
        EGifPutScreenDesc(gif_, animationWidth, animationHeight, 8, 0, nullptr) == GIF_OK &&
        (dropping_ ||
         (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
          EGifPutExtensionBlock(gif_, int(sizeof loopingApplication - 1), loopingApplication) == GIF_OK &&
          EGifPutExtensionBlock(gif_, int(sizeof loopForever), loopForever) == GIF_OK &&
          EGifPutExtensionTrailer(gif_) == GIF_OK));
    dropping_ = false;
    if (!head) failed(gif_->Error);
}

std::optional<std::string> GifAnimation::head() { return taken(); }

GifAnimation::~GifAnimation() {
    if (gif_ == nullptr) return;
    dropping_ = true;
    EGifCloseFile(gif_, nullptr);
}

std::optional<std::string> GifAnimation::image(const AnimationImage& image) {
    if (gif_ == nullptr || !failure_.empty()) return std::nullopt;
    GraphicsControlBlock control{};
    // Each image lies over the picture the images before left.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = image.delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) != GIF_OK) {
        failed(gif_->Error);
        return std::nullopt;
    }
    // A table's size is a power of two; the colours past the picture's are never used.
    std::vector<GifColorType> colours(std::size_t(1) << GifBitSize(int(image.colours.size())));
    for (std::size_t i = 0; i < image.colours.size(); ++i)
        colours[i] = {image.colours[i].red, image.colours[i].green, image.colours[i].blue};
    ColorMapObject* table = GifMakeMapObject(int(colours.size()), colours.data());
    if (table == nullptr) {
        failed(E_GIF_ERR_NOT_ENOUGH_MEM);
        return std::nullopt;
    }
    const PictureArea& area = image.area;
    const bool described =
        EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, table) == GIF_OK;
    GifFreeMapObject(table);
    if (!described) {
        failed(gif_->Error);
        return std::nullopt;
    }
    std::vector<GifPixelType> row(std::size_t(area.width));
    for (int y = 0; y < area.height; ++y) {
        const auto from = image.indices.begin() + std::ptrdiff_t(y) * area.width;
        std::copy(from, from + area.width, row.begin());
        if (EGifPutLine(gif_, row.data(), area.width) != GIF_OK) {
            failed(gif_->Error);
            return std::nullopt;
        }
    }
    return taken();
}

std::optional<std::string> GifAnimation::end() {
    if (gif_ == nullptr || !failure_.empty()) return std::nullopt;
    int error = 0;
    const bool closed = EGifCloseFile(std::exchange(gif_, nullptr), &error) == GIF_OK;
    if (!closed) failed(error);
    return taken();
}
#endif

}  // namespace console
