// tablerows.cpp - placing and colouring the rows of the dialogs' scrolling tables
#include "tablerows.h"

#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"

// Places, sizes and colours the widgets that form table rows, and handles typing over characters
// in their text fields. Positions are computed from the row number and from neighbouring boxes,
// and a changed box takes effect through SetBox.
NDColor* tablerows::RowColor(bool current) {
  return dynamic_cast<NDColor*>(NDRLib::Find("EventWin", current ? "MswLightBlue" : "DefBgColor"));
}

int tablerows::RightOf(const NDWgt* wgt) { return wgt->GetBox().ori.x + wgt->GetBox().ext.x + kColumnGap; }

void tablerows::MoveTo(NDWgt* wgt, int x, int y, int width) {
  // A missing widget is skipped, and a negative width keeps the present one.
  if (wgt == nullptr) return;
  NDRect16 box = wgt->GetBox();
  box.ori.x = static_cast<std::int16_t>(x);
  box.ori.y = static_cast<std::int16_t>(y);
  if (width >= 0) box.ext.x = static_cast<std::int16_t>(width);
  wgt->SetBox(&box);
}

bool tablerows::SameBox(const NDRect16& a, const NDRect16& b) {
  return a.ori.x == b.ori.x && a.ori.y == b.ori.y && a.ext.x == b.ext.x && a.ext.y == b.ext.y;
}

NDTArea* tablerows::MakeHilight(NDPanel* panel, int& index, unsigned i, bool current) {
  // Rows count from 0, so row 0 starts at 7 and each further row lies kRowHeight lower.
  NDTArea* hilight = Place<NDTArea>(panel, index, "TAreaHilight", 16, kRowHeight * static_cast<int>(i) + 7);
  NDRect16 box = hilight->GetBox();
  box.ext.x = static_cast<std::int16_t>(panel->GetResBox().ext.x - 35);
  box.ext.y = 23;
  hilight->SetBox(&box);
  hilight->SetBgColor(RowColor(current));
  return hilight;
}

void tablerows::Overtype(NDSTEd* field, char bit) {
  std::string text = field->GetText();
  const auto at = static_cast<std::size_t>(field->GetInsertionPoint());
  // Typing 0 at position 1 of 0110 gives 0010 and moves to 2. At the end the character is
  // appended, unless the field is full, when nothing changes.
  if (at < text.size()) {
    text[at] = bit;
  } else if (static_cast<int>(text.size()) < field->GetMaxLength()) {
    text += bit;
  } else {
    return;
  }
  field->SetText(text.c_str());
  field->SetInsertionPoint(static_cast<int>(at) + 1);
}

int tablerows::LastPosition(const NDSTEd* field) {
  const int length = static_cast<int>(std::string(field->GetText()).size());
  // Text 0110 gives 3; an empty field gives 0, not -1.
  return length > 0 ? length - 1 : 0;
}
