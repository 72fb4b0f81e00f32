// mdiresize.cpp - the frame's layout following its size, and its resize picture in its
// bottom-right corner
#include <algorithm>
#include <cstdint>

#include "mainwin/mdiparent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndwidgets.h"

void MDIParent::SetExtentLimits(NDPoint16 minimum, NDPoint16 maximum) {
  mMinExtent = minimum;
  mMaxExtent = maximum;
  UpdateResizeArea();
}

void MDIParent::NfyResize() {
  NDWin::NfyResize();
  FollowExtent();
  UpdateResizeArea();
}

void MDIParent::FollowExtent() {
  // The bars that span the frame's width keep spanning it, and the tool-window area takes the
  // rest of the frame below its top, as the frame is sized or maximised.
  const NDPoint16 now = GetBox().ext;
  if (mLaidOut.x == 0 && mLaidOut.y == 0) mLaidOut = GetResBox().ext;
  for (int i = 0; i < GetWgtCount(); ++i) {
    NDWgt* wgt = GetWgt(i);
    NDRect16 box = wgt->GetBox();
    const bool spans = box.ori.x == 0 && box.ext.x == mLaidOut.x;
    if (!spans && wgt != mArea) continue;
    if (spans) box.ext.x = now.x;
    if (wgt == mArea) box.ext.y = static_cast<std::int16_t>(std::max(0, now.y - box.ori.y));
    wgt->SetBox(&box);
  }
  mLaidOut = now;
}

void MDIParent::NfyRestored() { UpdateResizeArea(); }

void MDIParent::UpdateResizeArea() {
  if (mResizeArea == nullptr) return;
  const NDPoint16 size = GetBox().ext;
  const NDPoint16 own = mResizeArea->GetBox().ext;
  const NDRect16 corner{{static_cast<std::int16_t>(size.x - own.x), static_cast<std::int16_t>(size.y - own.y)}, own};
  mResizeArea->SetBox(&corner);
  const bool fixedSize = mMinExtent.x == mMaxExtent.x && mMinExtent.y == mMaxExtent.y &&
                         (mMinExtent.x != 0 || mMinExtent.y != 0);
  if (!fixedSize && GetState() != nd_winstate::kMaximized)
    mResizeArea->Show();
  else
    mResizeArea->Hide();
}
