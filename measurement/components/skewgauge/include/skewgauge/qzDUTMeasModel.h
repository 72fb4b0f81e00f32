// qzDUTMeasModel.h - the output timing component's model: owns its live data, platform wrapper,
// setup, run state, export settings, attributes and copied data sets, persists them in one order
// and moves marked data over the clipboard
#pragma once

#include <cstdint>
#include <list>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzWindowlessSetupHost.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasMgr.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTMeasSetup.h"
#include "skewgauge/qzDUTPlugNPlay.h"

namespace NqzModelParts {
template <class Mgr, class Attributes>
struct Parts;
}

class CqzDUTMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  static constexpr const char* kClipboardFormat = "DUT Data Internal Format";
  static constexpr std::int32_t kDutHelpId = 459252;

  explicit CqzDUTMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzDutCalls& dut = RigapiDutCalls(),
                           const QzRecordMeasCalls& records = RigapiDutRecordCalls());
  ~CqzDUTMeasModel() override;

  // The model's byte, then setup, data, export settings and attributes as tagged items, then the
  // copied data sets with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Wires the parts behind the gatekeeper and delivers what waited since construction.
  void Initalize();
  void Finalize();

  CqzDUTDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzDUTPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzDUTMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzDUTMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzDUTMeasModelAttributes& GetDUTAttributes() { return parts_.attributes; }
  const CqzDUTMeasModelAttributes& GetDUTAttributes() const { return parts_.attributes; }
  // The name the framework's run model asks by.
  CqzDUTMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }
  std::list<CqzDUTDataMgr>& GetCopiedData() { return parts_.copied; }

  // The live data's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return parts_.dataMgr.Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return parts_.dataMgr.ExportSample(archive); }

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  // The pages come with the control.
  IUnknown* GetControlUnknown() override { return control_; }
  // Where the control stores itself (not owned).
  IUnknown** GetControlSlot() { return &control_; }
  CLSID GetClassId() override;
  // Message boxes that bring no caption show the component's name.
  std::string GetDefaultCaption() override { return "skewgauge"; }
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }
  // The graph factory is given by the graph's library; none until then.
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  bool CanCopyData() override { return IsIdle(); }
  // The clipboard offers "DUT Data Internal Format".
  bool CanPasteData() override;
  bool HasCopiedData() const override { return !parts_.copied.empty(); }
  HRESULT CopyDataToClipboard() override { return CopyData(true); }
  // The marked ports and terminals of every data set added to the clipboard (which is not
  // emptied first; the flag is not used); nothing while a measurement runs.
  HRESULT CopyData(bool emptyFirst);
  HRESULT CopyAllData();
  // Appends the clipboard's data sets to the copied ones; any failure is E_FAIL, the sets read
  // whole before it stay.
  HRESULT PasteData() override;
  HRESULT ClearCopiedData() override;
  // Reads entries (byte 1, data set item) until a byte 0; a failing entry is dropped again.
  HRESULT ReadCopiedData(IStream* stream);
  // After a run: tells the user when absolute delays were asked for and cannot be shown.
  void OnRunStateChanged();

  // What the setup and the measurement manager need.
  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  CqzDUTMeasSetupCore::ContextSubject& GetConversionContextSubject() { return parts_.attributes.GetConversionContext(); }
  bool IsSilent() const { return GetSilentMode(); }

 private:
  struct Parts {
    Parts(CqzDUTMeasModel& model, const QzPlatformCalls& calls, const QzDutCalls& dut,
          const QzRecordMeasCalls& records);
    CqzDUTDataMgr dataMgr;
    CqzDUTPlugNPlay plug;
    CqzDUTMeasMgr measMgr;
    CqzDUTMeasSetup setup;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzDUTMeasModelAttributes attributes;
    std::list<CqzDUTDataMgr> copied;
  };
  NqzModelParts::Parts<CqzDUTDataMgr, CqzDUTMeasModelAttributes> StreamParts();

  IUnknown* control_ = nullptr;
  NqzTools::CqzObserverImpl<CqzDUTMeasModel> runObserver_;
  // Built in this order, destroyed in reverse: the copied data first, the data manager last.
  Parts parts_;
};
