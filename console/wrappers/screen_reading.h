// What a person reads off the screen as it changes: the rows in order, the polynomial's two
// rows as the one line they are written as, a graph's labels as one line for each axis (where
// the program's layout places them), and an answer typed into a field once, when the field is
// finished.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/key.h"
#include "core/screen.h"
#include "session/reading_layout.h"

namespace console {

// What a person reads on a row: its text without frame lines, the field cursor and the
// blanks around it; empty for a row with nothing to read.
std::string readableRowText(const Screen& screen, int16_t row);

class ScreenReading {
public:
    // What this screen shows counts as read already, read with the layout given.
    explicit ScreenReading(const Screen& start, ReadingLayout layout = {});

    // The screens from now on are read with this layout; what was read stays read.
    void setLayout(ReadingLayout layout) { layout_ = std::move(layout); }

    // The lines to read since the last call, in order: the answer of a field that has been
    // finished since, then what changed on the screen from the top down.
    std::vector<std::string> newLines(const Screen& screen);
    // A key typed in answer; it tells whether the field it went into is finished.
    void keyTyped(Key key) { lastKey_ = key; }

    // What is read at each row: a row's text, or at the first row of a part read as a whole
    // (the polynomial, a graph) all of its lines.
    using Places = std::array<std::vector<std::string>, textRows>;

private:
    // A field that has been seen being typed into, as the last reading found it.
    struct OpenField {
        int16_t row = 0;
        int16_t firstColumn = 0;
        int16_t cursorColumn = 0;
        std::string question;  // the row's text left of the field
        std::string answer;    // what has been typed so far
        std::string rowText;
    };
    struct FieldCursor {
        int16_t row = 0;
        int16_t column = 0;
    };

    static std::optional<FieldCursor> fieldCursorOf(const Screen& screen);
    bool fieldFinished(const Screen& screen, const std::optional<FieldCursor>& cursor) const;

    ReadingLayout layout_;
    Places read_;  // what each place showed when it was last read
    ScreenMode readMode_ = ScreenMode::Text;
    std::optional<OpenField> field_;
    std::optional<Key> lastKey_;  // typed since the last reading
};

}  // namespace console
