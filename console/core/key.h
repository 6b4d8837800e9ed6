// Keys as the programs see them: one character, or a zero character and a scan code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct Key {
    std::uint8_t character = 0;  // 0 for a function or cursor key
    std::uint8_t scanCode = 0;   // only for a function or cursor key
    // Only a key script's pause, which types nothing: how long it holds the screen, in
    // hundredths of a second, the finest time an animation's frame has.
    std::uint16_t pauseCentiseconds = 0;

    static constexpr Key plain(std::uint8_t character) { return Key{character, 0}; }
    static constexpr Key extended(std::uint8_t scanCode) { return Key{0, scanCode}; }
    static constexpr Key pause(std::uint16_t centiseconds) { return Key{0, 0, centiseconds}; }
    bool isExtended() const { return character == 0; }
    bool isPause() const { return pauseCentiseconds != 0; }
    int pauseMilliseconds() const { return pauseCentiseconds * 10; }
    // One character, or the zero character followed by the scan code.
    std::string text() const;
    bool operator==(const Key&) const = default;
};

namespace keys {
constexpr Key enter = Key::plain(13);
constexpr Key backspace = Key::plain(8);
constexpr Key escape = Key::plain(27);
constexpr Key tab = Key::plain(9);
constexpr Key space = Key::plain(32);
constexpr std::uint8_t f1ScanCode = 59;  // F1 59 ... F10 68
constexpr std::uint8_t f11ScanCode = 133;
constexpr std::uint8_t f12ScanCode = 134;
constexpr Key home = Key::extended(71);
constexpr Key up = Key::extended(72);
constexpr Key pageUp = Key::extended(73);
constexpr Key left = Key::extended(75);
constexpr Key right = Key::extended(77);
constexpr Key end = Key::extended(79);
constexpr Key down = Key::extended(80);
constexpr Key pageDown = Key::extended(81);
constexpr Key insert = Key::extended(82);
constexpr Key del = Key::extended(83);
constexpr Key functionKey(int number) {
    return Key::extended(std::uint8_t(number <= 10 ? f1ScanCode + number - 1 : f11ScanCode + number - 11));
}
}  // namespace keys

// A key the console has no name for, such as Print Screen or a letter outside the code
// page; "<Unknown>" in key scripts. Its scan code belongs to no key of the console and is
// not zero, so every key set refuses it and the student hears the beep.
constexpr Key unlistedKey = Key::extended(255);

// A pause of a key script: "<Pause>" holds the screen a second, "<Pause 2.5>" so many
// seconds, with at most two decimals, up to the longest an animation's frame stands.
constexpr std::uint16_t defaultPauseCentiseconds = 100;
constexpr std::uint16_t longestPauseCentiseconds = 1000;

// The name a key has in key scripts and traces: "2", "<Enter>", "<Space>", "<F1>", "<lt>",
// "<Unknown>", "<Pause 2.5>"; a key without a name of its own, such as a letter of the code
// page beyond ASCII, is "<code130>" or "<scan84>".
std::string keyName(Key key);
// The key of a bracketed name without its brackets ("Enter", "F12", "code130", "Pause 2"),
// if there is one: every name keyName gives reads back as its key.
std::optional<Key> keyOfName(std::string_view name);
// Whether a bracketed name is meant as a pause ("Pause", or "Pause" and a blank before its
// length), well formed or not.
bool isPauseName(std::string_view name);

}  // namespace console
