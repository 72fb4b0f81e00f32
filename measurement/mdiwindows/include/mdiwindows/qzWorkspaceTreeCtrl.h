// qzWorkspaceTreeCtrl.h - the workspace as a tree: its root and one node per measurement, in the
// workspace's order, following the workspace model
#pragma once

#include <memory>
#include <vector>

#include "mdimeasurement/qzTavEditClipboard.h"
#include "otlite/sectreectrl.h"
#include "qzObserver.h"

class CqzMDICollectionItem;
class IqzMDI;
namespace mfclite {
class CArchive;
class CImageList;
}

// Observes the workspace model from construction on (the model exists from then): a change of
// its items rebuilds the tree, a change of the active measurement or of the selected item
// reselects. Each node carries the index of its item (-1 for the root). The tree renames a
// measurement by label editing, shows the measurement menu on request and keeps whether the
// root is expanded in the workspace file. It opens, closes, saves, cuts, copies, pastes and
// deletes the selected measurement by its commands, and carries out the Edit menu's commands
// while it holds the focus (registered with the workspace from Initialize to its destruction).
//   CqzWorkspaceTreeCtrl tree;
//   tree.Create(WS_VISIBLE, {}, tabs.m_hWnd, CqzWorkspaceTreeCtrl::kControlId);
//   tree.Initialize();
class CqzWorkspaceTreeCtrl : public otlite::SECTreeCtrl, public IqzTavEditClipboard {
 public:
  static constexpr winlite::UINT kControlId = 5000;
  static constexpr winlite::UINT kMenuId = 166;
  static constexpr winlite::UINT kOpen = 32817;
  static constexpr winlite::UINT kClose = 32818;
  static constexpr winlite::UINT kSave = 32819;
  static constexpr winlite::UINT kCut = 32832;
  static constexpr winlite::UINT kCopy = 32821;
  static constexpr winlite::UINT kPaste = 32822;
  static constexpr winlite::UINT kDelete = 32823;
  static constexpr winlite::UINT kRename = 32824;
  static constexpr winlite::UINT kMainRename = 32783;
  static constexpr winlite::UINT kProperties = 32820;
  static constexpr int kImagesBitmap = 130;

  CqzWorkspaceTreeCtrl();
  ~CqzWorkspaceTreeCtrl() override;

  bool Create(winlite::DWORD style, const winlite::RECT& box, winlite::HWND parent, winlite::UINT id) override;
  void Initialize();
  // All nodes anew: the root titled as the workspace ("Measurement" without a title), its items
  // below it; the root expanded when the flag is nonzero; the model's selected item selected.
  void Rebuild(int expanded);
  void SyncSelection();
  // The item of the node, null for none and for the root.
  CqzMDICollectionItem* ItemOfNode(otlite::HTREEITEM node) const;
  // The open measurement of the node's item, null when closed.
  IqzMDI* MeasurementOfNode(otlite::HTREEITEM node) const;
  // The expanded flag as one 16-bit integer.
  void Serialize(mfclite::CArchive& archive);
  int ExpandedFlag() const { return expanded_; }
  // The tree's commands: true when it handled the command.
  bool OnCmdMsg(winlite::UINT id);
  // A key message of the tree's window that its key table turns into one of its commands (sent
  // to the tree); false for any other message.
  bool TranslateKey(const winlite::MSG& msg);
  // Whether the command is the tree's and may run now.
  bool IsCommandEnabled(winlite::UINT id) const;
  static bool IsTreeCommand(winlite::UINT id);

  // The selected measurement on the clipboard, in the workspace's format. While a label is
  // edited, all three act on the label's text instead.
  bool CanCopy() override;
  bool Copy() override;
  // A new measurement of the clipboard's.
  bool CanPaste() override;
  bool Paste() override;
  // Removes the selected measurement from the workspace, after the user agrees; in a label, the
  // selected text or else the character after the caret.
  bool CanDelete() override;
  bool Delete() override;

 protected:
  void OnSelChanged() override;
  void OnDoubleClick() override;
  void OnItemExpanded(otlite::HTREEITEM node) override;
  bool OnEndLabelEdit(otlite::HTREEITEM node, const std::string* text) override;
  bool OnContextMenu(winlite::POINT screen) override;
  bool OnKitMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result) override;

 private:
  void OnItemsChanged() { Rebuild(expanded_); }
  void ShowMenu(winlite::POINT screen);
  // Selects the first measurement node of the item; nothing for none.
  void SelectNodeOf(const CqzMDICollectionItem* item);
  // Whether the selection is a measurement node (or none) whose measurement is not running.
  bool SelectionIsIdle() const;
  // Whether the selected measurement is open and not running.
  bool SelectionIsOpenAndIdle() const;
  void RunCommand(winlite::UINT id);
  // Makes the item the selected one, when it is still in the workspace.
  static void SelectItemInModel(CqzMDICollectionItem* item);

  std::vector<NqzTools::CqzObserverImpl<CqzWorkspaceTreeCtrl>> observers_;
  // The five images of bitmap 130; every node shows the first.
  std::unique_ptr<mfclite::CImageList> images_;
  int expanded_ = 1;
};
