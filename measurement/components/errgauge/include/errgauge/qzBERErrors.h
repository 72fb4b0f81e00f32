// qzBERErrors.h - the bit-error-ratio component's failure codes and their messages
#pragma once

#include <string>

#include "com/comtypes.h"

namespace bercode {
constexpr HRESULT kGeneralFailure = static_cast<HRESULT>(0xE0110001u);
constexpr HRESULT kResetCopiedData = static_cast<HRESULT>(0xE0110002u);
constexpr HRESULT kResetWhileLogging = static_cast<HRESULT>(0xE0110003u);
constexpr HRESULT kResetTermFailed = static_cast<HRESULT>(0xE0110004u);
constexpr HRESULT kResetPortFailed = static_cast<HRESULT>(0xE0110005u);
constexpr HRESULT kInvalidAnalysisTerm = static_cast<HRESULT>(0xE0110006u);
constexpr HRESULT kNoPorts = static_cast<HRESULT>(0xE0110007u);

// The message of one of the codes (trailing blanks removed), null for any other.
const char* Message(HRESULT code);
// The code's message, then ".\n" and the text when there is one; the text alone for a code
// without a message.
std::string ErrorText(HRESULT code, const std::string& text);
}  // namespace bercode
