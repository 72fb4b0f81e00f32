// cwnd.h - the window wrapper: a handle, the object's message map and the window's operations
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "winlite/icon.h"
#include "winlite/types.h"

namespace mfclite {

class CDataExchange;

using winlite::HICON;
using winlite::HWND;
using winlite::LPARAM;
using winlite::LRESULT;
using winlite::NMHDR;
using winlite::POINT;
using winlite::RECT;
using winlite::UINT;
using winlite::WPARAM;

// Wraps one window. The object's message map holds handlers for messages, commands (by id)
// and notifications (by id and code); a derived class fills it in its constructor:
//   OnCommand(1003, [this] { OnAdvanced(); });
//   OnMessage(WM_USER + 1, [this](WPARAM w, LPARAM l) -> LRESULT { ...; return 0; });
//   OnNotify(1009, NM_RCLICK, [this](NMHDR* header) { ... });
// A later handler of the same key replaces the earlier one, so a class derived further can
// take over what its base handles.
class CWnd {
public:
  using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;

  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // Binds the object to a window (its messages reach the map when the window's procedure
  // passes them on, as dialogs do).
  bool Attach(HWND hwnd);
  HWND Detach();
  // The object bound to the window, null when none is.
  static CWnd* FromHandlePermanent(HWND hwnd);

  void OnMessage(UINT message, MessageHandler handler) { messages_[message] = std::move(handler); }
  void OnCommand(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }
  void OnNotify(int id, int code, std::function<void(NMHDR*)> handler) { notifies_[{id, code}] = std::move(handler); }
  // The command leaves the map: the window no longer takes it.
  void RemoveCommand(int id) { commands_.erase(id); }
  // Whether the map has a handler for the command (menus show the others grayed).
  bool HasCommandHandler(int id) const { return commands_.count(id) != 0; }
  // Looks the message up in the map; false when no handler takes it.
  virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Binds the object to the dialog's item and takes over its procedure: every message of the
  // item reaches WindowProc first (subclass.cpp). False when the item does not exist.
  bool SubclassDlgItem(int id, HWND parent);
  // The same for a window in hand (items of one id on one parent each keep their own object).
  bool SubclassWindow(HWND hwnd);
  // The map's handler, else the item's own procedure.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The item's own procedure (the one before SubclassDlgItem).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Names the fields of the window and their members, in order (ddx.h).
  virtual void DoDataExchange(CDataExchange&) {}
  // Takes the fields into the members (true) or shows the members in the fields (false);
  // false when a field failed its check.
  bool UpdateData(bool saveAndValidate = true);

  void SetWindowText(const std::string& text);
  // Sets the window's large (big) or small icon (WM_SETICON); the icon it replaces.
  HICON SetIcon(HICON icon, bool big);
  std::string GetWindowText() const;
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  HWND GetDlgItem(int id) const;
  RECT GetWindowRect() const;
  RECT GetClientRect() const;
  void MoveWindow(const RECT& box);
  bool ShowWindow(int command);
  bool IsIconic() const;
  bool IsWindowVisible() const;
  void EnableWindow(bool enable);
  void Invalidate();
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SetTimer(std::uintptr_t id, int periodMs);
  void KillTimer(std::uintptr_t id);
  // A message box owned by this window.
  int MessageBox(const std::string& text, const std::string& caption, UINT type);

private:
  winlite::WNDPROC superProc_ = nullptr;
  std::map<UINT, MessageHandler> messages_;
  std::map<int, std::function<void()>> commands_;
  std::map<std::pair<int, int>, std::function<void(NMHDR*)>> notifies_;
};

// The application's main window: the framework's own message boxes and prompts are dialogs over
// it. Null (the default) leaves them without an owner.
void AfxSetMainWnd(CWnd* window);
CWnd* AfxGetMainWnd();
// The main window's handle, null while there is none.
HWND AfxGetMainHwnd();

// A message box owned by the main window.
int AfxMessageBox(const std::string& text, UINT type);

}  // namespace mfclite
