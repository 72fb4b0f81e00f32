// eyevalues.cpp - the calculated values and pass values of ports, terminals and the measurement
// as the control's methods ask for them
#include <string>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzUnits.h"

namespace {

// Answers requests for a calculated value or a pass flag, chosen by an analysis term.
// CalculatedValue and PassValue serve a port or terminal through its common interface and report
// missing results through valid, not as an error. GetMeasPassValue reads the measurement's own
// record and has no such flag. An unknown term goes through Fail, which records the text in the
// model and returns E_FAIL.
constexpr std::int32_t kDbm = 2;

}  // namespace

HRESULT CqzEYEDataMgr::Fail(const std::string& text) {
  // Without a model the text is dropped, but the caller still gets E_FAIL.
  if (Model() != nullptr) Model()->SetLastMeasError(E_FAIL, text);
  return E_FAIL;
}

HRESULT CqzEYEDataMgr::CalculatedValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                                       const char* failure) {
  // An object that is not calculable is a normal answer: S_OK with valid false and value
  // untouched. The term is not looked at in that case, so even an unknown one gives S_OK.
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  CqzEYEMeasModelAttributes& attributes = Model()->GetAttributes();
  const bool inUnitIntervals = attributes.GetConversionContext().Value().unitType == UnitInterval;
  const bool inDbm = attributes.GetThresholdUnits().Value() == kDbm;
  // In unit intervals a delay of 25 ps with an interval of 100 ps becomes 0.25.
  const auto time = [&](double seconds) { return inUnitIntervals ? seconds / attributes.GetUnitInterval() : seconds; };
  const auto level = [&](double threshold) { return inDbm ? WattsToDbm(threshold, -90) : threshold; };
  switch (term) {
    // Passing true makes the answer follow the conversion context: relative to the clock offset
    // when that mode is on, absolute otherwise.
    case SampleDelay: value = time(object.GetOptimalSampleDelay(true)); break;
    case SampleThreshold: value = level(object.GetOptimalSampleThreshold()); break;
    case EyeOpeningTimeSpan:
      // Opening spans need valid results as well; a calculable object without them returns S_OK
      // with valid false.
      valid = valid && object.AreResultsValid();
      if (valid) value = time(object.GetTimeEyeOpening());
      break;
    case EyeOpeningThresholdSpan:
      valid = valid && object.AreResultsValid();
      if (valid) value = level(object.GetThresholdEyeOpening());
      break;
    default: return Fail(std::string(failure) + " failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}

HRESULT CqzEYEDataMgr::PassValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, bool& pass,
                                 const char* failure) {
  // Same contract as CalculatedValue: when valid comes back false, pass has not been written and
  // must not be read.
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  const CqzEYEDataPassFailAnalysisResults& results = object.GetPassFailResultsSubject().Value();
  switch (term) {
    case SampleDelay: pass = results.sampleDelay; break;
    case SampleThreshold: pass = results.sampleThreshold; break;
    case EyeOpeningTimeSpan:
      valid = valid && object.AreResultsValid();
      if (valid) pass = results.timeOpening;
      break;
    case EyeOpeningThresholdSpan:
      valid = valid && object.AreResultsValid();
      if (valid) pass = results.thresholdOpening;
      break;
    // The overall verdict asks only for a calculable object, not for valid openings.
    case AllAnalysis: pass = results.Passed(); break;
    default: return Fail(std::string(failure) + " failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}

// There is no valid flag here: pass is set for each known term, and left untouched when the term
// is unknown.
HRESULT CqzEYEDataMgr::GetMeasPassValue(std::int32_t term, bool& pass) {
  const CqzEYEDataPassFailAnalysisResults& results = GetPassFailResultsSubject().Value();
  switch (term) {
    case SampleDelay: pass = results.sampleDelay; break;
    case SampleThreshold: pass = results.sampleThreshold; break;
    case EyeOpeningTimeSpan: pass = results.timeOpening; break;
    case EyeOpeningThresholdSpan: pass = results.thresholdOpening; break;
    case AllAnalysis: pass = results.Passed(); break;
    default: return Fail("GetMeasPassValue failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}
