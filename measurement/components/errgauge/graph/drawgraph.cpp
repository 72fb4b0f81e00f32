// drawgraph.cpp - the bit-error-ratio graph's members, its title line as the one thing it draws,
// the placing of that line over the window, and its factory
#include "errgauge/qzBERDrawGraph.h"

#include "errgauge/qzBERMeasModel.h"
#include "gl/gl.h"

CqzBERDrawGraph::CqzBERDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLTerminalsGraph(model, window, events, "CqzBERDrawGraph"),
      modelView_(true, true, gl::GL_MODELVIEW, true),
      titleProjection_(-1, 1, -0.5, 1.5, -1, 1, true, true, gl::GL_PROJECTION) {
  // The elapsed time is told once a port exists; until then the right end stays blank rather
  // than showing the base's placeholder.
  GetRightTitle().SetText("");
}

CqzBERDrawGraph::~CqzBERDrawGraph() = default;

void CqzBERDrawGraph::ObserveModel() {
  CqzBERMeasModelAttributes& a = model_->GetAttributes();
  // The running flag too: a stop is stamped before the run state ends, so the texts would
  // otherwise keep telling of a run going on.
  Observe(&CqzBERDrawGraph::UpdateStatusTexts,
          {&a.GetStartTime(), &a.GetStopTime(), &model_->GetSetup().GetRunModeSubject(),
           &model_->GetDataMgr().GetNewDataSubject(), &model_->GetPlugNPlayState().Running()});
  Observe(&CqzBERDrawGraph::OnUpdateSimpleAttributes, {&a.GetForeColor()});
}

void CqzBERDrawGraph::Layout() {
  titleViewportList_.Clear();
  for (NqzTools::IqzGLDraw* item : {static_cast<NqzTools::IqzGLDraw*>(&modelView_),
                                    static_cast<NqzTools::IqzGLDraw*>(&GetTitleViewport()),
                                    static_cast<NqzTools::IqzGLDraw*>(&titleProjection_)})
    titleViewportList_.Append(item);
  titleList_.Clear();
  for (NqzTools::IqzGLDraw* item :
       {static_cast<NqzTools::IqzGLDraw*>(&GetForeColor()), static_cast<NqzTools::IqzGLDraw*>(&GetLeftTitle()),
        static_cast<NqzTools::IqzGLDraw*>(&GetCentreTitle()), static_cast<NqzTools::IqzGLDraw*>(&GetRightTitle())})
    titleList_.Append(item);
}

void CqzBERDrawGraph::Resize(int x, int y, int width, int height, int dpiX, int dpiY) {
  CqzGLDrawGraphBase::Resize(x, y, width, height, dpiX, dpiY);
  PlaceViewports(x, y, width, height, dpiX, dpiY);
}

void CqzBERDrawGraph::PlaceViewports(int x, int y, int width, int height, int dpiX, int) {
  *GetTitleViewport().GetRect() = {x + dpiX / 6, y, width - dpiX / 3, height};
}

bool CqzBERDrawGraph::OnDraw() {
  try {
    // The glyph lists must exist in the current context before the titles are measured.
    GetFont().DrawString(" ");
    titleViewportList_.Draw();
    ArrangeTitles();
    titleList_.DrawAll();
    titleViewportList_.DrawOverlay();
    return true;
  } catch (...) {
    return false;
  }
}
