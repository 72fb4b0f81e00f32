// olevpagefixture.h - one of the output level control's pages on a headless window, editing a real
// output level control, with its site recorded and its message boxes answered OK and recorded
#pragma once

#include "pages/controlpagefixture.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "swinggauge/qzOLEVPropPages.h"

template <class Page>
class OlevPageFixture : public ControlPageFixture<CqzMeasureOutputLevel, IqzMeasureOutputLevel, Page> {
 protected:
  void SetUp() override {
    ControlPageFixture<CqzMeasureOutputLevel, IqzMeasureOutputLevel, Page>::SetUp();
    this->area.bottom = 370;
  }
  // An optical measurement without a server (the control's setup offline takes the type as it is).
  void MakeOptical() { OlevSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical); }
  CqzOLEVMeasSetup& OlevSetup() {
    return static_cast<CqzMeasureOutputLevel*>(olev.Get())->GetOutputLevelModel().GetSetup();
  }

  com::ComPtr<IqzMeasureOutputLevel>& olev = this->control;
};
