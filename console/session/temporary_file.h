// Unnamed temporary files, for what one program of a chain leaves to the next.
#pragma once

#include <string>

namespace console {

// An unnamed temporary file in TMPDIR, else /tmp, open to read and write and closed on exec,
// so that nothing is left behind and no other process can open it by name. -1 with errno
// when there is none; folder says where it was sought.
int unnamedTemporaryFile(std::string& folder);

}  // namespace console
