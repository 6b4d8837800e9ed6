// The page's draw for a typed key, counted natively under callgrind (bench/key_instructions.sh):
// what BrowserFrontEnd::draw does in the page's module, less the canvas, which is the page's
// script. The keys are the homework's coefficient field's, a digit and Backspace in turn, on
// the graphics screen; the draw of the whole screen at every key, as it was, is counted beside.
#include <valgrind/callgrind.h>

#include <memory>
#include <string>

#include "core/animation_changes.h"
#include "core/shown_pixels.h"
#include "field_typing.h"

namespace {

constexpr int warmKeys = 4;
// bench/key_instructions.sh divides by it.
constexpr int countedKeys = 40;

enum class Draw { Whole, Change };

class PageDraw : public bench::BenchFrontEnd {
public:
    explicit PageDraw(Draw draw) : draw_(draw) {}

    void present(const console::Screen& screen) override {
        const bool counting = keys_ > warmKeys;
        if (counting) CALLGRIND_TOGGLE_COLLECT;
        if (draw_ == Draw::Change) {
            const console::PixelRect area = shown_.update(screen);
            animation_.show(shown_.pixels(), console::pictureAreaOf(area));
        } else {
            console::renderPixels(screen, *whole_);
            animation_.show(*whole_);
        }
        if (counting) CALLGRIND_TOGGLE_COLLECT;
        ++keys_;
    }

private:
    Draw draw_;
    int keys_ = 0;
    console::ShownPixels shown_;
    std::unique_ptr<console::ScreenPixels> whole_ = std::make_unique<console::ScreenPixels>();
    std::string told_;
    console::AnimationChanges animation_{{[this](const std::string& change) { told_ = change; }, [](int) {}}};
};

void typeKeys(Draw draw) {
    PageDraw frontEnd(draw);
    int keys = 0;
    frontEnd.nextKey = [&]() -> std::optional<console::Key> {
        if (keys == warmKeys + countedKeys) return std::nullopt;
        return keys++ % 2 == 0 ? console::Key::plain('5') : console::keys::backspace;
    };
    bench::typeIntoField(frontEnd, console::ScreenMode::Graphics);
}

}  // namespace

int main() {
    typeKeys(Draw::Whole);
    CALLGRIND_DUMP_STATS_AT("page's draw, the whole screen (as it was)");
    typeKeys(Draw::Change);
    CALLGRIND_DUMP_STATS_AT("page's draw, the change alone");
    return 0;
}
