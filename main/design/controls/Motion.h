// Whether motion is reduced: no lifting buttons, no turning spinners. Off unless the
// application turns it on (from the desktop's setting).
#pragma once

bool reduceMotion();
void setReduceMotion(bool reduced);
