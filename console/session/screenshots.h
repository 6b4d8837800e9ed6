// The pictures taken with the screenshot key over a whole session, along a chain too. A picture
// that cannot be saved never ends the program: the front end says so at once where it says that
// one was saved, and the failure is kept and carried on, to be given back by the front end's
// finish, so that the last program says it again on standard error and ends with the status of
// a file that cannot be written.
#pragma once

#include <string>
#include <vector>

#include "carried_values.h"
#include "screenshot.h"

namespace console {

class Screenshots {
public:
    // With the failures the program before carried, if any.
    explicit Screenshots(const CarriedValues& carried = {});

    // Saves a picture as takeScreenshot does; a failure is kept.
    Screenshot take(const ScreenPixels& pixels, const std::string& program);
    // Carries the failures so far into the next program.
    void write(CarriedValues& values) const;
    // Every failure of the session, a line each, as a front end's finish returns what could
    // not be written; empty when every picture was saved.
    std::string failures() const;

private:
    std::vector<std::string> failures_;
};

// A front end's finish of several parts: the lines of each that has any.
std::string joinedLines(const std::string& first, const std::string& second);

}  // namespace console
