// editline.cpp - a single line of editable text: a caret and a selection moved by keys, clicks and
// drags, typing, deleting and the clipboard, read-only, numbers only, a length limit, and a line
// that scrolls sideways to keep the caret in view
#include "editline.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "display/canvas.h"
#include "display/font.h"
#include "textsteps.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"

namespace winlite::core {

RECT EditLine::LineBox(HWND hwnd) const {
  const RECT box = GetClientRect(hwnd);
  return {box.left + 3, box.top + 2, box.right - 2, box.bottom - 2};
}

DWORD EditLine::EditStyle(HWND hwnd) const { return GetStyle(hwnd); }

void EditLine::Changed(HWND hwnd) {
  SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), EN_CHANGE), LPARAM(hwnd));
}

namespace {

EditLine& Line(HWND hwnd) { return *StateOf<EditLine>(hwnd); }

// The width of the text in the window's font, drawn as it is (an edit shows '&' as itself).
int Width(HWND hwnd, std::string_view text) {
  const display::Font* font = GetWindowFont(hwnd);
  display::FontEngine& engine = display::FontEngine::Instance();
  return engine.TextExtent(font ? *font : engine.Default(), text, 0).w;
}

int VisibleWidth(HWND hwnd) { return std::max(1, Line(hwnd).LineBox(hwnd).Width() - 1); }

std::pair<std::size_t, std::size_t> Selection(HWND hwnd, std::size_t length) {
  const EditLine& state = Line(hwnd);
  const std::size_t a = std::min(state.anchor, length), c = std::min(state.caret, length);
  return {std::min(a, c), std::max(a, c)};
}

// Scrolls the line so that the caret is in view and no more of it than needed lies out left.
void KeepCaretVisible(HWND hwnd) {
  EditLine& state = Line(hwnd);
  const std::string text = GetWindowText(hwnd);
  const int visible = VisibleWidth(hwnd);
  const int caretX = Width(hwnd, std::string_view(text).substr(0, std::min(state.caret, text.size())));
  state.scroll = std::clamp(state.scroll, 0, std::max(0, Width(hwnd, text) - visible));
  if (caretX < state.scroll) state.scroll = caretX;
  if (caretX > state.scroll + visible) state.scroll = caretX - visible;
}

// Places the caret; extend keeps the anchor, so that the selection grows or shrinks.
void MoveCaret(HWND hwnd, std::size_t to, bool extend) {
  EditLine& state = Line(hwnd);
  state.caret = to;
  if (!extend) state.anchor = to;
  KeepCaretVisible(hwnd);
  InvalidateRect(hwnd);
}

// The character boundary nearest to the client x.
std::size_t CharacterAt(HWND hwnd, int x) {
  const std::string text = GetWindowText(hwnd);
  const int target = x - Line(hwnd).LineBox(hwnd).left + Line(hwnd).scroll;
  std::size_t best = 0;
  int bestDistance = std::abs(target);
  for (std::size_t at = NextCharacter(text, 0); at > best; at = NextCharacter(text, at)) {
    const int distance = std::abs(Width(hwnd, std::string_view(text).substr(0, at)) - target);
    if (distance < bestDistance) bestDistance = distance, best = at;
    if (at == text.size()) break;
  }
  return best;
}

bool ReadOnly(HWND hwnd) { return (Line(hwnd).EditStyle(hwnd) & ES_READONLY) != 0; }

// The text with [first, end) replaced by the insert, the caret after it; the owner hears of it.
// The line stays scrolled where it was, as far as the caret stays in view.
void Replace(HWND hwnd, std::size_t first, std::size_t end, const std::string& insert) {
  std::string text = GetWindowText(hwnd);
  text.replace(first, end - first, insert);
  const int scroll = Line(hwnd).scroll;
  SetWindowText(hwnd, text);
  Line(hwnd).scroll = scroll;
  MoveCaret(hwnd, first + insert.size(), false);
  Line(hwnd).Changed(hwnd);
}

// Puts text in at the caret in place of the selection, as far as the limit and the style let it;
// a refusal beeps.
void Insert(HWND hwnd, std::string insert) {
  if (ReadOnly(hwnd)) return MessageBeep();
  const std::string text = GetWindowText(hwnd);
  const auto [first, end] = Selection(hwnd, text.size());
  const std::size_t limit = Line(hwnd).limit;
  const std::size_t room = limit - std::min(limit, text.size() - (end - first));
  if ((Line(hwnd).EditStyle(hwnd) & ES_NUMBER) && insert.find_first_not_of("0123456789") != std::string::npos)
    return MessageBeep();
  if (insert.size() > room) {
    // Whole characters only.
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(insert[cut]) & 0xC0) == 0x80) --cut;
    insert.resize(cut);
    MessageBeep();
  }
  if (!insert.empty() || first != end) Replace(hwnd, first, end, insert);
}

// Deletes the selection, else the character after (forward) or before the caret.
void Erase(HWND hwnd, bool forward) {
  if (ReadOnly(hwnd)) return;
  const std::string text = GetWindowText(hwnd);
  auto [first, end] = Selection(hwnd, text.size());
  if (first == end) {
    if (forward) end = NextCharacter(text, end);
    else first = PreviousCharacter(text, first);
  }
  if (first != end) Replace(hwnd, first, end, "");
}

std::string SelectedText(HWND hwnd) {
  const std::string text = GetWindowText(hwnd);
  const auto [first, end] = Selection(hwnd, text.size());
  return text.substr(first, end - first);
}

void Copy(HWND hwnd) {
  const std::string selected = SelectedText(hwnd);
  if (selected.empty() || !OpenClipboard(hwnd)) return;
  EmptyClipboard();
  SetClipboardData(CF_TEXT, selected);
  CloseClipboard();
}

// The clipboard's text up to its first line break: a single line takes one line.
void Paste(HWND hwnd) {
  const std::optional<std::string> data = GetClipboardData(CF_TEXT);
  if (!data) return;
  Insert(hwnd, data->substr(0, data->find_first_of("\r\n")));
}

bool Held(WPARAM bits, WPARAM mask, int virtualKey) { return (bits & mask) || GetKeyState(virtualKey) < 0; }

// Caret keys; with SHIFT they extend the selection, with CTRL they step by word.
void CaretKey(HWND hwnd, WPARAM key, LPARAM lParam) {
  const std::string text = GetWindowText(hwnd);
  const bool shift = Held(WPARAM(lParam), MK_SHIFT, VK_SHIFT), control = Held(WPARAM(lParam), MK_CONTROL, VK_CONTROL);
  const EditLine& state = Line(hwnd);
  const std::size_t caret = std::min(state.caret, text.size());
  const auto [first, end] = Selection(hwnd, text.size());
  std::size_t to = caret;
  if (key == VK_HOME) to = 0;
  else if (key == VK_END) to = text.size();
  else if (control) to = key == VK_LEFT ? PreviousWord(text, caret) : NextWord(text, caret);
  // An arrow without SHIFT leaves a selection at its edge.
  else if (!shift && first != end) to = key == VK_LEFT ? first : end;
  else to = key == VK_LEFT ? PreviousCharacter(text, caret) : NextCharacter(text, caret);
  MoveCaret(hwnd, to, shift);
}

// The control characters of CTRL and a letter.
constexpr WPARAM kSelectAll = 1;  // CTRL+A
constexpr WPARAM kCopy = 3;       // CTRL+C
constexpr WPARAM kPaste = 0x16;   // CTRL+V
constexpr WPARAM kCut = 0x18;     // CTRL+X

void Character(HWND hwnd, WPARAM c) {
  switch (c) {
    case kSelectAll: {
      const std::size_t length = GetWindowText(hwnd).size();
      Line(hwnd).anchor = 0;
      return MoveCaret(hwnd, length, true);
    }
    case kCopy: return void(SendMessage(hwnd, WM_COPY, 0, 0));
    case kCut: return void(SendMessage(hwnd, WM_CUT, 0, 0));
    case kPaste: return void(SendMessage(hwnd, WM_PASTE, 0, 0));
    case '\b': return Erase(hwnd, false);
    default:
      if (c < 0x20) return MessageBeep();
      Insert(hwnd, display::EncodeUtf8(char32_t(c)));
  }
}

void SetSelection(HWND hwnd, WPARAM first, LPARAM end) {
  const std::size_t length = GetWindowText(hwnd).size();
  const auto at = [length](LPARAM position) { return position < 0 ? length : std::min(std::size_t(position), length); };
  EditLine& state = Line(hwnd);
  // -1 as the first position removes the selection and leaves the caret.
  if (first == WPARAM(-1)) return MoveCaret(hwnd, std::min(state.caret, length), false);
  state.anchor = at(LPARAM(first));
  MoveCaret(hwnd, at(end), true);
}

void Mouse(HWND hwnd, UINT message, WPARAM keys, LPARAM at) {
  EditLine& state = Line(hwnd);
  // A move without the button held passes over the line: no hit test.
  if (message == WM_MOUSEMOVE && !state.dragging) return;
  const std::size_t place = CharacterAt(hwnd, GET_X_LPARAM(at));
  if (message == WM_LBUTTONDOWN) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    SetCapture(hwnd);
    state.dragging = true;
    MoveCaret(hwnd, place, (keys & MK_SHIFT) != 0);
  } else if (message == WM_LBUTTONDBLCLK) {
    const auto [first, end] = WordAround(GetWindowText(hwnd), place);
    state.anchor = first;
    MoveCaret(hwnd, end, true);
  } else if (message == WM_MOUSEMOVE) {
    MoveCaret(hwnd, place, true);
  } else if (message == WM_LBUTTONUP && state.dragging) {
    state.dragging = false;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
}

}  // namespace

void PaintEditLine(HWND hwnd, HDC dc) {
  const RECT line = Line(hwnd).LineBox(hwnd);
  const std::string text = GetWindowText(hwnd);
  const int origin = line.left - Line(hwnd).scroll;
  const auto xOf = [&](std::size_t at) { return origin + Width(hwnd, std::string_view(text).substr(0, at)); };
  constexpr UINT kLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // The line scrolled left by the hidden pixels, clipped to its box.
  dc->Canvas().SetClip(line.Box());
  DrawText(dc, text, {origin, line.top, line.right, line.bottom}, kLine);
  // The selection shows only while the line has the focus, so that one field of a window at a
  // time looks chosen for typing.
  const auto [first, end] = Selection(hwnd, text.size());
  if (first != end && GetFocus() == hwnd) {
    const int left = xOf(first);
    FillRect(dc, {left, line.top, std::min(xOf(end), int(line.right)), line.bottom}, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawText(dc, std::string_view(text).substr(first, end - first), {left, line.top, line.right, line.bottom}, kLine);
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  }
  dc->Canvas().ClearClip();
  if (GetFocus() == hwnd && IsWindowEnabled(hwnd) && !ReadOnly(hwnd)) {
    const int x = xOf(std::min(Line(hwnd).caret, text.size()));
    DrawLine(dc, {x, line.top + 1}, {x, line.bottom - 2}, GetSysColor(COLOR_WINDOWTEXT));
  }
}

std::optional<LRESULT> EditLineMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      // New text: the caret at its start, nothing selected, nothing scrolled.
      const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      EditLine& state = Line(hwnd);
      state.anchor = state.caret = 0;
      state.scroll = 0;
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      Mouse(hwnd, message, wParam, lParam);
      return 0;
    case WM_CHAR:
      Character(hwnd, wParam);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_BACK || wParam == VK_DELETE) Erase(hwnd, wParam == VK_DELETE);
      else if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_HOME || wParam == VK_END) CaretKey(hwnd, wParam, lParam);
      return 0;
    case WM_COPY:
      Copy(hwnd);
      return 0;
    case WM_CUT:
      if (ReadOnly(hwnd) || SelectedText(hwnd).empty()) return 0;
      Copy(hwnd);
      Erase(hwnd, false);
      return 0;
    case WM_PASTE:
      Paste(hwnd);
      return 0;
    case WM_CLEAR:
      if (!SelectedText(hwnd).empty()) Erase(hwnd, false);
      return 0;
    case EM_LIMITTEXT:
      Line(hwnd).limit = wParam == 0 ? 30000 : wParam;
      return 0;
    case EM_SETSEL:
      SetSelection(hwnd, wParam, lParam);
      return 0;
    case EM_GETSEL: {
      const auto [first, end] = Selection(hwnd, GetWindowText(hwnd).size());
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(first);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
      return LRESULT(MAKEWPARAM(int(first), int(end)));
    }
    case EM_SCROLLCARET:
      KeepCaretVisible(hwnd);
      InvalidateRect(hwnd);
      return 0;
    case EM_POSFROMCHAR: {
      const std::string text = GetWindowText(hwnd);
      const std::size_t before = std::min(std::size_t(wParam), text.size());
      const RECT line = Line(hwnd).LineBox(hwnd);
      const int x = line.left - Line(hwnd).scroll + Width(hwnd, std::string_view(text).substr(0, before));
      return LRESULT(MAKELPARAM(x, line.top));
    }
    case EM_CHARFROMPOS:
      return LRESULT(MAKELPARAM(int(CharacterAt(hwnd, GET_X_LPARAM(lParam))), 0));
    default:
      return std::nullopt;
  }
}

}  // namespace winlite::core
