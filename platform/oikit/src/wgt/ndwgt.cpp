// ndwgt.cpp - the kit's widget: boxes, state, focus, handled flags and default drawing
#include "oikit/ndwgt.h"

#include "../event/mouseout.h"
#include "../event/userrecal.h"
#include "../kitstate.h"
#include "../services/tooltip.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "kitlook.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;

NDPFld NDWgt::OiFields[] = {
    {"box", ND_FIELD_OFFSET(NDWgt, mResBox), nd_field::kBox, 2, 0, 0},
    {"label", ND_FIELD_OFFSET(NDWgt, mLabel), nd_field::kText, 2, 0, 0},
    {"help", ND_FIELD_OFFSET(NDWgt, mHelp), nd_field::kText, 2, 0, 0},
    {"fg", ND_FIELD_OFFSET(NDWgt, mFg), nd_field::kRef, 2, 0, 0},
    {"bg", ND_FIELD_OFFSET(NDWgt, mBg), nd_field::kRef, 2, 0, 0},
    {"font", ND_FIELD_OFFSET(NDWgt, mFont), nd_field::kRef, 2, 0, 0},
    {"hidden", ND_FIELD_OFFSET(NDWgt, mHidden), nd_field::kShort, 2, 0, 0},
    {"disabled", ND_FIELD_OFFSET(NDWgt, mDisabled), nd_field::kShort, 2, 0, 0},
    {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDWgt::OiNew(const NDResConstruct* c) { return new NDWgt(Class(), c); }

NDRClas* NDWgt::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDWgt", NDWgt::OiNew, NDResDelete, nullptr, NDRClas::Root(), OiFields);
  return klass;
}

NDWgt::NDWgt() : NDWgt(Class(), nullptr) {}

NDWgt::NDWgt(NDRClas* klass, const NDResConstruct* construct) : NDRes(klass, construct) {}

NDWgt::NDWgt(const char* module, const char* name) : NDWgt(Class(), module, name) {}

NDWgt::NDWgt(NDRClas* klass, const char* module, const char* name) : NDWgt(klass, nullptr) {
  if (const DatNode* node = FindLayout(module, name)) {
    SetOrigin(nullptr, FindModule(module)->name, node);
    ApplyKnownFields();
  } else {
    const std::string message = std::string("layout ") + module + "." + name + " not found";
    NDEvent::ReportError(2, 0, module, message.c_str());
  }
}

void NDWgt::ApplyKnownFields() {
  std::string error;
  if (GetNode() && !ApplyFields(this, *GetNode(), GetModuleName(), error, true))
    NDEvent::ReportError(2, 0, GetModuleName(), error.c_str());
}

NDWgt::~NDWgt() {
  // A widget deleted while it is a component leaves its panel first.
  if (mParent) mParent->RemoveWgt(this);
  if (Kit().tracking == this) Kit().tracking = nullptr;
  TipForget(this);
  MouseOutForget(this);
  RecalForget(this);
}

void NDWgt::SetResBox(const NDRect16* box) {
  mResBox = *box;
  if (!mInitialized) mBox = *box;
}

void NDWgt::SetBox(const NDRect16* box) {
  const bool resized = box->ext.x != mBox.ext.x || box->ext.y != mBox.ext.y;
  mBox = *box;
  if (!mInitialized) mResBox = *box;
  if (resized && mInitialized) NfyResize();
  Invalidate();
}

NDRect16 NDWgt::GetWinBox() const {
  NDRect16 box = mBox;
  for (const NDWgt* p = mParent; p && p->mParent; p = p->mParent) {
    box.ori.x = std::int16_t(box.ori.x + p->mBox.ori.x);
    box.ori.y = std::int16_t(box.ori.y + p->mBox.ori.y);
  }
  if (!mParent) box.ori = {};
  return box;
}

int NDWgt::QueryUserEventLoc(NDPoint16* loc) const {
  const NDEventRec* event = Kit().current;
  if (!event || !loc) return 0;
  const NDRect16 box = GetWinBox();
  loc->x = std::int16_t(event->loc.x - box.ori.x);
  loc->y = std::int16_t(event->loc.y - box.ori.y);
  return 1;
}

NDWin* NDWgt::GetWin() const {
  const NDWgt* w = this;
  while (w->mParent) w = w->mParent;
  return dynamic_cast<NDWin*>(const_cast<NDWgt*>(w));
}

void NDWgt::SetLabel(const char* label) {
  mLabel.SetStr(label ? label : "");
  Invalidate();
}

NDColor* NDWgt::GetFgColor() const { return dynamic_cast<NDColor*>(mFg); }
NDColor* NDWgt::GetBgColor() const { return dynamic_cast<NDColor*>(mBg); }
NDFont* NDWgt::GetFont() const { return dynamic_cast<NDFont*>(mFont); }

void NDWgt::SetFgColor(NDColor* color) {
  mFg = color;
  Invalidate();
}

void NDWgt::SetBgColor(NDColor* color) {
  mBg = color;
  Invalidate();
}

void NDWgt::Show() {
  if (!mHidden) return;
  mHidden = 0;
  NfyVisChange();
  Invalidate();
}

void NDWgt::Hide() {
  if (mHidden) return;
  mHidden = 1;
  NfyVisChange();
  Invalidate();
}

void NDWgt::Enable() {
  if (!mDisabled) return;
  mDisabled = 0;
  NfyEnable();
  Invalidate();
}

void NDWgt::Disable() {
  if (mDisabled) return;
  mDisabled = 1;
  NfyDisable();
  Invalidate();
}

void NDWgt::SetFocus() {
  if (NDWin* win = GetWin()) win->SetFocusWgt(this);
}

void NDWgt::NfyKeyAccel(NDEventRec* event) {
  if (!IsKeyHandled() && SendNfyData(kNfyKeyAccel, event) != 0) KeyHandled();
}

int NDWgt::HasFocus() const {
  const NDWin* win = GetWin();
  return win && win->GetWinFocus() == this;
}

void NDWgt::UseCursor(const NDCursor* cursor) {
  CursorHandled();
  NDWin* win = GetWin();
  if (win && win->GetSurface()) win->GetSurface()->SetCursorShape(cursor ? cursor->Shape() : 0);
}

void NDWgt::Invalidate() {
  if (NDWin* win = GetWin()) win->MarkDirty();
}

void NDWgt::MouseHandled() { Kit().handled |= kMouseHandled; }
int NDWgt::IsMouseHandled() { return (Kit().handled & kMouseHandled) != 0; }
void NDWgt::KeyHandled() { Kit().handled |= kKeyHandled; }
int NDWgt::IsKeyHandled() { return (Kit().handled & kKeyHandled) != 0; }
void NDWgt::CursorHandled() { Kit().handled |= kCursorHandled; }
int NDWgt::IsCursorHandled() { return (Kit().handled & kCursorHandled) != 0; }
void NDWgt::FocusHandled() { Kit().handled |= kFocusHandled; }
int NDWgt::IsFocusHandled() { return (Kit().handled & kFocusHandled) != 0; }

void NDWgt::Init() {
  if (mInitialized) return;
  mInitialized = 1;
  NfyInit();
}

void NDWgt::End() {
  if (mEnded || !mInitialized) return;
  mEnded = 1;
  NfyEnd();
}

void NDWgt::DrawBackground(display::Canvas& canvas, bool frame) const {
  display::Fill fill;
  fill.fg = GetBgColor() ? GetBgColor()->Get() : StockColor("Panel", "Face", display::Color::Rgb(212, 208, 200));
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, mBox.ext.x, mBox.ext.y});
  if (!frame) return;
  canvas.SetPen({display::PenKind::Solid, 1, StockColor("Panel", "Frame", display::Color::Rgb(64, 64, 64))});
  canvas.FrameRect({0, 0, mBox.ext.x, mBox.ext.y});
}

void NDWgt::NfyRedraw(display::Canvas& canvas) { DrawBackground(canvas, false); }

void NDWgtSetHeightWidth(NDWgt* wgt, int height, int width) {
  if (!wgt) return;
  NDRect16 box = wgt->IsInitialized() ? wgt->GetBox() : wgt->GetResBox();
  box.ext = {std::int16_t(width), std::int16_t(height)};
  if (wgt->IsInitialized()) wgt->SetBox(&box);
  else wgt->SetResBox(&box);
}

display::Color oikit_detail::StockColor(const char* list, const char* entry, display::Color fallback) {
  auto* colors = dynamic_cast<NDColorList*>(FindValue("oikit", list));
  NDColor* color = colors ? colors->Find(entry) : nullptr;
  return color ? color->Get() : fallback;
}
