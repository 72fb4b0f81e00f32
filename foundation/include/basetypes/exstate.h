// exstate.h - result state of most operations of the instrument software
#pragma once

// 0 is success and larger values are worse; a state of 2 or more stops a
// sequence of steps, and a caller keeps the worst state of its steps.
using ExState = int;

// The worse of two states.
inline ExState Worse(ExState a, ExState b) { return a > b ? a : b; }
