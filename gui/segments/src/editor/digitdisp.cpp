// digitdisp.cpp - the digit header: geometry, drawing by header mode, selections, port events and
// its popup commands
#include "segments/editor/digitdisp.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndstockpens.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"

namespace {

constexpr int kDigitCaptionFlags = 324;   // centred in the box, clipped to it

const display::Font& NameFace(const NDWgt& wgt) {
  const auto* font = dynamic_cast<const NDFont*>(NDRLib::Find("dataedit", "FontDigitDispName"));
  return font ? font->Face() : GridFace(wgt);
}

// What stands above a trace's number: its terminal's entry text, or its connection.
std::string VerticalText(const TermTraceInfo& row, DigitDispMode mode) {
  if (mode == DIGIT_DISP_TERMINAL_NAMES) return row.mTermName.c_str();
  if (row.mConnector == 0) return "NC";
  char text[48];
  std::snprintf(text, sizeof text, "C%luM%luC%lu", row.mClockGroup, row.mModule, row.mConnector);
  return text;
}

}  // namespace

NDPFld DigitDisp::OiFields[] = {{"offy", 0, nd_field::kShort, 2, 0, 0},
                                {"foffx", 0, nd_field::kShort, 2, 0, 0},
                                {"sepy", 0, nd_field::kShort, 2, 0, 0},
                                {"sepychadd", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void DigitDisp::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(DigitDisp, mOffY);
  OiFields[1].offset = ND_FIELD_OFFSET(DigitDisp, mFOffX);
  OiFields[2].offset = ND_FIELD_OFFSET(DigitDisp, mSepY);
  OiFields[3].offset = ND_FIELD_OFFSET(DigitDisp, mSepYChAdd);
  RegisterAs("DigitDisp", VyrWgt::Class());
}

DigitDisp::DigitDisp() : DigitDisp(Class(), nullptr) {}

DigitDisp::DigitDisp(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<DigitDisp, VyrWgt>(klass, construct) {}

// The rows are the widget's own: a copy gets copies of them.
DigitDisp::DigitDisp(const DigitDisp& other)
    : VyrKitClass<DigitDisp, VyrWgt>(other), RWCollectable(other), mOffY(other.mOffY), mFOffX(other.mFOffX),
      mSepY(other.mSepY), mSepYChAdd(other.mSepYChAdd), mSelection(other.mSelection), mPort(other.mPort) {
  CopyRows(other.mRows);
}

DigitDisp& DigitDisp::operator=(const DigitDisp& other) {
  if (this == &other) return *this;
  VyrKitClass<DigitDisp, VyrWgt>::operator=(other);
  mOffY = other.mOffY;
  mFOffX = other.mFOffX;
  mSepY = other.mSepY;
  mSepYChAdd = other.mSepYChAdd;
  mSelection = other.mSelection;
  mPort = other.mPort;
  CopyRows(other.mRows);
  return *this;
}

// A header deleted without its end notification must not stay registered.
DigitDisp::~DigitDisp() {
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  mRows.clearAndDestroy();
}

void DigitDisp::CopyRows(const RWOrdered& rows) {
  mRows.clearAndDestroy();
  for (std::size_t i = 0; i < rows.entries(); ++i)
    mRows.insert(new TermTraceInfo(*static_cast<const TermTraceInfo*>(rows[i])));
}

GridManager* DigitDisp::GetManager() const { return dynamic_cast<GridManager*>(GetParent()); }

int DigitDisp::HookOn(long port, ConditionList&) {
  mPort = port;
  return 0;
}

int DigitDisp::Refresh(ConditionList& conditions) {
  if (mPort == 0) return 0;
  mRows.clearAndDestroy();
  return CPortInfo::GetTermTraceInfo(static_cast<unsigned long>(mPort), mRows, conditions);
}

const TermTraceInfo* DigitDisp::TraceRow(long digit) const {
  if (digit < 0 || static_cast<std::size_t>(digit) >= mRows.entries()) return nullptr;
  return static_cast<const TermTraceInfo*>(mRows[static_cast<std::size_t>(digit)]);
}

DataFormat DigitDisp::GetDataFormat() {
  GridManager* grid = GetManager();
  return grid ? grid->GetDataFormat(mPort) : DATA_FORMAT_NONE;
}

DigitDispMode DigitDisp::GetDispMode() {
  GridManager* grid = GetManager();
  return grid ? grid->GetDispMode() : DIGIT_DISP_NONE;
}

bool DigitDisp::IsInSelection(long digit) {
  if (!mSelection) return false;
  const DataFormat format = GetDataFormat();
  return mSelection->GetEndDigit(format) <= digit && digit <= mSelection->GetStartDigit(format);
}

NDRect16 DigitDisp::GetDispGadget(long column) const {
  const GridManager* grid = GetManager();
  const int dx = grid ? grid->GetDX() : 0, offX = grid ? grid->GetOffX() : 0;
  const int x = GetBox().ext.x - int(column) * dx - mFOffX - offX;
  return {{std::int16_t(x), std::int16_t(nd_pen::kBorder)},
          {std::int16_t(dx), std::int16_t(GetBox().ext.y - 2 * nd_pen::kBorder)}};
}

int DigitDisp::ConvertWgtPntToDigit(const NDPoint16* point, long* digit, ConditionList& conditions,
                                    ConversionClipping clip) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const long dx = grid->GetDX();
  const long c = GetBox().ext.x + dx - mFOffX - point->x - grid->GetOffX();
  const long column = dx == 0 ? 0 : c >= 0 ? c / dx : c / dx - 1;
  return GridAxis(*grid, mPort, true).ElementAt("DigitDisp::ConvertWgtPntToDigit", column, clip, *digit, conditions);
}

int DigitDisp::ScrollDigitVisible(long digit, ConditionList& conditions) {
  GridManager* grid = GetManager();
  return grid ? GridAxis(*grid, mPort, true).ScrollVisible("DigitDisp::ScrollDigitVisible", digit, conditions) : 0;
}

// The kit repaints whole windows: a changed selection asks for the window's next redraw.
int DigitDisp::NfyResetSelection(ConditionList&) {
  if (!mSelection) return 0;
  Invalidate();
  mSelection.reset();
  return 0;
}

int DigitDisp::NfySetDigitSelection(long a, long b, ConditionList& conditions) {
  FWBlocker blocker("DigitDisp::NfySetDigitSelection", conditions);
  if (int result = blocker.Block()) return result;
  NfyResetSelection(conditions);
  mSelection = TraceRange::FromDigits(std::min(a, b), std::max(a, b), GetDataFormat());
  Invalidate();
  return 0;
}

int DigitDisp::NfySetSegmentSelection(ConditionList& conditions) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  return GridAxis(*grid, mPort, true).SelectAll(
      "DigitDisp::NfySetSegmentSelection", [this](long a, long b, ConditionList& c) { return NfySetDigitSelection(a, b, c); }, conditions);
}

int DigitDisp::NfySetDigitOffset(ConditionList& conditions) {
  GridManager* grid = GetManager();
  return grid ? GridAxis(*grid, mPort, true).RedrawOnOffsetChange("DigitDisp::NfySetDigitOffset", *this, conditions) : 0;
}

// Rows are read again and the selection dropped; the registration stays as it is.
int DigitDisp::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("DigitDisp::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  mSelection.reset();
  const int result = Refresh(conditions);
  Invalidate();
  return result;
}

int DigitDisp::_NfyPortInfo(void* client, unsigned long events, ConditionList& conditions) {
  return static_cast<DigitDisp*>(client)->NfyPortInfo(events, conditions);
}

unsigned long DigitDisp::NfyGetMenuItemState(unsigned short id) {
  GridManager* grid = GetManager();
  if (!grid) return 0;
  const DataFormat format = GetDataFormat();
  const bool binary = format == DATA_FORMAT_BIN;
  const DigitDispMode mode = GetDispMode();
  const auto notation = [&](DataFormat f) -> unsigned long {
    return (format == f ? 0x04 : 0x08) | (mode == DIGIT_DISP_DIGITS ? 0x02 : 0x01);
  };
  const auto header = [&](DigitDispMode m) -> unsigned long {
    if (mPort == 0) return 0x21;
    if (!binary) return 0x19;
    return mode == m ? 0x16 : 0x1A;
  };
  switch (id) {
    case griditem::kInsert: return grid->IsInsertPossible() && binary ? 0x12 : 0x21;
    case griditem::kDelete: return grid->IsDeletePossible() && binary ? 0x12 : 0x21;
    case griditem::kDataBinary: return notation(DATA_FORMAT_BIN);
    case griditem::kDataHex: return notation(DATA_FORMAT_HEX);
    case griditem::kDataOctal: return notation(DATA_FORMAT_OCT);
    case griditem::kHeaderTerminals: return header(DIGIT_DISP_TERMINALS);
    case griditem::kHeaderTerminalNames: return header(DIGIT_DISP_TERMINAL_NAMES);
    case griditem::kHeaderConnections: return header(DIGIT_DISP_CONNECTIONS);
    case griditem::kHeaderDigits: return header(DIGIT_DISP_DIGITS);
    default: return 0;
  }
}

int DigitDisp::RunCommand(unsigned short id, ConditionList& conditions) {
  GridManager* grid = GetManager();
  switch (id) {
    case griditem::kInsert: {
      const long count = mSelection ? mSelection->GetStartTrace() - mSelection->GetEndTrace() + 1 : 1;
      return grid->ModifyInsert(conditions, VT_TRACES, INSERT_BEFORE, count);
    }
    case griditem::kDelete: return grid->ModifyDelete(conditions);
    case griditem::kDataBinary: return grid->SetDataFormat(mPort, DATA_FORMAT_BIN, conditions);
    case griditem::kDataHex: return grid->SetDataFormat(mPort, DATA_FORMAT_HEX, conditions);
    case griditem::kDataOctal: return grid->SetDataFormat(mPort, DATA_FORMAT_OCT, conditions);
    case griditem::kHeaderTerminals: return grid->SetDispMode(DIGIT_DISP_TERMINALS, conditions);
    case griditem::kHeaderTerminalNames: return grid->SetDispMode(DIGIT_DISP_TERMINAL_NAMES, conditions);
    case griditem::kHeaderConnections: return grid->SetDispMode(DIGIT_DISP_CONNECTIONS, conditions);
    default: return grid->SetDispMode(DIGIT_DISP_DIGITS, conditions);
  }
}

unsigned int DigitDisp::NfyItemHit(unsigned short id) {
  return RunGridItem("DigitDisp::NfyItemHit", NfyGetMenuItemState(id),
                     [this, id](ConditionList& conditions) { return RunCommand(id, conditions); });
}

void DigitDisp::NfySetCursor(NDEventRec* event) {
  GridManager* grid = GetManager();
  if (grid && (grid->IsInsertPossible() || grid->IsDeletePossible())) VyrWgt::NfySetCursor(event);
}

void DigitDisp::NfyInit() {
  VyrWgt::NfyInit();
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, nullptr, kPortEvents);
  ConditionList conditions;
  Refresh(conditions);  // without rows the header shows no terminal numbers
}

void DigitDisp::NfyEnd() {
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  mSelection.reset();
  VyrWgt::NfyEnd();
}

void DigitDisp::DrawColumnTexts(display::Canvas& canvas, const NDRect16& cell, long digit, DigitDispMode mode) {
  const int height = GetBox().ext.y;
  const display::Font& nameFace = NameFace(*this);
  canvas.SetTextColor(display::Color::Rgb(0, 0, 0));
  if (mode == DIGIT_DISP_DIGITS) {
    canvas.SetFont(&GridFace(*this));
    canvas.Text({cell.ori.x, height - mSepY, cell.ext.x, mSepY}, std::to_string(digit), kDigitCaptionFlags);
    return;
  }
  const TermTraceInfo* row = TraceRow(digit);
  if (!row) return;
  const bool several = row->mTraceIndex != 0;
  canvas.SetFont(several ? &nameFace : &GridFace(*this));
  canvas.Text({cell.ori.x, height - mSepY, cell.ext.x, mSepY - (several ? mSepYChAdd : 0)},
              std::to_string(row->mTermNum), kDigitCaptionFlags);
  canvas.SetFont(&nameFace);
  if (mode == DIGIT_DISP_TERMINAL_NAMES || mode == DIGIT_DISP_CONNECTIONS) {
    const std::string text = VerticalText(*row, mode);
    int baseLine = height - mOffY - 1;
    for (auto c = text.rbegin(); c != text.rend(); ++c, baseLine -= nameFace.Height() - 1)
      canvas.Text({cell.ori.x, baseLine - nameFace.Ascent(), cell.ext.x, nameFace.Height()}, std::string(1, *c),
                  display::text_flag::kHCenter | display::text_flag::kTop);
  }
  if (several) {
    canvas.SetTextColor(display::Color::Rgb(0, 0, 255));
    canvas.Text({cell.ori.x, height - mSepYChAdd, cell.ext.x, mSepYChAdd},
                std::string(1, char(96 + row->mTraceIndex)), kDigitCaptionFlags);
  }
}

void DigitDisp::NfyRedraw(display::Canvas& canvas) {
  VyrWgt::NfyRedraw(canvas);
  GridManager* grid = GetManager();
  if (!grid || IsInEditor()) return;
  ConditionList conditions;
  long offset = 0;
  if (grid->GetDigitOffset(mPort, offset, conditions) != 0) return;
  const long shown = grid->GetNumDispDigits(mPort);
  const DigitDispMode mode = GetDispMode();
  canvas.SetPen(nd_pen::Solid());
  for (long column = 0; column < shown; ++column) {
    const NDRect16 cell = GetDispGadget(column);
    if (cell.ori.x >= 0) DrawColumnTexts(canvas, cell, offset + column, mode);
  }
  const bool separated = mode == DIGIT_DISP_TERMINAL_NAMES || mode == DIGIT_DISP_CONNECTIONS;
  const int separator = GetBox().ext.y - mSepY;
  for (long column = 0; column < shown; ++column) {
    const NDRect16 cell = GetDispGadget(column);
    if (cell.ori.x < 0) continue;
    const bool selected = IsInSelection(offset + column);
    DrawGridCell(canvas, cell, selected);
    if (!separated) continue;
    canvas.SetPen(selected ? nd_pen::Bump() : nd_pen::Hole());
    canvas.Line({nd_pen::kBorder + cell.ori.x, separator}, {cell.ori.x + cell.ext.x - nd_pen::kBorder, separator});
  }
}

void DigitDisp::NfyMouseClick(NDEventRec* event) {
  VyrWgt::NfyMouseClick(event);
  if (!GetManager()) return;
  ClickToSelect(*this, event, "DigitDisp::NfyMouseClick", [this](NDPoint16 at, int modifiers, ConditionList& conditions) {
    return TrackSelection(at, modifiers, conditions);
  });
}

int DigitDisp::TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions) {
  GridTrack track;
  track.convert = [this](NDPoint16 point, ConversionClipping clip, long& digit, ConditionList& c) {
    return ConvertWgtPntToDigit(&point, &digit, c, clip);
  };
  track.anchorFor = [this, modifiers](long digit) {
    if (!mSelection || modifiers != kGridExtendModifiers) return digit;
    const DataFormat format = GetDataFormat();
    if (digit < mSelection->GetEndDigit(format)) return mSelection->GetStartDigit(format);
    if (digit > mSelection->GetStartDigit(format)) return mSelection->GetEndDigit(format);
    return digit;
  };
  track.select = [this](long anchor, long digit, ConditionList& c) {
    return GetManager()->SetDigitSelection(mPort, anchor, digit, c);
  };
  track.scrollVisible = [this](long digit, ConditionList& c) { return ScrollDigitVisible(digit, c); };
  return TrackGridSelection(*this, at, track, conditions);
}
