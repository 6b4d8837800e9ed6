// Failures that do not stop the session, such as a picture of the screen that cannot be
// saved: the front end tells each at once where the person looks, and the program tells
// them again when it ends, on standard error, with the status of a file that cannot be
// written. They travel along a chain, so that the program that ends tells them all.
#pragma once

#include <string>

#include "session/carried_values.h"

namespace console {

class DeferredFailures {
public:
    // Those of the programs before; each line made printable, as it comes from outside, unless
    // it is printable already.
    static DeferredFailures read(const CarriedValues& values);
    void write(CarriedValues& values) const;

    void add(const std::string& line);
    // A line for each, for finish to return; empty when there were none.
    const std::string& lines() const { return lines_; }

private:
    std::string lines_;
};

}  // namespace console
