#include "key_chooser.h"

#include <string>
#include <vector>

namespace soak {

namespace {

constexpr double noiseShare = 0.12;

std::uint8_t folded(std::uint8_t code) { return code > 96 && code < 123 ? std::uint8_t(code & 223) : code; }

bool isMainMenu(const shell::Shell& unit) { return unit.keySet == shell::OneToFour && unit.fieldRow == 23; }

int typedCharacters(const shell::Shell& unit) { return unit.cursorColumn - unit.fieldColumn; }

}  // namespace

bool acceptedBy(const shell::Shell& unit, console::Key key) {
    const shell::KeySet& set = unit.keySetTable[std::size_t(unit.keySet)];
    if (key.isExtended()) return set.extendedLow <= key.scanCode && key.scanCode <= set.extendedHigh;
    const std::uint8_t code = key.character;
    if (set.low <= code && code <= set.high) return true;
    const char shown = char(set.foldCase == shell::Shell::TRUE ? folded(code) : code);
    return set.chars.find(shown) != std::string::npos;
}

console::Key KeyChooser::next(const shell::Shell& unit) {
    return chance(noiseShare) ? noise(unit) : accepted(unit);
}

console::Key KeyChooser::noise(const shell::Shell& unit) {
    switch (between(0, 5)) {
        case 0:
            return console::keys::escape;
        case 1:
            return console::keys::backspace;
        case 2:
            return chance(0.5) ? console::keys::enter : console::keys::tab;
        case 3: {
            static const console::Key named[] = {
                console::keys::up,     console::keys::down,           console::keys::left,
                console::keys::right,  console::keys::home,           console::keys::end,
                console::keys::pageUp, console::keys::pageDown,       console::keys::insert,
                console::keys::del,    console::keys::functionKey(1), console::keys::functionKey(12)};
            if (chance(0.5)) return named[between(0, int(std::size(named)) - 1)];
            // Any scan code at all, as an odd keyboard might send.
            return console::Key::extended(std::uint8_t(between(0, 255)));
        }
        case 4: {
            // A printable key the question refuses, when there is one.
            for (int attempt = 0; attempt < 20; ++attempt) {
                const auto key = console::Key::plain(std::uint8_t(between(32, 126)));
                if (!acceptedBy(unit, key)) return key;
            }
            return console::Key::plain('Z');
        }
        default:
            return console::Key::plain(std::uint8_t(between(1, 255)));
    }
}

console::Key KeyChooser::digit() {
    // Small digits make small polynomials and intervals, which keep the graphs in range.
    if (chance(0.7)) return console::Key::plain(std::uint8_t('0' + between(0, 4)));
    return console::Key::plain(std::uint8_t('0' + between(0, 9)));
}

console::Key KeyChooser::letter(char capital) {
    return console::Key::plain(std::uint8_t(chance(0.3) ? capital | 32 : capital));
}

// Short numbers, mostly well formed, now and then with a misplaced sign, a second
// point, a correction or an empty answer.
console::Key KeyChooser::number(const shell::Shell& unit) {
    const int typed = typedCharacters(unit);
    const bool wholeNumber = unit.keySet == shell::WholeNumber;
    if (typed == 0) {
        if (chance(0.03)) return console::keys::enter;
        if (!wholeNumber && chance(0.2)) return console::Key::plain('-');
        if (!wholeNumber && chance(0.05)) return console::Key::plain('.');
        // A degree of 1 to 4 most of the time, so that lessons of the dialogue stay short.
        if (wholeNumber && chance(0.8)) return console::Key::plain(std::uint8_t('1' + between(0, 3)));
        return digit();
    }
    if (chance(wholeNumber ? 0.75 : 0.25 + 0.15 * typed)) return console::keys::enter;
    if (chance(0.04)) return console::keys::backspace;
    if (chance(0.02)) return console::keys::escape;
    if (!wholeNumber && chance(0.12)) return console::Key::plain('.');
    if (!wholeNumber && chance(0.02)) return console::Key::plain('-');
    return digit();
}

console::Key KeyChooser::anyAccepted(const shell::Shell& unit) {
    std::vector<console::Key> keys;
    for (int code = 1; code <= 255; ++code)
        if (acceptedBy(unit, console::Key::plain(std::uint8_t(code))))
            keys.push_back(console::Key::plain(std::uint8_t(code)));
    if (keys.empty()) return console::keys::space;
    return keys[std::size_t(between(0, int(keys.size()) - 1))];
}

console::Key KeyChooser::accepted(const shell::Shell& unit) {
    using namespace shell;
    if (isMainMenu(unit)) {
        // Items 3 and 4 end the run; the soak starts the unit again after them.
        if (chance(0.03)) return console::Key::plain(chance(0.5) ? '3' : '4');
        return console::Key::plain(chance(0.5) ? '1' : '2');
    }
    switch (unit.keySet) {
        case SpaceOrM:
            return chance(0.93) ? console::keys::space : letter('M');
        case OneOrM:
            return chance(0.4) ? console::Key::plain('1') : letter('M');
        case SpaceOneOrE:
            // Mostly one more step, so that iterations run long.
            if (chance(0.92)) return console::keys::space;
            return chance(0.5) ? console::Key::plain('1') : letter('E');
        case SpaceOrE:
            return chance(0.6) ? console::keys::space : letter('E');
        case NoOrYes:
            return letter(chance(0.5) ? 'Y' : 'N');
        case SpaceOrOne:
            return chance(0.75) ? console::keys::space : console::Key::plain('1');
        case WholeNumber:
        case SignedDecimal:
            return number(unit);
        default:
            return anyAccepted(unit);
    }
}

}  // namespace soak
