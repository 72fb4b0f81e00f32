// graphstatus.cpp - the bit-error-ratio graph following the model: the terminals it observes,
// the status texts of its title line, the attributes that change how it looks and its bounds
#include <cstdio>
#include <ctime>

#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERMeasModel.h"
#include "qzframework/graph/qzGLGraphTerminals.h"

namespace {

// A run time in the locale's date and time representation.
std::string RunTimeText(std::int32_t seconds) {
  const std::time_t time = seconds;
  std::tm local{};
  char text[128] = "";
  if (localtime_r(&time, &local) != nullptr) std::strftime(text, sizeof text, "%x %X", &local);
  return text;
}

}  // namespace

void CqzBERDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  if (berModel_) NqzGraphTerminals::ObserveShownTerminals(*berModel_, terminalObserver_);
  OnUpdateData();
  Invalidate();
}

void CqzBERDrawGraph::OnUpdateData() {
  logger_.Log(0, "OnUpdateData()");
  information_->Reset();
  information_->TraceCount() = 0;
  SetBounds();
  UpdateStatusTexts();
  Invalidate();
}

void CqzBERDrawGraph::UpdateStatusTexts() {
  if (!berModel_) return;
  CqzBERDataMgr& data = berModel_->GetDataMgr();
  CqzBERMeasModelAttributes& a = berModel_->GetAttributes();
  const bool repetitive = berModel_->IsRepetitive();
  char text[512];
  if (!data.HasData()) {
    GetLeftTitle().SetText("<Measurement Not Run>");
  } else if (berModel_->GetPlugNPlayState().IsRunning()) {
    std::snprintf(text, sizeof text, "Start: %s", RunTimeText(a.GetStartTime().Value()).c_str());
    GetLeftTitle().SetText(text);
  } else {
    std::snprintf(text, sizeof text, "Start: %s   Stop: %s", RunTimeText(a.GetStartTime().Value()).c_str(),
                  RunTimeText(a.GetStopTime().Value()).c_str());
    GetLeftTitle().SetText(text);
  }
  GetCentreTitle().SetText(repetitive ? "Repetitive Mode" : "Single Mode");
  // Without ports the right text keeps what it showed.
  if (!data.GetPortList().empty()) {
    const CqzBERDataPort& first = data.GetPortList().front();
    const bool invalid = data.AreResultsInvalid();
    if (repetitive && invalid) {
      GetRightTitle().SetText("Interval: <invalid>     Elapsed Time: <invalid>");
    } else if (repetitive) {
      std::snprintf(text, sizeof text, "Interval: %d     Elapsed Time: %1.1f s", int(first.GetActualIntervalNumber()),
                    first.GetActualElapsedTime());
      GetRightTitle().SetText(text);
    } else if (invalid) {
      GetRightTitle().SetText("Elapsed Time: <invalid>");
    } else {
      std::snprintf(text, sizeof text, "Elapsed Time: %1.1f s", first.GetActualElapsedTime());
      GetRightTitle().SetText(text);
    }
  }
  Invalidate();
}

void CqzBERDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (berModel_) ApplyDisplayAttributes(berModel_->GetAttributes());
}

void CqzBERDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  if (information_->PointCount() < 2) {
    information_->Reset();
    information_->SetDefaultRanges(berModel_ ? berModel_->GetAttributes().GetUnitInterval() : 1.0);
  }
  GetDataRanges().GetAxis(0) = information_->TimeRange();
  GetDataRanges().GetAxis(1) = information_->YRange();
  CqzGLDrawGraphBase::SetBounds();
}
