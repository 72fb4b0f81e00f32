// qzBERDataMgr.h - the bit-error-ratio data manager: its ports and terminals, the measurement's
// verdict, the control's value, pass and reset requests, its menu, the export and the log file it
// drives
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "errgauge/qzBERDataPort.h"
#include "errgauge/qzBERDataTerminal.h"
#include "errgauge/qzBERLogFile.h"
#include "qzObserver.h"
#include "qzframework/model/qzVerdictDataMgr.h"
#include "qzframework/qzDataMgrPopupMenu.h"

class CqzBERMeasModel;
namespace mfclite {
class CArchive;
}

class CqzBERDataMgr
    : public CqzVerdictDataMgr_t<CqzBERDataMgr, CqzBERMeasModel, CqzBERDataPort, CqzBERDataTerminal,
                                 IqzBERDataAnalysis, &IqzBERDataAnalysis::GetPassFailSubject> {
 public:
  static constexpr const char* kClassName = "CqzBERDataMgr";
  static constexpr bool kVerdictFollowsLimits = true;

  CqzBERDataMgr();
  ~CqzBERDataMgr() override;

  // The shared part, then the results-invalid flag.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Also follows the model's run state and this manager's new data.
  void Initalize() override;
  void Finalize() override;
  PassFailSubject& GetPassFailSubject() { return GetPassFailResultsSubject(); }
  // "&Copy", "&Paste" and "C&lear" (copied sets only), titled with the set's name.
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // The control's requests; an unknown port or terminal or field sets the model's last error
  // and fails. A value that cannot be calculated answers S_OK with valid false.
  HRESULT GetMeasCalculatedValue(std::int32_t field, bool& valid, double& value);
  HRESULT GetMeasPassValue(std::int32_t field, bool& pass);
  HRESULT ResetPortCalculations(std::int16_t portId);
  HRESULT ResetTermCalculations(std::int16_t portId, std::int16_t terminalId);
  // With doThrow a refusal throws its code.
  void ResetMeasCalculations(bool doThrow);
  // 0xE0110002 for copied data, 0xE0110003 (which wins) while the model cannot reset now; with
  // doThrow the code is recorded and thrown, else the answer is whether none applies.
  bool CheckCanReset(bool copied, bool doThrow);

  // Header, then a column group per terminal and a row per point (at least one row).
  HRESULT ExportData(mfclite::CArchive& archive);
  // The export without data rows, or the log's sample in log-format mode.
  HRESULT ExportFormatSample(mfclite::CArchive& archive);
  HRESULT ExportHeader(mfclite::CArchive& archive);

  bool ShowLogFile() { return logFile_.ShowLogFile(); }
  bool LogFileExists() const { return logFile_.LogFileExists(); }
  CqzBERLogFile& GetLogFile() { return logFile_; }
  void SetLogFormatMode(bool on) { logFormatMode_ = on; }
  bool IsLogFormatMode() const { return logFormatMode_; }
  void SetResultsInvalid(bool invalid) { resultsInvalid_ = invalid; }
  bool AreResultsInvalid() const { return resultsInvalid_; }
  // The log's hooks: the run starting (opens the log) or ending (closes it), and new data (a
  // line for each new interval).
  void OnRunStateChanged();
  void OnNewData();

 private:
  friend CqzVerdictDataMgr_t;
  HRESULT Fail(HRESULT code, const std::string& text);
  HRESULT CalculatedValue(IqzBERDataAnalysis& object, std::int32_t field, bool& valid, double& value,
                          const char* name);
  HRESULT PassValue(IqzBERDataAnalysis& object, std::int32_t field, bool& valid, bool& pass, const char* query);
  HRESULT Reset(const std::function<HRESULT()>& reset);
  // Live data while the model's log file is in use.
  bool IsLogging();

  CqzBERLogFile logFile_;
  double lastLoggedInterval_ = 0;
  bool resultsInvalid_ = false;
  bool logFormatMode_ = false;
  NqzTools::CqzObserverImpl<CqzBERDataMgr> newDataObserver_;
  NqzTools::CqzObserverImpl<CqzBERDataMgr> runStateObserver_;
  CqzDataMgrPopupMenu<CqzBERDataMgr, CqzBERMeasModel> menu_;
};
