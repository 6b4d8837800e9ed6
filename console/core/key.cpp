#include "core/key.h"

#include <array>

#include "core/decimal_digits.h"

namespace console {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr std::array namedKeys{
    NamedKey{"Enter", keys::enter},
    NamedKey{"Esc", keys::escape},
    NamedKey{"Backspace", keys::backspace},
    NamedKey{"Tab", keys::tab},
    NamedKey{"Space", keys::space},
    NamedKey{"lt", Key::plain('<')},
    NamedKey{"Up", keys::up},
    NamedKey{"Down", keys::down},
    NamedKey{"Left", keys::left},
    NamedKey{"Right", keys::right},
    NamedKey{"Home", keys::home},
    NamedKey{"End", keys::end},
    NamedKey{"PgUp", keys::pageUp},
    NamedKey{"PgDn", keys::pageDown},
    NamedKey{"Ins", keys::insert},
    NamedKey{"Del", keys::del},
    NamedKey{"F1", keys::functionKey(1)},
    NamedKey{"F2", keys::functionKey(2)},
    NamedKey{"F3", keys::functionKey(3)},
    NamedKey{"F4", keys::functionKey(4)},
    NamedKey{"F5", keys::functionKey(5)},
    NamedKey{"F6", keys::functionKey(6)},
    NamedKey{"F7", keys::functionKey(7)},
    NamedKey{"F8", keys::functionKey(8)},
    NamedKey{"F9", keys::functionKey(9)},
    NamedKey{"F10", keys::functionKey(10)},
    NamedKey{"F11", keys::functionKey(11)},
    NamedKey{"F12", keys::functionKey(12)},
    NamedKey{"Unknown", unlistedKey},
};

// "code200" or "scan84": the form keyName gives a key without a name of its own, read back
// only where keyName would give exactly it.
std::optional<Key> numberedKeyOf(std::string_view name) {
    const bool code = name.substr(0, 4) == "code";
    if (!code && name.substr(0, 4) != "scan") return std::nullopt;
    const auto number = decimalValue(name.substr(4), 3);
    // Character 0 is no key of its own, and scan code 0 is no key at all.
    if (!number || *number < 1 || *number > 255) return std::nullopt;
    const Key key = code ? Key::plain(std::uint8_t(*number)) : Key::extended(std::uint8_t(*number));
    if (keyName(key) != "<" + std::string(name) + ">") return std::nullopt;
    return key;
}

constexpr std::string_view pauseWord = "Pause";

// "2", "2.5", "0.05": seconds with at most two decimals, in hundredths.
std::optional<int> centisecondsOf(std::string_view seconds) {
    const auto point = seconds.find('.');
    const auto whole = decimalValue(seconds.substr(0, point), 2);
    if (!whole) return std::nullopt;
    if (point == std::string_view::npos) return *whole * 100;
    const std::string_view decimals = seconds.substr(point + 1);
    const auto hundredths = decimalValue(decimals, 2);
    if (!hundredths) return std::nullopt;
    return *whole * 100 + (decimals.size() == 1 ? *hundredths * 10 : *hundredths);
}

std::optional<Key> pauseOf(std::string_view name) {
    if (name == pauseWord) return Key::pause(defaultPauseCentiseconds);
    const auto centiseconds = centisecondsOf(name.substr(pauseWord.size() + 1));
    if (!centiseconds || *centiseconds < 1 || *centiseconds > longestPauseCentiseconds) return std::nullopt;
    return Key::pause(std::uint16_t(*centiseconds));
}

// "<Pause>" for the default, else the seconds without trailing zeros: "<Pause 2.5>".
std::string pauseName(int centiseconds) {
    if (centiseconds == defaultPauseCentiseconds) return "<" + std::string(pauseWord) + ">";
    std::string seconds = std::to_string(centiseconds / 100);
    if (const int hundredths = centiseconds % 100; hundredths != 0) {
        seconds += '.';
        seconds += char('0' + hundredths / 10);
        if (hundredths % 10 != 0) seconds += char('0' + hundredths % 10);
    }
    return "<" + std::string(pauseWord) + " " + seconds + ">";
}

}  // namespace

bool isPauseName(std::string_view name) {
    return name == pauseWord || (name.substr(0, pauseWord.size()) == pauseWord &&
                                 name.size() > pauseWord.size() && name[pauseWord.size()] == ' ');
}

std::string Key::text() const {
    if (isExtended()) return std::string{char(0), char(scanCode)};
    return std::string(1, char(character));
}

std::string keyName(Key key) {
    if (key.isPause()) return pauseName(key.pauseCentiseconds);
    for (const auto& named : namedKeys)
        if (named.key == key) return "<" + std::string(named.name) + ">";
    if (!key.isExtended() && key.character > 32 && key.character < 127)
        return std::string(1, char(key.character));
    if (key.isExtended()) return "<scan" + std::to_string(key.scanCode) + ">";
    return "<code" + std::to_string(key.character) + ">";
}

std::optional<Key> keyOfName(std::string_view name) {
    for (const auto& named : namedKeys)
        if (named.name == name) return named.key;
    if (isPauseName(name)) return pauseOf(name);
    return numberedKeyOf(name);
}

}  // namespace console
