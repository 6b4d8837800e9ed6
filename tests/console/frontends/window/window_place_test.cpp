/*
 * Checks how a window's position, size and mode are carried from one program to the next as named
 * text values. A place is written into the carried values, sent through the hand-over's text form
 * and read back. Reading has three outcomes: the place, an empty optional when no window value is
 * there, or a HandoverError when the values are incomplete or broken.
 */
#include "frontends/window/window_place.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "session/handover.h"

namespace console {
namespace {

using Values = CarriedValues;

TEST(WindowPlace, ThePlaceTravelsWholeThroughTheHandOver) {
    // Besides a usual place, this takes negative coordinates and the ends of the accepted ranges,
    // which must pass unharmed.
    for (const WindowPlace& place :
         {WindowPlace{100, 50, 800, 600, WindowMode::Windowed},
          WindowPlace{-1200, -30, 704, 544, WindowMode::FullScreen},
          WindowPlace{INT16_MAX, INT16_MIN, 1, largestWindowSide, WindowMode::Windowed}}) {
        // A value that belongs to something else is there already and must not disturb the
        // reading.
        Values values{{"console", "window"}};
        writeWindowPlace(place, values);
        // Through the hand-over's own text, as chaining carries it.
        const Handover back = parseHandover(serializeHandover(Handover{{}, Screen().state(), values}));
        EXPECT_EQ(readWindowPlace(back.carried), place) << place.x << "," << place.y;
    }
}

TEST(WindowPlace, NoPlaceCarriedLetsTheWindowChooseItsOwn) {
    // Having none of the window's values is no fault, unlike lacking some of them, which the next
    // test expects to be refused.
    EXPECT_FALSE(readWindowPlace({}).has_value());
    EXPECT_FALSE(readWindowPlace({{"console", "window"}, {"keys", "12"}}).has_value());
}

TEST(WindowPlace, ABrokenPlaceIsRefusedByName) {
    const Values good{{"window-x", "10"},
                      {"window-y", "20"},
                      {"window-width", "800"},
                      {"window-height", "600"},
                      {"window-mode", "windowed"}};
    struct BrokenCase {
        std::string name;
        std::optional<std::string> value;  // nothing: left out
    };
    // Each case spoils one value of a good set. 40000 does not fit 16 bits with a sign, a side
    // must be at least 1, and a number must be the whole text, so "12px", "6e2" and " 800" fail.
    const std::vector<BrokenCase> cases = {
        {"window-x", std::nullopt},    {"window-x", "ten"},
        {"window-x", "40000"},         {"window-y", ""},
        {"window-y", "12px"},          {"window-width", "0"},
        {"window-width", "16385"},     {"window-height", "-600"},
        {"window-height", "6e2"},      {"window-mode", "maximised"},
        {"window-mode", std::nullopt}, {"window-width", " 800"},
    };
    for (const auto& [name, value] : cases) {
        Values values = good;
        if (value) {
            values[name] = *value;
        } else {
            values.erase(name);
        }
        try {
            readWindowPlace(values);
            ADD_FAILURE() << name << "=" << value.value_or("(missing)") << " was taken";
        } catch (const HandoverError& error) {
            // The message has to name the value at fault, so that a refusal for another reason
            // does not pass.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST(WindowPlace, ACarriedValueIsShownPrintableInTheRefusal) {
    for (const char* name : {"window-x", "window-mode"}) {
        Values values{{"window-x", "10"},
                      {"window-y", "20"},
                      {"window-width", "800"},
                      {"window-height", "600"},
                      {"window-mode", "windowed"}};
        // An escape sequence and a line break would act on a terminal if the message repeated them
        // raw. One name is read as a number and the other as a mode, so both refusals are covered.
        values[name] = "\x1b[2J\n";
        try {
            readWindowPlace(values);
            ADD_FAILURE() << name << " was taken";
        } catch (const HandoverError& error) {
            const std::string message = error.what();
            // The doubled backslashes stand for single ones: the message spells the bytes out as
            // \x1b and \x0a.
            EXPECT_NE(message.find("'\\x1b[2J\\x0a'"), std::string::npos) << message;
            for (char c : message) EXPECT_TRUE(c >= 32 && c < 127) << message;
        }
    }
}

}  // namespace
}  // namespace console
