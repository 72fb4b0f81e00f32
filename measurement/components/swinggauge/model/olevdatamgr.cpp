// olevdatamgr.cpp - the output level data manager's menu and the control's value and pass
// queries
#include "qzframework/model/qzQueryText.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

// The terms whose validity is the terminal's Q fit rather than its levels.
bool IsQTerm(std::int32_t term) {
  // The four Q level and deviation terms appear here but not in IsQPassTerm, because they have a
  // value and no pass flag.
  return term == AT_QFactor || term == AT_QOptimumThreshold || term == AT_QResidualBer || term == AT_QOneLevel ||
         term == AT_QOneLevelStdDev || term == AT_QZeroLevel || term == AT_QZeroLevelStdDev;
}

// Only these Q terms have a flag in ForAnalysisValue. PassValue turns down the other Q terms
// before it gets to this test.
bool IsQPassTerm(std::int32_t term) {
  return term == AT_QFactor || term == AT_QOptimumThreshold || term == AT_QResidualBer;
}

}  // namespace

CqzOLEVDataMgr::CqzOLEVDataMgr()
    : menu_(*this, &CqzOLEVMeasModel::GetCopiedDataSets) {}

bool CqzOLEVDataMgr::ClearCopy() { return menu_.Clear(); }

bool CqzOLEVDataMgr::CopyAll() { return menu_.Copy(); }

bool CqzOLEVDataMgr::Paste() { return menu_.Paste(); }

NqzTools::CqzNestablePopupMenu* CqzOLEVDataMgr::PopupMenu() { return menu_.Prepare(); }

// The text is recorded only when there is a model, but E_FAIL comes back either way, so callers
// can return this call directly.
HRESULT CqzOLEVDataMgr::Fail(const std::string& text) {
  if (CqzOLEVMeasModel* model = Model()) model->SetLastMeasError(E_FAIL, text);
  return E_FAIL;
}

// A caller has to read the result first and then valid. An object that is not calculable gives
// S_OK with valid false and value untouched, even for a bad term, because calculability is tested
// first. A bad term on a calculable object gives E_FAIL while valid is still true.
HRESULT CqzOLEVDataMgr::CalculatedValue(IqzOLEVDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                                        const char* name) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  // The upper bound is exclusive: AT_AllAnalysis has a combined verdict, which GetMeasPassValue
  // accepts, but no single value to return.
  if (term < AT_OneLevel || term >= AT_AllAnalysis)
    return Fail(QueryText((std::string(name) + " failed.\nInvalid Analysis Term Value: = %d").c_str(), term));
  // An invalid Q fit only clears valid; the value is still written below and the call still
  // succeeds.
  if (object.IsTerminal() && IsQTerm(term)) valid = object.IsQFactorValid();
  value = object.GetValue(term);
  return S_OK;
}

HRESULT CqzOLEVDataMgr::PassValue(IqzOLEVDataAnalysis& object, std::int32_t term, bool& valid, bool& pass,
                                  const char* name) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  bool found = false;
  // The cast may produce a number that is no enumerator; the default branch of ForAnalysisValue
  // then clears found, and pass is left as the caller had it.
  const bool passed =
      object.GetPassFailResultsSubject().Value().ForAnalysisValue(static_cast<AnalysisFieldEnums>(term), found);
  if (!found) return Fail(QueryText((std::string(name) + " failed.\nInvalid Analysis Term Value: = %d").c_str(), term));
  if (object.IsTerminal() && IsQPassTerm(term)) valid = object.IsQFactorValid();
  pass = passed;
  return S_OK;
}

// Reads the verdict of the whole measurement. Unlike PassValue there is no valid output and no
// test for calculability.
HRESULT CqzOLEVDataMgr::GetMeasPassValue(std::int32_t term, bool& pass) {
  bool found = false;
  const bool passed = GetPassFailResultsSubject().Value().ForAnalysisValue(static_cast<AnalysisFieldEnums>(term), found);
  if (!found) return Fail(QueryText("GetMeasPassValue failed.\nInvalid Analysis Term Value: = %d", term));
  pass = passed;
  return S_OK;
}
