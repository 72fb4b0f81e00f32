// controlwindowpart.cpp - the in-place control's graph and grid windows: taken over at the
// dialog's initialisation, laid out, given the dialog's messages, and drawn into foreign contexts
#include "atllite/atldrawinfo.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/qzMeasControlWindowPart.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/window.h"

CqzMeasControlWindowPart::CqzMeasControlWindowPart(int graphId, int gridId, double graphShare, bool dragBar)
    : layout_(graphId, gridId), graphId_(graphId), gridId_(gridId), graphShare_(graphShare), dragBar_(dragBar) {}

// This also covers a part whose dialog sent no WM_DESTROY. A second OnDestroy finds null pointers
// and does nothing.
CqzMeasControlWindowPart::~CqzMeasControlWindowPart() { OnDestroy(); }

void CqzMeasControlWindowPart::OnInitDialog(winlite::HWND dialog, CqzMeasModelBase* model, CqzGridWndBase& grid) {
  // Windows from an earlier dialog are let go first, so the part can be initialised again.
  OnDestroy();
  dialog_ = dialog;
  graph_ = std::make_unique<CqzGLDrawWindow>();
  graph_->SetModel(model);
  // The graph is initialised only once it is attached to the dialog's item, since without that it
  // has no window.
  if (graph_->SubclassDlgItem(graphId_, dialog)) graph_->Initialize();
  // The grid is borrowed, unlike the graph, which this part creates and owns. It must outlive its
  // use here.
  grid_ = &grid;
  grid.SubclassDlgItem(gridId_, dialog);
  layout_.Initialize(dialog, graphShare_);
  grid.SetTopEdgeResize(dragBar_);
  if (grid.m_hWnd) winlite::SetFocus(grid.m_hWnd);
}

// The graph's rendering goes while its window still exists (the grid finalises itself when its
// window goes).
void CqzMeasControlWindowPart::OnDestroy() {
  if (graph_) graph_->Finalize();
  graph_.reset();
  // Only the pointer is dropped; the grid belongs to the caller of OnInitDialog.
  grid_ = nullptr;
  dialog_ = nullptr;
}

// True means the message is dealt with and result holds the answer; false leaves it to further
// handling.
bool CqzMeasControlWindowPart::OnMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                         winlite::LRESULT& result) {
  // Before OnInitDialog and after WM_DESTROY there is nothing to lay out, so messages pass by
  // untouched.
  if (!dialog_) return false;
  switch (message) {
    case winlite::WM_SIZE:
      layout_.OnSize(wParam, winlite::GET_X_LPARAM(lParam), winlite::GET_Y_LPARAM(lParam));
      result = 1;
      return true;
    case CGridWndMsgHandler::kStartDrag:
      result = layout_.OnStartDrag(lParam);
      // The drag message counts as handled only when the layout answers 0; any other answer passes
      // it on.
      return result == 0;
    case winlite::WM_NOTIFY:
      return layout_.OnNotify(wParam, lParam, result);
    case winlite::WM_COMMAND:
      result = 1;
      return layout_.OnCommand(wParam, lParam, grid_);
    case winlite::WM_DRAWITEM: {
      // Owner-drawn items draw themselves (the graph window's frame).
      const auto* item = reinterpret_cast<const winlite::DRAWITEMSTRUCT*>(lParam);
      if (!item || !item->hwndItem) return false;
      // The dialog receives the draw request, so it is sent back to the item's own window with the
      // same parameters.
      winlite::SendMessage(item->hwndItem, CqzOwnerDrawWindow::kReflectedDrawItem, wParam, lParam);
      result = 1;
      return true;
    }
    case winlite::WM_DESTROY:
      OnDestroy();
      // The windows are released, but the message is reported as unhandled so that the dialog's
      // own destruction continues.
      return false;
    default:
      return false;
  }
}

HRESULT CqzMeasControlWindowPart::OnDraw(const atllite::ATL_DRAWINFO& drawInfo, bool inPlaceActive) {
  CqzGLDrawWindow* graph = GetGraphWnd();
  const auto drawGraph = [graph](const atllite::ATL_DRAWINFO& part) {
    if (graph) graph->OnGraphDraw(part.hdcDraw, *part.prcBounds);
  };
  // In-place drawing needs the dialog as well as the active state. The graph is passed as a
  // callback, which draws nothing when there is no graph window.
  return layout_.OnDraw(drawInfo, inPlaceActive && dialog_ != nullptr, drawGraph, GetGridWnd());
}
