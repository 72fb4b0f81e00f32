// addrdisp.cpp - the address column: geometry, drawing, selections and its popup commands
#include "segments/editor/addrdisp.h"

#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndstockpens.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "segments/editor/gotovectordialog.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"
#include "sequences/csequence.h"

NDPFld AddrDisp::OiFields[] = {{"offx", 0, nd_field::kShort, 2, 0, 0},
                               {"foffy", 0, nd_field::kShort, 2, 0, 0},
                               {"digits", 0, nd_field::kShort, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void AddrDisp::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(AddrDisp, mOffX);
  OiFields[1].offset = ND_FIELD_OFFSET(AddrDisp, mFOffY);
  OiFields[2].offset = ND_FIELD_OFFSET(AddrDisp, mDigits);
  RegisterAs("AddrDisp", VyrWgt::Class());
}

AddrDisp::AddrDisp() : AddrDisp(Class(), nullptr) {}

AddrDisp::AddrDisp(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<AddrDisp, VyrWgt>(klass, construct) {}

GridManager* AddrDisp::GetManager() const { return dynamic_cast<GridManager*>(GetParent()); }

// The block's length is read at once, so that a column bound after its initialisation does not
// blank its addresses.
int AddrDisp::HookOn(long block, ConditionList& conditions) {
  mBlock = block;
  return Refresh(conditions);
}

int AddrDisp::Refresh(ConditionList&) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (mBlock == 0 || !sequence || static_cast<unsigned long>(mBlock) > sequence->GetNumBlocks()) return 0;
  mBlockLength = static_cast<long>(sequence->GetBlockLength(static_cast<unsigned long>(mBlock)));
  Invalidate();
  return 0;
}

bool AddrDisp::IsInSelection(long vector) const {
  return mSelection && mSelection->GetStartVector() <= vector && vector <= mSelection->GetEndVector();
}

int AddrDisp::GetDY() const {
  const GridManager* grid = GetManager();
  return grid ? grid->GetDY() * const_cast<GridManager*>(grid)->GetDYMultiplier(0) : 0;
}

NDRect16 AddrDisp::GetDispGadget(long row) const {
  const GridManager* grid = GetManager();
  const int offY = grid ? grid->GetOffY() : 0;
  const int dy = GetDY();
  const int width = GetBox().ext.x - 2 * nd_pen::kBorder;
  return {{std::int16_t(nd_pen::kBorder), std::int16_t(offY + row * dy - mFOffY)},
          {std::int16_t(width), std::int16_t(dy)}};
}

void AddrDisp::InvalDispGadget(long) { Invalidate(); }

bool AddrDisp::VectorRangeBox(const VectorRange& range, NDRect16& box, ConditionList& conditions,
                              int& result) const {
  GridManager* grid = GetManager();
  result = 0;
  if (!grid) return false;
  long offset = 0;
  if ((result = grid->GetVectorOffset(mBlock, offset, conditions)) != 0) return false;
  long first = 0, last = 0;
  if (!ShownPart(range.GetStartVector(), range.GetEndVector(), offset, grid->GetNumDispVectors(mBlock), first,
                 last))
    return false;
  const NDRect16 top = GetDispGadget(first - offset), bottom = GetDispGadget(last - offset);
  box = {top.ori, {top.ext.x, std::int16_t(bottom.ori.y + bottom.ext.y - top.ori.y)}};
  return true;
}

// The kit repaints whole windows: a range that shows asks for the window's next redraw.
int AddrDisp::InvalVectorRange(const VectorRange& range, ConditionList& conditions) {
  NDRect16 box{};
  int result = 0;
  if (VectorRangeBox(range, box, conditions, result)) Invalidate();
  return result;
}

int AddrDisp::ConvertWgtPntToVector(const NDPoint16* point, long* vector, ConditionList& conditions,
                                    ConversionClipping clip) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const std::int16_t pitch = static_cast<std::int16_t>(GetDY());
  const long row = pitch != 0 ? (point->y + mFOffY - grid->GetOffY()) / pitch : 0;
  return GridAxis(*grid, mBlock, false).ElementAt("AddrDisp::ConvertWgtPntToVector", row, clip, *vector, conditions);
}

int AddrDisp::ScrollVectorVisible(long vector, ConditionList& conditions) {
  GridManager* grid = GetManager();
  return grid ? GridAxis(*grid, mBlock, false).ScrollVisible("AddrDisp::ScrollVectorVisible", vector, conditions) : 0;
}

int AddrDisp::NfyResetSelection(ConditionList& conditions) {
  if (!mSelection) return 0;
  const int result = InvalVectorRange(*mSelection, conditions);
  if (result == 0) mSelection.reset();
  return result;
}

int AddrDisp::NfySetVectorSelection(long a, long b, ConditionList& conditions) {
  FWBlocker blocker("AddrDisp::NfySetVectorSelection", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = NfyResetSelection(conditions)) return result;
  VectorRange range;
  range.SetStartVector(std::min(a, b));
  range.SetEndVector(std::max(a, b));
  mSelection = range;
  return InvalVectorRange(range, conditions);
}

int AddrDisp::NfySetSegmentSelection(ConditionList& conditions) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  return GridAxis(*grid, mBlock, false).SelectAll(
      "AddrDisp::NfySetSegmentSelection", [this](long a, long b, ConditionList& c) { return NfySetVectorSelection(a, b, c); }, conditions);
}

int AddrDisp::NfySetVectorOffset(ConditionList& conditions) {
  GridManager* grid = GetManager();
  return grid ? GridAxis(*grid, mBlock, false).RedrawOnOffsetChange("AddrDisp::NfySetVectorOffset", *this, conditions) : 0;
}

unsigned long AddrDisp::NfyGetMenuItemState(unsigned short id) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const auto possible = [](unsigned yes) -> unsigned long { return yes ? 0x12 : 0x21; };
  const auto checked = [grid](AddrFormat format) -> unsigned long {
    return grid->GetAddrFormat() == format ? 0x16 : 0x1A;
  };
  switch (id) {
    case griditem::kInsert: return possible(grid->IsInsertPossible());
    case griditem::kDelete: return possible(grid->IsDeletePossible());
    case griditem::kGoTo: return 0x12;
    case griditem::kAddrDecimal: return checked(ADDR_FORMAT_DEC);
    case griditem::kAddrHex: return checked(ADDR_FORMAT_HEX);
    case griditem::kAddrOctal: return checked(ADDR_FORMAT_OCT);
    default: return 0;
  }
}

int AddrDisp::RunCommand(unsigned short id, ConditionList& conditions) {
  GridManager* grid = GetManager();
  switch (id) {
    case griditem::kInsert: {
      const long count = mSelection ? mSelection->GetEndVector() - mSelection->GetStartVector() + 1 : 1;
      return grid->ModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, count);
    }
    case griditem::kDelete: return grid->ModifyDelete(conditions);
    case griditem::kGoTo: return GoToVector(conditions);
    case griditem::kAddrDecimal: return grid->SetAddrFormat(ADDR_FORMAT_DEC, conditions);
    case griditem::kAddrHex: return grid->SetAddrFormat(ADDR_FORMAT_HEX, conditions);
    default: return grid->SetAddrFormat(ADDR_FORMAT_OCT, conditions);
  }
}

int AddrDisp::GoToVector(ConditionList& conditions) {
  GridManager* grid = GetManager();
  DataeditAddress address;
  address.format = grid->GetAddrFormat();
  if (int result = grid->GetVectorOffset(mBlock, address.vector, conditions)) return result;
  if (!DataeditGoToVectorDialog::LoadProcess(&address)) return 0;
  if (address.format != grid->GetAddrFormat())
    if (int result = grid->SetAddrFormat(address.format, conditions)) return result;
  NDEvent::Update();
  return grid->SetVectorOffset(mBlock, address.vector, conditions);
}

unsigned int AddrDisp::NfyItemHit(unsigned short id) {
  return RunGridItem("AddrDisp::NfyItemHit", NfyGetMenuItemState(id),
                     [this, id](ConditionList& conditions) { return RunCommand(id, conditions); });
}

void AddrDisp::NfyInit() {
  VyrWgt::NfyInit();
  mCharWidth = static_cast<std::int16_t>(GridFace(*this).TextWidth("0"));
  ConditionList conditions;
  Refresh(conditions);
}

void AddrDisp::NfyEnd() {
  mSelection.reset();
  VyrWgt::NfyEnd();
}

void AddrDisp::NfyRedraw(display::Canvas& canvas) {
  VyrWgt::NfyRedraw(canvas);
  GridManager* grid = GetManager();
  if (!grid || IsInEditor()) return;
  ConditionList conditions;
  long offset = 0;
  if (grid->GetVectorOffset(mBlock, offset, conditions) != 0) return;
  const int width = GetBox().ext.x, height = GetBox().ext.y;
  const display::Font& face = GridFace(*this);
  const long shown = grid->GetNumDispVectors(mBlock);
  const int dy = GetDY();
  canvas.SetPen(nd_pen::Solid());
  canvas.SetFont(&face);
  for (long row = 0; row < shown; ++row) {
    const long vector = offset + row;
    const int baseLine = grid->GetOffY() + int(row) * dy;
    if (baseLine > height) continue;
    const bool error = grid->GetIsErrorInVector(vector) != 0;
    canvas.SetTextColor(!error                  ? display::Color::Rgb(0, 0, 0)
                        : IsInSelection(vector) ? display::Color::Rgb(0, 255, 255)
                                                : display::Color::Rgb(255, 0, 0));
    const std::string text = AddressText(vector, grid->GetAddrFormat());
    const bool inBlock = mBlock == 0 || vector < mBlockLength;
    const int drawn = inBlock ? std::min<int>(int(text.size()), std::max<int>(mDigits, 0)) : 0;
    for (int k = 0; k < drawn; ++k) {
      const int x = width - k * mCharWidth - mOffX;
      const std::string character(1, text[text.size() - 1 - std::size_t(k)]);
      canvas.Text({x, baseLine - face.Ascent(), mCharWidth, face.Height()}, character,
                  display::text_flag::kLeft | display::text_flag::kTop);
    }
  }
  for (long row = 0; row < shown; ++row) {
    const NDRect16 cell = GetDispGadget(row);
    if (cell.ori.y >= 0 && cell.ori.y + cell.ext.y <= height) DrawGridCell(canvas, cell, IsInSelection(offset + row));
  }
}

void AddrDisp::NfyMouseClick(NDEventRec* event) {
  VyrWgt::NfyMouseClick(event);
  if (!GetManager()) return;
  ClickToSelect(*this, event, "AddrDisp::NfyMouseClick", [this](NDPoint16 at, int modifiers, ConditionList& conditions) {
    return TrackSelection(at, modifiers, conditions);
  });
}

int AddrDisp::TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions) {
  GridTrack track;
  track.convert = [this](NDPoint16 point, ConversionClipping clip, long& vector, ConditionList& c) {
    return ConvertWgtPntToVector(&point, &vector, c, clip);
  };
  track.anchorFor = [this, modifiers](long vector) {
    if (!mSelection || modifiers != kGridExtendModifiers) return vector;
    if (vector < mSelection->GetStartVector()) return mSelection->GetEndVector();
    if (vector > mSelection->GetEndVector()) return mSelection->GetStartVector();
    return vector;
  };
  track.select = [this](long anchor, long vector, ConditionList& c) {
    return GetManager()->SetVectorSelection(mBlock, anchor, vector, c);
  };
  track.scrollVisible = [this](long vector, ConditionList& c) { return ScrollVectorVisible(vector, c); };
  return TrackGridSelection(*this, at, track, conditions);
}
