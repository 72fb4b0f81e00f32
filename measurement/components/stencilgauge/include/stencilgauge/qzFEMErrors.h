// qzFEMErrors.h - the fast eye-mask component's failure codes and their messages
#pragma once

#include <string>

#include "com/comtypes.h"

namespace femcode {
constexpr HRESULT kGeneralFailure = static_cast<HRESULT>(0xE0110001u);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0xE0110002u);

// The code's message, then ".\n" and the text when there is one; the text alone for a code
// without a message.
std::string ErrorText(HRESULT code, const std::string& text);
}  // namespace femcode
