// msgbox.h - message boxes, and the handler that answers them instead (in tests)
#pragma once
#include <functional>
#include <string>

#include "winlite/types.h"

namespace winlite {

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;

struct MessageBoxRequest {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Shows the text in a modal box with the type's buttons and icon; the id of the button chosen
// (IDOK, IDYES ...). Without an owner the box is owned by the top-level window that holds the
// thread's keyboard focus, when one does. With a handler installed the handler answers instead,
// and no box is shown.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
// Installs the handler for every thread; returns the one it replaces (empty: boxes are shown).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace winlite
