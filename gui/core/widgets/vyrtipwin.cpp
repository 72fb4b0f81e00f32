// vyrtipwin.cpp - the tip window of a shortened label
#include "panelcore/vyrtipwin.h"

#include "display/backend.h"
#include "oikit/ndevent.h"
#include "panelcore/smallrecords.h"
#include "panelcore/vyrtextlabel.h"

VyrtxtlbTipWin* VyrtxtlbTipWin::LoadShow(CTipBuffer* buffer) {
  auto* win = new VyrtxtlbTipWin();
  win->mArea = dynamic_cast<TipArea*>(win->GetNamedWgt("VyrTAreaTip"));
  win->mBuffer = buffer;
  // The window opens at the tip's box.
  win->SetBox(buffer->GetTipBox());
  // A frameless popup over its window that takes the pointer while it shows.
  win->SetRole(display::SurfaceRole::Popup);
  win->Init();
  win->Show();
  return win;
}

void VyrtxtlbTipWin::NfyInit() {
  const NDRect16 areaBox{{0, 0}, mBuffer ? mBuffer->GetTipBox()->ext : NDPoint16{}};
  if (mArea) mArea->SetBox(&areaBox);
  NDWin::NfyInit();
  if (!mArea || !mBuffer || !mBuffer->GetPtr()) return;
  VyrTextLabel* label = mBuffer->GetPtr();
  mArea->NDWgt::SetLabel(mBuffer->GetTipText().c_str());
  mArea->SetPopupMenu(label->GetPopupMenu());
  mArea->SetDoubleClickAction(label->GetDoubleClickAction());
  mArea->SetPopupAccel(label->GetPopupAccel());
  mArea->SetVyrTextLabel(label);
  NDEvent::SeizeEvents(this, 1, 0);
}

void VyrtxtlbTipWin::NfyMouseMove(NDEventRec* event) {
  NDWin::NfyMouseMove(event);
  MouseHandled();
  const NDRect16 local{{0, 0}, GetBox().ext};
  if (!local.Contains(event->loc) && mBuffer && mBuffer->GetPtr()) mBuffer->GetPtr()->EndTip();
}

void VyrtxtlbTipWin::NfyMouseClick(NDEventRec* event) {
  if (IsInitialized()) NDWin::NfyMouseClick(event);
  if (!IsMouseHandled() && mBuffer && mBuffer->GetPtr()) mBuffer->GetPtr()->NfyTipMouseClick();
}

void VyrtxtlbTipWin::NfySetCursor(NDEventRec* event) {
  NDWin::NfySetCursor(event);
  if (!IsCursorHandled() && mBuffer && mBuffer->GetPtr() && mBuffer->GetPtr()->IsInitialized()) UseCursor(nullptr);
}

void VyrtxtlbTipWin::NfyEnd() {
  mBuffer = nullptr;
  NDEvent::UnseizeEvents();
  NDWin::NfyEnd();
}
