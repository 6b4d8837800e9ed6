#include "core/text_dump.h"

#include "core/cp437.h"

namespace console {

std::string textDump(const Screen& screen) {
    std::string text;
    for (int16_t row = 1; row <= textRows; ++row) {
        // On the graphics screen codeAt gives the character last printed in the cell.
        for (int16_t column = 1; column <= textColumns; ++column) text += utf8Of(screen.codeAt(row, column));
        text += '\n';
    }
    return text;
}

}  // namespace console
