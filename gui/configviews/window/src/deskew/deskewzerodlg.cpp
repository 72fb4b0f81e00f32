// deskewzerodlg.cpp - the zero-delay measurement dialog: the reference cable's delay, the
// reference choice and the instructions per connector kind
#include "basetypes/conditionlist.h"
#include "configviews/deskewdialogs.h"
#include "oikit/ndcbox.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparfield.h"

DeskewZeroDlg::DeskewZeroDlg() : DeskewMeasureDlg("ZeroDlg", "ZDEL") {}

void DeskewZeroDlg::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("DeskewZeroDlg::NfyInit", conditions);
  const int blocked = blocker.Block();
  NDWin::NfyInit();
  if (blocked != 0) return;
  SeekFirst();
  auto* cableDelay = dynamic_cast<VyrParEd*>(GetNamedWgt("PanelCableDelay.EdCableDelay"));
  if (cableDelay != nullptr && cableDelay->SetDsBaseName((":" + FrontdeskInst::GetAppHandle()).c_str(), conditions) != 0)
    return;
  if (NothingMarked()) return;
  mStatus = Current()->mKind;
  OfferReference(conditions);
  ShowInstructions();
}

void DeskewZeroDlg::ShowInstructions() {
  const Dstring location = Location();
  Dstring text;
  Dstring placed;
  if (mStatus == 1) {
    placed.sprintf("%s\n\n", location.c_str());
    text = Text("StrREnterDelayConn") + ProbeHint() + Text("StrRAndOutput") + placed + Text("StrRClickOk");
  } else {
    placed.sprintf(" %s.\n", location.c_str());
    text = Text("StrREnterDelay") + ReferenceHint() + Text("StrRConnRef") + placed + Text("StrRClickOk");
  }
  SetInstructions(text);
}
