// qzEYEMeasModel.h - the eye-opening component's model: owns its data, instrument binding,
// measurement manager, setup, run state, export settings, attributes and copied data, persists
// them in one order and copies and pastes measured data through the clipboard
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEMeasSetup.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzWindowlessSetupHost.h"

class CqzEYEMeasModel;
namespace NqzModelParts {
template <class Mgr, class Attributes>
struct Parts;
}
using CqzEYEMeasMgr = CqzEYEMeasMgr_t<CqzEYEMeasModel, CqzEYEDataTerminal>;
using CqzEYEMeasSetup = CqzEYEMeasSetup_t<CqzEYEMeasModel, CqzEYEDataTerminal>;

class CqzEYEMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  static constexpr const char* kClipboardFormat = "EYE Data Internal Format";
  static constexpr std::int32_t kEyeHelpId = 0x703E8;

  explicit CqzEYEMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzEyeCalls& eye = RigapiEyeCalls());
  ~CqzEYEMeasModel() override;

  // Sync State, then setup, data, export settings and attributes as items, then the copied
  // data managers with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Wires the parts behind the gatekeeper and delivers what waited since construction.
  HRESULT Initalize();
  void Finalize();

  // The eye graph's factory, given once by the library that builds the graph; null: no graph.
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  CqzEYEDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzEYEPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzEYEMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzEYEMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetRunState() { return parts_.runState; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzEYEMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }
  std::list<CqzEYEDataMgr>& GetCopiedData() { return parts_.copied; }

  // The live data's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return parts_.dataMgr.Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return parts_.dataMgr.ExportSample(archive); }

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  IUnknown* GetControlUnknown() override { return control_; }
  CLSID GetClassId() override;
  // The caption of a message box that brings none: the component's name.
  std::string GetDefaultCaption() override { return "irisgauge"; }
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  // Where the control stores itself (not owned).
  IUnknown** GetControlSlot() { return &control_; }

  bool CanCopyData() override { return IsIdle(); }
  bool CanPasteData() override;
  bool HasCopiedData() const override { return !parts_.copied.empty(); }
  HRESULT CopyDataToClipboard() override { return CopyData(true); }
  // The marked ports and terminals of every manager, as "EYE Data Internal Format".
  HRESULT CopyData(bool emptyFirst);
  HRESULT CopyAllData();
  // Appends the clipboard's managers to the copied data.
  HRESULT PasteData() override;
  HRESULT ClearCopiedData() override;
  // Reads entries (byte 1, manager item) until a byte 0; a failing entry is dropped again.
  HRESULT ReadCopiedData(IStream* stream);
  // After a run: falls back to relative delays when absolute ones cannot be shown.
  void CheckAbsoluteDisplay();

  // What the setup and the measurement manager need.
  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  const CqzConversionContext& GetConversionContext() { return GetAttributes().GetConversionContext().Value(); }
  NqzTools::CqzClassSubject<CqzConversionContext>& GetConversionContextSubject() {
    return GetAttributes().GetConversionContext();
  }
  double GetMeasPeriod() { return GetAttributes().GetUnitInterval(); }
  int GetThresholdUnit() { return GetAttributes().GetThresholdUnits().Value(); }
  // The three threshold-valued pass/fail limits at the value in the unit; their observers are
  // not told.
  void SetThresholdLimits(double value, ThresholdUnitEnums unit);
  bool IsSilent() const { return GetSilentMode(); }

 private:
  struct CqzEYEMeasModelParts {
    CqzEYEMeasModelParts(CqzEYEMeasModel& model, const QzPlatformCalls& calls, const QzEyeCalls& eye);
    CqzEYEDataMgr dataMgr;
    CqzEYEPlugNPlay plug;
    CqzEYEMeasMgr measMgr;
    CqzEYEMeasSetup setup;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzEYEMeasModelAttributes attributes;
    std::list<CqzEYEDataMgr> copied;
  };
  NqzModelParts::Parts<CqzEYEDataMgr, CqzEYEMeasModelAttributes> StreamParts();

  IUnknown* control_ = nullptr;
  NqzTools::CqzObserverImpl<CqzEYEMeasModel> runObserver_;
  // Built in this order, destroyed in reverse: the copied data first, the data manager last.
  CqzEYEMeasModelParts parts_;
};
