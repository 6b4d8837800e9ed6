#include "wrappers/screen_reading.h"

#include <algorithm>

#include "core/cp437.h"

namespace console {

namespace {

// Cells that carry nothing to read: the frame's lines, the entry field's cursor, blanks.
bool nothingToRead(std::uint8_t code) {
    return blankCode(code) || code == fieldCursorCode || (code >= firstBoxCode && code <= lastBoxCode);
}

// The code of what a person reads in one cell; nothing for a cell that carries nothing to
// read (a frame line, the entry field's cursor, a blank, a cell that shows only pixels).
// Every reading of the screen goes through here. A cell's text is made only where there is
// one, which keeps reading a whole screen quick.
std::optional<std::uint8_t> readableCode(const Screen& screen, int16_t row, int16_t column) {
    const std::uint8_t code = screen.readableCodeAt(row, column);
    if (nothingToRead(code)) return std::nullopt;
    return code;
}

// What a row holds to read between two columns, with the blanks between its parts kept.
std::string textBetween(const Screen& screen, int16_t row, int16_t firstColumn, int16_t lastColumn) {
    std::string text;
    std::size_t blanks = 0;
    for (int16_t column = firstColumn; column <= lastColumn; ++column) {
        const auto code = readableCode(screen, row, column);
        if (!code) {
            ++blanks;
            continue;
        }
        if (!text.empty()) text.append(blanks, ' ');
        blanks = 0;
        text += utf8Of(*code);
    }
    return text;
}

// A stretch of a row with something to read in every cell, such as one number label.
struct Run {
    int16_t firstColumn = 0;
    int16_t lastColumn = 0;
    std::string text;
};

std::vector<Run> runsOf(const Screen& screen, int16_t row) {
    std::vector<Run> runs;
    bool inRun = false;
    for (int16_t column = 1; column <= textColumns; ++column) {
        const auto code = readableCode(screen, row, column);
        if (!code) {
            inRun = false;
            continue;
        }
        if (!inRun) runs.push_back({column, column, {}});
        inRun = true;
        runs.back().lastColumn = column;
        runs.back().text += utf8Of(*code);
    }
    return runs;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

std::vector<std::string> linesOf(std::string text) {
    if (text.empty()) return {};
    return {std::move(text)};
}

bool showsPolynomial(const Screen& screen, const ReadingLayout& layout) {
    if (layout.polynomialRow == 0 || layout.powerRow == 0 || screen.mode() != ScreenMode::Graphics)
        return false;
    const auto& label = layout.polynomialLabel;
    return textBetween(screen, layout.polynomialRow, 1, int16_t(label.size())) == label;
}

// The polynomial as it is written in the questions: each power after its X ("3 X^4 - X^2"),
// followed by the blank that stands under it.
std::string polynomialLineOf(const Screen& screen, const ReadingLayout& layout) {
    std::string line;
    std::size_t blanks = 0;
    bool inPower = false;
    for (int16_t column = 1; column <= textColumns; ++column) {
        const auto power = readableCode(screen, layout.powerRow, column);
        const auto term = readableCode(screen, layout.polynomialRow, column);
        if (power && !term) {
            if (!inPower) {
                if (!line.empty()) line.append(blanks, ' ');
                line += "^";
            }
            blanks = 0;
            line += utf8Of(*power);
            inPower = true;
            continue;
        }
        if (inPower) blanks = 1;
        inPower = false;
        if (!term) {
            ++blanks;
            continue;
        }
        if (!line.empty()) line.append(blanks, ' ');
        blanks = 0;
        line += utf8Of(*term);
    }
    return line;
}

// A graph label is a number text, in fixed or exponent form.
bool isNumberText(const std::string& text) {
    return text.find_first_not_of("0123456789.+-E") == std::string::npos;
}

// The labels of a graph above the polynomial, one line for each axis, the horizontal one
// first, each in the order of the screen; nothing when those rows hold anything else.
std::vector<std::string> graphAxesOf(const Screen& screen, const ReadingLayout& layout) {
    if (!showsPolynomial(screen, layout)) return {};
    std::vector<std::vector<Run>> labelRows;
    for (int16_t row = 1; row <= layout.lastGraphRow; ++row) {
        std::vector<Run> runs = runsOf(screen, row);
        if (runs.empty()) continue;
        for (const Run& run : runs)
            if (!isNumberText(run.text)) return {};
        labelRows.push_back(std::move(runs));
    }
    if (labelRows.empty()) return {};
    // The horizontal axis's labels spread along one row, while each label of the vertical
    // axis stands alone on its own row.
    const auto span = [](const std::vector<Run>& runs) {
        return runs.back().lastColumn - runs.front().firstColumn;
    };
    const auto horizontal = std::max_element(labelRows.begin(), labelRows.end(),
                                             [&](const auto& a, const auto& b) { return span(a) < span(b); });
    std::vector<std::string> horizontalLabels, verticalLabels;
    for (auto runs = labelRows.begin(); runs != labelRows.end(); ++runs)
        for (const Run& run : *runs)
            (runs == horizontal ? horizontalLabels : verticalLabels).push_back(run.text);
    std::vector<std::string> lines{layout.horizontalAxisName + " AXIS: " + joined(horizontalLabels)};
    if (!verticalLabels.empty())
        lines.push_back(layout.verticalAxisName + " AXIS: " + joined(verticalLabels));
    return lines;
}

ScreenReading::Places placesOf(const Screen& screen, const ReadingLayout& layout) {
    ScreenReading::Places places;
    int16_t row = 1;
    std::vector<std::string> axes = graphAxesOf(screen, layout);
    if (!axes.empty()) {
        places[0] = std::move(axes);
        row = int16_t(layout.lastGraphRow + 1);
    }
    const bool polynomialShown = showsPolynomial(screen, layout);
    const int16_t polynomialTopRow = std::min(layout.powerRow, layout.polynomialRow);
    for (; row <= textRows; ++row) {
        auto& place = places[std::size_t(row - 1)];
        if (polynomialShown && (row == layout.powerRow || row == layout.polynomialRow)) {
            // Both rows are read as one line, at the upper one.
            if (row == polynomialTopRow) place = linesOf(polynomialLineOf(screen, layout));
            continue;
        }
        place = linesOf(readableRowText(screen, row));
    }
    return places;
}

bool isPrintable(Key key) { return !key.isExtended() && key.character >= ' '; }

}  // namespace

std::string readableRowText(const Screen& screen, int16_t row) {
    return textBetween(screen, row, 1, textColumns);
}

ScreenReading::ScreenReading(const Screen& start, ReadingLayout layout)
    : layout_(std::move(layout)), read_(placesOf(start, layout_)), readMode_(start.mode()) {}

std::optional<ScreenReading::FieldCursor> ScreenReading::fieldCursorOf(const Screen& screen) {
    // Questions stand low on the screen, so the search starts at the bottom.
    for (int16_t row = textRows; row >= 1; --row)
        for (int16_t column = 1; column <= textColumns; ++column)
            if (screen.codeAt(row, column) == fieldCursorCode) return FieldCursor{row, column};
    return std::nullopt;
}

bool ScreenReading::fieldFinished(const Screen& screen, const std::optional<FieldCursor>& cursor) const {
    const OpenField& field = *field_;
    if (!cursor || cursor->row != field.row || cursor->column < field.firstColumn) return true;
    if (textBetween(screen, field.row, 1, int16_t(field.firstColumn - 1)) != field.question) return true;
    if (!lastKey_) return false;
    // Enter finishes a field; an empty one, which it leaves as it was, is opened again.
    if (*lastKey_ == keys::enter) return true;
    // A character moves the cursor on by one or, refused, leaves it; one that fills the
    // field finishes it, and what comes next is another field or the same one empty again.
    if (isPrintable(*lastKey_))
        return cursor->column != field.cursorColumn && cursor->column != field.cursorColumn + 1;
    return false;
}

std::vector<std::string> ScreenReading::newLines(const Screen& screen) {
    // Between text and graphics the whole screen is drawn anew, so all of it is new to read.
    if (screen.mode() != readMode_) read_.fill({});
    readMode_ = screen.mode();
    Places places = placesOf(screen, layout_);
    std::vector<std::string> lines;
    const std::optional<FieldCursor> cursor = fieldCursorOf(screen);

    if (field_ && fieldFinished(screen, cursor)) {
        // A one-key answer is told by its key alone; a longer one once more as a whole,
        // after its question, since its row may be blanked as soon as it is finished.
        if (!field_->answer.empty()) {
            std::string answer = field_->answer;
            std::string rowText = field_->rowText;
            if (lastKey_ && isPrintable(*lastKey_)) {
                answer += utf8Of(lastKey_->character);
                rowText += utf8Of(lastKey_->character);
            }
            lines.push_back(field_->question.empty() ? answer : field_->question + " " + answer);
            read_[std::size_t(field_->row - 1)] = linesOf(rowText);
        }
        field_.reset();
    }
    if (cursor) {
        const std::size_t place = std::size_t(cursor->row - 1);
        if (!field_) {
            field_ = OpenField{cursor->row,
                               cursor->column,
                               cursor->column,
                               textBetween(screen, cursor->row, 1, int16_t(cursor->column - 1)),
                               {},
                               {}};
        } else {
            // While it is typed into, the field's row is not read again: each key says what it adds.
            places[place] = read_[place];
        }
        field_->cursorColumn = cursor->column;
        field_->answer = textBetween(screen, cursor->row, field_->firstColumn, int16_t(cursor->column - 1));
        field_->rowText = readableRowText(screen, cursor->row);
    }
    lastKey_.reset();

    for (std::size_t place = 0; place < places.size(); ++place) {
        if (places[place] == read_[place]) continue;
        lines.insert(lines.end(), places[place].begin(), places[place].end());
        read_[place] = std::move(places[place]);
    }
    return lines;
}

}  // namespace console
