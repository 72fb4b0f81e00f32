// waveformtext.h - the number texts of the waveform display
#pragma once
#include <string>

// "%.2f" without trailing zeros and point: "2000", "0.75", "0.5", "-1".
std::string d2str(double x);
// Blanks, an optional '-', digits with an optional '.' and digits, blanks; one digit at least.
bool is_numeric(const char* text);
