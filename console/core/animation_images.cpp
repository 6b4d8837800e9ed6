#include "core/animation_images.h"

#include <algorithm>
#include <unordered_map>

#include "core/pixel_runs.h"

namespace console {

namespace {

std::uint32_t keyOf(const Rgb& colour) {
    return std::uint32_t(colour.red) << 16 | std::uint32_t(colour.green) << 8 | colour.blue;
}

bool isScreenColour(const Rgb& colour) {
    return std::any_of(palette.begin(), palette.end(),
                       [&](const Rgb& entry) { return keyOf(entry) == keyOf(colour); });
}

long distance(const Rgb& a, const Rgb& b) {
    const long red = long(a.red) - b.red, green = long(a.green) - b.green, blue = long(a.blue) - b.blue;
    return red * red + green * green + blue * blue;
}

struct Use {
    std::size_t count = 0;
    std::size_t first = 0;  // the pixel it is first seen at
    Rgb colour{};
};

// The colours kept in the table, in the order they first appear.
std::vector<Use> keptColours(std::vector<Use> uses) {
    if (uses.size() > largestColourTable) {
        // The screen's colours first, then the most used.
        std::stable_sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
            const bool aScreen = isScreenColour(a.colour), bScreen = isScreenColour(b.colour);
            if (aScreen != bScreen) return aScreen;
            return a.count > b.count;
        });
        uses.resize(largestColourTable);
    }
    std::sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) { return a.first < b.first; });
    return uses;
}

}  // namespace

IndexedPixels indexedPixels(const std::vector<Rgb>& pixels) {
    // Long runs of one colour are the rule, so a colour is looked up only where a run starts.
    std::unordered_map<std::uint32_t, std::size_t> useOf;
    std::vector<Use> uses;
    std::uint32_t runKey = 0;
    std::size_t runUse = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t key = keyOf(pixels[at]);
        if (at == 0 || key != runKey) {
            const auto [found, added] = useOf.try_emplace(key, uses.size());
            if (added) uses.push_back({0, at, pixels[at]});
            runKey = key;
            runUse = found->second;
        }
        ++uses[runUse].count;
    }
    const std::vector<Use> kept = keptColours(uses);
    IndexedPixels result;
    for (const Use& use : kept) result.colours.push_back(use.colour);
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    for (const Use& use : uses) {
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < kept.size(); ++i)
            if (distance(kept[i].colour, use.colour) < distance(kept[nearest].colour, use.colour))
                nearest = i;
        indexOf[keyOf(use.colour)] = std::uint8_t(nearest);
    }
    result.indices.reserve(pixels.size());
    std::uint8_t runIndex = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t key = keyOf(pixels[at]);
        if (at == 0 || key != runKey) {
            runKey = key;
            runIndex = indexOf[key];
        }
        result.indices.push_back(runIndex);
    }
    return result;
}

AnimationImages::AnimationImages() : scale_(pixelWidth, pixelHeight, animationWidth, animationHeight) {}

AnimationImage AnimationImages::next(const ScreenPixels& screen, int milliseconds) {
    AnimationImage image;
    if (!pictured_) {
        pictured_ = std::make_unique<ScreenPixels>();
        image.area = {0, 0, animationWidth, animationHeight};
    } else {
        PictureArea changed = changedArea(*pictured_, screen);
        // A frame that changes nothing still stands its time, over one pixel as it was.
        if (changed.width == 0) changed = {0, 0, 1, 1};
        image.area = scale_.reached(changed);
    }
    *pictured_ = screen;
    IndexedPixels indexed = indexedPixels(scale_.scaled(screen.data(), image.area));
    image.colours = std::move(indexed.colours);
    image.indices = std::move(indexed.indices);
    image.delayCentiseconds = (std::max(milliseconds, 0) + 5) / 10;
    return image;
}

void AnimationImages::goOnFrom(const ScreenPixels& screen) {
    if (!pictured_) pictured_ = std::make_unique<ScreenPixels>();
    *pictured_ = screen;
}

}  // namespace console
