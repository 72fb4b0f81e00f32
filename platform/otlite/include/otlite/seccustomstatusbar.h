// seccustomstatusbar.h - the kit's status bar: panes by id with a text, a tip, an icon and a style
#pragma once

#include <string>
#include <vector>

#include "mfclite/cwnd.h"
#include "winlite/dib.h"

namespace otlite {

using winlite::DWORD;
using winlite::HWND;
using winlite::RECT;
using winlite::UINT;
using winlite::HBITMAP;

// The status-bar messages of the common controls: wParam the pane index, lParam the text or the
// icon (an image of the program's resources; null clears it).
constexpr UINT SB_SETICON = winlite::WM_USER + 15;
constexpr UINT SB_SETTIPTEXT = winlite::WM_USER + 16;
constexpr UINT SB_GETTIPTEXT = winlite::WM_USER + 18;  // answers the text as a std::string*
constexpr UINT SB_GETICON = winlite::WM_USER + 20;

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;
constexpr UINT ID_SEPARATOR = 0;

inline constexpr char kStatusBarClass[] = "SECCustomStatusBar";

// A status bar along the bottom of its frame: one pane per id, the first (the message line)
// stretching over what the others leave. Each pane has a text, a tool tip, an icon drawn before
// its text and a style; a pane drawn without borders can host controls placed over it.
//
//   SECCustomStatusBar bar;
//   bar.Create(frame, WS_CHILD | WS_VISIBLE, 0xE801);
//   const UINT ids[] = {ID_SEPARATOR, 202, 200, 201};
//   bar.SetPanes(ids, 4);
//   bar.SetPaneText(3, "Connected");
class SECCustomStatusBar : public mfclite::CWnd {
 public:
  static constexpr int kHeight = 22;
  static constexpr int kDefaultPaneWidth = 120;

  // A child of the parent along the bottom of its client area; false when it cannot be made.
  bool Create(HWND parent, DWORD style, UINT id);
  // One pane per id, in order, with empty texts; a separator pane stretches.
  virtual bool SetPanes(const UINT* ids, int count);
  int GetCount() const;
  UINT GetItemID(int index) const;
  // The index of the pane with the id, -1 when none has it.
  int CommandToIndex(UINT id) const;
  bool SetPaneText(int index, const std::string& text, bool update = true);
  std::string GetPaneText(int index) const;
  UINT GetPaneStyle(int index) const;
  void SetPaneStyle(int index, UINT style);
  int GetPaneWidth(int index) const;
  void SetPaneWidth(int index, int width);
  // The pane's box in the bar's client pixels.
  RECT GetItemRect(int index) const;
  // Lays the bar along the bottom of its parent again.
  void RecalcLayout();

  // What the messages set.
  std::string GetTipText(int index);
  HBITMAP GetIcon(int index);
};

}  // namespace otlite
