// dutmenus.cpp - the context menus of output timing terminals and ports: the shared entries in
// this component's order with its colour and clock edge entries
#include <cstring>

#include "mfclite/colordialog.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTDataTerminal.h"

namespace {

// The entry of the menu with the caption; null when the menu has none.
NqzTools::IqzPopupMenuItem* Captioned(const NqzTools::CqzDynamicPopupMenu& menu, const char* caption) {
  // The caption has to match exactly, the ampersand of the shortcut included. Entries of another
  // class than the state implementation fail the cast and are passed over, and the first match
  // wins.
  for (NqzTools::IqzPopupMenuItem* item : menu.Items()) {
    const auto* stated = dynamic_cast<const NqzTools::CqzPopupMenuItemStateImpl*>(item);
    if (stated != nullptr && std::strcmp(stated->GetText(), caption) == 0) return item;
  }
  return nullptr;
}

// Captioned gives null for an entry the shared menu left out; such an entry is dropped here
// without a gap in the order.
void AddIfAny(NqzTools::CqzDynamicPopupMenu& menu, NqzTools::IqzPopupMenuItem* item) {
  if (item != nullptr) menu.AddItem(item);
}

// The colour dialog (no owner: the model knows no window); true with the colour on OK.
bool AskColour(std::uint32_t initial, std::uint32_t& chosen) {
  mfclite::CColorDialog dialog(initial, 0, nullptr);
  // On anything but OK the caller's chosen colour is left as it was.
  if (dialog.DoModal() != winlite::IDOK) return false;
  chosen = dialog.GetColor();
  return true;
}

}  // namespace

// Takes the template's menu apart and puts it together again in this component's order. A clock
// gets the three edge entries where a data terminal gets calculation and copy; the colour entry
// and paste are offered for both.
NqzTools::CqzNestablePopupMenu* CqzDUTDataTerminal::PopupMenu() {
  NqzTools::CqzNestablePopupMenu* menu = CqzDataTerminalBase_t<IqzDUTDataAnalysis>::PopupMenu();
  // The shared entries, wired by the template; "&Show" only where showing and hiding is allowed.
  NqzTools::IqzPopupMenuItem* show = Captioned(*menu, "&Show");
  NqzTools::IqzPopupMenuItem* calculation = Captioned(*menu, "Part of C&alculation");
  NqzTools::IqzPopupMenuItem* copy = Captioned(*menu, "&Copy Terminal");
  NqzTools::IqzPopupMenuItem* paste = Captioned(*menu, "&Paste");
  NqzTools::IqzPopupMenuItem* properties = Captioned(*menu, "Properties");
  colourItem_.GetCall().Bind(this, &CqzDUTDataTerminal::OnPopupColor);
  positiveItem_.GetCall().Bind(this, &CqzDUTDataTerminal::OnPopupPositiveEdge);
  negativeItem_.GetCall().Bind(this, &CqzDUTDataTerminal::OnPopupNegativeEdge);
  bothItem_.GetCall().Bind(this, &CqzDUTDataTerminal::OnPopupBothEdges);
  // The lookups above must come first, since an emptied menu has no captions left to find. The
  // found pointers are added again below, so this call may only detach the entries, not destroy
  // them.
  menu->RemoveAllItems();
  menu->SetText(GetDisplayName().c_str());
  AddIfAny(*menu, show);
  menu->AddItem(&colourItem_);
  menu->AddItem(&separators_[0]);
  if (IsClock()) {
    // The check marks are set on each opening, because the edge can have changed since the last
    // one. They exclude each other, as all three compare with the same edge.
    positiveItem_.SetChecked(GetClockEdge() == EdgePositive);
    negativeItem_.SetChecked(GetClockEdge() == EdgeNegative);
    bothItem_.SetChecked(GetClockEdge() == EdgeBoth);
    menu->AddItem(&positiveItem_);
    menu->AddItem(&negativeItem_);
    menu->AddItem(&bothItem_);
    menu->AddItem(&separators_[1]);
  } else {
    AddIfAny(*menu, calculation);
    menu->AddItem(&separators_[1]);
    AddIfAny(*menu, copy);
  }
  AddIfAny(*menu, paste);
  menu->AddItem(&separators_[2]);
  AddIfAny(*menu, properties);
  return menu;
}

bool CqzDUTDataTerminal::OnPopupColor() {
  std::uint32_t colour = GetColor();
  // The initial colour goes in by value, so one variable can serve as both start and result.
  // Cancelling skips SetColor.
  if (AskColour(colour, colour)) SetColor(colour);
  return true;
}

bool CqzDUTDataTerminal::SetClockEdgeIfClock(ClockEdgeEnums edge) {
  // The edge entries are added for clocks only, but the terminal's role is tested again when one
  // is chosen. For a terminal that is not a clock the choice has no effect, and the result is true
  // all the same.
  if (IsClock()) SetClockEdge(edge);
  return true;
}

bool CqzDUTDataTerminal::OnPopupPositiveEdge() { return SetClockEdgeIfClock(EdgePositive); }

bool CqzDUTDataTerminal::OnPopupNegativeEdge() { return SetClockEdgeIfClock(EdgeNegative); }

bool CqzDUTDataTerminal::OnPopupBothEdges() { return SetClockEdgeIfClock(EdgeBoth); }

NqzTools::CqzNestablePopupMenu* CqzDUTDataPort::PopupMenu() {
  NqzTools::CqzNestablePopupMenu* menu = CqzDataPortBase_t<IqzDUTDataAnalysis>::PopupMenu();
  NqzTools::IqzPopupMenuItem* calculation = Captioned(*menu, "Part of C&alculation");
  NqzTools::IqzPopupMenuItem* copy = Captioned(*menu, "&Copy Port");
  NqzTools::IqzPopupMenuItem* paste = Captioned(*menu, "&Paste");
  colourItem_.GetCall().Bind(this, &CqzDUTDataPort::OnPopupColor);
  menu->RemoveAllItems();
  menu->SetText(GetDisplayName().c_str());
  AddIfAny(*menu, calculation);
  menu->AddItem(&colourItem_);
  menu->AddItem(&separator_);
  AddIfAny(*menu, copy);
  AddIfAny(*menu, paste);
  return menu;
}

bool CqzDUTDataPort::OnPopupColor() {
  std::uint32_t colour = 0;
  // The port's SetColor passes the chosen colour on to its terminals and its clock, so OK here
  // recolours them all.
  if (AskColour(0, colour)) SetColor(colour);
  return true;
}
