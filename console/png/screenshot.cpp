#include "png/screenshot.h"

#include <unistd.h>

#include "core/printable_text.h"

namespace console {

std::string screenshotName(const std::string& program, const std::tm& localTime) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime);
    return program + "-" + stamp + ".png";
}

Screenshot takeScreenshot(const ScreenPixels& pixels, const std::string& program) {
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    const std::string name = screenshotName(program, localTime);
    std::string path = name;
    for (int copy = 2; access(path.c_str(), F_OK) == 0; ++copy)
        path = name.substr(0, name.size() - 4) + "-" + std::to_string(copy) + ".png";
    std::string failure;
    if (!writePicturePng(pixels, path, &failure))
        return {false, "cannot save the screen as " + printableText(path) + ": " + failure};
    return {true, "screen saved as " + printableText(path)};
}

std::string saveScreenshot(const ScreenPixels& pixels, const std::string& program) {
    return takeScreenshot(pixels, program).line;
}

}  // namespace console
