// The frames of a session's animation: which screens become frames and how long each stands,
// the rectangle and colours each frame's image has, and a screen's pixels as carried text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/animation_changes.h"
#include "core/animation_images.h"
#include "core/animation_replay.h"
#include "core/animation_timeline.h"
#include "core/pixel_runs.h"
#include "core/screen.h"

namespace console {
namespace {

// Packs a colour into one number, red highest, so that tests can compare it and a failure prints
// it: red 0xAA alone gives 0xAA0000.
std::uint32_t hexOf(const Rgb& colour) {
    return std::uint32_t(colour.red) << 16 | std::uint32_t(colour.green) << 8 | colour.blue;
}

// A screen's pixels all of one colour number, with one pixel of another where asked.
std::unique_ptr<ScreenPixels> pixelsOf(std::uint8_t colour, int x = -1, int y = -1, std::uint8_t other = 15) {
    auto pixels = std::make_unique<ScreenPixels>();
    pixels->fill(paletteColour(colour));
    // A negative x means that no pixel differs. Pixels lie row by row, so (10, 20) is at 20 * 640
    // + 10 = 12810.
    if (x >= 0) (*pixels)[std::size_t(y) * pixelWidth + std::size_t(x)] = paletteColour(other);
    return pixels;
}

// --- Which screens become frames, and for how long ---

struct Frame {
    // The top left pixel is enough to tell the frames apart, because the screens in these tests
    // are of one colour.
    std::uint32_t firstPixel;
    int milliseconds;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& frame) {
    return out << std::hex << frame.firstPixel << std::dec << " for " << frame.milliseconds << " ms";
}

// One step of a session as the timeline sees it: a screen shown (by its colour), a wait of so
// many milliseconds, or the end on a screen.
struct Step {
    enum { Show, Stand, End } kind;
    // A colour number for Show and End, and milliseconds for Stand.
    int value;
};

std::vector<Frame> framesOf(const std::vector<Step>& steps) {
    std::vector<Frame> frames;
    // The timeline hands a frame over once its time is settled: when a screen that looks different
    // is shown, or at the end. Until then the frame is held back and can still grow.
    AnimationTimeline timeline([&](const ScreenPixels& screen, int milliseconds) {
        frames.push_back({hexOf(screen[0]), milliseconds});
    });
    for (const Step& step : steps) {
        if (step.kind == Step::Stand) {
            timeline.stood(step.value);
        } else if (step.kind == Step::Show) {
            timeline.show(*pixelsOf(std::uint8_t(step.value)));
        } else {
            timeline.end(*pixelsOf(std::uint8_t(step.value)));
        }
    }
    return frames;
}

// Repeats of the same screen add up: 300 + 200 gives blue 500 ms. The ten second limit applies to
// the sum, so 8000 + 8000 becomes 10000. A last frame that stood for less than three seconds is
// raised to 3000.
TEST(AnimationTimeline, EachScreenThatLooksOtherwiseIsAFrameHeldAsLongAsItStood) {
    const std::uint32_t blue = 0x0000AA, white = 0xFFFFFF, red = 0xAA0000;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"two screens",
         {{Step::Show, 1}, {Step::Stand, 300}, {Step::Show, 15}, {Step::Stand, 4000}, {Step::End, 15}},
         {{blue, 300}, {white, 4000}}},
        {"a screen shown again unchanged goes on standing",
         {{Step::Show, 1},
          {Step::Stand, 300},
          {Step::Show, 1},
          {Step::Stand, 200},
          {Step::Show, 4},
          {Step::End, 4}},
         {{blue, 500}, {red, 3000}}},
        {"no frame stands longer than ten seconds",
         {{Step::Show, 1},
          {Step::Stand, 8000},
          {Step::Stand, 8000},
          {Step::Show, 15},
          {Step::Stand, 60000},
          {Step::End, 15}},
         {{blue, 10000}, {white, 10000}}},
        {"the last frame stands at least three seconds",
         {{Step::Show, 1}, {Step::Stand, 10}, {Step::End, 1}},
         {{blue, 3000}}},
        {"an end on a screen not shown before is a frame of its own",
         {{Step::Show, 1}, {Step::Stand, 250}, {Step::End, 4}},
         {{blue, 250}, {red, 3000}}},
        {"time before the first screen counts for nothing",
         {{Step::Stand, 5000}, {Step::Show, 1}, {Step::Stand, 100}, {Step::Show, 4}, {Step::End, 4}},
         {{blue, 100}, {red, 3000}}},
    };
    for (const Case& c : cases) EXPECT_EQ(framesOf(c.steps), c.frames) << c.what;
}

TEST(AnimationTimeline, GoesOnFromTheFrameTheProgramBeforeLeft) {
    std::vector<Frame> frames;
    AnimationTimeline timeline([&](const ScreenPixels& screen, int milliseconds) {
        frames.push_back({hexOf(screen[0]), milliseconds});
    });
    // The 700 ms carried over and the 300 ms stood here make one blue frame of 1000 ms, as the
    // same screen is shown again first.
    timeline.goOnFrom(*pixelsOf(1), 700);
    timeline.show(*pixelsOf(1));
    timeline.stood(300);
    timeline.show(*pixelsOf(15));
    EXPECT_EQ(frames, (std::vector<Frame>{{0x0000AA, 1000}}));
    ASSERT_NE(timeline.shown(), nullptr);
    EXPECT_EQ(hexOf((*timeline.shown())[0]), 0xFFFFFFu);
    // White is on show but not yet handed over, so it is found here and not among the frames.
    EXPECT_EQ(timeline.shownMilliseconds(), 0);
}

// --- The frames as a web page keeps them ---

// What a page is told: the changes of the frames begun and the time of each.
struct Kept {
    // The two lists run side by side: the time at a position belongs to the change at that
    // position.
    std::vector<std::string> changes;
    std::vector<int> milliseconds;
    // A change starts a new entry at 0 ms. The time told later is the frame's total so far and
    // replaces the entry, which is why it is assigned and not added. The callbacks point to this
    // object, so it must outlive whatever uses them.
    AnimationChanges::Told told() {
        return {[this](const std::string& change) {
                    changes.push_back(change);
                    milliseconds.push_back(0);
                },
                [this](int stood) { milliseconds.back() = stood; }};
    }
};

// Whether a change's area lies inside one text cell.
bool insideCell(const std::string& change, int row, int column) {
    // A text cell is 8 by 8 pixels and cells count from 1: row 23, column 78 covers columns 616 to
    // 623 and rows 176 to 183.
    int left = 0, top = 0, width = 0, height = 0;
    if (std::sscanf(change.c_str(), "%d,%d,%d,%d:", &left, &top, &width, &height) != 4) return false;
    return left >= (column - 1) * 8 && left + width <= column * 8 && top >= (row - 1) * 8 &&
           top + height <= row * 8 && width > 0 && height > 0;
}

// Two screens of text and one of graphics, each unlike the one before.
std::vector<ScreenPixels> sessionScreens() {
    Screen menu;
    menu.setBackground(1);
    menu.clear();
    menu.locate(5, 10);
    menu.print("1   EXPLANATION");
    // Copied from the menu, so the two screens differ in the one typed character.
    Screen answered = menu;
    answered.locate(23, 78);
    answered.print("2");
    Screen graph;
    graph.setGraphicsMode();
    graph.drawLine(0, 80, 639, 80);
    return {renderPixels(menu), renderPixels(answered), renderPixels(graph)};
}

TEST(AnimationChanges, EachFrameIsToldAsItsChangeAndItsTimeAsItGrows) {
    const std::vector<ScreenPixels> screens = sessionScreens();
    Kept kept;
    AnimationChanges changes(kept.told());
    changes.show(screens[0]);
    changes.stood(300);
    changes.show(screens[0]);  // a refused key: the same frame stands on
    changes.stood(300);
    changes.show(screens[1]);
    changes.stood(1200);
    changes.show(screens[2]);
    // The first screen was shown twice for 300 ms each and is one entry of 600. Nothing stood
    // after the third, so its time is still 0.
    EXPECT_EQ(kept.milliseconds, (std::vector<int>{600, 1200, 0}));
    ASSERT_EQ(kept.changes.size(), 3u);
    EXPECT_EQ(kept.changes[0].substr(0, 12), "0,0,640,200:") << "the first frame is the whole screen";
    EXPECT_TRUE(insideCell(kept.changes[1], 23, 78)) << "the key typed changes its cell alone";
    // Laid one over the other, the changes give each screen back.
    ScreenPixels laid{};
    // The order matters: a later change holds just the area that differs from the screen before
    // it, so it is right only on top of the changes already laid.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(applyAreaRuns(kept.changes[i], laid)) << i;
        EXPECT_EQ(pixelRunsOf(laid), pixelRunsOf(screens[i])) << "frame " << i;
    }
}

TEST(AnimationReplay, TheFramesAPageKeptMakeTheImagesOfTheScreensItShowed) {
    // A session over two pages: the second begins on the screen the first showed last, and
    // tells it as its first frame, the whole screen. Replayed, the frames kept make the images
    // --animation makes of the same screens for the same times.
    const std::vector<ScreenPixels> screens = sessionScreens();
    struct Shown {
        std::size_t page, screen;
        int milliseconds;
    };
    // Screen 1 ends the first page and begins the second. Both pages write into the same record,
    // as a browser would keep it across them.
    const Shown session[] = {{0, 0, 300}, {0, 0, 300}, {0, 1, 1200}, {1, 1, 300}, {1, 2, 0}};
    Kept kept;
    AnimationChanges pages[] = {AnimationChanges(kept.told()), AnimationChanges(kept.told())};
    std::vector<AnimationImage> expected;
    AnimationImages direct;
    AnimationTimeline timeline([&](const ScreenPixels& screen, int milliseconds) {
        expected.push_back(direct.next(screen, milliseconds));
    });
    // The same screens and times go down both ways: through the pages into the record, and through
    // one timeline straight to the images.
    for (const Shown& shown : session) {
        pages[shown.page].show(screens[shown.screen]);
        pages[shown.page].stood(shown.milliseconds);
        timeline.show(screens[shown.screen]);
        timeline.stood(shown.milliseconds);
    }
    timeline.end(screens[2]);
    // Screens 0 and 1 come from the first page, then screen 1 again as a whole screen and screen 2
    // from the second.
    ASSERT_EQ(kept.changes.size(), 4u) << "each page tells its first screen";

    AnimationReplay replay;
    for (std::size_t i = 0; i < kept.changes.size(); ++i)
        ASSERT_TRUE(replay.add(kept.changes[i], kept.milliseconds[i]));
    // Without the end the last frame would be held back, as its time could still grow.
    replay.end();
    std::vector<AnimationImage> images;
    while (auto image = replay.take()) images.push_back(std::move(*image));
    ASSERT_EQ(images.size(), expected.size());
    EXPECT_EQ(images.size(), 3u) << "the screen the second page began on goes on as the frame before";
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].area, expected[i].area) << "image " << i;
        EXPECT_EQ(images[i].delayCentiseconds, expected[i].delayCentiseconds) << "image " << i;
        EXPECT_EQ(images[i].indices, expected[i].indices) << "image " << i;
        ASSERT_EQ(images[i].colours.size(), expected[i].colours.size()) << "image " << i;
        for (std::size_t c = 0; c < images[i].colours.size(); ++c)
            EXPECT_EQ(hexOf(images[i].colours[c]), hexOf(expected[i].colours[c])) << "image " << i;
    }
    // Screen 1 stood for 1200 ms on the first page and 300 ms on the second, which makes 1500 ms
    // or 150 hundredths.
    EXPECT_EQ(images[1].delayCentiseconds, 150);
    EXPECT_EQ(images[2].delayCentiseconds, 300) << "the last frame stands at least three seconds";
    // 641 columns are one more than the screen has.
    EXPECT_FALSE(replay.add("0,0,641,1:a", 300)) << "a change that is not one of the screen";
}

// --- The image each frame adds ---

TEST(AnimationImages, TheFirstImageIsTheWholePictureAndEachAfterOnlyWhatChanged) {
    // With no picture before it, the first image must cover everything, even though it needs a
    // single colour.
    AnimationImages images;
    const AnimationImage first = images.next(*pixelsOf(1), 300);
    EXPECT_EQ(first.area, (PictureArea{0, 0, animationWidth, animationHeight}));
    ASSERT_EQ(first.colours.size(), 1u);
    EXPECT_EQ(hexOf(first.colours[0]), 0x0000AAu);
    EXPECT_EQ(first.delayCentiseconds, 30);

    struct Case {
        int x, y;
        PictureArea area;
    };
    // Screen column x is picture columns 2x and 2x+1; screen row y is mixed into the picture
    // rows 4.8y - 1 to 4.8y + 4.8.
    const Case cases[] = {
        {10, 20, {20, 95, 2, 6}},
        {0, 0, {0, 0, 2, 5}},
        {639, 199, {1278, 955, 2, 5}},
    };
    // For y = 20 the rows run from 95 to 100.8, which makes the six rows 95 to 100. At y = 0 and y
    // = 199 the range is cut at the picture's edge and five rows are left.
    for (const Case& c : cases) {
        AnimationImages changing;
        changing.next(*pixelsOf(1), 300);
        const AnimationImage image = changing.next(*pixelsOf(1, c.x, c.y), 305);
        EXPECT_EQ(image.area, c.area) << c.x << ", " << c.y;
        // 305 ms is 30.5 hundredths and rounds up to 31.
        EXPECT_EQ(image.delayCentiseconds, 31);
        ASSERT_EQ(image.indices.size(), std::size_t(c.area.width * c.area.height));
        // The picture row at the middle of the changed screen pixel shows its colour whole.
        const int middleRow = (2 * c.y + 1) * animationHeight / (2 * pixelHeight) - c.area.top;
        // For y = 20 the middle is picture row 41 * 960 / 400 = 98, which is row 3 of an area that
        // starts at 95. Rows nearer the edges may be mixed with the neighbouring pixel's colour.
        EXPECT_EQ(hexOf(image.colours[image.indices[std::size_t(middleRow * c.area.width)]]), 0xFFFFFFu)
            << c.x << ", " << c.y;
    }
}

TEST(AnimationImages, AFrameThatChangesNothingStillStandsItsTime) {
    AnimationImages images;
    images.next(*pixelsOf(2), 300);
    const AnimationImage image = images.next(*pixelsOf(2), 1200);
    // An image cannot be empty, so an unchanged frame repeats the top left screen pixel in the
    // colour it already has. It carries the delay and alters nothing in view.
    EXPECT_EQ(image.area, (PictureArea{0, 0, 2, 5}));
    EXPECT_EQ(image.delayCentiseconds, 120);
    EXPECT_EQ(hexOf(image.colours[image.indices[0]]), 0x00AA00u);
}

TEST(AnimationImages, NoFrameIsGivenADelayUnderTwoHundredths) {
    // Browsers show a delay of 0 or 1 as a tenth of a second; the rest is rounded to hundredths.
    const std::pair<int, int> cases[] = {{0, 2},  {4, 2},  {14, 2}, {15, 2},
                                         {24, 2}, {25, 3}, {-5, 2}, {1000, 100}};
    for (const auto& [milliseconds, centiseconds] : cases) {
        AnimationImages images;
        EXPECT_EQ(images.next(*pixelsOf(1), milliseconds).delayCentiseconds, centiseconds) << milliseconds;
        EXPECT_EQ(images.next(*pixelsOf(1, 3, 3), milliseconds).delayCentiseconds, centiseconds)
            << milliseconds;
    }
}

TEST(AnimationImages, GoesOnFromThePictureTheProgramBeforeLeft) {
    AnimationImages images;
    // Taking over the earlier picture makes the next image a change to it. A fresh start would
    // give the whole picture again.
    images.goOnFrom(*pixelsOf(1));
    EXPECT_EQ(images.next(*pixelsOf(1, 10, 20), 300).area, (PictureArea{20, 95, 2, 6}));
}

TEST(AnimationImages, AColourTableHoldsEachColourOnceInTheOrderSeen) {
    const std::vector<Rgb> pixels = {{1, 2, 3}, {9, 9, 9}, {1, 2, 3}, {0, 0, 0}, {9, 9, 9}};
    const IndexedPixels indexed = indexedPixels(pixels);
    ASSERT_EQ(indexed.colours.size(), 3u);
    EXPECT_EQ(hexOf(indexed.colours[0]), 0x010203u);
    EXPECT_EQ(hexOf(indexed.colours[1]), 0x090909u);
    EXPECT_EQ(hexOf(indexed.colours[2]), 0x000000u);
    // The third pixel repeats the first colour and the fifth repeats the second, so they reuse the
    // indices 0 and 1.
    EXPECT_EQ(indexed.indices, (std::vector<std::uint8_t>{0, 1, 0, 2, 1}));
}

TEST(AnimationImages, MoreColoursThanATableHoldsKeepTheScreensAndTheNearest) {
    // 400 greys, each once, then every screen colour: the screen's colours stay exact and each
    // grey left out shows as the nearest colour kept.
    std::vector<Rgb> pixels;
    // The scaling puts at most two neighbouring values of i on the same grey, and i % 2 in blue
    // tells those two apart. So all 400 colours differ, more than the table can hold.
    for (int i = 0; i < 400; ++i)
        pixels.push_back({std::uint8_t(i * 255 / 399), std::uint8_t(i * 255 / 399), std::uint8_t(i % 2)});
    // The screen colours come last, so a table filled simply in the order seen would have no room
    // left for them.
    for (const Rgb& colour : palette) pixels.push_back(colour);
    const IndexedPixels indexed = indexedPixels(pixels);
    ASSERT_EQ(indexed.colours.size(), largestColourTable);
    for (std::size_t i = 400; i < pixels.size(); ++i)
        EXPECT_EQ(hexOf(indexed.colours[indexed.indices[i]]), hexOf(pixels[i]))
            << "screen colour " << i - 400;
    // The squared distance is enough, since only the order of the distances matters.
    const auto distance = [](const Rgb& a, const Rgb& b) {
        const long r = long(a.red) - b.red, g = long(a.green) - b.green, bl = long(a.blue) - b.blue;
        return r * r + g * g + bl * bl;
    };
    for (std::size_t i = 0; i < 400; ++i) {
        const long shown = distance(indexed.colours[indexed.indices[i]], pixels[i]);
        // A grey that was kept has distance 0 and passes at once. One left out must show as a
        // colour that no other in the table beats.
        for (const Rgb& kept : indexed.colours) ASSERT_LE(shown, distance(kept, pixels[i])) << "grey " << i;
    }
}

// --- A screen's pixels as carried text ---

TEST(PixelRuns, AScreenTravelsAsItsRunsAndComesBackTheSame) {
    Screen text;
    text.setForeground(14);
    text.setBackground(1);
    text.clear();
    text.locate(12, 30);
    text.print("P(X)= 3 X - 2");
    Screen graphics;
    graphics.setGraphicsMode();
    graphics.drawLine(0, 199, 639, 0);
    for (const Screen* screen : {&text, &graphics}) {
        const ScreenPixels pixels = renderPixels(*screen);
        const std::string runs = pixelRunsOf(pixels);
        const auto back = pixelsOfRuns(runs);
        ASSERT_NE(back, nullptr);
        // ASSERT stops at the first wrong pixel, where EXPECT could report up to 128000 of them.
        for (std::size_t i = 0; i < pixelCount; ++i) ASSERT_EQ(hexOf((*back)[i]), hexOf(pixels[i])) << i;
        EXPECT_LT(runs.size(), 20000u) << "a screen's runs are short";
    }
    // A letter stands for the colour number, a for 0 up to p for 15, and the count after it is
    // left out when it is 1. Two pixels of b, one p and 127997 of b make 128000.
    EXPECT_EQ(pixelRunsOf(*pixelsOf(1, 2, 0, 15)), "b2pb127997");
}

TEST(PixelRuns, TextThatIsNotAWholeScreenIsRefused) {
    // The runs must add up to exactly 128000 pixels, neither one short nor one over. Letters past
    // p, capitals, counts of 0, signs, blanks and counts too large for a number are refused as
    // well.
    const std::string cases[] = {"",
                                 "b",
                                 "b127999",
                                 "b128001",
                                 "b128000a",
                                 "q128000",
                                 "B128000",
                                 "b0b128000",
                                 "b-128000",
                                 "b128000 ",
                                 "b99999999999999999999"};
    for (const std::string& text : cases) EXPECT_EQ(pixelsOfRuns(text), nullptr) << text;
    EXPECT_NE(pixelsOfRuns("b128000"), nullptr);
    EXPECT_NE(pixelsOfRuns("ab127999"), nullptr);
}

TEST(PixelRuns, AnAreaTravelsAndIsLaidOverAnotherScreenWhereItWas) {
    Screen screen;
    screen.locate(3, 5);
    screen.print("AB");
    const ScreenPixels before = renderPixels(Screen{});
    const ScreenPixels after = renderPixels(screen);
    const PictureArea area = changedArea(before, after);
    // The two letters' lit pixels, in cells 5 and 6 of row 3.
    EXPECT_GE(area.left, 32);
    EXPECT_LE(area.left + area.width, 48);
    EXPECT_GE(area.top, 16);
    EXPECT_LE(area.top + area.height, 24);
    const std::string text = areaRunsOf(after, area);
    EXPECT_EQ(text.substr(0, text.find(':') + 1), std::to_string(area.left) + "," + std::to_string(area.top) +
                                                      "," + std::to_string(area.width) + "," +
                                                      std::to_string(area.height) + ":");
    // The text holds the changed area alone, so it gives the full screen back only when laid on
    // the screen it was compared with.
    ScreenPixels laid = before;
    ASSERT_TRUE(applyAreaRuns(text, laid));
    for (std::size_t i = 0; i < pixelCount; ++i) ASSERT_EQ(hexOf(laid[i]), hexOf(after[i])) << i;
    EXPECT_EQ(changedArea(after, after), PictureArea{}) << "no change, no area";
}

TEST(PixelRuns, AnAreaThatIsNotOneOfTheScreenIsRefusedAndChangesNothing) {
    // Besides broken headers, these cover runs that are too short or too long for the area, areas
    // that reach past the right or bottom edge, and numbers padded with zeros.
    const std::string cases[] = {"",           "1,2,3:a3",   "1,2,3,1a3",    "0,0,0,1:",
                                 "0,0,2,1:a",  "0,0,2,1:a3", "639,0,2,1:a2", "0,199,1,2:a2",
                                 "-1,0,1,1:a", "0,0,1,1:z",  "0001,0,1,1:a", "0,0,1,1:a "};
    for (const std::string& text : cases) {
        ScreenPixels pixels = *pixelsOf(1);
        EXPECT_FALSE(applyAreaRuns(text, pixels)) << text;
        // A refusal must leave the screen as it was, even where the first runs could be read, as
        // in "0,0,2,1:a".
        EXPECT_EQ(pixelRunsOf(pixels), "b128000") << text;
    }
    ScreenPixels pixels = *pixelsOf(1);
    // The last pixel of the screen is still inside it, so this area of one pixel is taken.
    EXPECT_TRUE(applyAreaRuns("639,199,1,1:p", pixels));
    EXPECT_EQ(pixelRunsOf(pixels), "b127999p");
}

}  // namespace
}  // namespace console
