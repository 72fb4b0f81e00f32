// qzBERMeasModel.h - the bit-error-ratio model: the framework's component model over its part
// types, what the run mode and the log allow, its menu and its export
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasMgr.h"
#include "errgauge/qzBERMeasModelAttributes.h"
#include "errgauge/qzBERMeasSetup.h"
#include "errgauge/qzBERPlugNPlay.h"
#include "qzframework/model/qzComponentModel.h"

class CqzBERMeasModel;
using CqzBERMeasSetup = CqzBERMeasSetup_t<CqzBERMeasModel, CqzBERDataTerminal>;

using CqzBERModelTypes =
    NqzModelParts::Types<CqzBERDataMgr, CqzBERPlugNPlay, CqzBERMeasMgr, CqzBERMeasSetup, CqzBERMeasModelAttributes,
                         true>;

class CqzBERMeasModel : public CqzComponentModel_t<CqzBERMeasModel, CqzBERModelTypes> {
 public:
  static constexpr const char* kSetupTag = "CqzBERMeasSetup";
  static constexpr const char* kClipboardFormat = "BER Data Internal Format";
  static constexpr std::int32_t kBerHelpId = 460252;

  explicit CqzBERMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzBerCalls& ber = RigapiBerCalls());
  ~CqzBERMeasModel() override;

  std::list<CqzBERDataMgr>& GetCopiedDataSets() { return GetCopiedData(); }

  // What the run mode and the log allow, from the setup's cached values.
  bool IsSingle() { return !GetSetup().IsRepetitiveCached(); }
  bool IsRepetitive() { return GetSetup().IsRepetitiveCached(); }
  // A repetitive run with the log file switched on.
  bool IsLogging() { return IsRepetitive() && GetAttributes().GetUseLogFile().Value(); }
  bool UsesResync() { return GetSetup().UsesResyncCached() || IsRepetitive(); }
  bool HasSingleStop();
  // Not while a repetitive run writes the log or a single run with a stop criterion runs.
  bool CanResetCalculations();
  bool ShowLogFile() { return GetDataMgr().ShowLogFile(); }
  // The data manager's export and its format sample (the log's in log-format mode).
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return GetDataMgr().ExportData(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override {
    return GetDataMgr().ExportFormatSample(archive);
  }
  // "View Log File" and a separator before the base's items; the entry is enabled while the log
  // exists, is in use and the data manager holds data.
  NqzTools::CqzNestablePopupMenu* PopupMenu();
  // The registered name of the control's class, as the export and log headers write it.
  HRESULT GetTypeText(std::string& text);
  // The window that owns dialogs and the viewer: none without a control window.
  winlite::HWND GetWindow() const { return nullptr; }

  CLSID GetClassId() override;

 private:
  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzDataAnalysis::MenuItem<CqzBERMeasModel> viewLogItem_{"View Log File"};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};

extern template class CqzComponentModel_t<CqzBERMeasModel, CqzBERModelTypes>;
