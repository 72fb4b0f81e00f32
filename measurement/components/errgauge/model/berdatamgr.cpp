// berdatamgr.cpp - the bit-error-ratio data manager's wiring, the measurement's verdict, its
// stored flag and the log file's hooks
#include "errgauge/qzBERDataMgr.h"

#include "errgauge/qzBERMeasModel.h"
#include "qzSubjectLock.h"
#include "qzframework/persist/qzStreamFields.h"

CqzBERDataMgr::CqzBERDataMgr()
    : logFile_(*this),
      passFailObserver_(this, &CqzBERDataMgr::UpdateMeasPassFail),
      newDataObserver_(this, &CqzBERDataMgr::OnNewData),
      runStateObserver_(this, &CqzBERDataMgr::OnRunStateChanged),
      menu_(*this, &CqzBERMeasModel::GetCopiedDataSets) {}

NqzTools::CqzNestablePopupMenu* CqzBERDataMgr::PopupMenu() { return menu_.Prepare(); }

CqzBERDataMgr::~CqzBERDataMgr() {
  passFailObserver_.DisconnectAll();
  newDataObserver_.DisconnectAll();
  runStateObserver_.DisconnectAll();
}

void CqzBERDataMgr::Initalize() {
  CqzBERMeasModel* model = Model();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  passFailObserver_.Observe(&model->GetAttributes().GetPassFailAnalysis());
  passFailObserver_.Observe(&model->GetUpdateListsSubject());
  runStateObserver_.Observe(&model->GetPlugNPlayState().Running());
  newDataObserver_.Observe(&GetNewDataSubject());
}

void CqzBERDataMgr::Finalize() {
  Clear(true);
  passFailObserver_.DisconnectAll();
  newDataObserver_.DisconnectAll();
  runStateObserver_.DisconnectAll();
  passFail_.DetachAll();
}

void CqzBERDataMgr::OnPortAdded(CqzBERDataPort& port) { passFailObserver_.Observe(&port.GetPassFailSubject()); }

void CqzBERDataMgr::OnTerminalAdded(CqzBERDataTerminal& terminal) {
  passFailObserver_.Observe(&terminal.GetPassFailSubject());
}

HRESULT CqzBERDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  HRESULT result = CqzDataMgrBase_t::PersistSave(stream, clearDirty, version);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, resultsInvalid_);
  return result;
}

HRESULT CqzBERDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, resultsInvalid_);
  if (SUCCEEDED(result)) UpdateMeasPassFail();
  return result;
}

void CqzBERDataMgr::UpdateMeasPassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().Reset();
  for (CqzBERDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) lock.GetObject().Combine(terminal.GetPassFailSubject().Value());
  for (CqzBERDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) lock.GetObject().Combine(port.GetPassFailSubject().Value());
}

bool CqzBERDataMgr::IsLogging() {
  CqzBERMeasModel* model = Model();
  return !IsCopied() && model != nullptr && model->IsLogging();
}

void CqzBERDataMgr::OnRunStateChanged() {
  CqzBERMeasModel* model = Model();
  if (model == nullptr) return;
  if (model->GetPlugNPlayState().IsRunning()) {
    if (IsLogging()) {
      lastLoggedInterval_ = 0;
      if (logFile_.Open()) logFile_.WriteHeader();
    }
    resultsInvalid_ = false;
  } else if (IsLogging() && logFile_.IsOpen()) {
    OnNewData();
    logFile_.EndLine();
    logFile_.Close();
  }
}

// The interval of the first terminal that holds points tells whether a new one came: a terminal
// that is not involved never holds any, and the log would stay empty if it were asked.
void CqzBERDataMgr::OnNewData() {
  if (!IsLogging() || GetPortList().empty()) return;
  for (CqzBERDataTerminal& terminal : GetTerminalList()) {
    if (terminal.GetPointCount() == 0) continue;
    const double interval = terminal.GetActualIntervalNumber();
    if (interval > lastLoggedInterval_) {
      lastLoggedInterval_ = interval;
      logFile_.WriteLine();
    }
    return;
  }
}
