// Animated GIF files read back with giflib as tests look at them: each frame's rectangle, delay
// and disposal, whether the file loops, and the picture the last frame leaves.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    int delayCentiseconds = -1;  // -1 without a graphic control block
    int disposal = -1;
};

struct GifFrames {
    std::string error;  // empty when the file was read whole
    int width = 0, height = 0;
    bool loopsForever = false;
    std::vector<GifFrame> frames;
    // 0xRRGGBB of every pixel, row by row, once every frame lies over those before.
    std::vector<std::uint32_t> lastPicture;

    std::uint32_t at(int x, int y) const {
        return lastPicture[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

inline bool loopsForever(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& next = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 && next.Bytes[0] == 1)
            return next.Bytes[1] == 0 && next.Bytes[2] == 0;
    }
    return false;
}

inline GifFrames readGifFrames(const std::string& path) {
    GifFrames result;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        result.error = GifErrorString(error);
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        result.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    std::vector<std::uint32_t> picture(std::size_t(gif->SWidth) * std::size_t(gif->SHeight), 0);
    for (int n = 0; n < gif->ImageCount; ++n) {
        const SavedImage& image = gif->SavedImages[n];
        if (n == 0) result.loopsForever = loopsForever(image);
        GifFrame frame;
        const GifImageDesc& desc = image.ImageDesc;
        frame.left = desc.Left;
        frame.top = desc.Top;
        frame.width = desc.Width;
        frame.height = desc.Height;
        GraphicsControlBlock control{};
        if (DGifSavedExtensionToGCB(gif, n, &control) == GIF_OK) {
            frame.delayCentiseconds = control.DelayTime;
            frame.disposal = control.DisposalMode;
        }
        const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[std::size_t(y) * std::size_t(desc.Width) + std::size_t(x)];
                const GifColorType colour = colours != nullptr && index < colours->ColorCount
                                                ? colours->Colors[index]
                                                : GifColorType{0, 0, 0};
                const int px = desc.Left + x, py = desc.Top + y;
                if (px < gif->SWidth && py < gif->SHeight)
                    picture[std::size_t(py) * std::size_t(gif->SWidth) + std::size_t(px)] =
                        std::uint32_t(colour.Red) << 16 | std::uint32_t(colour.Green) << 8 | colour.Blue;
            }
        result.frames.push_back(frame);
    }
    result.lastPicture = std::move(picture);
    DGifCloseFile(gif, nullptr);
    return result;
}

}  // namespace testing_support
