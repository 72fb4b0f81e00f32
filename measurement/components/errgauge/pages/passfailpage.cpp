// passfailpage.cpp - the bit-error-ratio Pass/Fail page: the framework's BER threshold page in this
// component's layout
#include "errgauge/qzBERPropPages.h"
#include "qzframework/pages/qzPageDialog.h"
#include "errgauge/qzMeasureBer.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"

using namespace winlite;

CqzBerPropPagePassFail::CqzBerPropPagePassFail() { SetDispIds(berid::kUseBERThreshold, berid::kBERThreshold); }

const DialogTemplate& CqzBerPropPagePassFail::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(200, 60,
                   {{WC_BUTTON, "BER Pass/Fail:", -1, 4, 4, 190, 30, BS_GROUPBOX},
                    {WC_BUTTON, "BER Threshold", kUseThresholdId, 12, 16, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                    {WC_EDIT, "", kThresholdId, 100, 14, 80, 12, WS_TABSTOP}});
  return dialog;
}
