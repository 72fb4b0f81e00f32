// graphstatus.cpp - the bit-error-ratio graph following the model: the status texts of its title
// line and its bounds
#include <cstdio>
#include <ctime>

#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERMeasModel.h"

namespace {

// A run time in the locale's date and time representation.
std::string RunTimeText(std::int32_t seconds) {
  // The 32-bit count is copied into a time_t because localtime_r reads its input through a pointer
  // to that type.
  const std::time_t time = seconds;
  std::tm local{};
  char text[128] = "";
  // If the conversion to local time fails, text stays the empty string it began as, and the title
  // shows the label with nothing after it.
  if (localtime_r(&time, &local) != nullptr) std::strftime(text, sizeof text, "%x %X", &local);
  return text;
}

}  // namespace

// Rebuilds the title texts from the model's present state on each call, so it does not matter
// which of the subjects registered in ObserveModel fired.
void CqzBERDrawGraph::UpdateStatusTexts() {
  if (!model_) return;
  CqzBERDataMgr& data = model_->GetDataMgr();
  CqzBERMeasModelAttributes& a = model_->GetAttributes();
  const bool repetitive = model_->IsRepetitive();
  char text[512];
  // Data is asked for before the running flag, so a run that has delivered nothing yet still reads
  // as not run.
  if (!data.HasData()) {
    GetLeftTitle().SetText("<Measurement Not Run>");
  } else if (model_->GetPlugNPlayState().IsRunning()) {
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
    // Only the first port speaks for the whole measurement here, and front() relies on the
    // emptiness test above.
    const CqzBERDataPort& first = data.GetPortList().front();
    const bool invalid = data.AreResultsInvalid();
    if (repetitive && invalid) {
      GetRightTitle().SetText("Interval: <invalid>     Elapsed Time: <invalid>");
    } else if (repetitive) {
      // Interval 3 at 12.34 s reads "Interval: 3     Elapsed Time: 12.3 s".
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

void CqzBERDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  // Must precede the two axis assignments, which are meant to have the last word before the base
  // computes its bounds.
  TakeDefaultRanges();
  GetDataRanges().GetAxis(0) = information_->TimeRange();
  GetDataRanges().GetAxis(1) = information_->YRange();
  CqzGLDrawGraphBase::SetBounds();
}
