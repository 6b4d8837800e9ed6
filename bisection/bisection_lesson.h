// The bisection lesson as data: its title and its seven pieces.
#pragma once

#include "poly/lesson_drawing.h"

namespace bisection {

const poly::Lesson& bisectionLesson();

}  // namespace bisection
