// qzMeasBasePropPageSystem.h - the framework's System page: which stored settings the analyzer
// and generator systems load, and which system starts how much later than the other
//   class CqzEyeSystemPage : public CqzMeasBasePropPageSystem_t<CqzEyeSystemPage>,
//                            public CComCoClass<CqzEyeSystemPage, &kEyeSystemPageClsid> {
//     CqzEyeSystemPage() { SetPageInfo(u"System", u"...", u"help.chm", 459753, 250, 150); }
//   };
#pragma once

#include <vector>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPageBase.h"

class CqzMeasBasePropPageSystem : public CqzTavMeasurePropPage {
 public:
  static constexpr int kDialogId = 5130;
  static constexpr int kSettingsGroup = 5130, kUseAnalyzer = 5131, kUseGenerator = 5132, kAnalyzerSetting = 5133,
                       kGeneratorSetting = 5134, kDelaySystem = 5135, kStartDelay = 5136, kPortsGroup = 5137,
                       kElectrical = 5127, kOptical = 5128, kAllPorts = 5129;
  // How far the controls below the generator rows move when those rows show or hide.
  static constexpr int kGeneratorRowsHeight = 18;

  winlite::LRESULT OnInitDialog() override;
  void UpdateControls(DISPID dispid) override;
  QZ_PAGE_COMMAND_MEMBERS;

 protected:
  const winlite::DialogTemplate& DialogResource() const override;
  // The generator rows show, and the delayed start can be chosen, only when the analyzer and the
  // generator are different systems.
  void UpdateSystemLayout();

 private:
  CqzEngEdit startDelay_;
};

template <class T>
using CqzMeasBasePropPageSystem_t = CqzTavMeasurePropPageBase<T, CqzMeasBasePropPageSystem>;
