// blockproperties.cpp - the dialog of one block: label, length, synchronisation, triggers
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "memberhandler.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "sequences/propertywidgets.h"
#include "sequences/seqeditproperties.h"
#include "sequences/syncavailable.h"

namespace {

using BlockDialog = SeqeditBlockPropertiesDialog;

constexpr long kLongestBlock = 1L << 26;

}  // namespace

SeqeditBlockPropertiesDialog::SeqeditBlockPropertiesDialog(SeqeditBlockPropertiesTransferBuffer* buffer)
    : NDWin("seqedit", "BlockPropertiesDialog"), mBuffer(buffer) {
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, CallWindowMember<BlockDialog, &BlockDialog::HitPButOk>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallWindowMember<BlockDialog, &BlockDialog::HitPButCancel>, this);
}

void* SeqeditBlockPropertiesDialog::LoadProcess(SeqeditBlockPropertiesTransferBuffer* buffer) {
  SeqeditBlockPropertiesDialog dialog(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}

void SeqeditBlockPropertiesDialog::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("SeqeditBlockPropertiesDialog::NfyInit", conditions);
  if (blocker.Block() != 0) return;
  if (auto* label = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdBlockLabel"))) label->SetText(mBuffer->mLabel.c_str());
  if (auto* length = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdBlockLength"))) {
    Dstring text;
    text.sprintf("%ld", static_cast<long>(static_cast<int>(mBuffer->mLength)));
    length->SetText(text.c_str());
  }
  auto* sync = dynamic_cast<NDCBut*>(GetNamedWgt("CButSync"));
  SetChecked(sync, mBuffer->mSync != 0);
  SetChecked(dynamic_cast<NDCBut*>(GetNamedWgt("CButTrigger")), mBuffer->mTrigger != 0);
  ShowVxiTrigger(GetNamedWgt("TAreaVxi"), dynamic_cast<NDSTEd*>(GetNamedWgt("FTEdVxi")), mBuffer->mVxi, conditions);
  int result = 0;
  const bool available = IsSyncAvailable(result, conditions) != 0;
  if (sync == nullptr) return;
  if (available)
    sync->Show();
  else
    sync->Hide();
}

void SeqeditBlockPropertiesDialog::HitPButOk() {
  ConditionList conditions;
  FWBlocker blocker("SeqeditBlockPropertiesDialog::HitPButOk", conditions);
  if (blocker.Block() != 0) return;
  const auto* lengthField = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdBlockLength"));
  const long length = lengthField != nullptr ? std::strtol(lengthField->GetText(), nullptr, 10) : 0;
  if (length <= 0 || length > kLongestBlock) {
    NDAlrtW::ShowInfo(NDStrR::Load("seqedit", "StrRBlockLengthError").c_str());
    return;
  }
  const auto* label = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdBlockLabel"));
  mBuffer->mLabel = label != nullptr ? label->GetText() : "";
  mBuffer->mLength = static_cast<unsigned long>(length);
  mBuffer->mTrigger = IsChecked(dynamic_cast<NDCBut*>(GetNamedWgt("CButTrigger")));
  mBuffer->mSync = IsChecked(dynamic_cast<NDCBut*>(GetNamedWgt("CButSync")));
  const auto* vxi = dynamic_cast<NDSTEd*>(GetNamedWgt("FTEdVxi"));
  mBuffer->mVxi = vxi != nullptr ? vxi->GetText() : "";
  EndModal(mBuffer);
}

void SeqeditBlockPropertiesDialog::HitPButCancel() { EndModal(nullptr); }
