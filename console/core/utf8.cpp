#include "core/utf8.h"

namespace console {

std::string utf8Text(char32_t character) {
    std::string text;
    if (character < 0x80) {
        text += char(character);
    } else if (character < 0x800) {
        text += char(0xC0 | (character >> 6));
        text += char(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += char(0xE0 | (character >> 12));
        text += char(0x80 | ((character >> 6) & 0x3F));
        text += char(0x80 | (character & 0x3F));
    } else {
        text += char(0xF0 | (character >> 18));
        text += char(0x80 | ((character >> 12) & 0x3F));
        text += char(0x80 | ((character >> 6) & 0x3F));
        text += char(0x80 | (character & 0x3F));
    }
    return text;
}

char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto first = static_cast<unsigned char>(text[at++]);
    int following = 0;
    char32_t character = first;
    if (first >= 0xF0) {
        following = 3;
        character = first & 0x07;
    } else if (first >= 0xE0) {
        following = 2;
        character = first & 0x0F;
    } else if (first >= 0xC0) {
        following = 1;
        character = first & 0x1F;
    } else if (first >= 0x80) {
        return replacementCharacter;
    }
    for (int i = 0; i < following; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return replacementCharacter;
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

}  // namespace console
