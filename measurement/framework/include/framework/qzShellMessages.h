// qzShellMessages.h - the main program's failure codes, whose texts its message table holds
#pragma once

#include <string>

#include "com/comtypes.h"

class CqzException;

namespace shell {

constexpr HRESULT kNotReadyToConnect = static_cast<HRESULT>(0xE0000001);
constexpr HRESULT kNotReadyToRun = static_cast<HRESULT>(0xE0000002);
constexpr HRESULT kReadyStateFailed = static_cast<HRESULT>(0xE0000004);
constexpr HRESULT kInitializationFailed = static_cast<HRESULT>(0xE0000005);
constexpr HRESULT kStopStateFailed = static_cast<HRESULT>(0xE0000006);
constexpr HRESULT kComInitFailed = static_cast<HRESULT>(0xE0000007);
constexpr HRESULT kFrameWindowFailed = static_cast<HRESULT>(0xE0000008);
constexpr HRESULT kNoMeasurementControls = static_cast<HRESULT>(0xE0000009);
constexpr HRESULT kUnableToOpenFile = static_cast<HRESULT>(0xE000000A);
constexpr HRESULT kInvalidFileType = static_cast<HRESULT>(0xE000000B);
constexpr HRESULT kUnknownException = static_cast<HRESULT>(0xE000000C);
constexpr HRESULT kControlCreationFailed = static_cast<HRESULT>(0xE000000D);
constexpr HRESULT kInvalidControl = static_cast<HRESULT>(0xE000000E);

// A new exception of the code with its text from the program's message table, which the first
// call registers; the caller throws it, its catcher reports and deletes it.
CqzException* NewException(HRESULT code, const char* source, int line);
// The same with one insert (%1) in the text: the program's table, else the system's text.
CqzException* NewException(HRESULT code, const std::string& insert, const char* source, int line);

// Reports an exception built from the code at once and discards it.
void Report(HRESULT code, const char* source, int line);

// The program's title, the caption of its message boxes.
constexpr const char* kAppTitle = "Velmora 38605 Measurement";

// A message box of the program (no owner, captioned with its title); the button chosen.
int ShowMessage(const std::string& text, UINT type);

}  // namespace shell
