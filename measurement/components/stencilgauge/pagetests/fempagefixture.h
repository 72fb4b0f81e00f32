// fempagefixture.h - one of the fast eye-mask control's pages on a headless window, editing a
// real fast eye-mask control, with its site recorded and its message boxes answered and recorded
#pragma once

#include "pages/controlpagefixture.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"
#include "winlite/window.h"

template <class Page>
class FemPageFixture : public ControlPageFixture<CqzMeasureFastEyeMask, IqzMeasureFastEyeMask, Page> {
 protected:
  CqzFEMMeasModel& Model() { return static_cast<CqzMeasureFastEyeMask*>(fem.Get())->GetFemModel(); }
  // Offline the measurement type is the setup's.
  void MakeOptical() { ASSERT_GE(Model().GetSetup().ApplyMeasurementType(MeasTypeOptical), 0); }

  com::ComPtr<IqzMeasureFastEyeMask>& fem = this->control;
};
