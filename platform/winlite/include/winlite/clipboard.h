// clipboard.h - the process's clipboard: opened by one thread at a time, emptied, filled with
// data by format, registered formats by name
#pragma once

#include <optional>
#include <string>

#include "winlite/types.h"

namespace winlite {

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_UNICODETEXT = 13;

// False while another thread has it open; the owner may be null.
bool OpenClipboard(HWND owner);
// False unless the calling thread has it open.
bool CloseClipboard();
// Removes every format; the calling thread must have it open.
bool EmptyClipboard();
// Replaces the data of the format; the calling thread must have it open.
bool SetClipboardData(UINT format, std::string data);
// The data of the format, whoever has it open.
std::optional<std::string> GetClipboardData(UINT format);
bool IsClipboardFormatAvailable(UINT format);
// The same number (0xC000 and up) for the same name, every time; 0 for an empty name.
UINT RegisterClipboardFormat(const std::string& name);

}  // namespace winlite
