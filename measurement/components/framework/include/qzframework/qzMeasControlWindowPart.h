// qzMeasControlWindowPart.h - the windows of a measurement control while it is in place: the
// graph window over the dialog's graph item (its graph made by the model's graph factory), the
// grid over the grid item, the layout between them, the control's messages routed to them and
// the control drawn into a foreign context
//   CqzMeasControlWindowPart windows(201, 202);             // or (201, 202, 0.05, false)
//   windows.OnInitDialog(dialog, model, grid);              // on WM_INITDIALOG
//   windows.OnMessage(dialog, message, wParam, lParam, result);  // every other message
#pragma once
#include <memory>

#include "qzframework/qzFlexLayout.h"
#include "winlite/types.h"

class CqzGLDrawWindow;
class CqzGridWndBase;
class CqzMeasModelBase;
namespace atllite {
struct ATL_DRAWINFO;
}

class CqzMeasControlWindowPart {
 public:
  // graphShare: the graph's share of the height when the dialog opens; dragBar: whether the
  // grid's top edge drags the split.
  CqzMeasControlWindowPart(int graphId, int gridId, double graphShare = 0.6, bool dragBar = true);
  ~CqzMeasControlWindowPart();
  CqzMeasControlWindowPart(const CqzMeasControlWindowPart&) = delete;
  CqzMeasControlWindowPart& operator=(const CqzMeasControlWindowPart&) = delete;

  // The graph window takes over the graph item with the model (null: a graph window that draws
  // nothing), the grid the grid item; then the layout at the graph's share and the grid's
  // top-edge handle (when it has a drag bar), the focus on the grid.
  void OnInitDialog(winlite::HWND dialog, CqzMeasModelBase* model, CqzGridWndBase& grid);
  // The dialog's messages after its initialisation; true when handled, with the answer.
  bool OnMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result);
  // The control into the drawing information's context (graph and grid, or the inactive box).
  HRESULT OnDraw(const atllite::ATL_DRAWINFO& drawInfo, bool inPlaceActive);

  // Both null while the control has no windows.
  CqzGLDrawWindow* GetGraphWnd() const { return dialog_ ? graph_.get() : nullptr; }
  CqzGridWndBase* GetGridWnd() const { return dialog_ ? grid_ : nullptr; }
  winlite::HWND GetDialog() const { return dialog_; }
  double GraphShare() const { return graphShare_; }
  CqzFlexLayoutPart& Layout() { return layout_; }

 private:
  void OnDestroy();

  CqzFlexLayoutPart layout_;
  int graphId_;
  int gridId_;
  double graphShare_;
  bool dragBar_;
  winlite::HWND dialog_ = nullptr;
  std::unique_ptr<CqzGLDrawWindow> graph_;
  CqzGridWndBase* grid_ = nullptr;
};
