// graphbase.cpp - the graph's members, their links and the draw lists they are drawn from
#include "qzframework/graph/qzGLDrawGraphBase.h"

#include <initializer_list>

#include "gl/gl.h"
#include "qzframework/qzMeasModelBase.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/redraw.h"
#include "winlite/window.h"

using namespace NqzTools;

namespace {

CqzGLColor4d SystemColour(winlite::SysColor index) {
  return CqzGLColor4d(winlite::ColorRef(winlite::GetSysColor(index)), true);
}

CqzGLOrthographicMatrix Projection(double left, double right, double bottom, double top) {
  return CqzGLOrthographicMatrix(left, right, bottom, top, -1, 1, true, true, gl::GL_PROJECTION);
}

void Fill(CqzGLDrawList& list, std::initializer_list<IqzGLDraw*> items) {
  for (IqzGLDraw* item : items) list.Append(item);
}

}  // namespace

CqzGLDrawGraphBase::CqzGLDrawGraphBase(CqzMeasModelBase* model, winlite::HWND window)
    : window_(window),
      identity_(true, true, gl::GL_MODELVIEW, true),
      foreColor_(SystemColour(winlite::COLOR_WINDOWTEXT)),
      gridColor_(SystemColour(winlite::COLOR_SCROLLBAR)),
      titleProjection_(Projection(-1, 1, -0.5, 1.5)),
      leftTitle_(&font_, "<left>", CqzGLVertex4d(-1, 0, 0, 1), 0, 0, false),
      centreTitle_(&font_, "<center>", CqzGLVertex4d(0, 0, 0, 1), 0.5, 0, false),
      rightTitle_(&font_, "<right>", CqzGLVertex4d(1, 0, 0, 1), 1, 0, false),
      cornerProjection_(Projection(-0.1, 0.9, -0.5, 2.5)),
      scaleCaption_(&font_, "<scale>", CqzGLVertex4d(0, 2, 0, 1), 0, 0, false),
      modeCaption_(&font_, "<rel/abs>", CqzGLVertex4d(0, 1, 0, 1), 0, 0, false),
      xLabelProjection_(Projection(-0.5, 2.5, -0.5, 2.5)),
      yLabelProjection_(Projection(-0.1, 0.9, -0.1, 0.9)),
      plotPickMatrix_(true, true),
      dataRanges_(true, false, gl::GL_PROJECTION, true),
      plotFrame_(gl::GL_LINE_LOOP, 2.0),
      zoomPickMatrix_(true, true),
      zoomBackground_(SystemColour(winlite::COLOR_INFOBK), gl::GL_QUADS, 1.0),
      zoomFrame_(gl::GL_LINE_LOOP, 1.0),
      zoomMatrix_(&dataRanges_, 20.0, true),
      readoutBackground_(SystemColour(winlite::COLOR_INFOBK), gl::GL_QUADS, 1.0),
      readoutFrame_(gl::GL_LINE_LOOP, 1.0),
      readoutProjection_(Projection(0.3, 3.1, -0.5, 4.0)) {
  SetModel(model);
  xLabelViewport_.scissor = false;
  yLabelViewport_.scissor = false;
}

void CqzGLDrawGraphBase::Initalize() {
  InitalizeDrawingItems();
  Layout();
}

void CqzGLDrawGraphBase::TakeForeColor(CqzMeasModelAttributesBase& attributes) {
  foreColor_.SetPacked(attributes.GetForeColor().Value());
  foreColor_.alpha = 1.0;
}

void CqzGLDrawGraphBase::ApplyDisplayAttributes(CqzMeasModelAttributesBase& attributes) {
  markerList_.Enabled() = attributes.GetShowMarkers().Value();
  UpdateMarkerReadout();
  zoomList_.Enabled() = attributes.GetFlag4().Value();
  TakeForeColor(attributes);
  Invalidate();
}

void CqzGLDrawGraphBase::InitalizeDrawingItems() {
  xLabelProjection_.GetOwnAxis(0).Link(&dataRanges_.GetAxis(0));
  yLabelProjection_.GetOwnAxis(1).Link(&dataRanges_.GetAxis(1));
  CreateDefaultMarkers();
  markerMouseEvent_.SetModel(this);
  markerMouseEvent_.ConnectEvents();
  zoomWindowEvent_.SetModel(this);
  zoomWindowEvent_.ConnectEvents();
  if (Model()) zoomTrackingSource_ = &Model()->GetMeasAttributes().GetZoomTracksMouse().Value();
  plotFrame_.colour.Link(&foreColor_);
  zoomFrame_.colour.Link(&foreColor_);
}

void CqzGLDrawGraphBase::Layout() {
  Fill(rootList_, {&identity_, &titleViewport_, &titleProjection_});
  Fill(titleList_, {&foreColor_, &leftTitle_, &centreTitle_, &rightTitle_, &cornerViewport_, &cornerProjection_,
                    &scaleCaption_, &modeCaption_});
  Fill(xLabelList_, {&identity_, &xLabelViewport_, &xLabelProjection_, &foreColor_, &xTickLabels_});
  Fill(yLabelList_, {&identity_, &yLabelViewport_, &yLabelProjection_, &foreColor_, &yTickLabels_});
  plotList_.Clear();
  Fill(plotList_, {&identity_, &plotViewport_, &plotPickMatrix_, &dataRanges_});
  AddPlotAreaItems(plotList_);
  Fill(plotList_, {&gridLines_, &tickMarks_, &plotContainer_, &plotFrame_, &gridColor_});
  zoomList_.Clear();
  Fill(zoomList_, {&identity_, &zoomViewport_, &zoomPickMatrix_, &zoomBackground_, &zoomMatrix_, &foreColor_,
                   &plotContainer_, &zoomFrame_});
  plotContainer_.Clear();
  Fill(plotContainer_, {&dataPlotList_, &overlayList_, &markerList_});
  markerList_.Clear();
  markerList_.Append(&markers_);
  AddMarkerItems(markerList_);
  readoutList_.Clear();
  Fill(readoutList_, {&identity_, &readoutViewport_, &readoutBackground_, &readoutProjection_, &foreColor_});
  AddReadoutItems(readoutList_);
  readoutList_.Append(&readoutFrame_);
  dataPlotList_.Clear();
  AddPlotItems(dataPlotList_);
  overlayList_.Clear();
  AddOverlayItems(overlayList_);
}

void CqzGLDrawGraphBase::Invalidate() { winlite::InvalidateRect(window_); }

void CqzGLDrawGraphBase::RequestLayout() {
  winlite::PostMessage(window_, winlite::WM_SIZE, winlite::SIZE_RESTORED, 0);
}

void CqzGLDrawGraphBase::Redraw() { winlite::InvalidateRect(window_); }

void CqzGLDrawGraphBase::UpdateNow() { winlite::RedrawWindow(window_, winlite::RDW_UPDATENOW); }

void CqzGLDrawGraphBase::SetBounds() {
  UpdateMarkerReadout();
  BuildAxes();
}
