// branchtip.cpp - the tip window of a block's branch table
#include "sequences/branchtip.h"

#include "display/backend.h"
#include "oikit/ndevent.h"
#include "panelcore/vyrwgt.h"

NDWin* BranchTipBranchTipWin::LoadShow(CBranchTipBuffer* buffer) {
  auto* tip = new BranchTipBranchTipWin;
  tip->mBuffer = buffer;
  tip->SetBox(buffer->GetTipBox());  // it opens at the tip's box
  // A frameless popup over its window that takes the pointer while it shows.
  tip->SetRole(display::SurfaceRole::Popup);
  tip->Init();
  tip->Show();
  return tip;
}

void BranchTipBranchTipWin::NfyInit() {
  const NDRect16 box = *mBuffer->GetTipBox();
  SetResBox(&box);
  NDWgt* header = GetNamedWgt("VyrTAreaTipHeader");
  NDWgt* body = GetNamedWgt("VyrTAreaTipBody");
  // The header fills the window as its background, the branch lines below its first line.
  const NDRect16 headerBox{{0, 0}, box.ext};
  const NDRect16 bodyBox{{2, 18}, {static_cast<short>(box.ext.x - 4), static_cast<short>(box.ext.y - 20)}};
  if (header != nullptr) header->SetBox(&headerBox);
  if (body != nullptr) body->SetBox(&bodyBox);
  NDWin::NfyInit();
  if (header != nullptr) header->SetLabel(mBuffer->GetTipHeader().c_str());
  if (body != nullptr) body->SetLabel(mBuffer->GetTipBody().c_str());
  NDEvent::SeizeEvents(this, 1, 1);
}

void BranchTipBranchTipWin::NfyMouseMove(NDEventRec* event) {
  NDWin::NfyMouseMove(event);
  MouseHandled();
  const NDRect16 local{{0, 0}, GetBox().ext};
  // The owner ends the tip after this handler: the window is never freed under it.
  if (!local.Contains(event->loc) && mBuffer != nullptr) NDEvent::StartCBackAlarm(EndOwnersTip, this, 0);
}

void BranchTipBranchTipWin::NfyMouseClick(NDEventRec* event) { NDWin::NfyMouseClick(event); }

void BranchTipBranchTipWin::EndOwnersTip(void* tip) {
  const CBranchTipBuffer* buffer = static_cast<BranchTipBranchTipWin*>(tip)->mBuffer;
  if (buffer != nullptr && buffer->GetOwner() != nullptr) buffer->GetOwner()->EndTip();
}

void BranchTipBranchTipWin::NfyEnd() {
  NDEvent::StopCBackAlarm(EndOwnersTip);
  mBuffer = nullptr;
  NDEvent::UnseizeEvents();
  NDWin::NfyEnd();
}
