// dutqueries.cpp - the output timing data manager's value and pass queries by analysis term
#include <cmath>
#include <string>

#include "qzframework/model/qzQueryText.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"

namespace {

using Verdict = CqzDUTDataPassFailAnalysisResults::Verdict;

// The three queries below report a bad term through this one text, which differs between them just
// by the name put in front.
std::string TermText(const char* name, std::int32_t term) {
  return QueryText((std::string(name) + " failed.\nInvalid Analysis Term Value: = %d").c_str(), term);
}

// Terms 0-7 and 13-15 are times and follow the chosen unit, while 8-12 (overall verdict, R-squared
// values, point counts) do not. The test has no outer bounds, so the caller must have checked the
// range first.
bool IsTimeTerm(std::int32_t term) { return term <= JitterMean || term >= AT_DeterministicJitter; }

// Terms a port has no figure for.
bool IsTerminalOnly(std::int32_t term) { return term == JitterRMS || term == JitterMean || term >= AT_LeftRSquared; }

bool IsClockTerm(std::int32_t term) { return term == ClockToMin || term == ClockToMax; }

bool IsQTerm(std::int32_t term) { return term >= AT_DeterministicJitter; }

// The point counts are left out on purpose of this test: they need no fitted line, so a terminal
// can show them where its R-squared values are not valid.
bool IsFitTerm(std::int32_t term) { return term == AT_LeftRSquared || term == AT_RightRSquared; }

// Any term without a case of its own falls to the estimated total jitter, so the term must be
// checked before the call. The true arguments let the sample delay and the jitter mean follow the
// setup's relative display.
double Figure(const IqzDUTDataAnalysis& object, std::int32_t term) {
  switch (term) {
    case SampleDelay: return object.GetSampleDelay(true);
    case Skew: return object.GetSkew();
    case PhaseMargin: return object.GetPhaseMargin();
    case ClockToMin: return object.GetClockToDataOutMin();
    case ClockToMax: return object.GetClockToDataOutMax();
    case JitterRMS: return object.GetJitterRMS();
    case JitterPtoP: return object.GetJitterPtoP();
    case JitterMean: return object.GetJitterMean(true);
    case AT_LeftRSquared: return object.GetLeftRSquared();
    case AT_RightRSquared: return object.GetRightRSquared();
    case AT_LeftNrPts: return object.GetLeftNrPts();
    case AT_RightNrPts: return object.GetRightNrPts();
    case AT_DeterministicJitter: return object.GetDeterministicJitter();
    case AT_RandomJitter: return object.GetRandomJitter();
    default: return object.GetEstTotalJitter();
  }
}

// The verdict of a term; found false outside 0-8 and 13-15.
bool TermVerdict(const CqzDUTDataPassFailAnalysisResults& results, std::int32_t term, bool& found) {
  // The term itself is the index, so the entries must keep the order of the enumerators from
  // SampleDelay to JitterMean; term 3, for example, reads kClockToDataOutMin.
  static constexpr Verdict kVerdicts[] = {
      CqzDUTDataPassFailAnalysisResults::kSampleDelay,      CqzDUTDataPassFailAnalysisResults::kSkew,
      CqzDUTDataPassFailAnalysisResults::kPhaseMargin,      CqzDUTDataPassFailAnalysisResults::kClockToDataOutMin,
      CqzDUTDataPassFailAnalysisResults::kClockToDataOutMax, CqzDUTDataPassFailAnalysisResults::kTotalJitterRMS,
      CqzDUTDataPassFailAnalysisResults::kTotalJitterPtoP,  CqzDUTDataPassFailAnalysisResults::kJitterMean};
  found = true;
  if (term >= SampleDelay && term <= JitterMean) return results.Get(kVerdicts[term]);
  if (term == AllAnalysis) return results.AllPassed();
  if (term == AT_DeterministicJitter) return results.Get(CqzDUTDataPassFailAnalysisResults::kDeterministicJitter);
  if (term == AT_RandomJitter) return results.Get(CqzDUTDataPassFailAnalysisResults::kRandomJitter);
  if (term == AT_EstTotalJitter) return results.Get(CqzDUTDataPassFailAnalysisResults::kEstTotalJitter);
  found = false;
  return false;
}

}  // namespace

// A figure that does not exist is no error: the result is S_OK with valid false and value left as
// the caller had it. An object that is not calculable returns before the term is looked at, so
// even an unknown term gives S_OK there.
HRESULT CqzDUTDataMgr::CalculatedValue(IqzDUTDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                                       const char* name) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  // AllAnalysis lies inside the range but stands for a combined verdict, so it has no figure to
  // return.
  if (term < SampleDelay || term > AT_EstTotalJitter || term == AllAnalysis) return Fail(E_FAIL, TermText(name, term));
  if (object.IsPort() && IsTerminalOnly(term)) valid = false;
  if (IsClockTerm(term)) valid = valid && object.IsClockReferenceValid();
  // A port needs no test here, because IsTerminalOnly has already ruled out the Q terms for it.
  if (!object.IsPort() && IsQTerm(term)) valid = valid && object.IsQFactorValid();
  if (!object.IsPort() && IsFitTerm(term)) valid = valid && object.AreQFitsMade();
  if (!valid) return S_OK;
  // Degenerate data leave some figures without a number; such a figure is not valid.
  const double figure = Figure(object, term);
  if (!std::isfinite(figure)) {
    valid = false;
    return S_OK;
  }
  value = figure;
  const CqzDUTMeasModel* model = Model();
  const CqzDUTDataFormatter::ConversionContext* context =
      model != nullptr ? &model->GetDUTAttributes().GetContext() : nullptr;
  // In unit 0 a time is given as a fraction of the unit interval: 2.5e-10 with an interval of 1e-9
  // becomes 0.25. Without a model the figure stays as calculated.
  if (IsTimeTerm(term) && context != nullptr && context->timingUnit == 0) value /= context->unitInterval;
  return S_OK;
}

// Unlike CalculatedValue this accepts AllAnalysis. The caller's pass is written only when valid
// ends up true, so valid must be read first.
HRESULT CqzDUTDataMgr::PassValue(IqzDUTDataAnalysis& object, std::int32_t term, bool& valid, bool& pass,
                                 const char* name) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  bool found = false;
  const bool passed = TermVerdict(object.GetPassFailResults().Value(), term, found);
  // Terms 9-12 are known but carry no verdict: they give S_OK with valid false, and only the
  // remaining unknown terms fail.
  if (!found && !(term >= AT_LeftRSquared && term <= AT_RightNrPts)) return Fail(E_FAIL, TermText(name, term));
  if (!found || (object.IsPort() && IsTerminalOnly(term))) valid = false;
  if (IsClockTerm(term)) valid = valid && object.IsClockReferenceValid();
  if (!object.IsPort() && IsQTerm(term)) valid = valid && object.IsQFactorValid();
  if (valid) pass = passed;
  return S_OK;
}

// Reads the manager's own results, not those of one port or terminal. With no valid flag to clear,
// terms 9-12 fail here too, and pass is then left unchanged.
HRESULT CqzDUTDataMgr::GetMeasPassValue(std::int32_t term, bool& pass) {
  bool found = false;
  const bool passed = TermVerdict(GetPassFailResultsSubject().Value(), term, found);
  if (!found) return Fail(E_FAIL, TermText("GetMeasPassValue", term));
  pass = passed;
  return S_OK;
}
