// The wall clock as the files the facade writes record it.
#pragma once

#include <cstdint>

// Whole seconds since 1970-01-01 00:00 UTC.
std::int64_t TWSecondsNow();
