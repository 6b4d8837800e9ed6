// What must hold after every key, whatever was typed: the screen model is sound, the
// question waits in its field, and every value that places a pixel or a column lies on
// the screen. Each check gives the fault it found, or an empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "poly/workbench.h"

namespace soak {

std::string screenFault(const console::Screen& screen);
// The field of the question being asked: row 23 or 25, its last cell in column 78.
std::string fieldFault(const shell::Shell& unit);
inline std::string fieldFault(const poly::Workbench& unit) { return fieldFault(unit.shell); }
std::string plotFault(const poly::Workbench& unit);

// Rows 21 and 22 of the graphics screen, the polynomial's display line: once the homework
// is past the polynomial they must stay as they were until a new polynomial is asked.
class PolynomialRows {
public:
    std::string check(const console::Screen& screen, const poly::Workbench& unit);

private:
    struct Picture {
        std::vector<std::uint8_t> codes;
        std::vector<std::uint8_t> pixels;
        bool operator==(const Picture&) const = default;
    };
    static Picture pictureOf(const console::Screen& screen);

    std::optional<Picture> kept_;
};

}  // namespace soak
