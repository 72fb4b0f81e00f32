// qzFlexLayout.h - children of a window kept in place by proportional constraints, and the
// measurement control's split between its graph (above) and its grid (below) with the bar
// between them that the user drags
//   CqzFlexLayoutPart layout(201, 202);
//   layout.Initialize(dialog);             // graph over 60 % of the height (or a share given)
//   layout.OnSize(SIZE_RESTORED, w, h);    // on every WM_SIZE
//   layout.OnStartDrag(lParam);            // on WM_USER + 11 from the grid's top edge
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "winlite/types.h"

class CqzGridWndBase;
namespace atllite {
struct ATL_DRAWINFO;
}
namespace mfclite {
class CWnd;
}

// How a child's edges follow the parent's growth: each factor is the share of the growth an edge moves by.
struct CqzFlexHorizontalConstraint {
  float left = 0;
  float right = 0;
};
struct CqzFlexVerticalConstraint {
  float top = 0;
  float bottom = 0;
};

struct CqzFlexConstraint {
  int id = 0;
  winlite::RECT rect{};  // in the parent's client coordinates at the list's base size
  CqzFlexHorizontalConstraint horizontal;
  CqzFlexVerticalConstraint vertical;
  void SetRect(int left, int top, int right, int bottom) { rect = {left, top, right, bottom}; }
  // Takes the child's current rectangle; false when the parent has no such child.
  bool Capture(winlite::HWND parent);
};

class CqzFlexConstraintList {
public:
  explicit CqzFlexConstraintList(winlite::HWND parent) : parent_(parent) {}
  void SetBaseSize(int width, int height) {
    baseWidth_ = width;
    baseHeight_ = height;
  }
  CqzFlexConstraint* AddConstraint(int id, CqzFlexHorizontalConstraint horizontal, CqzFlexVerticalConstraint vertical);
  bool RemoveConstraint(CqzFlexConstraint* constraint);
  // Captures every child in order; the list counts as captured only when all were found.
  void CaptureAll();
  // Moves every child for the parent's new size; a size below the base leaves the base rectangles.
  void Resize(int width, int height, bool recapture);
  bool IsCaptured() const { return captured_; }

private:
  winlite::HWND parent_;
  int baseWidth_ = 0;
  int baseHeight_ = 0;
  std::vector<std::unique_ptr<CqzFlexConstraint>> constraints_;
  bool captured_ = false;
};

class CqzFlexLayoutPart {
public:
  static constexpr int kSplitterWidth = 4;
  // A command of the grid reflected back to it (wParam and lParam as the command's).
  static constexpr winlite::UINT kReflectedCommand = 0x2000 + 0x0111;
  // Tooltip text requests (ANSI and wide).
  static constexpr int kNeedTextA = -520;
  static constexpr int kNeedTextW = -530;
  CqzFlexLayoutPart(int graphId, int gridId) : graphId_(graphId), gridId_(gridId) {}
  // A fresh constraint list for the dialog at its present size, then the graph over the share of
  // the height.
  void Initialize(winlite::HWND dialog, double graphShare = 0.6);
  // The share of the client height the graph gets from now on.
  void SetSplit(double fraction);
  // The share last set (by the start, a drag or a stored control): what the control saves, so
  // that a split survives saving and loading whole instead of through the windows' pixels.
  double Split() const { return fraction_; }
  // WM_SIZE: the children follow, except while the control is minimised.
  void OnSize(winlite::WPARAM type, int width, int height);
  // WM_USER + 11 (lParam: the press in the grid's top band, in the grid's coordinates): drags the
  // bar; 0 when it ended elsewhere and the split moved there, -1 when nothing changed.
  winlite::LRESULT OnStartDrag(winlite::LPARAM press);

  // The control drawn into any context (printers, metafiles): in place active, the graph and
  // the grid share the bounds as their windows share the control (graph: how the graph draws
  // itself off screen); else a grey box that says the control is inactive.
  using GraphDraw = std::function<void(const atllite::ATL_DRAWINFO&)>;
  HRESULT OnDraw(const atllite::ATL_DRAWINFO& drawInfo, bool inPlaceActive, const GraphDraw& graph, CqzGridWndBase* grid);
  // WM_NOTIFY: a tooltip's text request for the graph window goes to the graph window; true
  // when it was sent there, with the graph window's answer in result.
  bool OnNotify(winlite::WPARAM wParam, winlite::LPARAM header, winlite::LRESULT& result);
  // WM_COMMAND from the grid window: offered to the grid as a reflected command, then as its
  // own; true when either took it.
  bool OnCommand(winlite::WPARAM wParam, winlite::LPARAM lParam, mfclite::CWnd* grid);

private:
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzFlexConstraintList> list_;
  CqzFlexConstraint* graph_ = nullptr;
  CqzFlexConstraint* grid_ = nullptr;
  winlite::RECT initial_{};
  double fraction_ = 0.6;
  int graphId_;
  int gridId_;
};
