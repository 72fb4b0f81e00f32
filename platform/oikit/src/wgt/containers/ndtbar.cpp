// ndtbar.cpp - tool buttons and the tool bar area
#include "oikit/ndtbar.h"

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"

using namespace oikit_detail;

NDPFld NDTBut::OiFields[] = {{"id", ND_FIELD_OFFSET(NDTBut, mId), nd_field::kLong, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDTBut::OiNew(const NDResConstruct* c) { return new NDTBut(Class(), c); }

NDRClas* NDTBut::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDTBut", NDTBut::OiNew, NDResDelete, nullptr, NDIArea::Class(), OiFields);
  return klass;
}

NDTBut::NDTBut() : NDTBut(Class(), nullptr) {}
NDTBut::NDTBut(NDRClas* klass, const NDResConstruct* construct) : NDIArea(klass, construct) {}
NDTBut::NDTBut(const char* module, const char* name) : NDIArea(Class(), module, name) { ApplyKnownFields(); }

void NDTBut::NfyRedraw(display::Canvas& canvas) {
  NDIArea::NfyRedraw(canvas);
  DrawBevel(canvas, {0, 0, GetBox().ext.x, GetBox().ext.y}, mPressed != 0);
  if (IsEnabled()) return;
  display::Fill veil;  // a disabled button is dimmed with a half-tone
  veil.kind = display::Fill::Kind::Pattern;
  veil.fg = FaceColor();
  veil.bg = FaceColor();
  for (int r = 0; r < 8; ++r) veil.rows[r] = r % 2 ? 0x55 : 0xAA;
  canvas.SetFill(veil);
  canvas.FillRect({1, 1, GetBox().ext.x - 2, GetBox().ext.y - 2});
}

void NDTBut::NfyMouseClick(NDEventRec* event) {
  if (!IsEnabled() || event->button != 1) return;
  MouseHandled();
  if (TrackPress(this, &mPressed)) SendNfyData(kNfyHit, nullptr);
}

NDPFld NDTBarArea::OiFields[] = {{"bar", ND_FIELD_OFFSET(NDTBarArea, mBar), nd_field::kRef, 2, 0, 0},
                                 {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDTBarArea::OiNew(const NDResConstruct* c) { return new NDTBarArea(Class(), c); }

NDRClas* NDTBarArea::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDTBarArea", NDTBarArea::OiNew, NDResDelete, nullptr, NDPanel::Class(), OiFields);
  return klass;
}

NDTBarArea::NDTBarArea() : NDTBarArea(Class(), nullptr) {}
NDTBarArea::NDTBarArea(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) {}
NDTBarArea::NDTBarArea(const char* module, const char* name) : NDPanel(Class(), module, name) { ApplyKnownFields(); }

void NDTBarArea::NfyInit() {
  if (auto* bar = dynamic_cast<NDTBar*>(mBar); bar && GetWgtCount() == 0) SetBar(bar);
}

namespace {
int HitTBut(NDRes* source, int, void*) {
  auto* but = static_cast<NDTBut*>(source);
  NDTBarSelectInfo info;
  info.id = but->GetId();
  info.clientData = but->GetNfyHandlerClientData(NDTBut::kNfyHit);
  return but->GetParent()->SendNfyData(NDTBarArea::kNfySelect, &info);
}
}  // namespace

void NDTBarArea::SetBar(NDTBar* bar) {
  mBar = bar;
  while (GetWgtCount()) delete GetWgt(0);
  if (!bar) return;
  int x = 2;
  for (const NDTBar::Item& item : bar->Items()) {
    auto* but = new NDTBut();
    but->SetName("TBut" + std::to_string(item.id));
    but->SetId(item.id);
    but->SetIcon(item.icon);
    but->SetHelp(item.help.c_str());
    const NDRect16 box{{std::int16_t(x), 2}, {kButtonSize, kButtonSize}};
    but->SetBox(&box);
    if (!item.enabled) but->Disable();
    but->SetNfyHandler(NDTBut::kNfyHit, HitTBut, nullptr);
    AddWgtAtIndex(but, GetWgtCount());
    x += kButtonSize + 1;
  }
}

NDTBut* NDTBarArea::GetItem(int id) const {
  for (int i = 0; i < GetWgtCount(); ++i)
    if (auto* but = dynamic_cast<NDTBut*>(GetWgt(i)); but && but->GetId() == id) return but;
  return nullptr;
}

int NDTBarArea::EnableItem(int id, int enable) {
  NDTBut* but = GetItem(id);
  if (!but) return ND_NOT_FOUND;
  if (enable) but->Enable();
  else but->Disable();
  return 1;
}

int NDTBarArea::SetItemHelp(int id, const char* help) {
  NDTBut* but = GetItem(id);
  if (!but) return ND_NOT_FOUND;
  but->SetHelp(help);
  return 1;
}

int NDTBarArea::SetItemClientData(int id, void* data) {
  NDTBut* but = GetItem(id);
  if (!but) return ND_NOT_FOUND;
  but->SetNfyHandler(NDTBut::kNfyHit, HitTBut, data);
  return 1;
}
