// apierror.h - shows a failing platform call, with the instrument's error queue or its text
#pragma once
#include <cstdint>
#include <string>

#include "winlite/types.h"

// Nothing for status 0 (returns 1). For an instrument error one box per entry of the session's
// error queue up to the code 0, 42 at most; for any other status one box with the status's text.
// Returns 0 when something was shown. The function is the platform function's name as the caller
// spells it; the platform's texts are read into textSize characters (the last one the NUL).
constexpr int kApiErrorTextSize = 260;
int ReportApiError(std::int32_t session, std::int32_t status, const std::string& function,
                   winlite::HWND owner = nullptr, int textSize = kApiErrorTextSize);
