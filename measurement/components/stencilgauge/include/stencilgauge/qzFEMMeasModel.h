// qzFEMMeasModel.h - the fast eye-mask model: owns its live data, platform wrapper, measurement
// manager, setup, run state, export settings, attributes, copied data sets and the graph's menu
// set, persists them in one order, copies and pastes measured data through the clipboard and
// offers its context menu
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzWindowlessSetupHost.h"
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMDrawGraphPopupMenus.h"
#include "stencilgauge/qzFEMMeasMgr.h"
#include "stencilgauge/qzFEMMeasModelAttributes.h"
#include "stencilgauge/qzFEMMeasSetup.h"
#include "stencilgauge/qzFEMPlugNPlay.h"

class CqzFEMMeasModel;
namespace NqzModelParts {
template <class Mgr, class Attributes>
struct Parts;
}

// The setup bound to the model: the mask's threshold units and the displayed delays come from
// the model's attributes.
class CqzFEMMeasSetup
    : public CqzMeasSetupBase_t<CqzFEMMeasModel, CqzFEMPlugNPlay, CqzFEMDataTerminal, CqzFEMMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t::CqzMeasSetupBase_t;

 protected:
  ThresholdUnitEnums DataSetupThresholdUnits() override;
  void SetDataSetupThresholdUnits(ThresholdUnitEnums units) override;
  bool ContextDisplaysAbsolute() override;
  void SetContextDisplaysAbsolute(bool absolute) override;
};

// The model's parts, made in this order and destroyed in reverse.
struct CqzFEMMeasModelParts {
  CqzFEMMeasModelParts(CqzFEMMeasModel& model, const QzPlatformCalls& calls, const QzFemCalls& fem);
  CqzFEMDataMgr dataMgr;
  CqzFEMPlugNPlay plug;
  CqzFEMMeasMgr measMgr;
  CqzFEMMeasSetup setup;
  CqzPlugNPlayState runState;
  CqzExportMgr exportMgr;
  CqzFEMMeasModelAttributes attributes;
  std::list<CqzFEMDataMgr> copied;
  CqzFEMDrawGraphPopupMenus graphMenus;
};

class CqzFEMMeasModel : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  static constexpr std::int32_t kFemHelpId = 460752;
  static constexpr const char* kClipboardFormat = "FEM Data Internal Format";

  explicit CqzFEMMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzFemCalls& fem = RigapiFemCalls());
  ~CqzFEMMeasModel() override;

  // The model's byte, then setup, data, export settings and attributes as items, then the
  // copied data sets with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  void Initalize();
  void Finalize();

  CqzFEMDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzFEMPlugNPlay& GetPlugNPlay() { return parts_.plug; }
  CqzFEMMeasMgr& GetMeasMgr() { return parts_.measMgr; }
  CqzFEMMeasSetup& GetSetup() { return parts_.setup; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzFEMMeasModelAttributes& GetAttributes() { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }
  std::list<CqzFEMDataMgr>& GetCopiedDataSets() { return parts_.copied; }
  CqzFEMDrawGraphPopupMenus& GetGraphMenus() { return parts_.graphMenus; }

  // The graph menu set's entries, a separator, then the base's "C&lear Copied Data", separator
  // and "P&roperties".
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // The live data set's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return parts_.dataMgr.Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return parts_.dataMgr.ExportSample(archive); }
  winlite::HWND GetWindow() const { return nullptr; }

  // The graph factory the graph's library gives (none without one).
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  // The component's message of the code in front of the text.
  void SetLastError(std::int32_t code, const std::string& text) override;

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
  // Reads entries (byte 1, data set item) until a byte 0; a failing entry is dropped again.
  HRESULT ReadCopiedData(IStream* stream);

  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  bool IsSilent() const { return GetSilentMode(); }

 private:
  NqzModelParts::Parts<CqzFEMDataMgr, CqzFEMMeasModelAttributes> StreamParts();

  IUnknown* control_ = nullptr;
  CqzFEMMeasModelParts parts_;
  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};
