// zoomwindowevent.cpp - the middle button and tracking moves carrying the zoom window
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "winlite/pointer.h"

using namespace NqzTools;

namespace {
constexpr std::uint32_t kEveryKeyState = winlite::MK_LBUTTON | winlite::MK_RBUTTON | winlite::MK_SHIFT |
                                         winlite::MK_CONTROL | winlite::MK_MBUTTON;
}  // namespace

void CqzZoomWindowEvent::ConnectEvents() {
  end_.Bind(this, &CqzZoomWindowEvent::OnZoomEnd);
  begin_.Bind(this, &CqzZoomWindowEvent::OnZoomBegin);
  move_.Bind(this, &CqzZoomWindowEvent::OnZoomMove);
  CqzGLEventContext& context = Model()->GetEventContext();
  context.AttachHandler(&move_, winlite::WM_MOUSEMOVE, 0, kEveryKeyState);
  context.AttachHandler(&begin_, winlite::WM_MBUTTONDOWN, 0, kEveryKeyState);
  context.AttachHandler(&end_, winlite::WM_MBUTTONUP, 0, kEveryKeyState);
}

void CqzZoomWindowEvent::OnZoomBegin(IqzGLEventContext& event) {
  Model()->ZoomButtonHeld() = true;
  ClipCursorToPlot(*Model());
  Model()->TrackZoom(event.GetViewPoint());
}

void CqzZoomWindowEvent::OnZoomMove(IqzGLEventContext& event) {
  if (Model()->IsZoomTracking()) Model()->TrackZoom(event.GetViewPoint());
}

void CqzZoomWindowEvent::OnZoomEnd(IqzGLEventContext& event) {
  Model()->ZoomButtonHeld() = false;
  Model()->TrackZoom(event.GetViewPoint());
  winlite::ClipCursor(nullptr);
}
