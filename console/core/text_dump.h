#pragma once

#include <string>

#include "core/screen.h"

namespace console {

// textRows lines of textColumns characters in UTF-8, each ended by a line feed.
std::string textDump(const Screen& screen);

}  // namespace console
