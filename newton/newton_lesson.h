// The Newton lesson as data: its title and its nine pieces.
#pragma once

#include "poly/lesson_drawing.h"

namespace newton {

const poly::Lesson& newtonLesson();

}  // namespace newton
