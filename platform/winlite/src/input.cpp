// input.cpp - the backend's input as mouse and key messages of the window they are meant for
#include "core.h"
#include "display/keycodes.h"
#include "winlite/accelerator.h"
#include "winlite/controls/tooltip.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite::core {

namespace {

// The deepest visible, enabled child under the point (client pixels of hwnd), and the point
// in its client pixels. Later children lie above earlier ones.
HWND ChildAt(HWND hwnd, POINT& p) {
  const std::vector<HWND> children = GetChildren(hwnd);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!IsWindowVisible(*it)) continue;
    const RECT box = GetWindowRect(*it);
    if (!box.Contains(p)) continue;
    if (SendMessage(*it, WM_NCHITTEST, 0, 0) == HTTRANSPARENT) continue;
    if (!IsWindowEnabled(*it)) return nullptr;
    POINT inner{p.x - box.left, p.y - box.top};
    const HWND deeper = ChildAt(*it, inner);
    if (deeper) {
      p = inner;
      return deeper;
    }
    p = inner;
    return *it;
  }
  return hwnd;
}

WPARAM KeyState(int modifiers) {
  return (modifiers & display::modifier::kShift ? MK_SHIFT : 0) | (modifiers & display::modifier::kControl ? MK_CONTROL : 0);
}

int VirtualKey(int kitKey) {
  using namespace display::key_code;
  if (kitKey >= kF1 && kitKey <= kF12) return VK_F1 + (kitKey - kF1);
  switch (kitKey) {
    case kBackspace: return VK_BACK;
    case kDelete: return VK_DELETE;
    case kInsert: return VK_INSERT;
    case kTab:
    case kBacktab: return VK_TAB;
    case kReturn:
    case kEnter: return VK_RETURN;
    case kEscape: return VK_ESCAPE;
    case kHome: return VK_HOME;
    case kEnd: return VK_END;
    case kLeft: return VK_LEFT;
    case kRight: return VK_RIGHT;
    case kUp: return VK_UP;
    case kDown: return VK_DOWN;
    default: return 0;
  }
}

// The virtual key of a letter's key ('A' to 'Z'); 0 for any other character.
int LetterKey(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return int('A' + (ch - U'a'));
  if (ch >= U'A' && ch <= U'Z') return int(ch);
  return 0;
}

// A letter's character: with CTRL held and ALT not, its control code ('a' and 'A' give 1), as
// the keyboard gives it; else the letter.
char32_t TypedLetter(int letterKey, char32_t ch, int modifiers) {
  const bool control = (modifiers & display::modifier::kControl) != 0, alt = (modifiers & display::modifier::kAlt) != 0;
  return control && !alt ? char32_t(letterKey - 'A' + 1) : ch;
}

// The key-down of a virtual key; with Alt held the key is a system key, as Windows reports it.
MSG KeyDown(HWND target, int virtualKey, int modifiers) {
  const bool alt = (modifiers & display::modifier::kAlt) != 0;
  return {target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, WPARAM(virtualKey), LPARAM(KeyState(modifiers)) | (alt ? KF_ALTDOWN : 0)};
}

UINT MouseMessage(const display::InputEvent& input) {
  using Kind = display::InputEvent::Kind;
  if (input.kind == Kind::MouseMove) return WM_MOUSEMOVE;
  const bool down = input.kind == Kind::MouseDown;
  if (input.button == 3) return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  if (input.button != 1) return WM_NULL;
  return down ? (input.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
}

}  // namespace

bool TranslateInput(const display::InputEvent& input, MSG& msg) {
  using Kind = display::InputEvent::Kind;
  const HWND top = reinterpret_cast<HWND>(std::uintptr_t(input.surface));
  Window* w = Find(top);
  if (!w || w->thread != std::this_thread::get_id() || (w->style & WS_CHILD)) return false;
  switch (input.kind) {
    case Kind::Expose:
      w->dirty = true;
      return false;
    case Kind::Configure:
      Configured(top, {input.box.x, input.box.y, input.box.x + input.box.w, input.box.y + input.box.h});
      return false;
    case Kind::Close:
      msg = {top, WM_SYSCOMMAND, SC_CLOSE, 0};
      return IsWindowEnabled(top);
    case Kind::EndSession:
      msg = {top, WM_QUERYENDSESSION, 0, 0};
      return true;
    case Kind::Key: {
      HWND target = GetFocus();
      if (!target || GetAncestor(target) != top) target = top;
      if (!IsWindowEnabled(top)) return false;
      if (input.key != 0) {
        const int modifiers = input.modifiers | (input.key == display::key_code::kBacktab ? display::modifier::kShift : 0);
        msg = KeyDown(target, VirtualKey(input.key), modifiers);
        return msg.wParam != 0;
      }
      const int letter = LetterKey(input.ch);
      // Alt+Space asks for the system menu.
      const bool altSpace = input.ch == U' ' && (input.modifiers & display::modifier::kAlt) != 0;
      const MSG character{target, altSpace ? WM_SYSCHAR : WM_CHAR,
                          WPARAM(letter ? TypedLetter(letter, input.ch, input.modifiers) : input.ch), 0};
      if (letter == 0) {
        msg = character;
        return input.ch != 0;
      }
      // A letter key comes down as its key first, which key tables see; its character follows.
      msg = KeyDown(target, letter, input.modifiers);
      ThreadQueue& queue = OwnQueue();
      queue.typedKey = msg;
      queue.typedChar = character;
      queue.typedPending = true;
      return true;
    }
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::MouseMove: {
      const UINT message = MouseMessage(input);
      if (message == WM_NULL) return false;
      POINT p = ClipPointer(top, {input.at.x, input.at.y});
      // The pointer's place on the screen, for those who ask GetCursorPos (a grid's context
      // menu, a tip's position).
      const POINT screen = ClientToScreen(top, p);
      SetCursorPos(screen.x, screen.y);
      HWND target;
      if (HWND capture = GetCapture(); capture && GetAncestor(capture) == top) {
        const POINT origin = ClientToTopLevel(capture, {0, 0});
        p = {p.x - origin.x, p.y - origin.y};
        target = capture;
      } else {
        if (!IsWindowEnabled(top)) {
          if (input.kind == Kind::MouseDown) MessageBeep();
          return false;
        }
        target = ChildAt(top, p);
      }
      if (!target) return false;
      if (ScrollBarInput(target, message, p, msg)) return true;
      msg = {target, message, KeyState(input.modifiers), MAKELPARAM(p.x, p.y)};
      return true;
    }
  }
  return false;
}

void DropTypedCharacter(const MSG& keyDown) {
  ThreadQueue& queue = OwnQueue();
  const MSG& key = queue.typedKey;
  if (queue.typedPending && key.hwnd == keyDown.hwnd && key.message == keyDown.message && key.wParam == keyDown.wParam &&
      key.lParam == keyDown.lParam)
    queue.typedPending = false;
}

}  // namespace winlite::core
