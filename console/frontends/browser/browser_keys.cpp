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
        return std::nullopt;
    }
    for (const auto& named : domKeys)
        if (named.name == domKey) return named.key;
    return functionKeyOf(domKey);
}

std::vector<Key> keysOfPage(std::string_view script, const char* source) {
    checkKeyScriptLength(script.size(), source);
    return parseKeyScript(script);
}

}  // namespace console
