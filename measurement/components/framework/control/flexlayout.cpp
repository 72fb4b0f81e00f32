// flexlayout.cpp - proportional constraints of child windows and the graph/grid split with its
// drag bar
#include "qzframework/qzFlexLayout.h"

#include <algorithm>
#include <cmath>

#include "qzframework/controls/qzDragBar.h"
#include "winlite/window.h"

bool CqzFlexConstraint::Capture(winlite::HWND parent) {
  const winlite::HWND child = winlite::GetDlgItem(parent, id);
  if (!child) return false;
  rect = winlite::GetWindowRect(child);  // a child's box is in its parent's client coordinates
  return true;
}

CqzFlexConstraint* CqzFlexConstraintList::AddConstraint(int id, CqzFlexHorizontalConstraint horizontal,
                                                        CqzFlexVerticalConstraint vertical) {
  auto constraint = std::make_unique<CqzFlexConstraint>();
  constraint->id = id;
  constraint->horizontal = horizontal;
  constraint->vertical = vertical;
  constraints_.push_back(std::move(constraint));
  return constraints_.back().get();
}

bool CqzFlexConstraintList::RemoveConstraint(CqzFlexConstraint* constraint) {
  const auto found = std::find_if(constraints_.begin(), constraints_.end(),
                                  [constraint](const auto& c) { return c.get() == constraint; });
  if (found == constraints_.end()) return false;
  constraints_.erase(found);
  return true;
}

void CqzFlexConstraintList::CaptureAll() {
  captured_ = false;
  for (const auto& constraint : constraints_)
    if (!constraint->Capture(parent_)) return;
  captured_ = true;
}

void CqzFlexConstraintList::Resize(int width, int height, bool recapture) {
  if (constraints_.empty()) return;
  if (!captured_ || recapture) CaptureAll();
  if (!captured_) return;
  const int dx = std::max(width - baseWidth_, 0);
  const int dy = std::max(height - baseHeight_, 0);
  for (const auto& c : constraints_) {
    const int x = c->rect.left + int(c->horizontal.left * float(dx));
    const int y = c->rect.top + int(c->vertical.top * float(dy));
    const int right = c->rect.right + int(float(dx) * c->horizontal.right);
    const int bottom = c->rect.bottom + int(float(dy) * c->vertical.bottom);
    if (const winlite::HWND child = winlite::GetDlgItem(parent_, c->id)) {
      winlite::MoveWindow(child, {x, y, right, bottom});
      winlite::InvalidateRect(child);
    }
  }
}

void CqzFlexLayoutPart::Initialize(winlite::HWND dialog, double graphShare) {
  dialog_ = dialog;
  list_ = std::make_unique<CqzFlexConstraintList>(dialog);
  graph_ = grid_ = nullptr;
  initial_ = winlite::GetClientRect(dialog);
  list_->SetBaseSize(initial_.Width(), initial_.Height());
  SetSplit(graphShare);
}

void CqzFlexLayoutPart::SetSplit(double fraction) {
  if (!list_) return;
  fraction_ = fraction;
  const winlite::RECT client = winlite::GetClientRect(dialog_);
  const int split = int(client.top * (1 - fraction) + fraction * client.bottom);
  const winlite::HWND graph = winlite::GetDlgItem(dialog_, graphId_);
  const winlite::HWND grid = winlite::GetDlgItem(dialog_, gridId_);
  int graphBottom = split;
  if (graph) {
    const winlite::RECT box = winlite::GetWindowRect(graph);
    graphBottom = box.top + split;
    winlite::MoveWindow(graph, {box.left, box.top, box.right, graphBottom});
  }
  if (grid) {
    const winlite::RECT box = winlite::GetWindowRect(grid);
    winlite::MoveWindow(grid, {box.left, graphBottom, box.right, client.bottom});
  }
  if (graph_) list_->RemoveConstraint(graph_);
  if (grid_) list_->RemoveConstraint(grid_);
  const auto share = float(fraction);
  graph_ = list_->AddConstraint(graphId_, {0, 1}, {0, share});
  graph_->SetRect(initial_.left, initial_.top, initial_.right, int(fraction * initial_.bottom));
  grid_ = list_->AddConstraint(gridId_, {0, 1}, {share, 1});
  grid_->SetRect(initial_.left, graph_->rect.bottom, initial_.right, initial_.bottom);
  list_->Resize(client.Width(), client.Height(), false);
}

void CqzFlexLayoutPart::OnSize(winlite::WPARAM type, int width, int height) {
  if (list_ && type != winlite::SIZE_MINIMIZED) list_->Resize(width, height, false);
}

winlite::LRESULT CqzFlexLayoutPart::OnStartDrag(winlite::LPARAM press) {
  const winlite::HWND grid = winlite::GetDlgItem(dialog_, gridId_);
  if (!list_ || !grid) return -1;
  const winlite::RECT client = winlite::GetClientRect(dialog_);
  // The press lies in the grid's top band: in the control's coordinates below the grid's top.
  const winlite::POINT start{winlite::GET_X_LPARAM(press), winlite::GetWindowRect(grid).top + winlite::GET_Y_LPARAM(press)};
  CqzDragBar bar;
  bar.SetThickness(kSplitterWidth);
  winlite::RECT line{client.left, start.y, client.right, start.y};
  bar.SetRect(CqzDragBar::kHorizontal, line);
  if (!bar.Track(dialog_, start, &client) || client.Height() <= 0) return -1;
  SetSplit(double(bar.GetRect().top) / client.Height());
  return 0;
}
