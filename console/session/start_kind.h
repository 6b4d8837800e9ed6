// How a program came to run: started by a person, or by the program before it in a chain.
#pragma once

namespace console {

enum class StartKind { OnItsOwn, Chained };

}  // namespace console
