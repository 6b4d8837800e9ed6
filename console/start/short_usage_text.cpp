#include "start/usage_text.h"

namespace console {

// A web page passes its program only --display, never --help, and tells a person itself what
// the keys do; so the page's programs leave the usage out of what a browser downloads.
std::string usageText(const std::string& executable, const std::string& summary) {
    return "Usage: " + executable + " [OPTION]...\n" + summary + "\n";
}

}  // namespace console
