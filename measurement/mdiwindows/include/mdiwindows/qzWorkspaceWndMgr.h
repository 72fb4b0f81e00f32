// qzWorkspaceWndMgr.h - the docking "Workspace" window: a tab window with one tab,
// "Measurement", whose page is the workspace tree
#pragma once

#include <memory>

#include "mdiwindows/qzWorkspaceTreeCtrl.h"
#include "otlite/seccontrolbar.h"
#include "otlite/sectabwnd.h"

// Made as a member of the main frame; creating its window (Create) makes the tab window and the
// tree and fills the tree from the workspace model. The bar's menu offers New Measurement (with a
// workspace open), Open Measurement and, when the clipboard holds a measurement, Paste.
//   CqzWorkspaceWndMgr bar;
//   bar.Create(frame, "Workspace", style, 0xF11, 32781);
class CqzWorkspaceWndMgr : public otlite::SECControlBar {
 public:
  static constexpr winlite::UINT kTabsId = 0xE900;
  static constexpr int kTabIcon = 133;

  CqzWorkspaceWndMgr();
  ~CqzWorkspaceWndMgr() override;

  bool Create(winlite::HWND frame, const std::string& title, winlite::DWORD style, winlite::DWORD extendedBarStyle, winlite::UINT id) override;
  CqzWorkspaceTreeCtrl& Tree() { return tree_; }
  const CqzWorkspaceTreeCtrl& Tree() const { return tree_; }
  otlite::SECTabWnd& Tabs() { return tabs_; }
  // The tree anew, with its expanded flag (the workspace's title changed).
  void Refresh() { tree_.Rebuild(tree_.ExpandedFlag()); }
  void Serialize(mfclite::CArchive& archive) { tree_.Serialize(archive); }
  // The tree's commands.
  bool OnCmdMsg(winlite::UINT id) { return tree_.OnCmdMsg(id); }

 protected:
  void OnExtendContextMenu(winlite::HMENU menu) override;

 private:
  bool OnKitMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result) override;

  CqzWorkspaceTreeCtrl tree_;
  otlite::SECTabWnd tabs_;
  // The tab's icon.
  std::unique_ptr<mfclite::CImageList> tabImages_;
};
