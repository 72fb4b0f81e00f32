// loopproperties.cpp - the dialog of one loop: first and last block, iterations, triggers
#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "memberhandler.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/propertywidgets.h"
#include "sequences/csequence.h"
#include "sequences/seqeditproperties.h"

namespace {

using LoopDialog = SeqeditLoopProperties;

// The block number a start or end element stands for: its label's leading number.
unsigned long BlockOfElement(const NDCBox* box) {
  if (box == nullptr || box->GetCurElt() == ND_NOT_FOUND) return 0;
  return std::strtoul(box->GetProposedText().c_str(), nullptr, 10);
}

// Item index of the loop messages, formatted with 1 and the block count where it takes them.
std::string LoopEditError(std::size_t item, unsigned long blocks) {
  const auto* list = dynamic_cast<const NDStrL*>(NDRLib::Find("seqedit", "StrLLoopEditError"));
  if (list == nullptr || item >= list->Items().size()) return "";
  std::string message;
  if (item < 2)
    NDStrR::Format(message, list->Items()[item].c_str(), {1L, static_cast<long>(blocks)});
  else
    message = list->Items()[item];
  return message;
}

}  // namespace

SeqeditLoopProperties::SeqeditLoopProperties(SeqeditLoopPropertiesTransferBuffer* buffer)
    : NDWin("seqedit", "LoopProperties"), mBuffer(buffer) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallWindowMember<LoopDialog, &LoopDialog::HitPButOK>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallWindowMember<LoopDialog, &LoopDialog::HitPButCancel>, this);
}

void* SeqeditLoopProperties::LoadProcess(SeqeditLoopPropertiesTransferBuffer* buffer) {
  SeqeditLoopProperties dialog(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}

void SeqeditLoopProperties::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("SeqeditLoopProperties::NfyInit", conditions);
  if (blocker.Block() != 0) return;
  const CSequence& sequence = *mBuffer->mSequence;
  auto* start = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxStartBlock"));
  auto* end = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxEndBlock"));
  for (unsigned long b = 1; b <= sequence.GetNumBlocks(); ++b) {
    Dstring label;
    if (sequence.GetLabel(b).length() == 0)
      label.sprintf("%lu", b);
    else
      label.sprintf("%-5lu   [%s]", b, sequence.GetLabel(b).c_str());
    for (NDCBox* box : {start, end}) {
      if (box != nullptr) box->AppendElt(label.c_str(), static_cast<int>(b));
    }
  }
  if (start != nullptr) start->SelectElt(static_cast<int>(mBuffer->mFirstBlock) - 1, 0);
  if (end != nullptr) end->SelectElt(static_cast<int>(mBuffer->mLastBlock) - 1, 0);
  auto* iterations = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdIterations"));
  auto* infinite = dynamic_cast<NDCBut*>(GetNamedWgt("CButInfinite"));
  const bool counted = mBuffer->mIterations != 0;
  mIterations = counted ? mBuffer->mIterations : 1;
  if (iterations != nullptr) {
    Dstring count;
    count.sprintf("%lu", mBuffer->mIterations);
    iterations->SetText(counted ? count.c_str() : NDStrR::Load("seqedit", "StrRInfinite").c_str());
  }
  // The outermost loop always repeats for ever.
  const bool outermost = mBuffer->mLevel == CSequence::GetNumLoopLevels();
  EnableWidget(iterations, !outermost);
  SetChecked(infinite, outermost);
  EnableWidget(infinite, false);
  auto* trigger = dynamic_cast<NDCBut*>(GetNamedWgt("CButTrigger"));
  NDWgt* vxiLabel = GetNamedWgt("TAreaVxi");
  auto* vxi = dynamic_cast<NDSTEd*>(GetNamedWgt("FTEdVxi"));
  if (CSequence::GetNumLoopLevels() == 5 && mBuffer->mLevel == 1) {
    EnableWidget(trigger, false);
    EnableWidget(vxi, false);
    EnableWidget(vxiLabel, false);
    return;
  }
  EnableWidget(trigger, true);
  SetChecked(trigger, mBuffer->mTrigger != 0);
  ShowVxiTrigger(vxiLabel, vxi, mBuffer->mVxi, conditions);
}

void SeqeditLoopProperties::HitPButOK() {
  ConditionList conditions;
  FWBlocker blocker("SeqeditLoopProperties::HitPButOK", conditions);
  if (blocker.Block() != 0) return;
  const unsigned long blocks = mBuffer->mSequence->GetNumBlocks();
  const unsigned long first = BlockOfElement(dynamic_cast<NDCBox*>(GetNamedWgt("CBoxStartBlock")));
  const unsigned long last = BlockOfElement(dynamic_cast<NDCBox*>(GetNamedWgt("CBoxEndBlock")));
  std::string message;
  if (first == 0 || first > blocks) {
    message = LoopEditError(0, blocks);
  } else if (last == 0 || last > blocks) {
    message = LoopEditError(1, blocks);
  } else if (last < first) {
    message = LoopEditError(2, blocks);
  } else {
    const auto* field = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdIterations"));
    const std::string text = field != nullptr ? field->GetText() : "";
    const bool infinite = text == NDStrR::Load("seqedit", "StrRInfinite");
    const unsigned long iterations = infinite ? 0 : std::strtoul(text.c_str(), nullptr, 10);
    if (!infinite && iterations == 0) {
      message = LoopEditError(3, blocks);
    } else {
      mBuffer->mFirstBlock = first;
      mBuffer->mLastBlock = last;
      mBuffer->mIterations = iterations;
      mBuffer->mTrigger = IsChecked(dynamic_cast<NDCBut*>(GetNamedWgt("CButTrigger")));
      const auto* vxi = dynamic_cast<NDSTEd*>(GetNamedWgt("FTEdVxi"));
      mBuffer->mVxi = vxi != nullptr ? vxi->GetText() : "";
      EndModal(mBuffer);
      return;
    }
  }
  NDAlrtW::ShowInfo(message.c_str());
}

void SeqeditLoopProperties::HitPButCancel() { EndModal(nullptr); }
