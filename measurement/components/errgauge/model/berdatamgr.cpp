// berdatamgr.cpp - the bit-error-ratio data manager's wiring, its stored flag and the log file's
// hooks
#include "errgauge/qzBERDataMgr.h"

#include "errgauge/qzBERMeasModel.h"
#include "qzSubjectLock.h"
#include "qzframework/persist/qzStreamFields.h"

// The observers are only bound to their methods here; they are connected in Initalize, when the
// model can be asked for.
CqzBERDataMgr::CqzBERDataMgr()
    : logFile_(*this),
      newDataObserver_(this, &CqzBERDataMgr::OnNewData),
      runStateObserver_(this, &CqzBERDataMgr::OnRunStateChanged),
      menu_(*this, &CqzBERMeasModel::GetCopiedDataSets) {}

NqzTools::CqzNestablePopupMenu* CqzBERDataMgr::PopupMenu() { return menu_.Prepare(); }

// The observers call into this object, so they are disconnected here too, for a manager destroyed
// without Finalize.
CqzBERDataMgr::~CqzBERDataMgr() {
  newDataObserver_.DisconnectAll();
  runStateObserver_.DisconnectAll();
}

void CqzBERDataMgr::Initalize() {
  CqzVerdictDataMgr_t::Initalize();
  CqzBERMeasModel* model = Model();
  // Without a model there is no run state to follow, and neither observer is connected.
  if (model == nullptr) return;
  runStateObserver_.Observe(&model->GetPlugNPlayState().Running());
  newDataObserver_.Observe(&GetNewDataSubject());
}

void CqzBERDataMgr::Finalize() {
  CqzVerdictDataMgr_t::Finalize();
  newDataObserver_.DisconnectAll();
  runStateObserver_.DisconnectAll();
}

HRESULT CqzBERDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  HRESULT result = CqzDataMgrBase_t::PersistSave(stream, clearDirty, version);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, resultsInvalid_);
  return result;
}

HRESULT CqzBERDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  HRESULT result = Base::PersistLoad(stream, version);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, resultsInvalid_);
  // The measurement's verdict is worked out from the loaded data, and only when the whole stream
  // part was read.
  if (SUCCEEDED(result)) UpdateMeasPassFail();
  return result;
}

bool CqzBERDataMgr::IsLogging() {
  CqzBERMeasModel* model = Model();
  // Copied data sets share this class but take no part in a run, so they do not log.
  return !IsCopied() && model != nullptr && model->IsLogging();
}

void CqzBERDataMgr::OnRunStateChanged() {
  CqzBERMeasModel* model = Model();
  if (model == nullptr) return;
  if (model->GetPlugNPlayState().IsRunning()) {
    if (IsLogging()) {
      // Reset before the file is used, so that the new run's interval 1 counts as new even if the
      // last run ended at 50.
      lastLoggedInterval_ = 0;
      // If the file does not open, the run goes on without a log: the stop branch below finds it
      // closed and does nothing.
      if (logFile_.Open()) logFile_.WriteHeader();
    }
    resultsInvalid_ = false;
  } else if (IsLogging() && logFile_.IsOpen()) {
    // Picks up an interval that came with the end of the run. If 4 was logged last and the
    // terminal is at 5, its line is written before the file closes; if 5 was already logged,
    // nothing is added.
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
    // Data events can repeat within an interval: events at intervals 1, 1 and 2 write two lines.
    if (interval > lastLoggedInterval_) {
      lastLoggedInterval_ = interval;
      logFile_.WriteLine();
    }
    // The first terminal with points decides for all, so one event writes at most one line.
    return;
  }
}
