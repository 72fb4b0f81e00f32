// qzFEMMeasModel.h - the fast eye-mask model: the framework's component model over its part
// types and the graph's menu set, the setup's view of the attributes and its context menu
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/model/qzComponentModel.h"
#include "stencilgauge/qzFEMDataMgr.h"
#include "stencilgauge/qzFEMDrawGraphPopupMenus.h"
#include "stencilgauge/qzFEMMeasMgr.h"
#include "stencilgauge/qzFEMMeasModelAttributes.h"
#include "stencilgauge/qzFEMMeasSetup.h"
#include "stencilgauge/qzFEMPlugNPlay.h"

class CqzFEMMeasModel;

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

using CqzFEMModelTypes =
    NqzModelParts::Types<CqzFEMDataMgr, CqzFEMPlugNPlay, CqzFEMMeasMgr, CqzFEMMeasSetup, CqzFEMMeasModelAttributes,
                         true>;

// The shared parts, then the graph's menu set.
struct CqzFEMMeasModelParts : NqzModelParts::Pack<CqzFEMModelTypes> {
  using Pack::Pack;
  CqzFEMDrawGraphPopupMenus graphMenus;
};

class CqzFEMMeasModel : public CqzComponentModel_t<CqzFEMMeasModel, CqzFEMModelTypes, CqzFEMMeasModelParts> {
 public:
  static constexpr const char* kSetupTag = "CqzFEMMeasSetup";
  static constexpr const char* kClipboardFormat = "FEM Data Internal Format";
  static constexpr std::int32_t kFemHelpId = 460752;

  explicit CqzFEMMeasModel(const QzPlatformCalls& calls = RigapiCalls(), const QzFemCalls& fem = RigapiFemCalls());
  ~CqzFEMMeasModel() override;

  std::list<CqzFEMDataMgr>& GetCopiedDataSets() { return GetCopiedData(); }
  CqzFEMDrawGraphPopupMenus& GetGraphMenus() { return Parts().graphMenus; }

  // The graph menu set's entries, a separator, then the base's "C&lear Copied Data", separator
  // and "P&roperties".
  NqzTools::CqzNestablePopupMenu* PopupMenu();

  // The live data set's export and its format sample.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return GetDataMgr().Export(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override { return GetDataMgr().ExportSample(archive); }
  winlite::HWND GetWindow() const { return nullptr; }


  // The component's message of the code in front of the text.
  void SetLastError(std::int32_t code, const std::string& text) override;
  CLSID GetClassId() override;

 private:
  friend CqzComponentModel_t;
  // The browsable lists are there before any measurement is created, for pages shown offline.
  void OnInitalize() { GetSetup().Initialise(); }

  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};

extern template class CqzComponentModel_t<CqzFEMMeasModel, CqzFEMModelTypes, CqzFEMMeasModelParts>;
