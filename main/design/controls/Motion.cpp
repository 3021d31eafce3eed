/*
 * One flag for the whole process, read afresh on each call.
 */
#include "main/design/controls/Motion.h"

namespace {
bool reduced = false;
}

bool reduceMotion() { return reduced; }
void setReduceMotion(bool value) { reduced = value; }
