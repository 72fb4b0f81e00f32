// dutpagefixture.h - one of the output timing control's pages on a headless window, editing a
// real output timing control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include "pages/componentpagefixture.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

template <class Page>
class DutPageFixture : public ComponentPageFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput, Page> {
 protected:
  com::ComPtr<IqzMeasureDUTOutput>& dut = this->measure;
};
