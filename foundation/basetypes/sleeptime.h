// sleeptime.h - rounding of sleep durations to whole milliseconds
#pragma once

// milliseconds + 0.5, truncated; negative or NaN durations give 0.
unsigned long RoundedMilliseconds(double milliseconds);
