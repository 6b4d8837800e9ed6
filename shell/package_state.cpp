#include "shell/package_state.h"

#include <variant>

namespace shell {

namespace {

// Field order of the record, as the programs exchange it.
struct IntegerField {
    const char* name;
    int16_t PackageState::*member;
};
struct TextField {
    const char* name;
    std::string PackageState::*member;
};
using Field = std::variant<IntegerField, TextField>;

const Field fields[] = {
    IntegerField{"normalForeground", &PackageState::normalForeground},
    IntegerField{"normalBackground", &PackageState::normalBackground},
    IntegerField{"highlightForeground", &PackageState::highlightForeground},
    IntegerField{"highlightBackground", &PackageState::highlightBackground},
    IntegerField{"borderColour", &PackageState::borderColour},
    IntegerField{"lastChoice", &PackageState::lastChoice},
    IntegerField{"unitsStarted", &PackageState::unitsStarted},
    IntegerField{"soundOn", &PackageState::soundOn},
    IntegerField{"packageVersion", &PackageState::packageVersion},
    TextField{"displayKind", &PackageState::displayKind},
    TextField{"selectPromptShown", &PackageState::selectPromptShown},
    IntegerField{"returnCount", &PackageState::returnCount},
    TextField{"packageName", &PackageState::packageName},
};

bool isColour(int16_t value) { return value >= 0 && value <= 15; }

}  // namespace

console::StateRecord PackageState::record() const {
    console::StateRecord record;
    for (const auto& field : fields) {
        if (const auto* integer = std::get_if<IntegerField>(&field)) {
            record.push_back({integer->name, this->*(integer->member)});
        } else {
            const auto& text = std::get<TextField>(field);
            record.push_back({text.name, this->*(text.member)});
        }
    }
    return record;
}

PackageState PackageState::fromRecord(const console::StateRecord& record) {
    constexpr std::size_t fieldCount = std::size(fields);
    if (record.size() != fieldCount)
        throw console::HandoverError("package state: " + std::to_string(record.size()) +
                                     " fields instead of " + std::to_string(fieldCount));
    PackageState state;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const auto& given = record[i];
        if (const auto* integer = std::get_if<IntegerField>(&fields[i])) {
            const auto* value = std::get_if<int16_t>(&given.value);
            if (given.name != integer->name || value == nullptr)
                throw console::HandoverError(std::string("package state: field ") + std::to_string(i + 1) +
                                             " should be the number " + integer->name);
            state.*(integer->member) = *value;
        } else {
            const auto& text = std::get<TextField>(fields[i]);
            const auto* value = std::get_if<std::string>(&given.value);
            if (given.name != text.name || value == nullptr)
                throw console::HandoverError(std::string("package state: field ") + std::to_string(i + 1) +
                                             " should be the text " + text.name);
            state.*(text.member) = *value;
        }
    }
    for (int16_t colour : {state.normalForeground, state.normalBackground, state.highlightForeground,
                           state.highlightBackground, state.borderColour})
        if (!isColour(colour)) throw console::HandoverError("package state: a colour is not 0 to 15");
    return state;
}

PackageState defaultPackageState(const std::string& displayKind) {
    PackageState state;
    state.displayKind = displayKind;
    if (displayKind == "C") {
        // Blue on white for text and red on white for what stands out, matching the frame.
        state.normalForeground = 1;
        state.normalBackground = 7;
        state.highlightForeground = 4;
        state.highlightBackground = 7;
        state.borderColour = 4;
    } else if (displayKind == "M") {
        state.normalForeground = 7;
        state.normalBackground = 0;
        state.highlightForeground = 0;
        state.highlightBackground = 7;
        state.borderColour = 0;
    } else {
        state.normalForeground = 15;
        state.normalBackground = 1;
        state.highlightForeground = 14;
        state.highlightBackground = 1;
        state.borderColour = 1;
    }
    return state;
}

}  // namespace shell
