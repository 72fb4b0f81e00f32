// pickrootscbox.cpp - the file picker's roots combo draws its elements with icon and indent
#include "segments/pickrootscbox.h"

#include <algorithm>
#include <string>

#include "display/canvas.h"
#include "display/geometry.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "segments/filepickcatalog.h"

NDPFld PickRootsCBox::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void PickRootsCBox::CppRegister() { RegisterAs("PickRootsCBox", NDCBox::Class()); }

PickRootsCBox::PickRootsCBox() : PickRootsCBox(Class(), nullptr) {}

PickRootsCBox::PickRootsCBox(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<PickRootsCBox, NDCBox>(klass, construct) {}

void PickRootsCBox::NfyDrawElt(display::Canvas& canvas, int index, const display::Rect& box, bool selected) {
  const auto* element = static_cast<const PickRootElement*>(GetEltClientData(index));
  if (!element) {
    NDCBox::NfyDrawElt(canvas, index, box, selected);
    return;
  }
  display::Fill fill;
  fill.fg = display::Color::Rgb(255, 255, 255);
  canvas.SetFill(fill);
  canvas.FillRect(box);
  std::string text = element->text.c_str();
  std::replace(text.begin(), text.end(), '/', '\\');
  const display::Rect textBox{box.x + element->indent + 24, box.y, std::max(0, box.w - element->indent - 24), box.h};
  canvas.SetFont(GetFont() ? &GetFont()->Face() : nullptr);
  canvas.SetTextColor(display::Color::Rgb(0, 0, 0));
  canvas.Text(textBox, text, display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
  if (selected) {
    display::Fill invert;
    invert.kind = display::Fill::Kind::Invert;
    canvas.SetFill(invert);
    canvas.FillRect(box);
  }
  // The icon comes last: a selection's inversion leaves it as it is.
  if (const auto* icon = dynamic_cast<const NDIcon*>(NDRLib::Find("filepick", element->icon)))
    canvas.DrawImage({box.x + element->indent + 4, box.y + 2, 16, 16}, icon->Image());
}
