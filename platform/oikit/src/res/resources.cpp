// resources.cpp - colours, colour lists, icons, cursors, fonts, strings and key lists
#include "oikit/ndresources.h"
#include "oikit/ndwgt.h"

#include <map>

#include "../kitstate.h"
#include "display/font.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"

// Holds the behaviour of the value resources: stock and listed colours, icons, cursor shapes,
// fonts, strings and key lists. Most lookups search a small table by exact name and differ in how
// they answer a miss: a default, null, -1 or 0. Resources kept in modules are reached through
// NDRLib or FindValue and cast to the wanted class, so one of another kind counts as missing.
display::Color NDColor::Stock(const char* name) {
  static const std::map<std::string, display::Color> stock = {
      {"Black", display::Color::Rgb(0, 0, 0)},       {"White", display::Color::Rgb(255, 255, 255)},
      {"Red", display::Color::Rgb(255, 0, 0)},       {"Green", display::Color::Rgb(0, 128, 0)},
      {"Blue", display::Color::Rgb(0, 0, 255)},      {"Yellow", display::Color::Rgb(255, 255, 0)},
      {"Gray", display::Color::Rgb(128, 128, 128)},  {"LightGray", display::Color::Rgb(212, 208, 200)},
      {"DarkGray", display::Color::Rgb(64, 64, 64)}, {"Cyan", display::Color::Rgb(0, 255, 255)},
      {"MswLightGray", display::Color::Rgb(192, 192, 192)}};
  auto it = stock.find(name ? name : "");
  // An unknown name gives black, the same as asking for "Black".
  return it == stock.end() ? display::Color::Rgb(0, 0, 0) : it->second;
}

void NDColorList::Add(const std::string& name, display::Color color) {
  // Each colour has its own allocation, so pointers from Find survive further additions. Names are
  // not checked for duplicates; Find returns the first.
  auto entry = std::make_unique<NDColor>(color);
  entry->SetName(name);
  mEntries.push_back(std::move(entry));
}

NDColor* NDColorList::Find(const std::string& name) const {
  for (const auto& entry : mEntries)
    if (name == entry->GetName()) return entry.get();
  return nullptr;
}

NDColor* NDColorList::InKit(const char* list, const char* name) {
  // The cast turns both a missing list and a resource of another class into null.
  auto* colours = dynamic_cast<NDColorList*>(NDRLib::Find("oikit", list));
  return colours != nullptr ? colours->Find(name) : nullptr;
}

NDRes* NDColorList::Clone() const {
  // Copies the entries as they are now, so it also works for a list without a layout node. The
  // caller owns the new list, whose colours are separate from these.
  auto* copy = new NDColorList();
  copy->SetName(GetName());
  for (const auto& entry : mEntries) copy->Add(entry->GetName(), entry->Get());
  return copy;
}

NDIcon::NDIcon() : mImage(std::make_unique<display::Image>()) {}
NDIcon::NDIcon(const display::Image& image) : mImage(std::make_unique<display::Image>(image)) {}
// Makes its own copy of the pixels. Each constructor sets mImage, which is why the other icon's
// image can be dereferenced without a test.
NDIcon::NDIcon(const NDIcon& other) : NDRes(other), mImage(std::make_unique<display::Image>(*other.mImage)) {}
NDIcon::~NDIcon() = default;

int NDCursor::ShapeOf(const std::string& name) {
  // The position in this table is the result, so "wait" gives 1; reordering the names would change
  // the shape numbers.
  static const char* const shapes[] = {"arrow", "wait", "cross", "ibeam", "hand", "move",
                                       "forbidden", "sizeh", "sizev", "sizefdiag", "sizebdiag"};
  for (int i = 0; i < int(sizeof shapes / sizeof shapes[0]); ++i)
    if (name == shapes[i]) return i;
  return -1;
}

NDFont::NDFont(std::string family, int pixelSize, bool bold)
    : mFamily(std::move(family)), mSize(pixelSize), mBold(bold) {}

const display::Font& NDFont::Face() const {
  // When the engine has no such face, its default font is used, so callers always get a reference.
  const display::Font* font = display::FontEngine::Instance().Get(mFamily, mSize, mBold);
  return font ? *font : display::FontEngine::Instance().Default();
}

std::string NDStrR::Load(const char* module, const char* name) {
  // A miss is reported and gives an empty string, which a caller cannot tell from a resource whose
  // text is empty.
  if (auto* s = dynamic_cast<NDStrR*>(oikit_detail::FindValue(module, name))) return s->Text();
  const std::string message = std::string("resource string ") + (module ? module : "") + "." +
                              (name ? name : "") + " not found";
  NDEvent::ReportError(2, 0, module ? module : "", message.c_str());
  return "";
}

int NDKyLst::MatchEvent(const NDEventRec& event) const {
  // The key code goes first; the character is used only when the key is 0.
  return Match(event.key ? event.key : int(event.ch), event.modifiers);
}

int NDKyLst::Match(int key, int modifiers) const {
  // Modifiers must be equal, not merely included: an entry with 0 does not match when a modifier
  // is held. The first match wins, and 0 means none, so an entry with id 0 looks like a miss.
  for (const Entry& e : mEntries)
    if (e.key == key && e.modifiers == modifiers) return e.id;
  return 0;
}
