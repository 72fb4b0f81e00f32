// drawgraph.cpp - the bit-error-ratio graph's members, its title line as the one thing it draws,
// the placing of that line over the window, and its factory
#include "errgauge/qzBERDrawGraph.h"

#include "errgauge/qzBERMeasModel.h"
#include "gl/gl.h"

CqzBERDrawGraph::CqzBERDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLDrawGraphBase(model, window),
      information_(std::make_unique<CqzBERPlotInformation>(window, this, events)),
      berModel_(dynamic_cast<CqzBERMeasModel*>(model)),
      readout_(&GetFont()),
      modelView_(true, true, gl::GL_MODELVIEW, true),
      titleProjection_(-1, 1, -0.5, 1.5, -1, 1, true, true, gl::GL_PROJECTION) {
  CqzGLGraphReadout::FitProjection(GetReadoutProjection());
  menus_.SetGraph(this);
}

CqzBERDrawGraph::~CqzBERDrawGraph() {
  terminalObserver_.DisconnectAll();
  observers_.clear();
}

void CqzBERDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  menus_.SetModel(Model());
  terminalObserver_.SetCallback(this, &CqzBERDrawGraph::OnUpdateData);
  if (berModel_) {
    CqzBERMeasModelAttributes& a = berModel_->GetAttributes();
    information_->SetAttributes(&a);
    using Method = void (CqzBERDrawGraph::*)();
    const auto observe = [this](Method method, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
      observers_.push_back(std::make_unique<NqzTools::CqzObserverImpl<CqzBERDrawGraph>>(this, method));
      for (NqzTools::CqzSubjectBase* subject : subjects) observers_.back()->Observe(subject);
    };
    // The running flag too: a stop is stamped before the run state ends, so the texts would
    // otherwise keep telling of a run going on.
    observe(&CqzBERDrawGraph::UpdateStatusTexts,
            {&a.GetStartTime(), &a.GetStopTime(), &berModel_->GetSetup().GetRunModeSubject(),
             &berModel_->GetDataMgr().GetNewDataSubject(), &berModel_->GetPlugNPlayState().Running()});
    observe(&CqzBERDrawGraph::OnUpdateSimpleAttributes, {&a.GetForeColor()});
  }
  CqzGLDrawGraphBase::Initalize();
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzBERDrawGraph::Finalize() {
  CqzGLDrawGraphBase::Finalize();
  logger_.Log(5, "Finalize()");
}

void CqzBERDrawGraph::InitalizeDrawingItems() {
  CqzGLDrawGraphBase::InitalizeDrawingItems();
  logger_.Log(4, "InitalizeDrawingItems()");
  if (berModel_) TakeForeColor(berModel_->GetAttributes());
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
