// ndtview.h - the kit's tree view: a sortable multi-column list of nodes that may nest
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndwgt.h"

class NDPrintJob;

// A node of a tree view: its cells (one per column), a kind and client data for the
// program, its children (owned) and whether they are shown.
class NDTViewNode {
public:
  explicit NDTViewNode(std::vector<std::string> cells = {}, int kind = 0, void* clientData = nullptr)
      : mCells(std::move(cells)), mKind(kind), mClientData(clientData) {}
  // Takes the child at the end and returns it.
  NDTViewNode* AddChild(std::unique_ptr<NDTViewNode> child);
  // Hands the child back; null when it is not one.
  std::unique_ptr<NDTViewNode> RemoveChild(NDTViewNode* child);
  int GetChildCount() const { return int(mChildren.size()); }
  NDTViewNode* GetChild(int index) const;
  NDTViewNode* GetParent() const { return mParent; }
  // The node's depth below the view's root (its top nodes have 0).
  int GetDepth() const;
  std::string GetCell(int column) const;
  void SetCell(int column, const std::string& text);
  int GetKind() const { return mKind; }
  void* GetClientData() const { return mClientData; }
  int IsExpanded() const { return mExpanded; }
  void SetExpanded(int expanded) { mExpanded = expanded; }
  int IsSelected() const { return mSelected; }
  void SetSelected(int selected) { mSelected = selected; }
  // Sorts the children (and theirs) by the texts of a column.
  void Sort(int column, bool ascending);

private:
  std::vector<std::string> mCells;
  int mKind;
  void* mClientData;
  NDTViewNode* mParent = nullptr;
  std::vector<std::unique_ptr<NDTViewNode>> mChildren;
  int mExpanded = 0;
  int mSelected = 0;
};

// What a tree view reports about a node (172 clicked, 150 double-clicked, 173 expanded or
// collapsed).
struct NDTViewNfy {
  NDTViewNode* node = nullptr;
};

// A tree view under a header row of column titles. Its rows are the nodes shown: the top
// nodes and the children of expanded nodes. A click on a row selects its node (with Control
// it toggles in selection mode 1), on the node's box expands or collapses it, on a column
// title sorts by that column (again: the other way). Up and Down move the selection, Right
// expands and Left collapses.
// Two view types: the details view (3, the default) just described, and the icon view (1): the
// rows stand as tiles, left to right and top to bottom, each its first cell (drawn by the cell
// notification, an icon) above its label (the second cell when there are several columns),
// without the title row; Left and Right move the selection by one tile, Up and Down by a row of
// tiles.
class NDTView : public NDWgt {
public:
  static constexpr int kRowHeight = 17;
  static constexpr int kHeaderHeight = 18;
  static constexpr int kIndent = 14;
  static constexpr int kViewIcons = 1;
  static constexpr int kViewDetails = 3;
  static constexpr int kTileWidth = 96;
  static constexpr int kTileHeight = 52;
  static constexpr int kNfyHit = 150;
  static constexpr int kNfyNodeClick = 172;
  static constexpr int kNfyExpand = 173;
  NDTView();
  ~NDTView() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  NDTViewNode* GetRoot() const { return mRoot.get(); }
  void SetColumns(const std::vector<std::string>& titles, const std::vector<int>& widths);
  int GetViewType() const { return mViewType; }
  // kViewIcons or kViewDetails; any other type gives the details view.
  void SetViewType(int type);
  // The tiles of the icon view that one line holds (at least 1).
  int GetTilesPerLine() const;
  int GetSelectionMode() const { return mMode; }
  void SetSelectionMode(int mode) { mMode = mode; }
  // The nodes shown, top to bottom.
  std::vector<NDTViewNode*> GetRows() const;
  // The selected nodes in the order of the rows.
  std::vector<NDTViewNode*> GetSelectedNodes() const;
  // Sorts by a column; ND_NOT_FOUND for a column that does not exist.
  int SortBy(int column, bool ascending);
  int GetSortColumn() const { return mSortColumn; }
  int IsSortAscending() const { return mAscending; }
  int GetTopRow() const { return mTop; }
  // Scrolls the fewest rows that bring the node's row into view: its row, or ND_NOT_FOUND when
  // the node is not shown (a collapsed node holds it).
  int ShowNode(const NDTViewNode* node);
  // Prints the rows shown, one line each (its cells, indented by its depth), on A4 pages of the
  // running job; the number of pages begun.
  int PrintRows(NDPrintJob& job) const;

  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  NDTView(NDRClas* klass, const NDResConstruct* construct);

private:
  void Select(NDTViewNode* node, bool toggle);
  void Send(int nfy, NDTViewNode* node);
  void ShowRow(int row);
  void DrawTiles(display::Canvas& canvas, const std::vector<NDTViewNode*>& rows);
  // The row of the tile under a point of the view, ND_NOT_FOUND for none.
  int TileAt(NDPoint16 loc, int count) const;
  std::unique_ptr<NDTViewNode> mRoot;
  std::vector<std::string> mTitles;
  std::vector<int> mWidths;
  int mMode = 0;
  int mSortColumn = ND_NOT_FOUND;
  int mAscending = 1;
  int mTop = 0;  // the first row shown; in the icon view the first tile of the first line
  int mViewType = kViewDetails;
};
