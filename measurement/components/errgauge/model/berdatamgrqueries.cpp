// berdatamgrqueries.cpp - the bit-error-ratio data manager's answers to the control: values and
// verdicts by analysis field, and the resets with their checks
#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasModel.h"
#include "errgauge/qzMeasureBer.h"
#include "qzframework/model/qzQueryText.h"

// Records the error with its text on the model and hands the code back, so that callers can return
// it in one statement. Without a model only the code is passed on.
HRESULT CqzBERDataMgr::Fail(HRESULT code, const std::string& text) {
  if (CqzBERMeasModel* model = Model()) model->SetLastMeasError(code, bercode::ErrorText(code, text));
  return code;
}

HRESULT CqzBERDataMgr::CalculatedValue(IqzBERDataAnalysis& object, std::int32_t field, bool& valid, double& value,
                                       const char* name) {
  // An object that cannot be calculated is no error: the caller gets S_OK with valid false and the
  // value untouched, even for a field out of range.
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  // This check guards the table in GetFieldValue, which is indexed without one.
  if (field < NbrResyncs || field > AccumNbrErrors1)
    return Fail(E_FAIL, QueryText((std::string(name) + " failed.\nInvalid Analysis Term Value: = %d").c_str(), field));
  value = object.GetFieldValue(field);
  return S_OK;
}

HRESULT CqzBERDataMgr::PassValue(IqzBERDataAnalysis& object, std::int32_t field, bool& valid, bool& pass,
                                 const char*) {
  // Only the two overall ratios and the combined AllAnalysis have a verdict. Other fields give
  // S_OK with valid false and leave pass as it was.
  valid = object.IsCalculable() && (field == ActualBERAll || field == AccumBERAll || field == AllAnalysis);
  if (valid) pass = object.GetPassFailSubject().Value().ForField(field);
  return S_OK;
}

HRESULT CqzBERDataMgr::GetMeasCalculatedValue(std::int32_t field, bool& valid, double& value) {
  valid = true;
  value = 0;
  if (field < MeasElaspedTime || field > MeasNbrIntervals) return Fail(bercode::kInvalidAnalysisTerm, "");
  // Checked before the switch, because two of its cases take the front of the port list.
  if (GetPortList().empty()) return Fail(bercode::kNoPorts, "");
  switch (field) {
    case MeasElaspedTime:
      value = GetPortList().front().GetActualElapsedTime();
      break;
    case MeasResyncs:
      // Resyncs count as a result only in a repetitive run. The sum is formed in both cases, so
      // two ports with 2 and 1 give 3, with valid false for a single run.
      if (Model() != nullptr && !Model()->GetSetup().IsRepetitiveCached()) valid = false;
      for (CqzBERDataPort& port : GetPortList()) value += port.GetNbrResyncs();
      break;
    default:
      value = GetPortList().front().GetActualIntervalNumber();
      break;
  }
  return S_OK;
}

HRESULT CqzBERDataMgr::GetMeasPassValue(std::int32_t field, bool& pass) {
  if (field < NbrResyncs || field > AllAnalysis)
    return Fail(E_FAIL, QueryText("GetMeasPassValue failed.\nInvalid Analysis Term Value: = %d", field));
  pass = GetPassFailResultsSubject().Value().ForField(field);
  return S_OK;
}

// When both reasons apply, the logging code replaces the copied-data code. With doThrow the error
// is recorded first and then thrown as an HRESULT; without it the refusal is a plain false and no
// error is recorded.
bool CqzBERDataMgr::CheckCanReset(bool copied, bool doThrow) {
  HRESULT code = S_OK;
  if (copied) code = bercode::kResetCopiedData;
  if (Model() != nullptr && !Model()->CanResetCalculations()) code = bercode::kResetWhileLogging;
  if (code == S_OK) return true;
  if (!doThrow) return false;
  Fail(code, "");
  throw code;
}

void CqzBERDataMgr::ResetMeasCalculations(bool doThrow) {
  // Without doThrow a refused reset ends here and leaves all ports as they were.
  if (!CheckCanReset(IsCopied(), doThrow)) return;
  for (CqzBERDataPort& port : GetPortList()) port.ResetCalculations(doThrow);
}

HRESULT CqzBERDataMgr::Reset(const std::function<HRESULT()>& reset) {
  try {
    return reset();
  } catch (HRESULT code) {
    return code;
  } catch (...) {
    return Fail(E_FAIL, "");
  }
}

HRESULT CqzBERDataMgr::ResetPortCalculations(std::int16_t portId) {
  return Reset([&] {
    CqzBERDataPort* port = GetPort(portId);
    if (port == nullptr) return Fail(bercode::kResetPortFailed, QueryText("\nInvalid Port = %d", portId));
    // True makes a refusal come back as an exception, which Reset turns into the returned code;
    // with false the caller would get S_OK for a reset that did not happen.
    port->ResetCalculations(true);
    return S_OK;
  });
}

HRESULT CqzBERDataMgr::ResetTermCalculations(std::int16_t portId, std::int16_t terminalId) {
  return Reset([&] {
    // Both ids are needed to find a terminal, and the error text names both.
    CqzBERDataTerminal* terminal = GetTerminal(portId, terminalId);
    if (terminal == nullptr)
      return Fail(bercode::kResetTermFailed,
                  QueryText("\nInvalid terminal: PortId = %d  TermId = %d", portId, terminalId));
    terminal->ResetCalculations(true);
    return S_OK;
  });
}
