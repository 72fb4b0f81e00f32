// datamgrqueries.cpp - the value and verdict queries behind the control's methods
#include "qzframework/model/qzQueryText.h"
#include "wobblegauge/qzSPECJITErrors.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

// Answers queries for calculated values, verdicts and resolution, with results handed back through
// reference parameters. An unknown terminal, port or term goes through Fail, which records the
// error text on the model and returns the code. Where a query has a valid flag, an item that
// cannot be calculated returns S_OK with the flag false and the result unwritten, so callers must
// test the flag before using the result.
constexpr std::int32_t kAllTerms = AT_AllAnalysis;

// The verdict of an analysis term; false for a term outside 0 to 11.
bool Verdict(const CqzSPECJITDataPassFailAnalysisResults& results, std::int32_t term, bool& pass) {
  // The range terms serve directly as indexes into freqRangePass, so their values and the array's
  // layout must stay in step.
  if (term >= AT_FreqRange1 && term <= AT_FreqRange8) pass = results.freqRangePass[term];
  else if (term == AT_BitErrorRate) pass = results.berPass;
  else if (term == AT_TotalPower) pass = results.totalPowerPass;
  else if (term == AT_NoisePower) pass = results.noisePowerPass;
  else if (term == kAllTerms) pass = results.AllPass();
  else return false;
  return true;
}

}  // namespace

HRESULT CqzSPECJITDataMgr::Fail(HRESULT code, const std::string& text) {
  // Without a model the text is dropped, but the caller still gets the code.
  if (CqzSPECJITMeasModel* model = Model()) model->SetLastMeasError(code, text);
  return code;
}

HRESULT CqzSPECJITDataMgr::GetTermCalculatedValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term,
                                                  bool& valid, double& value) {
  CqzSPECJITDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr)
    return Fail(NqzSPECJIT::kValueTerminalUnknown, QueryText("PortId = %d  TermId = %d", portId, terminalId));
  // Set only once the terminal is found; after a failed lookup the caller's flag is unchanged.
  valid = terminal->IsCalculable();
  if (!valid) return S_OK;
  // The term is checked after calculability, so a wrong term on a terminal without results still
  // returns S_OK. The last else below takes whatever is left as noise power and relies on this
  // range check.
  if (term < AT_FreqRange1 || term > AT_NoisePower)
    return Fail(NqzSPECJIT::kValueTermInvalid, QueryText("AnalysisTerm Id = %d", term));
  if (term <= AT_FreqRange8) value = terminal->GetFreqRangeValue(term);
  else if (term == AT_BitErrorRate) value = terminal->GetBER();
  else if (term == AT_TotalPower) value = terminal->GetRelativeTotalPower();
  else value = terminal->GetNoisePower();
  return S_OK;
}

HRESULT CqzSPECJITDataMgr::GetTermPassValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term,
                                            bool& valid, bool& pass) {
  CqzSPECJITDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr)
    return Fail(NqzSPECJIT::kPassTerminalUnknown, QueryText("PortId = %d  TermId = %d", portId, terminalId));
  valid = terminal->IsCalculable();
  if (!valid) return S_OK;
  if (!Verdict(terminal->GetPassFailResults().Value(), term, pass))
    return Fail(NqzSPECJIT::kPassTermInvalid, QueryText(" AnalysisTerm Id = %d", term));
  return S_OK;
}

// Works like GetTermPassValue, but on the port's combined results, and a wrong term gives plain
// E_FAIL.
HRESULT CqzSPECJITDataMgr::GetPortPassValue(std::int32_t portId, std::int32_t term, bool& valid, bool& pass) {
  CqzSPECJITDataPort* port = GetPort(portId);
  if (port == nullptr) return Fail(NqzSPECJIT::kPassPortUnknown, QueryText(" Port Id = %d", portId));
  valid = port->IsCalculable();
  if (!valid) return S_OK;
  if (!Verdict(port->GetPassFailResults().Value(), term, pass)) return Fail(E_FAIL, QueryText(" AnalysisTerm Id = %d", term));
  return S_OK;
}

// There is no valid flag here: the verdict comes from the results as they currently stand.
HRESULT CqzSPECJITDataMgr::GetMeasPassValue(std::int32_t term, bool& pass) {
  if (!Verdict(GetPassFailResultsSubject().Value(), term, pass))
    return Fail(E_FAIL, QueryText("GetMeasPassValue failed.\nInvalid Analysis Term Value: = %d", term));
  return S_OK;
}

HRESULT CqzSPECJITDataMgr::GetTermFrequencyRes(std::int32_t portId, std::int32_t terminalId, float& resolution) {
  CqzSPECJITDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr)
    return Fail(E_FAIL, QueryText("GetTermFrequencyRes() - failed.\nInvalid terminal: PortId = %d  TermId = %d", portId,
                             terminalId));
  // Read straight from the spectrum, without asking whether the terminal is calculable.
  resolution = terminal->GetSpectrum().resolution;
  return S_OK;
}
