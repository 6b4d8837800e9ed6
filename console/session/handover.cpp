#include "session/handover.h"

#include <set>
#include <string_view>

#include "core/decimal_digits.h"
#include "core/hex_bytes.h"
#include "core/percent_text.h"
#include "core/printable_text.h"

namespace console {

namespace {

constexpr const char* firstLine = "HANDOVER 1";
constexpr const char* lastLine = "END";
constexpr std::size_t cellCount = textCellCount;
constexpr std::size_t longestName = 64;

// Every refusal: "hand-over: " and the parts of the reason, joined in one place.
[[noreturn]] void fail(std::string_view reason, std::string_view name = {}, std::string_view rest = {}) {
    std::string message = "hand-over: ";
    message.append(reason).append(name).append(rest);
    throw HandoverError(message);
}

std::vector<std::uint8_t> bytesOfHex(const std::string& text, std::size_t count, std::string_view what) {
    std::vector<std::uint8_t> bytes(count);
    switch (console::bytesOfHex(text, bytes)) {
        case HexFault::WrongLength:
            fail(what, " has the wrong length");
        case HexFault::NotHexadecimal:
            fail(what, " is not hexadecimal");
        case HexFault::None:
            break;
    }
    return bytes;
}

std::string decoded(const std::string& text) {
    PercentDecoded value = percentDecoded(text);
    switch (value.fault) {
        case PercentFault::EndsInsideEscape:
            fail("a front-end value ends inside an escape");
        case PercentFault::BadEscape:
            fail("a front-end value has a bad escape");
        case PercentFault::None:
            break;
    }
    return std::move(value.value);
}

bool isName(const std::string& name) {
    if (name.empty() || name.size() > longestName) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// What is named by its two parts, as "field " and the field's name.
int16_t integerOf(const std::string& text, int low, int high, std::string_view what,
                  std::string_view name = {}) {
    // Six characters at most, a minus sign among them.
    const bool negative = !text.empty() && text[0] == '-';
    const auto magnitude = decimalValue(std::string_view(text).substr(negative ? 1 : 0), negative ? 5 : 6);
    if (!magnitude) fail(what, name, " is not a number");
    const int value = negative ? -*magnitude : *magnitude;
    if (value < low || value > high) fail(what, name, " is out of range");
    return int16_t(value);
}

// The line's first count - 1 words, each ended by a blank, and the rest of it as the last.
std::vector<std::string> wordsOf(const std::string& line, std::size_t count) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (words.size() + 1 < count) {
        const auto blank = line.find(' ', start);
        if (blank == std::string::npos) break;
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    words.push_back(line.substr(start));
    return words;
}

// The line from at up to the next newline or the end, as std::getline reads it: a newline
// at the very end starts no further line.
bool nextLine(const std::string& text, std::size_t& at, std::string& line) {
    if (at >= text.size()) return false;
    const auto newline = text.find('\n', at);
    const auto end = newline == std::string::npos ? text.size() : newline;
    line.assign(text, at, end - at);
    at = end + 1;
    return true;
}

// What the lines read so far have given, and which of them came already.
struct HandoverReading {
    Handover handover;
    std::set<std::string> fieldNames;
    std::set<std::string> screenParts;
};

// "field int NAME VALUE" or "field text NAME "TEXT"".
void readStateField(const std::string& rest, HandoverReading& reading) {
    const auto parts = wordsOf(rest, 3);
    if (parts.size() != 3 || !isName(parts[1])) fail("malformed field");
    const std::string& name = parts[1];
    if (!reading.fieldNames.insert(name).second) fail("field ", name, " twice");
    if (parts[0] == "int") {
        reading.handover.state.push_back({name, integerOf(parts[2], -32768, 32767, "field ", name)});
        return;
    }
    if (parts[0] != "text") fail("field of unknown type");
    const std::string& quoted = parts[2];
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        fail("field ", name, " is not a quoted text");
    std::string value = quoted.substr(1, quoted.size() - 2);
    if (!isStateText(value)) fail("field ", name, " holds a bad text");
    reading.handover.state.push_back({name, std::move(value)});
}

// "frontend NAME VALUE", the value percent-encoded.
void readFrontEndValue(const std::string& rest, HandoverReading& reading) {
    const auto parts = wordsOf(rest, 2);
    if (parts.size() != 2 || !isName(parts[0])) fail("malformed front-end line");
    if (!reading.handover.carried.emplace(parts[0], decoded(parts[1])).second)
        fail("front-end value ", parts[0], " twice");
}

void readMode(const std::string& value, Screen::State& screen) {
    if (value == "text")
        screen.mode = ScreenMode::Text;
    else if (value == "graphics")
        screen.mode = ScreenMode::Graphics;
    else
        fail("unknown screen mode");
}

// "ROW COLUMN shown|hidden"; column 81 only on the last row, after its last cell was written.
void readCursor(const std::string& value, Screen::State& screen) {
    const auto words = wordsOf(value, 3);
    if (words.size() != 3) fail("malformed cursor");
    screen.row = integerOf(words[0], 1, textRows, "cursor row");
    screen.column = integerOf(words[1], 1, textColumns + 1, "cursor column");
    if (screen.column > textColumns && screen.row != textRows) fail("cursor column is out of range");
    if (words[2] == "shown")
        screen.cursorVisibility = CursorVisibility::Shown;
    else if (words[2] == "hidden")
        screen.cursorVisibility = CursorVisibility::Hidden;
    else
        fail("unknown cursor visibility");
}

void readColours(const std::string& value, Screen::State& screen) {
    const auto words = wordsOf(value, 3);
    if (words.size() != 3) fail("malformed colours");
    screen.foreground = std::uint8_t(integerOf(words[0], 0, 15, "foreground"));
    screen.background = std::uint8_t(integerOf(words[1], 0, 15, "background"));
    screen.border = std::uint8_t(integerOf(words[2], 0, 15, "border"));
}

// Each cell as its code and a byte of foreground and background.
void readCells(const std::string& value, Screen::State& screen) {
    const auto bytes = bytesOfHex(value, cellCount * 2, "screen cells");
    for (std::size_t i = 0; i < cellCount; ++i)
        screen.cells[i] =
            Cell{bytes[2 * i], std::uint8_t(bytes[2 * i + 1] >> 4), std::uint8_t(bytes[2 * i + 1] & 15)};
}

void readCodes(const std::string& value, Screen::State& screen) {
    const auto bytes = bytesOfHex(value, cellCount, "screen codes");
    std::copy(bytes.begin(), bytes.end(), screen.graphicsCodes.begin());
}

// Eight pixels a byte, the leftmost in the highest bit.
void readPixels(const std::string& value, Screen::State& screen) {
    const auto bytes = bytesOfHex(value, pixelCount / 8, "screen pixels");
    for (std::size_t i = 0; i < pixelCount; ++i) screen.pixels[i] = (bytes[i / 8] >> (7 - i % 8)) & 1;
}

struct ScreenPart {
    const char* name;
    void (*read)(const std::string& value, Screen::State& screen);
};
constexpr ScreenPart screenParts[] = {
    {"mode", readMode},   {"cursor", readCursor}, {"colours", readColours},
    {"cells", readCells}, {"codes", readCodes},   {"pixels", readPixels},
};

// "screen PART VALUE", each of the parts once.
void readScreenPart(const std::string& rest, HandoverReading& reading) {
    const auto parts = wordsOf(rest, 2);
    if (parts.size() != 2) fail("malformed screen line");
    if (!reading.screenParts.insert(parts[0]).second) fail("screen ", printableText(parts[0]), " twice");
    for (const ScreenPart& part : screenParts) {
        if (parts[0] == part.name) {
            part.read(parts[1], reading.handover.screen);
            return;
        }
    }
    fail("unknown screen line");
}

// One line between the first and the last, by the word it begins with.
void readLine(const std::string& line, HandoverReading& reading) {
    const auto words = wordsOf(line, 2);
    if (words.size() != 2) fail("malformed line");
    if (words[0] == "field")
        readStateField(words[1], reading);
    else if (words[0] == "frontend")
        readFrontEndValue(words[1], reading);
    else if (words[0] == "screen")
        readScreenPart(words[1], reading);
    else
        fail("unknown line");
}

}  // namespace

bool isStateText(const std::string& text) {
    if (text.size() > longestStateText) return false;
    for (char c : text)
        if (c < 32 || c > 126 || c == '"') return false;
    return true;
}

std::string serializeHandover(const Handover& handover) {
    // Built by appending rather than through a stream, so that a program needs no streams
    // to chain.
    std::string out = std::string(firstLine) + '\n';
    for (const auto& field : handover.state) {
        if (const auto* number = std::get_if<int16_t>(&field.value)) {
            out += "field int " + field.name + ' ' + std::to_string(*number) + '\n';
        } else {
            out += "field text " + field.name + " \"" + std::get<std::string>(field.value) + "\"\n";
        }
    }
    const auto& screen = handover.screen;
    out += std::string("screen mode ") + (screen.mode == ScreenMode::Text ? "text" : "graphics") + '\n';
    out += "screen cursor " + std::to_string(screen.row) + ' ' + std::to_string(screen.column) + ' ' +
           (screen.cursorVisibility == CursorVisibility::Shown ? "shown" : "hidden") + '\n';
    out += "screen colours " + std::to_string(screen.foreground) + ' ' + std::to_string(screen.background) +
           ' ' + std::to_string(screen.border) + '\n';
    std::vector<std::uint8_t> cells;
    cells.reserve(cellCount * 3);
    for (const auto& cell : screen.cells) {
        cells.push_back(cell.code);
        cells.push_back(std::uint8_t(cell.foreground << 4 | cell.background));
    }
    out += "screen cells " + hexOfBytes(cells) + '\n';
    out += "screen codes " + hexOfBytes(screen.graphicsCodes) + '\n';
    std::vector<std::uint8_t> packed(pixelCount / 8, 0);
    for (std::size_t i = 0; i < pixelCount; ++i)
        if (screen.pixels[i]) packed[i / 8] |= std::uint8_t(0x80 >> (i % 8));
    out += "screen pixels " + hexOfBytes(packed) + '\n';
    for (const auto& [name, value] : handover.carried)
        out += "frontend " + name + ' ' + percentEncoded(value) + '\n';
    out += std::string(lastLine) + '\n';
    return out;
}

Handover parseHandover(const std::string& text) {
    std::size_t at = 0;
    std::string line;
    if (!nextLine(text, at, line) || line != firstLine) fail("not a hand-over of this package");
    HandoverReading reading;
    reading.handover.screen.pixels.assign(pixelCount, 0);
    bool ended = false;
    while (nextLine(text, at, line)) {
        if (ended) fail("text after its end");
        if (line == lastLine)
            ended = true;
        else
            readLine(line, reading);
    }
    if (!ended) fail("truncated");
    for (const ScreenPart& part : screenParts)
        if (!reading.screenParts.count(part.name)) fail("screen ", part.name, " is missing");
    return std::move(reading.handover);
}

}  // namespace console
