// editline.h - the line of editable text an edit control and a drop-down combo box's edit field share
#pragma once

#include <cstddef>
#include <optional>

#include "winlite/types.h"
#include "winlite/window.h"

namespace winlite::core {

// Per-window state of a single line of editable text; the window's text is the line's text.
struct EditLine : WindowState {
  std::size_t limit = 30000;
  // Byte offsets: the selection runs between the anchor and the caret, which typing goes in at.
  std::size_t anchor = 0;
  std::size_t caret = 0;
  // How many pixels of the line are scrolled out to the left.
  int scroll = 0;
  // The left button went down here and is held: moves drag the caret.
  bool dragging = false;

  // The box in the client area the line is drawn in.
  virtual RECT LineBox(HWND hwnd) const;
  // The edit styles in force (ES_READONLY, ES_NUMBER).
  virtual DWORD EditStyle(HWND hwnd) const;
  // Typing, deleting or pasting changed the text: an edit tells its parent EN_CHANGE.
  virtual void Changed(HWND hwnd);
};

// The line's answer to a message it handles (characters, caret keys, the mouse, the clipboard,
// the selection, new text); nothing for the others.
std::optional<LRESULT> EditLineMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Draws the line's text and selection and, while the window has the focus, its caret.
void PaintEditLine(HWND hwnd, HDC dc);

}  // namespace winlite::core
