// mdiresize.cpp - the frame's resize picture in its bottom-right corner
#include <cstdint>

#include "mainwin/mdiparent.h"
#include "oikit/ndwidgets.h"

void MDIParent::SetExtentLimits(NDPoint16 minimum, NDPoint16 maximum) {
  mMinExtent = minimum;
  mMaxExtent = maximum;
  UpdateResizeArea();
}

void MDIParent::NfyResize() {
  NDWin::NfyResize();
  UpdateResizeArea();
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
