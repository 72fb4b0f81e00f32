// femdatamgrqueries.cpp - the fast eye-mask data manager's answers to the control: the ratio and
// the verdicts of a mask point (or of all) for a port, a terminal or the measurement
#include <cstdio>

#include "qzframework/model/qzQueryText.h"
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

// Queries look up their port or terminal first, then settle whether there is anything to report,
// then check the index, and only after that read a result. Callers count mask points from 1 and
// use -1 for all of them, while the stored results count from 0, so a single point is read at
// index - 1. S_OK with valid false means that there is no value to show, which is different from a
// failure. Failures go through Fail, which leaves the text with the model.
constexpr const char* kInvalidTerminal = "%s() - failed.\nInvalid terminal: PortId = %d  TermId = %d";

std::string TerminalText(const char* method, int portId, int terminalId) {
  char text[160];
  std::snprintf(text, sizeof text, kInvalidTerminal, method, portId, terminalId);
  return text;
}

}  // namespace

// Hands the code back so that a caller can record and return in one statement. Without a model the
// text is dropped and the code still returned.
HRESULT CqzFEMDataMgr::Fail(HRESULT code, const std::string& text) {
  if (CqzFEMMeasModel* model = Model()) model->SetLastMeasError(code, text);
  return code;
}

// With 20 points this accepts -1 and 1 to 20, and refuses 0 and 21. Without a model the count is
// 0, so only -1 passes.
HRESULT CqzFEMDataMgr::CheckIndex(std::int32_t index) {
  const std::int32_t points = Model() != nullptr ? Model()->GetSetup().GetNumberOfPointsCached() : 0;
  if (index == -1 || (index >= 1 && index <= points)) return S_OK;
  return Fail(E_INVALIDARG, QueryText("Index %d beyond valid range (%d..%d)", index, 1, points));
}

// Only valid is set here; the index is not looked at and the caller's value stays as it was.
HRESULT CqzFEMDataMgr::GetPortCalculatedValue(std::int16_t portId, std::int32_t, bool& valid, double&) {
  CqzFEMDataPort* port = GetPort(portId);
  if (port == nullptr) return Fail(E_FAIL, QueryText("GetPortCalculatedValue() - failed.\nInvalid Port = %d", portId));
  valid = port->IsCalculable();
  return S_OK;
}

HRESULT CqzFEMDataMgr::GetTermCalculatedValue(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                              bool& valid, double& value) {
  CqzFEMDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr) return Fail(E_FAIL, TerminalText("GetTermCalculatedValue", portId, terminalId));
  valid = terminal->IsCalculable();
  if (!valid) return S_OK;
  const HRESULT checked = CheckIndex(index);
  if (FAILED(checked)) return checked;
  // -1 is a legal index, but a ratio belongs to one point, so the answer is no value and not an
  // error.
  if (index == -1) {
    valid = false;
    value = 0.0;
    return S_OK;
  }
  // A mask point the terminal measured no result for is never read.
  if (index > terminal->GetPointCount())
    return Fail(E_FAIL, QueryText("GetTermCalculatedValue() - failed.\nInvalid data index = %d", index));
  value = terminal->GetPointBER(index - 1);
  return S_OK;
}

HRESULT CqzFEMDataMgr::GetPortPassValue(std::int16_t portId, std::int32_t index, bool& valid, bool& pass) {
  CqzFEMDataPort* port = GetPort(portId);
  if (port == nullptr) return Fail(E_FAIL, QueryText("GetPortPassValue() - failed.\nInvalid Port = %d", portId));
  // A port answers only for all points together: index 3 returns S_OK with valid false and pass
  // untouched.
  valid = index == -1;
  if (!valid) return S_OK;
  const HRESULT checked = CheckIndex(index);
  if (FAILED(checked)) return checked;
  pass = port->GetPassFailResults().Value().Get(-1);
  return S_OK;
}

HRESULT CqzFEMDataMgr::GetTermPassValue(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                        bool& valid, bool& pass) {
  CqzFEMDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr) return Fail(E_FAIL, TerminalText("GetTermPassValue", portId, terminalId));
  valid = terminal->IsCalculable();
  if (!valid) return S_OK;
  const HRESULT checked = CheckIndex(index);
  if (FAILED(checked)) return checked;
  if (index > terminal->GetPointCount())
    return Fail(E_FAIL, QueryText("GetTermPassValue() - failed.\nInvalid data index = %d", index));
  // -1 is passed through for the overall verdict, while point 5 is read at 4.
  pass = terminal->GetPassFailResults().Value().Get(index == -1 ? -1 : index - 1);
  return S_OK;
}

HRESULT CqzFEMDataMgr::GetMeasPassValue(std::int32_t index, bool& pass) {
  const HRESULT checked = CheckIndex(index);
  if (FAILED(checked)) return checked;
  pass = GetPassFailResultsSubject().Value().Get(index == -1 ? -1 : index - 1);
  return S_OK;
}
