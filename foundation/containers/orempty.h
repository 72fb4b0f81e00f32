// orempty.h - treats a null text argument as the empty text
#pragma once

inline const char* orEmpty(const char* text) { return text == nullptr ? "" : text; }
