#include "poly/workbench.h"

namespace poly {

namespace {
// The less-or-equal sign in the code page, what the image stands for.
constexpr std::uint8_t lessOrEqualCode = 243;
}  // namespace

void Workbench::prepareGraphicsScreen() {
    console.setGraphicsScreen();
    console.hideCursor();
    // The tick images are taken from the screen itself, so they are exactly what was drawn.
    console.setPixel(2, 1);
    console.setPixel(2, 2);
    console.setPixel(2, 3);
    images.xAxisTick = console.capture(2, 1, 2, 3);
    console.setPixel(4, 2);
    console.setPixel(5, 2);
    console.setPixel(6, 2);
    images.yAxisTick = console.capture(4, 2, 6, 2);
}

void Workbench::prepareLessonScreen() {
    prepareGraphicsScreen();
    console.clearScreen();
    console.drawLine(7, 0, 0, 2);
    console.drawLine(0, 2, 7, 5);
    console.drawLine(7, 6, 0, 6);
    images.lessOrEqualImage = console.capture(0, 0, 7, 7);
    images.lessOrEqualImage.character = lessOrEqualCode;
    console.printAt(1, 1, " ");
    const int16_t frame[][2] = {{0, 0}, {639, 0}, {639, 164}, {0, 164}, {0, 0}};
    for (std::size_t i = 0; i + 1 < std::size(frame); ++i)
        console.drawLine(frame[i][0], frame[i][1], frame[i + 1][0], frame[i + 1][1]);
    console.drawLine(0, 20, 639, 20);
    const int16_t box[][2] = {{4, 168}, {635, 168}, {635, 192}, {4, 192}, {4, 168}};
    for (std::size_t i = 0; i + 1 < std::size(box); ++i)
        console.drawLine(box[i][0], box[i][1], box[i + 1][0], box[i + 1][1]);
}

}  // namespace poly
