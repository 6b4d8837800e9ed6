#include "shell/shell.h"

namespace shell {

namespace {

// The character a one-character key is tested as: a small letter counts as its capital
// where the set folds case.
char testedCharacter(const KeySet& set, int16_t code) {
    if (set.foldCase == Shell::TRUE && code > 96 && code < 123) return char(code & 223);
    return char(code);
}

// readKey's test of a one-character key: its range test uses the key as typed, its
// character test the tested character.
bool acceptsCharacter(const KeySet& set, int16_t code) {
    if (set.low <= code && code <= set.high) return true;
    return !set.chars.empty() && set.chars.find(testedCharacter(set, code)) != std::string::npos;
}

// readKey's test of a function or cursor key.
bool acceptsExtended(const KeySet& set, int16_t code) {
    if (set.extendedLow <= code && code <= set.extendedHigh) return true;
    return !set.extendedChars.empty() && set.extendedChars.find(char(code)) != std::string::npos;
}

}  // namespace

std::vector<console::Key> acceptedKeysOf(const KeySet& set) {
    std::vector<console::Key> accepted;
    for (int16_t code = 33; code < 127; ++code) {
        const bool smallLetterOfATakenCapital =
            code > 96 && code < 123 && acceptsCharacter(set, int16_t(code & 223));
        if (acceptsCharacter(set, code) && !smallLetterOfATakenCapital)
            accepted.push_back(console::Key::plain(std::uint8_t(code)));
    }
    for (const console::Key named :
         {console::keys::space, console::keys::backspace, console::keys::escape, console::keys::enter})
        if (acceptsCharacter(set, named.character)) accepted.push_back(named);
    // Scan code 0 belongs to no key, though a set whose range is 0 to 0 would take it.
    for (int16_t code = 1; code < 255; ++code)
        if (acceptsExtended(set, code)) accepted.push_back(console::Key::extended(std::uint8_t(code)));
    return accepted;
}

void Shell::readKey() {
    const KeySet& set = keySetTable[std::size_t(keySet)];
    if (!(offeredFrom_ == set)) {
        offeredKeys_ = acceptedKeysOf(set);
        offeredFrom_ = set;
    }
    for (;;) {
        keyText = console.waitForKey(offeredKeys_);
        if (keyText.size() == 2) {
            keyCode = static_cast<unsigned char>(keyText[1]);
            keyText = keyText.substr(1);
            if (acceptsExtended(set, keyCode)) return;
        } else {
            keyCode = static_cast<unsigned char>(keyText[0]);
            keyText = std::string(1, testedCharacter(set, keyCode));
            if (acceptsCharacter(set, keyCode)) return;
        }
        console.beep();
    }
}

}  // namespace shell
