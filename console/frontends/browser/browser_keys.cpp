#include "frontends/browser/browser_keys.h"

#include <array>

#include "core/decimal_digits.h"
#include "core/key_script.h"

namespace console {

namespace {

struct DomKey {
    std::string_view name;
    Key key;
};

// Names as the browsers give them in KeyboardEvent.key; "Esc", "Left" and the like are
// what older browsers said.
constexpr std::array domKeys{
    DomKey{"Enter", keys::enter},      DomKey{"Backspace", keys::backspace},
    DomKey{"Escape", keys::escape},    DomKey{"Esc", keys::escape},
    DomKey{"Tab", keys::tab},          DomKey{"Spacebar", keys::space},
    DomKey{"ArrowUp", keys::up},       DomKey{"Up", keys::up},
    DomKey{"ArrowDown", keys::down},   DomKey{"Down", keys::down},
    DomKey{"ArrowLeft", keys::left},   DomKey{"Left", keys::left},
    DomKey{"ArrowRight", keys::right}, DomKey{"Right", keys::right},
    DomKey{"Home", keys::home},        DomKey{"End", keys::end},
    DomKey{"PageUp", keys::pageUp},    DomKey{"PageDown", keys::pageDown},
    DomKey{"Insert", keys::insert},    DomKey{"Delete", keys::del},
    DomKey{"Del", keys::del},
};

// Keys that are no key of their own: a modifier or a lock alone, a dead key or a character
// being composed, and a key the browser could not tell (a touch keyboard's, whose text
// comes otherwise).
constexpr std::array<std::string_view, 19> notKeys{
    "Shift",      "Control", "Alt",     "AltGraph", "Meta",         "OS",         "Super",
    "Hyper",      "Fn",      "FnLock",  "CapsLock", "NumLock",      "ScrollLock", "Symbol",
    "SymbolLock", "Dead",    "Compose", "Process",  "Unidentified",
};

std::optional<Key> functionKeyOf(std::string_view domKey) {
    if (domKey.size() < 2 || domKey[0] != 'F' || domKey[1] == '0') return std::nullopt;
    const auto number = decimalValue(domKey.substr(1), 2);
    if (!number || *number < 1 || *number > 12) return std::nullopt;
    return keys::functionKey(*number);
}

}  // namespace

std::optional<Key> keyOfDomKey(std::string_view domKey) {
    if (domKey.size() == 1) {
        const auto character = std::uint8_t(domKey[0]);
        if (character >= 32 && character <= 126) return Key::plain(character);
    }
    for (const auto& named : domKeys)
        if (named.name == domKey) return named.key;
    if (const auto function = functionKeyOf(domKey)) return function;
    if (domKey.empty()) return std::nullopt;
    for (const auto notKey : notKeys)
        if (notKey == domKey) return std::nullopt;
    // Any other key, as é, an emoji or PrintScreen, is one that no question takes.
    return unlistedKey;
}

std::vector<Key> keysOfAddress(std::string_view script) {
    checkKeyScriptLength(script.size(), "the address's ?keys=");
    return parseKeyScript(script);
}

}  // namespace console
