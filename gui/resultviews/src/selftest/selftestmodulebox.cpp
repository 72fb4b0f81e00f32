// selftestmodulebox.cpp - the self test's module box draws its elements with their icons
#include "resultviews/selftestmodulebox.h"

#include <algorithm>

#include "display/canvas.h"
#include "display/geometry.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"

NDPFld SelfTestModulesCBox::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SelfTestModulesCBox::CppRegister() { RegisterAs("SelfTestModulesCBox", NDCBox::Class()); }

SelfTestModulesCBox::SelfTestModulesCBox() : SelfTestModulesCBox(Class(), nullptr) {}

SelfTestModulesCBox::SelfTestModulesCBox(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<SelfTestModulesCBox, NDCBox>(klass, construct) {}

void SelfTestModulesCBox::NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected) {
  const auto* entry = static_cast<const SelfTestModule*>(GetEltClientData(index));
  if (entry == nullptr) {
    NDCBox::NfyDrawElt(canvas, index, box, selected);
    return;
  }
  display::Fill fill;
  fill.fg = display::Color::Rgb(255, 255, 255);
  canvas.SetFill(fill);
  canvas.FillRect(box);
  canvas.SetFont(GetFont() ? &GetFont()->Face() : nullptr);
  canvas.SetTextColor(display::Color::Rgb(0, 0, 0));
  canvas.Text({box.x + 24, box.y + 2, std::max(0, box.w - 24), 16}, entry->name.c_str(),
              display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
  if (selected) {
    display::Fill invert;
    invert.kind = display::Fill::Kind::Invert;
    canvas.SetFill(invert);
    canvas.FillRect({box.x + 24, box.y, std::max(0, box.w - 24), box.h});
  }
  if (const auto* icon = dynamic_cast<const NDIcon*>(NDRLib::Find("selftest", entry->icon.c_str())))
    canvas.DrawImage({box.x + 4, box.y + 2, 16, 16}, icon->Image());
}
