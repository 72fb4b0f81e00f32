// dutpagefixture.h - one of the output timing control's pages on a headless window, editing a
// real output timing control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include "com/variant.h"
#include "pages/controlpagefixture.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

// The control's drawing switch through its dispatch interface, as the pages reach it.
inline bool RedrawingEnabled(IDispatch* control) {
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ(GetDispatchProperty(control, kDispidRedrawingEnabled, &value), S_OK);
  return value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
}
inline void SetRedrawingEnabled(IDispatch* control, bool on) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BOOL;
  value.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
  ASSERT_EQ(PutDispatchProperty(control, kDispidRedrawingEnabled, value), S_OK);
}

template <class Page>
class DutPageFixture : public ControlPageFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput, Page> {
 protected:
  com::ComPtr<IqzMeasureDUTOutput>& dut = this->control;
};
