// The text of --help.
#pragma once

#include <string>

namespace console {

// executable as the program was started; summary its one line, as "Newton's method.".
std::string usageText(const std::string& executable, const std::string& summary);

}  // namespace console
