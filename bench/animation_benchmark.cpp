// What the animation adds to a key: the image of the frame the key ends, made and encoded.
// A typed character changes one cell; a graph drawn changes the whole plot.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/animation_images.h"
#include "core/screen.h"
#include "gif/gif_animation.h"

namespace bench {
namespace {

void AnimationFrame(benchmark::State& state) {
    console::Screen before;
    before.setGraphicsMode();
    console::Screen after = before;
    if (state.range(0) == 0) {
        after.locate(25, 71);
        after.print("5");
    } else {
        for (int16_t x = 0; x < console::pixelWidth; ++x) after.setPixel(x, int16_t(80 + (x * x / 7) % 79));
        after.drawLine(0, 80, 639, 80);
        after.drawLine(320, 0, 320, 159);
    }
    const auto first = std::make_unique<console::ScreenPixels>(console::renderPixels(before));
    const auto second = std::make_unique<console::ScreenPixels>(console::renderPixels(after));
    console::AnimationImages images;
    console::GifAnimation gif(console::AnimationStart::Afresh);
    std::size_t bytes = 0;
    bool forth = true;
    for (auto _ : state) {
        // Back and forth, so that every frame changes what the one before left.
        const auto& shown = forth ? *second : *first;
        forth = !forth;
        const auto encoded = gif.image(images.next(shown, 300));
        bytes += encoded ? encoded->size() : 0;
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(AnimationFrame)->ArgName("graph")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
