// The homework's texts and turns that are the Newton unit's own.
#pragma once

#include "poly/homework.h"

namespace newton {

poly::HomeworkProfile newtonHomework();

}  // namespace newton
