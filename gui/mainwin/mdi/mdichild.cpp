// mdichild.cpp - a tool window: its descriptor, its place in the frame and its bounds
#include "mainwin/mdichild.h"

#include <cstdint>

#include "mainwin/mdiparent.h"
#include "oikit/ndmdi.h"
#include "panelcore/instanceinfo.h"

MDIParent* MDIChild::mMDIParent = nullptr;

namespace {

constexpr std::int16_t kLowestTop = 4;

}  // namespace

MDIChild::MDIChild(const char* module, const char* name) : NDWin(module, name), mInfo(new InstanceInfo) {
  Dstring signature;
  NfyGetWinSignature(signature);
  mInfo->SetInstanceName(signature.c_str());
  mInfo->SetWin(this);
  mLayoutOrigin = GetResBox().ori;
}

MDIChild::~MDIChild() = default;

int MDIChild::NfyGetMenuItemState(unsigned short) { return 0; }
int MDIChild::NfyItemHit(unsigned short) { return 0; }

int MDIChild::NfyGetWinListLabel(Dstring& label) {
  label = GetLabel();
  return 1;
}

void MDIChild::NfyGetWinSignature(Dstring& signature) {
  if (*GetModuleName() == '\0') {
    signature = "";
    return;
  }
  signature.sprintf("%s.%s", GetModuleName(), GetName());
}

void MDIChild::SetInstanceInfo(InstanceInfo* info) {
  if (info == nullptr) return;
  mInfo.reset(info->Clone());
  mInfo->SetWin(this);
  mInfo->SetResBox(nullptr);
  if (info->GetResBox() != nullptr && IsInitialized() == 0) SetResBox(info->GetResBox());
}

InstanceInfo* MDIChild::GetInstanceInfo() { return mInfo.get(); }

void MDIChild::SetExtentLimits(NDPoint16 minimum, NDPoint16 maximum) {
  mMinExtent = minimum;
  mMaxExtent = maximum;
}

void MDIChild::NfyConfiguring(NDRect16& proposed) {
  if (GetState() != nd_winstate::kMaximized && proposed.ori.y < kLowestTop) proposed.ori.y = kLowestTop;
  if (proposed.ext.x < mMinExtent.x) proposed.ext.x = mMinExtent.x;
  if (proposed.ext.y < mMinExtent.y) proposed.ext.y = mMinExtent.y;
  if (mMaxExtent.x > 0 && proposed.ext.x > mMaxExtent.x) proposed.ext.x = mMaxExtent.x;
  if (mMaxExtent.y > 0 && proposed.ext.y > mMaxExtent.y) proposed.ext.y = mMaxExtent.y;
  if (auto* area = dynamic_cast<NDMDIArea*>(GetParent()))
    area->Configure(this, proposed, mMinExtent, mMaxExtent);
  else
    SetBox(&proposed);
}

void MDIChild::UpdateTBar() {
  if (mMDIParent != nullptr) mMDIParent->UpdateTBar();
}

void MDIChild::Init() {
  if (IsInitialized() == 0 && GetParent() == nullptr && mMDIParent != nullptr) {
    const NDPoint16 before = GetResBox().ori;
    mMDIParent->AddMDIChild(this);
    // The area may move a window's title into it: that is still the layout's place.
    if (before.x == mLayoutOrigin.x && before.y == mLayoutOrigin.y) mLayoutOrigin = GetResBox().ori;
  }
  NDWin::Init();
}

void MDIChild::NfyInit() {
  // The window initialises outside the visible area, so that nothing of it shows before it is
  // complete, then moves to where its layout (or its descriptor) puts it.
  static unsigned long opened = 0;
  mOpeningNumber = ++opened;
  const NDRect16 wanted = GetResBox();
  const NDRect16 away{{static_cast<std::int16_t>(-wanted.ext.x), static_cast<std::int16_t>(-wanted.ext.y)}, wanted.ext};
  SetResBox(&away);
  SetBox(&away);
  NDWin::NfyInit();
  // The components initialise here, while the window is away (the panel's own pass after this
  // finds them initialised).
  for (int i = 0; i < GetWgtCount(); ++i) GetWgt(i)->Init();
  auto* area = dynamic_cast<NDMDIArea*>(GetParent());
  // At its layout's place, where another tool window lies already, the window opens a title bar
  // lower and further right; a place its caller gave (where it was, where it replaces another)
  // is kept.
  const bool atLayoutPlace = wanted.ori.x == mLayoutOrigin.x && wanted.ori.y == mLayoutOrigin.y;
  const NDRect16 placed{area != nullptr && atLayoutPlace ? area->FreeOrigin(this, wanted.ori) : wanted.ori,
                        GetBox().ext};
  SetResBox(&placed);
  if (area != nullptr)
    area->Configure(this, placed, {0, 0}, {0, 0});
  else
    SetBox(&placed);
}
