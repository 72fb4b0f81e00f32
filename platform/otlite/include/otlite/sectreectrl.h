// sectreectrl.h - the kit's tree control: nodes with a text, images and a data word, one of them
// selected, expanded or collapsed, labels edited in place
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "otlite/secwnd.h"

namespace mfclite {
class CImageList;
}

namespace otlite {

struct SECTreeNode;
using HTREEITEM = SECTreeNode*;

// Where a point lies against the node HitTest finds.
constexpr UINT TVHT_NOWHERE = 0x01;
constexpr UINT TVHT_ONITEMICON = 0x02;
constexpr UINT TVHT_ONITEMLABEL = 0x04;
constexpr UINT TVHT_ONITEMINDENT = 0x08;
constexpr UINT TVHT_ONITEMBUTTON = 0x10;
constexpr UINT TVHT_ONITEMRIGHT = 0x20;
constexpr UINT TVHT_ONITEMSTATEICON = 0x40;

// The style that lets the user edit labels with the mouse.
constexpr DWORD TVS_EDITLABELS = 0x0008;

inline constexpr char kTreeCtrlClass[] = "SECTreeCtrl";

// Rows from the top: each shown node indented by its depth, a box with "+" or "-" before a node
// that has children, its image (from the normal image list, else an empty square), then its text. A click on the box expands or collapses
// the node; a click elsewhere on a row selects it. With TVS_EDITLABELS, a click on the label of
// the node that was already selected, while the tree had the focus, starts editing it once the
// double-click time has passed without a second click; the click that selects never does, and a
// double click does not. Label editing puts an edit over the node's
// text: Enter or the loss of focus ends it with the text, Escape without. The arrow keys move the
// selection and expand or collapse; a right click asks for the context menu at its point, Shift+F10
// at (-1, -1). A derived class hears
// of the changes through the protected hooks, as the control's notifications would tell it.
//
//   SECTreeCtrl tree;
//   tree.Create(WS_CHILD | WS_VISIBLE, {0, 0, 150, 300}, parent, 5000);
//   HTREEITEM root = tree.InsertItem("Workspace", 0, 0, nullptr, -1);
//   tree.InsertItem("Eye1", 1, 1, root, 0);
//   tree.Expand(root, true);
class SECTreeCtrl : public SECWnd {
 public:
  static constexpr int kRowHeight = 18;
  static constexpr int kIndent = 16;
  static constexpr int kImageSize = 16;
  // How long a click on the selected label waits for a second click before the edit starts.
  static constexpr int kEditDelayMs = 500;

  SECTreeCtrl();
  ~SECTreeCtrl() override;

  virtual bool Create(DWORD style, const RECT& box, HWND parent, UINT id);

  // A node at the end of the parent's children (null: of the top level).
  HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent, LPARAM data);
  // Leaves nothing selected without telling OnSelChanged: a rebuild is no choice of the user's.
  void DeleteAllItems();
  int GetCount() const;
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM node) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM node) const;
  HTREEITEM GetParentItem(HTREEITEM node) const;
  std::string GetItemText(HTREEITEM node) const;
  void SetItemText(HTREEITEM node, const std::string& text);
  LPARAM GetItemData(HTREEITEM node) const;
  int GetItemImage(HTREEITEM node) const;
  // The images the nodes show by their image index; the tree does not own the list. Returns the
  // list it replaces.
  mfclite::CImageList* SetImageList(mfclite::CImageList* images);
  mfclite::CImageList* GetImageList() const { return images_; }

  // Selects the node (null: none) and tells OnSelChanged when the selection changed.
  void SelectItem(HTREEITEM node);
  HTREEITEM GetSelectedItem() const { return selected_; }
  // Expands or collapses the node and tells OnItemExpanded when its state changed.
  void Expand(HTREEITEM node, bool expand);
  bool IsExpanded(HTREEITEM node) const;

  // The shown node at the client point, null when none; flags tell where on its row it lies.
  HTREEITEM HitTest(POINT client, UINT* flags) const;
  // The node's row, or with textOnly its text's box; false for a node not shown.
  bool GetItemRect(HTREEITEM node, RECT& box, bool textOnly) const;

  // Starts editing the node's label; the edit window, null when the node is not shown.
  HWND EditLabel(HTREEITEM node);
  // The label edit while editing, else null.
  HWND GetEditControl() const { return edit_; }

 protected:
  virtual void OnSelChanged() {}
  virtual void OnDoubleClick() {}
  virtual void OnItemExpanded(HTREEITEM) {}
  // The end of a label edit: the new text, or null when it was cancelled; true keeps the text.
  virtual bool OnEndLabelEdit(HTREEITEM, const std::string* text) { return text != nullptr; }
  // WM_CONTEXTMENU at the screen point, (-1, -1) from the keyboard; false passes it on.
  virtual bool OnContextMenu(POINT) { return false; }
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  struct Row {
    HTREEITEM node;
    int depth;
  };
  std::vector<Row> Rows(bool shownOnly) const;
  std::vector<Row> ShownRows() const { return Rows(true); }
  std::vector<Row> AllRows() const { return Rows(false); }
  void Paint();
  void OnButtonDown(POINT at);
  // The delay after a click on the selected label has passed: the edit starts.
  void OnEditTimer();
  // Up and Down move the selection along the shown rows, Left collapses or goes to the parent,
  // Right expands; Shift+F10 asks for the context menu as from the keyboard.
  bool OnKey(WPARAM key, LPARAM state);
  void EndLabelEdit(bool keepText);
  static LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  std::vector<std::unique_ptr<SECTreeNode>> top_;
  HTREEITEM selected_ = nullptr;
  HWND edit_ = nullptr;
  HTREEITEM editing_ = nullptr;
  HTREEITEM pendingEdit_ = nullptr;  // clicked on its label while selected, waiting for the delay
  // Counts DeleteAllItems: a node made after a clear may sit where an old one was, so a node is
  // known by its address only while this count stays.
  unsigned clears_ = 0;
  winlite::WNDPROC editProc_ = nullptr;
  mfclite::CImageList* images_ = nullptr;
};

}  // namespace otlite
