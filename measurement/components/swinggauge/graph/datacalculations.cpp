// datacalculations.cpp - the two BER threshold crossings of a terminal over its curve, drawn as
// rings in the BER marker's colour while no measurement runs
#include "gl/gl.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/qzPlugNPlayState.h"
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"

CqzOLEVDataCalculations::CqzOLEVDataCalculations(CqzOLEVDataTerminal* terminal) : terminal_(terminal) {}

void CqzOLEVDataCalculations::Bind(CqzOLEVPlotInformation* information) {
  information_ = information;
  rebuild_.SetCallback(this, &CqzOLEVDataCalculations::Rebuild);
  if (terminal_) {
    rebuild_.Observe(&terminal_->GetPartOfCalculationSubject());
    rebuild_.Observe(&terminal_->GetDataUpdatedSubject());
    rebuild_.Observe(&terminal_->GetCalculationsSubject());
  }
  if (CqzPlugNPlayState* runState = information->GetRunState()) rebuild_.Observe(&runState->Running());
  if (CqzOLEVMeasModelAttributes* attributes = information->Model()) {
    rebuild_.Observe(&attributes->GetGridPrecisionSubject());
    rebuild_.Observe(&attributes->GetLogScale());
  }
  Rebuild();
}

void CqzOLEVDataCalculations::Rebuild() {
  vertices_.clear();
  Enabled() = terminal_ && information_ && !information_->IsRunning() && terminal_->IsShown();
  if (!Enabled()) return;
  if (terminal_->IsQFactorValid()) information_->IncludeQ(terminal_->GetQFactor());
  if (terminal_->IsCalculable()) {
    const double b = information_->GetBERThreshold(true);
    vertices_.push_back(information_->Vertex(terminal_->GetLowerIntersection(), b));
    vertices_.push_back(information_->Vertex(terminal_->GetUpperIntersection(), b));
  } else {
    Enabled() = false;
  }
  information_->Invalidate();
}

bool CqzOLEVDataCalculations::OnDraw() {
  if (vertices_.empty()) return true;
  try {
    const NqzTools::CqzGLColor4d marker(information_->GetBERMarkerColor(), true);
    const double coloured[4] = {marker.red, marker.green, marker.blue, 1.0};
    const auto points = [this] {
      gl::glBegin(gl::GL_POINTS);
      for (const CqzOLEVVertex& vertex : vertices_) gl::glVertex2dv(&vertex.x);
      gl::glEnd();
    };
    gl::glColor4dv(coloured);
    gl::glPointSize(5);
    points();
    double clear[4] = {1, 1, 1, 1};
    gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, clear);
    gl::glPointSize(3);
    gl::glColor4dv(clear);
    points();
  } catch (...) {
  }
  return true;
}
