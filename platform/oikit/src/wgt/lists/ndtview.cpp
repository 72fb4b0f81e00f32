// ndtview.cpp - the kit's tree view: nodes, rows, sorting, selection and expansion
#include "oikit/ndtview.h"

#include <algorithm>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndprint.h"
#include "oikit/ndtviewcell.h"
#include "oikit/ndtviewtitle.h"

using namespace oikit_detail;

NDTViewNode* NDTViewNode::AddChild(std::unique_ptr<NDTViewNode> child) {
  child->mParent = this;
  mChildren.push_back(std::move(child));
  return mChildren.back().get();
}

std::unique_ptr<NDTViewNode> NDTViewNode::RemoveChild(NDTViewNode* child) {
  auto it = std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& c) { return c.get() == child; });
  if (it == mChildren.end()) return nullptr;
  std::unique_ptr<NDTViewNode> taken = std::move(*it);
  mChildren.erase(it);
  taken->mParent = nullptr;
  return taken;
}

NDTViewNode* NDTViewNode::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? mChildren[size_t(index)].get() : nullptr;
}

int NDTViewNode::GetDepth() const {
  int depth = -1;
  for (const NDTViewNode* p = mParent; p; p = p->mParent) ++depth;
  return std::max(0, depth);
}

std::string NDTViewNode::GetCell(int column) const {
  return column >= 0 && column < int(mCells.size()) ? mCells[size_t(column)] : std::string();
}

void NDTViewNode::SetCell(int column, const std::string& text) {
  if (column < 0) return;
  if (column >= int(mCells.size())) mCells.resize(size_t(column + 1));
  mCells[size_t(column)] = text;
}

void NDTViewNode::Sort(int column, bool ascending) {
  std::stable_sort(mChildren.begin(), mChildren.end(), [&](const auto& a, const auto& b) {
    return ascending ? a->GetCell(column) < b->GetCell(column) : b->GetCell(column) < a->GetCell(column);
  });
  for (auto& child : mChildren) child->Sort(column, ascending);
}

NDRes* NDTView::OiNew(const NDResConstruct* c) { return new NDTView(Class(), c); }

NDRClas* NDTView::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDTView", NDTView::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDTView::NDTView() : NDTView(Class(), nullptr) {}
NDTView::NDTView(NDRClas* klass, const NDResConstruct* construct)
    : NDWgt(klass, construct), mRoot(std::make_unique<NDTViewNode>()) {
  mRoot->SetExpanded(1);
}
NDTView::~NDTView() = default;

void NDTView::SetColumns(const std::vector<std::string>& titles, const std::vector<int>& widths) {
  mTitles = titles;
  mWidths = widths;
  mWidths.resize(mTitles.size(), 80);
  Invalidate();
}

namespace {
void Collect(const NDTViewNode* node, std::vector<NDTViewNode*>& rows) {
  for (int i = 0; i < node->GetChildCount(); ++i) {
    NDTViewNode* child = node->GetChild(i);
    rows.push_back(child);
    if (child->IsExpanded()) Collect(child, rows);
  }
}
void Deselect(NDTViewNode* node) {
  for (int i = 0; i < node->GetChildCount(); ++i) {
    node->GetChild(i)->SetSelected(0);
    Deselect(node->GetChild(i));
  }
}
}  // namespace

std::vector<NDTViewNode*> NDTView::GetRows() const {
  std::vector<NDTViewNode*> rows;
  Collect(mRoot.get(), rows);
  return rows;
}

std::vector<NDTViewNode*> NDTView::GetSelectedNodes() const {
  std::vector<NDTViewNode*> out;
  for (NDTViewNode* n : GetRows())
    if (n->IsSelected()) out.push_back(n);
  return out;
}

int NDTView::SortBy(int column, bool ascending) {
  if (column < 0 || column >= int(std::max<size_t>(1, mTitles.size()))) return ND_NOT_FOUND;
  mSortColumn = column;
  mAscending = ascending ? 1 : 0;
  mRoot->Sort(column, ascending);
  Invalidate();
  return 1;
}

void NDTView::Send(int nfy, NDTViewNode* node) {
  NDTViewNfy info;
  info.node = node;
  SendNfyData(nfy, &info);
}

void NDTView::Select(NDTViewNode* node, bool toggle) {
  if (toggle && mMode == 1) {
    node->SetSelected(!node->IsSelected());
  } else {
    Deselect(mRoot.get());
    node->SetSelected(1);
  }
  Invalidate();
  Send(kNfyNodeClick, node);
}

int NDTView::PrintRows(NDPrintJob& job) const {
  // A4 in points, within margins of 36 points, one line of 14 points per row.
  constexpr int kPageWidth = 595;
  constexpr int kPageHeight = 842;
  constexpr int kMargin = 36;
  constexpr int kLine = 14;
  constexpr int kPerPage = (kPageHeight - 2 * kMargin) / kLine;
  const std::vector<NDTViewNode*> rows = GetRows();
  int pages = 0;
  display::Canvas* page = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i % kPerPage == 0) {
      page = job.BeginPage(kPageWidth, kPageHeight);
      if (page == nullptr) return pages;
      ++pages;
    }
    const NDTViewNode* node = rows[i];
    const int depth = node->GetDepth();
    const int y = kMargin + int(i % kPerPage) * kLine;
    // The columns stand as wide as on the screen, the first one's text indented by the depth.
    int left = kMargin;
    for (std::size_t c = 0; c < std::max<std::size_t>(1, mWidths.size()); ++c) {
      const int x = left + (c == 0 ? depth * kIndent : 0);
      page->Text({x, y, std::max(1, kPageWidth - kMargin - x), kLine}, node->GetCell(int(c)),
                 display::text_flag::kLeft | display::text_flag::kTop);
      left += c < mWidths.size() ? mWidths[c] : 0;
    }
  }
  if (page != nullptr) job.EndPage();
  return pages;
}

int NDTView::ShowNode(const NDTViewNode* node) {
  const std::vector<NDTViewNode*> rows = GetRows();
  const auto at = std::find(rows.begin(), rows.end(), node);
  if (at == rows.end()) return ND_NOT_FOUND;
  const int row = int(at - rows.begin());
  ShowRow(row);
  Invalidate();
  return row;
}

void NDTView::SetViewType(int type) {
  const int wanted = type == kViewIcons ? kViewIcons : kViewDetails;
  if (wanted == mViewType) return;
  mViewType = wanted;
  mTop = 0;
  Invalidate();
}

int NDTView::GetTilesPerLine() const { return std::max(1, (GetBox().ext.x - 2) / kTileWidth); }

void NDTView::ShowRow(int row) {
  if (mViewType == kViewIcons) {
    const int perLine = GetTilesPerLine();
    const int lines = std::max(1, (GetBox().ext.y - 2) / kTileHeight);
    const int line = row / perLine;
    if (line < mTop / perLine) mTop = line * perLine;
    if (line >= mTop / perLine + lines) mTop = (line - lines + 1) * perLine;
    return;
  }
  const int shown = std::max(1, (GetBox().ext.y - kHeaderHeight - 2) / kRowHeight);
  if (row < mTop) mTop = row;
  if (row >= mTop + shown) mTop = row - shown + 1;
}

int NDTView::TileAt(NDPoint16 loc, int count) const {
  if (loc.x < 1 || loc.y < 1) return ND_NOT_FOUND;
  const int column = (loc.x - 1) / kTileWidth;
  if (column >= GetTilesPerLine()) return ND_NOT_FOUND;
  const int row = mTop + (loc.y - 1) / kTileHeight * GetTilesPerLine() + column;
  return row < count ? row : ND_NOT_FOUND;
}

void NDTView::DrawTiles(display::Canvas& canvas, const std::vector<NDTViewNode*>& rows) {
  const int h = GetBox().ext.y;
  const int perLine = GetTilesPerLine();
  const int label = mTitles.size() > 1 ? 1 : 0;
  display::Fill fill;
  for (int r = mTop; r < int(rows.size()); ++r) {
    const int x = 1 + (r - mTop) % perLine * kTileWidth;
    const int y = 1 + (r - mTop) / perLine * kTileHeight;
    if (y >= h - 1) break;
    NDTViewNode* node = rows[size_t(r)];
    const display::Rect text{x + 2, y + kTileHeight - kRowHeight - 2, kTileWidth - 4, kRowHeight};
    if (node->IsSelected()) {
      fill.fg = HighlightColor();
      canvas.SetFill(fill);
      canvas.FillRect(text);
    }
    // The icon's cell is centred above the label; a view without a cell handler shows nothing there.
    NDTViewCellDraw icon{&canvas, node, 0, {x + (kTileWidth - 16) / 2, y + 4, 16, 24}, node->IsSelected() != 0};
    NDTViewOfferCellDraw(*this, icon);
    canvas.SetTextColor(node->IsSelected() ? FieldColor() : TextColor(IsEnabled()));
    canvas.Text(text, node->GetCell(label),
                display::text_flag::kHCenter | display::text_flag::kVCenter | display::text_flag::kClip);
  }
}

void NDTView::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  canvas.SetFont(&WgtFont(*this));
  if (mViewType == kViewIcons) {
    DrawTiles(canvas, GetRows());
    DrawBevel(canvas, {0, 0, w, h}, true);
    return;
  }
  int x = 1;
  fill.fg = FaceColor();
  for (size_t c = 0; c < mTitles.size(); ++c) {
    const display::Rect title{x, 1, mWidths[c], kHeaderHeight};
    canvas.SetFill(fill);
    canvas.FillRect(title);
    DrawBevel(canvas, title, false);
    canvas.SetTextColor(TextColor(true));
    canvas.Text({title.x + 3, title.y, title.w - 6, title.h}, mTitles[c],
                display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
    x += mWidths[c];
  }
  const std::vector<NDTViewNode*> rows = GetRows();
  for (int r = mTop; r < int(rows.size()); ++r) {
    const int y = 1 + kHeaderHeight + (r - mTop) * kRowHeight;
    if (y >= h - 1) break;
    NDTViewNode* node = rows[size_t(r)];
    if (node->IsSelected()) {
      fill.fg = HighlightColor();
      canvas.SetFill(fill);
      canvas.FillRect({1, y, w - 2, kRowHeight});
    }
    const int indent = 2 + node->GetDepth() * kIndent;
    canvas.SetPen({display::PenKind::Solid, 1, TextColor(false)});
    if (node->GetChildCount()) {
      canvas.FrameRect({indent, y + 4, 9, 9});
      canvas.Line({indent + 2, y + 8}, {indent + 6, y + 8});
      if (!node->IsExpanded()) canvas.Line({indent + 4, y + 6}, {indent + 4, y + 10});
    }
    canvas.SetTextColor(node->IsSelected() ? FieldColor() : TextColor(IsEnabled()));
    int cx = 1;
    for (size_t c = 0; c < std::max<size_t>(1, mTitles.size()); ++c) {
      const int cw = mWidths.empty() ? w - 2 : mWidths[c];
      const int left = c == 0 ? indent + 12 : cx + 3;
      NDTViewCellDraw cell{&canvas, node, int(c), {left, y, cx + cw - left - 2, kRowHeight}, node->IsSelected() != 0};
      if (!NDTViewOfferCellDraw(*this, cell))
        canvas.Text(cell.box, node->GetCell(int(c)),
                    display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
      cx += cw;
    }
  }
  DrawBevel(canvas, {0, 0, w, h}, true);
}

void NDTView::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  if (mViewType == kViewIcons) {
    const std::vector<NDTViewNode*> tiles = GetRows();
    const int row = TileAt(loc, int(tiles.size()));
    if (row == ND_NOT_FOUND) return;
    NDTViewNode* node = tiles[size_t(row)];
    if (event->clicks == 2 && node->IsSelected()) Send(kNfyHit, node);
    else Select(node, (event->modifiers & display::modifier::kControl) != 0);
    return;
  }
  if (loc.y < 1 + kHeaderHeight) {
    int x = 1;
    for (size_t c = 0; c < mTitles.size(); ++c) {
      if (loc.x >= x && loc.x < x + mWidths[c]) {
        if (!NDTViewOfferTitleClick(*this, int(c))) SortBy(int(c), mSortColumn == int(c) ? !mAscending : true);
        return;
      }
      x += mWidths[c];
    }
    return;
  }
  const std::vector<NDTViewNode*> rows = GetRows();
  const int row = mTop + (loc.y - 1 - kHeaderHeight) / kRowHeight;
  if (row < 0 || row >= int(rows.size())) return;
  NDTViewNode* node = rows[size_t(row)];
  const int indent = 2 + node->GetDepth() * kIndent;
  if (node->GetChildCount() && loc.x >= indent && loc.x < indent + 10) {
    node->SetExpanded(!node->IsExpanded());
    Invalidate();
    Send(kNfyExpand, node);
    return;
  }
  if (event->clicks == 2 && node->IsSelected()) {
    Send(kNfyHit, node);
    return;
  }
  Select(node, (event->modifiers & display::modifier::kControl) != 0);
}

void NDTView::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  if (!IsEnabled()) return;
  const std::vector<NDTViewNode*> rows = GetRows();
  if (rows.empty()) return;
  const std::vector<NDTViewNode*> selected = GetSelectedNodes();
  const int at = selected.empty() ? -1 : int(std::find(rows.begin(), rows.end(), selected.back()) - rows.begin());
  NDTViewNode* node = at >= 0 ? rows[size_t(at)] : nullptr;
  if (mViewType == kViewIcons) {
    const int step = event->key == kc::kLeft ? -1 : event->key == kc::kRight ? 1
                     : event->key == kc::kUp ? -GetTilesPerLine() : event->key == kc::kDown ? GetTilesPerLine() : 0;
    if (step == 0) return;
    const int next = std::clamp(at < 0 ? 0 : at + step, 0, int(rows.size()) - 1);
    ShowRow(next);
    Select(rows[size_t(next)], false);
    KeyHandled();
    return;
  }
  switch (event->key) {
    case kc::kUp:
    case kc::kDown: {
      const int next = std::clamp(at + (event->key == kc::kUp ? -1 : 1), 0, int(rows.size()) - 1);
      ShowRow(next);
      Select(rows[size_t(next)], false);
      break;
    }
    case kc::kRight:
    case kc::kLeft:
      if (!node || !node->GetChildCount() || node->IsExpanded() == (event->key == kc::kRight)) return;
      node->SetExpanded(event->key == kc::kRight);
      Invalidate();
      Send(kNfyExpand, node);
      break;
    default: return;
  }
  KeyHandled();
}
