// The homework's texts and turns that are the bisection unit's own.
#pragma once

#include "poly/homework.h"

namespace bisection {

poly::HomeworkProfile bisectionHomework();

}  // namespace bisection
