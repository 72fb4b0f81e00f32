// qzBERMeasModel.h - the bit-error-ratio model: owns its live data, platform wrapper, measurement
// manager, setup, run state, export settings, attributes and copied data sets, persists them in
// one order, and answers what the run mode and the log allow
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasMgr.h"
#include "errgauge/qzBERMeasModelAttributes.h"
#include "errgauge/qzBERMeasSetup.h"
#include "errgauge/qzBERPlugNPlay.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzWindowlessSetupHost.h"

class CqzBERMeasModel;
namespace NqzModelParts {
template <class Mgr, class Attributes>
struct Parts;
}
using CqzBERMeasSetup = CqzBERMeasSetup_t<CqzBERMeasModel, CqzBERDataTerminal>;

class CqzBERMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  static constexpr std::int32_t kBerHelpId = 460252;
  static constexpr const char* kClipboardFormat = "BER Data Internal Format";

  explicit CqzBERMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzBerCalls& ber = RigapiBerCalls());
  ~CqzBERMeasModel() override;

  // The model's byte, then setup, data, export settings and attributes as items, then the
  // copied data sets with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  void Initalize();
  void Finalize();

  CqzBERDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzBERPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzBERMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzBERMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzBERMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }
  std::list<CqzBERDataMgr>& GetCopiedDataSets() { return parts_.copied; }

  // What the run mode and the log allow, from the setup's cached values.
  bool IsSingle() { return !parts_.setup.IsRepetitiveCached(); }
  bool IsRepetitive() { return parts_.setup.IsRepetitiveCached(); }
  // A repetitive run with the log file switched on.
  bool IsLogging() { return IsRepetitive() && parts_.attributes.GetUseLogFile().Value(); }
  bool UsesResync() { return parts_.setup.UsesResyncCached() || IsRepetitive(); }
  bool HasSingleStop();
  // Not while a repetitive run writes the log or a single run with a stop criterion runs.
  bool CanResetCalculations();
  bool ShowLogFile() { return parts_.dataMgr.ShowLogFile(); }
  // The data manager's export and its format sample (the log's in log-format mode).
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return parts_.dataMgr.ExportData(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override {
    return parts_.dataMgr.ExportFormatSample(archive);
  }
  // "View Log File" and a separator before the base's items; the entry is enabled while the log
  // exists, is in use and the data manager holds data.
  NqzTools::CqzNestablePopupMenu* PopupMenu();
  // The registered name of the control's class, as the export and log headers write it.
  HRESULT GetTypeText(std::string& text);
  // The window that owns dialogs and the viewer: none without a control window.
  winlite::HWND GetWindow() const { return nullptr; }

  // The graph factory the graph's library gives (none: the drawing window draws nothing).
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  CLSID GetClassId() override;
  IUnknown* GetControlUnknown() override { return control_; }
  IUnknown** GetControlSlot() { return &control_; }
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  bool HasCopiedData() const override { return !parts_.copied.empty(); }
  HRESULT ClearCopiedData() override;

  bool CanCopyData() override { return IsIdle(); }
  bool CanPasteData() override;
  HRESULT CopyDataToClipboard() override;
  HRESULT PasteData() override;
  HRESULT ReadCopiedData(IStream* stream);

  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  bool IsSilent() const { return GetSilentMode(); }

 private:
  struct Parts {
    Parts(CqzBERMeasModel& model, const QzPlatformCalls& calls, const QzBerCalls& ber);
    CqzBERDataMgr dataMgr;
    CqzBERPlugNPlay plug;
    CqzBERMeasMgr measMgr;
    CqzBERMeasSetup setup;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzBERMeasModelAttributes attributes;
    std::list<CqzBERDataMgr> copied;
  };
  NqzModelParts::Parts<CqzBERDataMgr, CqzBERMeasModelAttributes> StreamParts();

  IUnknown* control_ = nullptr;
  Parts parts_;
  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzDataAnalysis::MenuItem<CqzBERMeasModel> viewLogItem_{"View Log File"};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};
