// berdataanalysis.cpp - the actual and accumulated values of a bit-error-ratio port or terminal
// by analysis field, and the choice of its colour
#include "errgauge/qzBERDataAnalysis.h"

#include "mfclite/colordialog.h"

// Without a point the interval, the time and the resync count are 0, which the log file's check
// for new data takes as nothing new.
double IqzBERDataAnalysis::GetActualIntervalNumber() const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? 0.0 : double(point->GetIntervalNumber());
}

double IqzBERDataAnalysis::GetActualElapsedTime() const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? 0.0 : point->GetElapsedTime();
}

double IqzBERDataAnalysis::GetActualResync() const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? 0.0 : double(point->GetResyncCount());
}

// Here and in the next two getters -1 stands for no point, because 0 is a real result: an interval
// without errors has a ratio of 0.
double IqzBERDataAnalysis::GetActualBER(AnalyzeEnums kind) const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? -1.0 : point->GetBER(kind);
}

double IqzBERDataAnalysis::GetActualNbrErrors(AnalyzeEnums kind) const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? -1.0 : point->GetNbrErrors(kind);
}

double IqzBERDataAnalysis::GetActualComparedBitsAll() const {
  const CqzBERDataPoint* point = GetActualPoint();
  return point == nullptr ? -1.0 : point->GetComparedBits();
}

// The field is used directly as the position in the table, so the order has to follow the analysis
// fields: the resync count first, then seven actual and seven accumulated values. Position 8, for
// example, is the accumulated BER over all bits.
double IqzBERDataAnalysis::GetFieldValue(std::int32_t field) const {
  using Getter = double (IqzBERDataAnalysis::*)() const;
  static constexpr Getter kGetters[] = {
      &IqzBERDataAnalysis::GetNbrResyncs,         &IqzBERDataAnalysis::GetActualBERAll,
      &IqzBERDataAnalysis::GetActualBER0,         &IqzBERDataAnalysis::GetActualBER1,
      &IqzBERDataAnalysis::GetActualComparedBitsAll, &IqzBERDataAnalysis::GetActualNbrErrorsAll,
      &IqzBERDataAnalysis::GetActualNbrErrors0,   &IqzBERDataAnalysis::GetActualNbrErrors1,
      &IqzBERDataAnalysis::GetAccumBERAll,        &IqzBERDataAnalysis::GetAccumBER0,
      &IqzBERDataAnalysis::GetAccumBER1,          &IqzBERDataAnalysis::GetAccumComparedBitsAll,
      &IqzBERDataAnalysis::GetAccumNbrErrorsAll,  &IqzBERDataAnalysis::GetAccumNbrErrors0,
      &IqzBERDataAnalysis::GetAccumNbrErrors1};
  // There is no range check here. The caller must have limited the field to NbrResyncs ..
  // AccumNbrErrors1, as CqzBERDataMgr::CalculatedValue does.
  return (this->*kGetters[field])();
}

bool IqzBERDataAnalysis::OnPopupColor(winlite::HWND owner) {
  // A port's dialog starts from colour 0 (black), a terminal's from its present colour.
  mfclite::CColorDialog dialog(IsPort() ? 0 : GetColor(), 0, mfclite::CWnd::FromHandlePermanent(owner));
  if (dialog.DoModal() == winlite::IDOK) SetColor(dialog.GetColor());
  // True also after a cancel, which leaves the colour unchanged.
  return true;
}
