#include "core/animation_images.h"

#include <algorithm>
#include <utility>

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

namespace {

// The colours of a picture, each once, in the order first seen, found by their keys kept in
// order. Few colours are the rule, and long runs of one: a colour is looked up only where a
// run starts.
class PictureColours {
public:
    // The colour's place among the uses, added if it is new.
    std::size_t useOf(const Rgb& colour, std::size_t at) {
        const std::uint32_t key = keyOf(colour);
        const auto found = std::lower_bound(keys_.begin(), keys_.end(), std::make_pair(key, std::size_t(0)));
        if (found != keys_.end() && found->first == key) return found->second;
        keys_.insert(found, {key, uses.size()});
        uses.push_back({0, at, colour});
        return uses.size() - 1;
    }

    std::vector<Use> uses;

private:
    std::vector<std::pair<std::uint32_t, std::size_t>> keys_;
};

}  // namespace

IndexedPixels indexedPixels(const std::vector<Rgb>& pixels) {
    // The picture as runs of one colour, each its use and its length: the colours are looked
    // up and the indices laid a run at a time.
    PictureColours colours;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t at = 0; at < pixels.size();) {
        const std::uint32_t key = keyOf(pixels[at]);
        std::size_t end = at + 1;
        while (end < pixels.size() && keyOf(pixels[end]) == key) ++end;
        const std::size_t use = colours.useOf(pixels[at], at);
        colours.uses[use].count += end - at;
        runs.push_back({use, end - at});
        at = end;
    }
    const std::vector<Use> kept = keptColours(colours.uses);
    IndexedPixels result;
    for (const Use& use : kept) result.colours.push_back(use.colour);
    // Each colour's place in the table: its own, or the nearest kept.
    std::vector<std::uint8_t> indexOfUse;
    for (const Use& use : colours.uses) {
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < kept.size(); ++i)
            if (distance(kept[i].colour, use.colour) < distance(kept[nearest].colour, use.colour))
                nearest = i;
        indexOfUse.push_back(std::uint8_t(nearest));
    }
    result.indices.resize(pixels.size());
    auto next = result.indices.begin();
    for (const auto& [use, length] : runs) next = std::fill_n(next, length, indexOfUse[use]);
    return result;
}

AnimationImages::AnimationImages() : scale_(screenPictureScale()) {}

AnimationImage AnimationImages::next(const ScreenPixels& screen, int milliseconds,
                                     const PictureArea& changed) {
    AnimationImage image;
    if (!pictured_) {
        pictured_ = std::make_unique<ScreenPixels>(screen);
        image.area = {0, 0, animationWidth, animationHeight};
    } else {
        PictureArea differs = changedArea(*pictured_, screen, changed);
        copyArea(screen, differs, *pictured_);
        // A frame that changes nothing still stands its time, over one pixel as it was.
        if (differs.width == 0) differs = {0, 0, 1, 1};
        image.area = scale_.reached(differs);
    }
    IndexedPixels indexed = indexedPixels(scale_.scaled(screen.data(), image.area));
    image.colours = std::move(indexed.colours);
    image.indices = std::move(indexed.indices);
    image.delayCentiseconds = std::max((std::max(milliseconds, 0) + 5) / 10, shortestDelayCentiseconds);
    return image;
}

void AnimationImages::goOnFrom(const ScreenPixels& screen) {
    if (!pictured_) pictured_ = std::make_unique<ScreenPixels>();
    *pictured_ = screen;
}

}  // namespace console
