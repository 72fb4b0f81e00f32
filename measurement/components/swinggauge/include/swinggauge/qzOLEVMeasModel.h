// qzOLEVMeasModel.h - the output level component's model: owns its live data, platform wrapper,
// measurement manager, setup, run state, export settings, attributes and copied data sets, and
// persists them in one order
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzWindowlessSetupHost.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVMeasMgr.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "swinggauge/qzOLEVMeasSetup.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

class CqzOLEVMeasModel;
namespace NqzModelParts {
template <class Mgr, class Attributes>
struct Parts;
}
using CqzOLEVMeasSetup = CqzOLEVMeasSetup_t<CqzOLEVMeasModel, CqzOLEVDataTerminal>;

class CqzOLEVMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  static constexpr std::int32_t kOlevHelpId = 0x709C4;
  static constexpr const char* kClipboardFormat = "OLEV Data Internal Format";

  explicit CqzOLEVMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzOlevCalls& olev = RigapiOlevCalls());
  ~CqzOLEVMeasModel() override;

  // Sync State, then setup, data, export settings and attributes as items, then the copied data sets
  // with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Wires the parts behind the gatekeeper and delivers what waited since construction.
  void Initalize();
  void Finalize();

  CqzOLEVDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzOLEVPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzOLEVMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzOLEVMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzOLEVMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }
  std::list<CqzOLEVDataMgr>& GetCopiedDataSets() { return parts_.copied; }
  const std::list<CqzOLEVDataMgr>& GetCopiedDataSets() const { return parts_.copied; }

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  // The caption of a message box that names none: the component's name.
  std::string GetDefaultCaption() override { return "swinggauge"; }
  bool CanShowProperties() override { return IsIdle(); }
  CLSID GetClassId() override;
  // The graph's library gives the factory of the graph window (none: no graph).
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;
  IUnknown* GetControlUnknown() override { return control_; }
  // Where the control stores itself (not owned).
  IUnknown** GetControlSlot() { return &control_; }
  // The live data as delimited text, and its header and titles as the format example.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override;
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override;
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  bool HasCopiedData() const override { return !parts_.copied.empty(); }
  HRESULT ClearCopiedData() override;

  bool CanCopyData() override { return IsIdle(); }
  // The clipboard holds "OLEV Data Internal Format".
  bool CanPasteData() override;
  // The marked data of the live and every copied set, added to the clipboard.
  HRESULT CopyDataToClipboard() override;
  // Marks everything of every set, then copies.
  HRESULT CopyAllToClipboard();
  // Appends the clipboard's data sets to the copied ones.
  HRESULT PasteData() override;
  // Reads entries (byte 1, data set item) until a byte 0; a failing entry is dropped again.
  HRESULT ReadCopiedData(IStream* stream);

  // What the setup needs.
  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  // Every level limit takes the unit, under the limits' lock.
  void ApplyLimitUnits(ThresholdUnitEnums unit);
  bool IsSilent() const { return GetSilentMode(); }

 private:
  struct Parts {
    Parts(CqzOLEVMeasModel& model, const QzPlatformCalls& calls, const QzOlevCalls& olev);
    CqzOLEVDataMgr dataMgr;
    CqzOLEVPlugNPlay plug;
    CqzOLEVMeasMgr measMgr;
    CqzOLEVMeasSetup setup;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzOLEVMeasModelAttributes attributes;
    std::list<CqzOLEVDataMgr> copied;
  };
  NqzModelParts::Parts<CqzOLEVDataMgr, CqzOLEVMeasModelAttributes> StreamParts();

  IUnknown* control_ = nullptr;


  // Built in this order, destroyed in reverse: the copied data first, the data manager last.
  Parts parts_;
};
