// vyrtextlabel.cpp - the shortening label: fixed font, the cut with its three dots, the tip
#include <algorithm>

#include "containers/rwcstring.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/smallrecords.h"
#include "panelcore/vyrtextlabel.h"
#include "panelcore/vyrtipwin.h"

namespace {

// The label's flags for its one line and its width queries.
constexpr int kLabelLineFlags = 1;

// The index of the display holding p; -1 when none does.
int DisplayAt(int x, int y) {
  for (int i = 0; i < NDMsw::GetDisplayCount(); ++i) {
    NDRect16 box;
    if (NDMsw::GetDisplayExtent(i, &box) > 0 && box.Contains({std::int16_t(x), std::int16_t(y)})) return i;
  }
  return -1;
}

}  // namespace

NDPFld VyrTextLabel::OiFields[] = {{"mText", 0, nd_field::kText, 2, 0, 0},
                                   {"mNumCharacters", 0, nd_field::kUShort, 2, 0, 0},
                                   {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrTextLabel::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrTextLabel, mText);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrTextLabel, mNumCharacters);
  RegisterAs("VyrTextLabel", VyrTArea::Class());
  TipArea::CppRegister();
}
VyrTextLabel::VyrTextLabel() : VyrTextLabel(Class(), nullptr) {}
VyrTextLabel::VyrTextLabel(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrTextLabel, VyrTArea>(klass, c) {}
VyrTextLabel::VyrTextLabel(const char* module, const char* name) : VyrKitClass<VyrTextLabel, VyrTArea>(module, name) {
  ApplyLayoutFields(Class());
}
VyrTextLabel::~VyrTextLabel() { CloseTip(); }

void VyrTextLabel::SetText(const char* text) {
  mText.SetStr(text ? text : "");
  RefreshWgt();
}

void VyrTextLabel::SetNumCharacters(unsigned char count) {
  mNumCharacters = count;
  RefreshWgt();
}

void VyrTextLabel::shortcut(RWCString& text, unsigned long count) {
  const unsigned long length = text.length();
  if (count == 0) {
    text = "";
    mHeadLength = 0;
    mShortened = true;
    return;
  }
  if (count >= length) {
    mShortened = false;
    return;
  }
  mHeadLength = mLeftJust ? count - 1 : count / 2;
  const unsigned long tail = count - mHeadLength - 1;
  RWCString cut(RWCString(text(0, mHeadLength)));
  cut += " ";
  cut += RWCString(text(length - tail, tail));
  text = cut;
  mShortened = true;
}

void VyrTextLabel::RefreshWgt() {
  mFont = NDRLib::Find("Font", "Fixed");
  mTextFlags = kLabelLineFlags;
  const display::Font& font = GetFont() ? GetFont()->Face() : display::FontEngine::Instance().Default();
  NDRect16 screen;
  const bool wide = NDMsw::GetDisplayExtent(0, &screen) > 0 && screen.ext.x >= 1280;
  // A font whose "X" is no wider than the margin would give no width, or a negative one: each
  // character takes at least one pixel.
  mCharWidth = std::max(1, font.TextWidth("X") - (wide ? 4 : 2));
  unsigned long allowed = 0;
  if (mNumCharacters != 0) {
    NDRect16 box = GetBox();
    box.ext.x = std::int16_t(mNumCharacters * mCharWidth + 2);
    mLabelWidth = box.ext.x;
    SetBox(&box);
    allowed = mNumCharacters;
  } else {
    mLabelWidth = GetBox().ext.x;
    allowed = static_cast<unsigned long>(std::max(0, mLabelWidth / mCharWidth));
  }
  RWCString shown(mText.GetStr());
  shortcut(shown, allowed);
  mShown = shown.data();
  mTipWidth = font.TextWidth(mText.Str()) + 2;
  NDWgt::SetLabel(mShown.c_str());
}

void VyrTextLabel::NfyInit() {
  mTipShown = false;
  mLeftJust = false;
  VyrTArea::NfyInit();
  RefreshWgt();
}

void VyrTextLabel::NfyResize() {
  VyrTArea::NfyResize();
  if (mNumCharacters == 0) RefreshWgt();
}

void VyrTextLabel::NfyRedraw(display::Canvas& canvas) {
  VyrTArea::NfyRedraw(canvas);
  if (!mShortened) return;
  const display::Color fg = GetFgColor() ? GetFgColor()->Get() : display::Color::Rgb(0, 0, 0);
  canvas.SetPen({display::PenKind::Solid, 1, fg});
  const int x = int(mHeadLength) * mCharWidth + 2;
  const int y = GetBox().ext.y * 5 / 8;
  for (int dot = 0; dot < 3; ++dot) canvas.FrameRect({x + 2 * dot, y, 1, 2});
}

void VyrTextLabel::NfyMouseMove(NDEventRec* event) {
  VyrTArea::NfyMouseMove(event);
  MouseHandled();
  if (IsInEditor() || mTipShown || mLabelWidth + 2 >= mTipWidth || !GetWin()) return;
  mTipShown = true;
  const NDRect16 winBox = GetWinBox();
  const int cx = GetWin()->GetBox().ori.x + winBox.ori.x, cy = GetWin()->GetBox().ori.y + winBox.ori.y;
  const int ax = cx + GetBox().ori.x, ay = cy + GetBox().ori.y;
  int x = 0;
  const int display = DisplayAt(ax, ay);
  if (display >= 0) {
    NDRect16 screen;
    NDMsw::GetDisplayExtent(display, &screen);
    x = DisplayAt(cx + mTipWidth, ay) >= 0 ? cx : screen.ext.x - mTipWidth;
  }
  mTipWin.reset();  // the window of a tip that ended before
  const NDRect16 tipBox{{std::int16_t(x), std::int16_t(cy)}, {std::int16_t(mTipWidth), std::int16_t(GetBox().ext.y + 1)}};
  mTipBuffer = std::make_unique<CTipBuffer>(RWCString(mText.GetStr()), &tipBox, this);
  mTipWin.reset(VyrtxtlbTipWin::LoadShow(mTipBuffer.get()));
}

void VyrTextLabel::CloseTip() {
  if (!mTipShown) return;
  if (mTipWin) {
    mTipWin->Terminate();
    mTipWin->DetachBuffer();
  }
  mTipShown = false;
  mTipBuffer.reset();
}

void VyrTextLabel::EndTip() {
  if (!mTipShown) return;
  CloseTip();
  NDEvent::ProcessPending();
}

void VyrTextLabel::NfyEnd() {
  CloseTip();
  VyrTArea::NfyEnd();
}

// TipArea

NDPFld TipArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void TipArea::CppRegister() {
  RegisterAs("TipArea", VyrTArea::Class());
}
TipArea::TipArea() : TipArea(Class(), nullptr) {}
TipArea::TipArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<TipArea, VyrTArea>(klass, c) {}

void TipArea::NfyPopupMenuUpdate() {
  if (mLabel) mLabel->NfyPopupMenuUpdate();
  VyrTArea::NfyPopupMenuUpdate();
}

unsigned long TipArea::NfyGetMenuItemState(unsigned short id) {
  return mLabel ? mLabel->NfyGetMenuItemState(id) : 0;
}

unsigned int TipArea::NfyItemHit(unsigned short id) { return mLabel ? mLabel->NfyItemHit(id) : 0; }
