// mdiparent.h - the frame of the GUI: tool windows in its MDI area, menu and tool-bar commands
// routed to the active tool window and then to the frame, the window menu, cycling and paste
// buttons that follow the clipboard
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"

class MDIChild;
class NDIArea;
class NDMDIArea;
class NDMnu;
class NDTBarArea;
struct NDMswEvent;

// A listed tool window.
struct MDIWinListEntry {
  Dstring mLabel;
  NDWin* mWin = nullptr;
};

class MDIParent : public NDWin, public FWBusyIndicator {
public:
  static constexpr int kWindowEntryId = -2;  // the items of the window menu
  static constexpr int kListedWindows = 9;
  MDIParent(const char* module, const char* name);
  ~MDIParent() override;

  void SetMDIChildArea(NDMDIArea* area) { mArea = area; }
  NDMDIArea* GetMDIChildArea() const { return mArea; }
  void SetTBar(NDTBarArea* bar) { mTBar = bar; }
  NDTBarArea* GetTBar() const { return mTBar; }
  // The menu-bar item whose sub-menu lists the tool windows (the window menu); 0 until set.
  void SetWindowMenuId(unsigned short id);
  unsigned short GetWindowMenuId() const { return mWindowMenuId; }
  void AddMDIChild(MDIChild* child);
  // The top tool window unless it is iconified.
  MDIChild* GetCurActiveMDIChild() const;
  // The listed tool windows, bottom-most first.
  std::vector<MDIWinListEntry> GetMDIChildWinList() const;
  // Brings the bottom-most listed window to the front; beeps with fewer than two.
  void PopupNextMDIChild();
  int IsToolbarHit() const { return mToolbarHit; }

  // A menu choice (id, and the item's client data) and a tool-bar press.
  void NfySelMenuBar(int id, void* clientData);
  void NfyTBarItemHit(int id);
  // Before a menu opens: the frame's items, the states the windows answer, the window list.
  void NfyMenuUpdate(NDMnu* menu);
  void NfyUpdateTBar();
  void UpdateTBar() { NfyUpdateTBar(); }
  // The active tool window changed: the tool bar is refreshed when it differs from the last seen.
  void NfyUpdateView();
  // Hooks the frame's menu update into every sub-menu of the menu bar, and its menu choice.
  void MenuBarArm();
  void MenuArm(NDMnu* menu);
  // Disables every tool-bar item, asks the windows for their states and arms the menu bar.
  void NfyInit() override;
  // The resize picture in the bottom-right corner shows while the frame can be sized and is not
  // maximised: after a resize and after the frame's state changed (NfyRestored).
  void NfyResize() override;
  void NfyRestored();
  // The frame's size limits; equal limits make a frame of fixed size.
  void SetExtentLimits(NDPoint16 minimum, NDPoint16 maximum);
  NDIArea* GetResizeArea() const { return mResizeArea; }
  // Stretches the full-width bars and the tool-window area to the frame's extent.
  void FollowExtent();
  virtual int NfyGetMenuItemState(unsigned short id);
  virtual int NfyItemHit(unsigned short id);
  virtual void NfyDoMenuUpdate(NDMnu* menu);

  // The tool-bar item is enabled exactly while the clipboard holds text.
  void RegisterPasteButton(NDTBarArea* bar, long id);
  void UnregisterPasteButton(NDTBarArea* bar, long id);
  // The clipboard's text changed: the frame's paste buttons follow it.
  static void ClipboardChanged();
  // The clipboard-viewer chain's messages fed as kit records: a clipboard change updates the
  // paste buttons and goes on to the next viewer; a viewer leaving the chain is replaced by the
  // one after it; the frame's destruction takes it out of the chain. 1 when handled.
  int ProcessNonOiMswEvent(NDMswEvent* event);
  // How a message reaches another viewer of the chain (by its id), and the next viewer's id.
  using ViewerSend = void (*)(long viewer, const NDMswEvent& event);
  static void SetViewerSend(ViewerSend send) { mViewerSend = send; }
  static long hwndNextViewer;
  // The kit's key events: Ctrl+Tab cycles the tool windows; Alt and Ctrl+Meta keys are dropped.
  static int EventDispatcher(NDWgt* target, int event, void* data);

  void NfyFWBlocked() override;
  void NfyFWUnBlocked() override;
  int BlockedCount() const { return mBlocked; }

private:
  // The state the active window answers, else the frame's.
  int ItemState(int id);
  void Dispatch(int id);
  void UpdatePasteButtons();
  void UpdateResizeArea();

  struct PasteButton {
    NDTBarArea* bar;
    long id;
  };
  NDMDIArea* mArea = nullptr;
  NDIArea* mResizeArea = nullptr;  // a component of the frame
  NDPoint16 mLaidOut;               // the extent the components were last laid out for
  NDPoint16 mMinExtent;
  NDPoint16 mMaxExtent;
  NDTBarArea* mTBar = nullptr;
  unsigned short mWindowMenuId = 0;
  NDMnu* mWindowMenu = nullptr;  // the sub-menu of that item
  int mToolbarHit = 0;
  bool mActiveSeen = false;  // false until the first view update
  NDWin* mLastActive = nullptr;
  int mBlocked = 0;
  std::vector<PasteButton> mPasteButtons;
  static ViewerSend mViewerSend;
};

// Kit resource "MDIParent"."WinSelector": the list of all tool windows; the chosen window or null.
NDWin* MDIParentWinSelectorLoadProcess(std::vector<MDIWinListEntry>* entries);
