#include "session/handover.h"

#include <set>

#include "core/decimal_digits.h"
#include "core/hex_digits.h"
#include "core/printable_text.h"

namespace console {

namespace {

constexpr const char* firstLine = "HANDOVER 1";
constexpr const char* lastLine = "END";
constexpr std::size_t cellCount = textCellCount;

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto byte : bytes) appendHexByte(text, byte);
    return text;
}

std::vector<std::uint8_t> bytesOfHex(const std::string& text, std::size_t expected, const std::string& what) {
    if (text.size() != expected * 2) throw HandoverError("hand-over: " + what + " has the wrong length");
    std::vector<std::uint8_t> bytes(expected);
    for (std::size_t i = 0; i < expected; ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) throw HandoverError("hand-over: " + what + " is not hexadecimal");
        bytes[i] = std::uint8_t(high * 16 + low);
    }
    return bytes;
}

// Front-end values may hold blanks and any byte; they travel percent-encoded.
std::string encoded(const std::string& value) {
    std::string text;
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 32 && byte < 127 && byte != '%') {
            text += c;
        } else {
            text += '%';
            appendHexByte(text, byte);
        }
    }
    return text;
}

std::string decoded(const std::string& text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            value += text[i];
            continue;
        }
        if (i + 2 >= text.size()) throw HandoverError("hand-over: a front-end value ends inside an escape");
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) throw HandoverError("hand-over: a front-end value has a bad escape");
        value += char(high * 16 + low);
        i += 2;
    }
    return value;
}

bool isName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

int16_t integerOf(const std::string& text, int low, int high, const std::string& what) {
    // Six characters at most, a minus sign among them.
    const bool negative = !text.empty() && text[0] == '-';
    const auto magnitude = decimalValue(std::string_view(text).substr(negative ? 1 : 0), negative ? 5 : 6);
    if (!magnitude) throw HandoverError("hand-over: " + what + " is not a number");
    const int value = negative ? -*magnitude : *magnitude;
    if (value < low || value > high) throw HandoverError("hand-over: " + what + " is out of range");
    return int16_t(value);
}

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
    out += "screen cells " + hexOf(cells) + '\n';
    out += "screen codes " + hexOf({screen.graphicsCodes.begin(), screen.graphicsCodes.end()}) + '\n';
    std::vector<std::uint8_t> packed(pixelCount / 8, 0);
    for (std::size_t i = 0; i < pixelCount; ++i)
        if (screen.pixels[i]) packed[i / 8] |= std::uint8_t(0x80 >> (i % 8));
    out += "screen pixels " + hexOf(packed) + '\n';
    for (const auto& [name, value] : handover.carried)
        out += "frontend " + name + ' ' + encoded(value) + '\n';
    out += std::string(lastLine) + '\n';
    return out;
}

Handover parseHandover(const std::string& text) {
    Handover handover;
    handover.screen.pixels.assign(pixelCount, 0);
    std::size_t at = 0;
    std::string line;
    if (!nextLine(text, at, line) || line != firstLine)
        throw HandoverError("hand-over: not a hand-over of this package");
    std::set<std::string> seen;
    std::set<std::string> fieldNames;
    bool ended = false;
    while (nextLine(text, at, line)) {
        if (ended) throw HandoverError("hand-over: text after its end");
        if (line == lastLine) {
            ended = true;
            continue;
        }
        const auto words = wordsOf(line, 2);
        if (words.size() != 2) throw HandoverError("hand-over: malformed line");
        const auto& kind = words[0];
        if (kind == "field") {
            const auto parts = wordsOf(words[1], 3);
            if (parts.size() != 3 || !isName(parts[1])) throw HandoverError("hand-over: malformed field");
            if (!fieldNames.insert(parts[1]).second)
                throw HandoverError("hand-over: field " + parts[1] + " twice");
            if (parts[0] == "int") {
                handover.state.push_back({parts[1], integerOf(parts[2], -32768, 32767, "field " + parts[1])});
            } else if (parts[0] == "text") {
                const auto& quoted = parts[2];
                if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
                    throw HandoverError("hand-over: field " + parts[1] + " is not a quoted text");
                auto value = quoted.substr(1, quoted.size() - 2);
                if (!isStateText(value))
                    throw HandoverError("hand-over: field " + parts[1] + " holds a bad text");
                handover.state.push_back({parts[1], std::move(value)});
            } else {
                throw HandoverError("hand-over: field of unknown type");
            }
            continue;
        }
        if (kind == "frontend") {
            const auto parts = wordsOf(words[1], 2);
            if (parts.size() != 2 || !isName(parts[0]))
                throw HandoverError("hand-over: malformed front-end line");
            if (!handover.carried.emplace(parts[0], decoded(parts[1])).second)
                throw HandoverError("hand-over: front-end value " + parts[0] + " twice");
            continue;
        }
        if (kind != "screen") throw HandoverError("hand-over: unknown line");
        const auto parts = wordsOf(words[1], 2);
        if (parts.size() != 2) throw HandoverError("hand-over: malformed screen line");
        const auto& what = parts[0];
        const auto& value = parts[1];
        if (!seen.insert(what).second)
            throw HandoverError("hand-over: screen " + printableText(what) + " twice");
        auto& screen = handover.screen;
        if (what == "mode") {
            if (value == "text") {
                screen.mode = ScreenMode::Text;
            } else if (value == "graphics") {
                screen.mode = ScreenMode::Graphics;
            } else {
                throw HandoverError("hand-over: unknown screen mode");
            }
        } else if (what == "cursor") {
            const auto numbers = wordsOf(value, 3);
            if (numbers.size() != 3) throw HandoverError("hand-over: malformed cursor");
            screen.row = integerOf(numbers[0], 1, textRows, "cursor row");
            screen.column = integerOf(numbers[1], 1, textColumns + 1, "cursor column");
            if (screen.column > textColumns && screen.row != textRows)
                throw HandoverError("hand-over: cursor column is out of range");
            if (numbers[2] == "shown") {
                screen.cursorVisibility = CursorVisibility::Shown;
            } else if (numbers[2] == "hidden") {
                screen.cursorVisibility = CursorVisibility::Hidden;
            } else {
                throw HandoverError("hand-over: unknown cursor visibility");
            }
        } else if (what == "colours") {
            const auto numbers = wordsOf(value, 3);
            if (numbers.size() != 3) throw HandoverError("hand-over: malformed colours");
            screen.foreground = std::uint8_t(integerOf(numbers[0], 0, 15, "foreground"));
            screen.background = std::uint8_t(integerOf(numbers[1], 0, 15, "background"));
            screen.border = std::uint8_t(integerOf(numbers[2], 0, 15, "border"));
        } else if (what == "cells") {
            const auto bytes = bytesOfHex(value, cellCount * 2, "screen cells");
            for (std::size_t i = 0; i < cellCount; ++i)
                screen.cells[i] = Cell{bytes[2 * i], std::uint8_t(bytes[2 * i + 1] >> 4),
                                       std::uint8_t(bytes[2 * i + 1] & 15)};
        } else if (what == "codes") {
            const auto bytes = bytesOfHex(value, cellCount, "screen codes");
            std::copy(bytes.begin(), bytes.end(), screen.graphicsCodes.begin());
        } else if (what == "pixels") {
            const auto bytes = bytesOfHex(value, pixelCount / 8, "screen pixels");
            for (std::size_t i = 0; i < pixelCount; ++i) screen.pixels[i] = (bytes[i / 8] >> (7 - i % 8)) & 1;
        } else {
            throw HandoverError("hand-over: unknown screen line");
        }
    }
    if (!ended) throw HandoverError("hand-over: truncated");
    for (const char* part : {"mode", "cursor", "colours", "cells", "codes", "pixels"})
        if (!seen.count(part)) throw HandoverError(std::string("hand-over: screen ") + part + " is missing");
    return handover;
}

}  // namespace console
