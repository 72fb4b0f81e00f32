// gridpanel.cpp - the bit-error-rate grid: its kit class, layout, refresh and user actions
#include "resultviews/gridpanel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "oikit/ndownwin.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/widgettemplate.h"

namespace {

// Port appended, deleted, renamed; terminal appended, deleted, renamed; connectors connected
// and disconnected.
constexpr unsigned long kGridPortKinds = 0x1BF;
// Used to work out how many columns fit a given width, in SnapSize and BuildCompWidgets. The
// columns are placed by the width of the header template, so the two should agree.
constexpr int kSnapColumnWidth = 100;
// Row labels, buttons and mask boxes step by this pitch, while the value cells step by their
// template's height; the rows line up only while both are equal.
constexpr int kRowPitch = 21;

template <class Widget>
Widget* Template(const char* name) {
  return panelcore::LoadTemplate<Widget>("ber", name);
}

// Before initialisation the box goes into the widget's resource, afterwards to the live widget.
// Coordinates are narrowed to 16 bits.
void Place(NDWgt* widget, int x, int y, int width, int height) {
  const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(width), std::int16_t(height)}};
  if (widget->IsInitialized())
    widget->SetBox(&box);
  else
    widget->SetResBox(&box);
}

// Moves a widget but keeps its size, taken from whichever box is in force.
void PlaceAt(NDWgt* widget, int x, int y) {
  const NDRect16& box = widget->IsInitialized() ? widget->GetBox() : widget->GetResBox();
  Place(widget, x, y, box.ext.x, box.ext.y);
}

// A missing widget has size 0, so the layout sums work without it.
int Width(const NDWgt* widget) { return widget ? widget->GetResBox().ext.x : 0; }
int Height(const NDWgt* widget) { return widget ? widget->GetResBox().ext.y : 0; }

std::string Number(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string TermLabel(unsigned long terminal, const Dstring& name) {
  Dstring label;
  label.sprintf("%lu: %s", terminal, name.c_str());
  return label.shortcut(6, 5, 3, '.').c_str();
}

// The text of a value column: ratios of 1.1 and above (999.0: no ratio) show blank.
std::string ValueText(int column, double value) {
  if (column == 2 && value >= 1.1) return "";
  if (column == 5 && value >= 1.1) return " ";
  return Number("%e", value);
}

// The column here is the column's identity, not its place on screen. A missing resource or text
// gives an empty header.
std::string HeaderText(int column) {
  const auto* texts = dynamic_cast<const NDStrL*>(NDRLib::Find("ber", "StrLColHeaderText"));
  if (texts == nullptr || column < 0 || std::size_t(column) >= texts->Items().size()) return "";
  return texts->Items()[std::size_t(column)];
}

}  // namespace

std::string FormatElapsed(long seconds) {
  if (seconds < 0) seconds = 0;
  // The duration is read as a UTC time counted from 1 January 1970, so the library splits it into
  // days, hours, minutes and seconds. For 90061 seconds the day of the year is 1 and the text is
  // "1d 01:01:01"; below one day the day part is left out.
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&at, &parts);
  char text[48];
  if (parts.tm_yday != 0)
    std::snprintf(text, sizeof text, "%dd %02d:%02d:%02d", parts.tm_yday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

NDPFld GridPanel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void GridPanel::CppRegister() { RegisterAs("GridPanel", VyrPanel::Class()); }
GridPanel::GridPanel() : GridPanel(Class(), nullptr) {}
GridPanel::GridPanel(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<GridPanel, VyrPanel>(klass, c) {
  LookUpWidgets();
}
// A panel deleted without its end leaves no client entry or notice request behind.
GridPanel::~GridPanel() {
  BerSvr::Instance().BerUnregister(this);
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
}

void GridPanel::LookUpWidgets() {
  // A name that is absent or of another widget type gives null, so uses of these pointers test
  // them first.
  mSbHorizontal = dynamic_cast<NDSb*>(GetNamedWgt("SbHorizontal"));
  mSbVertical = dynamic_cast<NDSb*>(GetNamedWgt("SbVertical"));
  mSummaryLabel = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaSummaryLabel"));
  mPortLabel = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaPort"));
  for (NDSb* bar : {mSbHorizontal, mSbVertical})
    if (bar) bar->SetNfyHandler(NDSb::kNfyScroll, _Scroll, this);
}

// Null when the owning window is not a grid host.
BerGridHost* GridPanel::Window() const { return dynamic_cast<BerGridHost*>(NDOwnWin(this)); }

// Moves one entry of the column order to the left or right side of another. Both positions index
// the full order, not just the visible columns; a position out of range changes nothing.
void GridPanel::MoveColumn(ColumnOrder& order, int from, int to, bool rightHalf) {
  if (from < 0 || from >= kColumns || to < 0 || to >= kColumns) return;
  // Taking the column out shifts the later ones left by one, so a target to the right drops by
  // one. In 0 1 2 3 4 5, moving position 1 to the left half of 3 gives target 2 and 0 2 1 3 4 5;
  // the right half gives 3 and 0 2 3 1 4 5.
  int target = to > from ? to - 1 : to;
  if (rightHalf) ++target;
  target = std::clamp(target, 0, kColumns - 1);
  const int id = order[std::size_t(from)];
  // The first loop closes the gap at the old place, the second opens one at the target; the moved
  // id was saved beforehand.
  for (int i = from; i < kColumns - 1; ++i) order[std::size_t(i)] = order[std::size_t(i) + 1];
  for (int i = kColumns - 1; i > target; --i) order[std::size_t(i)] = order[std::size_t(i) - 1];
  order[std::size_t(target)] = id;
}

// Rounds a proposed size so that whole rows and columns fit, with at least one row and three
// columns and no more than exist.
void GridPanel::SnapSize(NDPoint16& size) const {
  const int hSb = Height(mSbHorizontal);
  const int wPort = Width(mPortLabel);
  const int wSbv = Width(mSbVertical);
  // Before the first build the window knows the port's terminals.
  const BerGridHost* window = Window();
  const unsigned long terminals = window != nullptr ? window->GetNumTerminals() : mNumTerminals;
  // With a scroll bar 16 high, a height of 310 gives 241 / 21 = 11, less 1 = 10 rows, and the
  // height becomes 210 + 16 + 74 = 300. Feeding 300 back gives 10 rows again. BuildCompWidgets
  // uses the same formula and must change with this one.
  int rows = (size.y - hSb - 53) / kRowPitch - 1;
  rows = std::max(1, std::min<int>(rows, int(terminals)));
  size.y = std::int16_t(kRowPitch * rows + hSb + 74);
  int columns = (size.x - wPort - wSbv - 8) / kSnapColumnWidth;
  columns = std::max(3, std::min(columns, kColumns));
  size.x = std::int16_t(wPort + wSbv + kSnapColumnWidth * columns + 8);
}

void GridPanel::ShowFailure(ConditionList& conditions, int result) const {
  // Result -19 is passed over in silence, like success.
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

// Prepares the panel and checks that its port exists and is an OUTPUT_PORT, else closes the
// window. Registering with the server waits for the first resize, when there are cells to fill.
void GridPanel::NfyInit() {
  VyrPanel::NfyInit();
  mRegistered = 0;
  mClosing = 0;
  BerGridHost* window = Window();
  if (window == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("GridPanel::NfyInit", conditions);
  if (blocker.Block() != 0) return;
  unsigned long ports = 0;
  if (CPortInfo::GetNumPorts("PDAT", ports, conditions) != 0) return;
  const unsigned long port = window->GetPortNum();
  Dstring type;
  // The order matters: the type is asked only for a port number known to be in range.
  if (port < 1 || port > ports || CPortInfo::GetPortType("PDAT", port, type, conditions) != 0 || type != "OUTPUT_PORT") {
    CloseWindow();
    return;
  }
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, nullptr, kGridPortKinds);
  window->SetPortText(conditions);
}

void GridPanel::NfyResize() {
  // While this is set, SetCounters stores a new table but does not refresh, so no update touches
  // the cells while they are being replaced.
  mResizing = 1;
  ConditionList conditions;
  FWBlocker blocker("GridPanel::NfyResize", conditions);
  if (!mClosing && Window() != nullptr && blocker.Block() == 0) {
    int result = 0;
    const NDRect16& box = GetBox();
    // The widgets are rebuilt only when the box really changed; a repeated notice with the same
    // box just refreshes.
    if (box.ori.x != mLastBox.ori.x || box.ori.y != mLastBox.ori.y || box.ext.x != mLastBox.ext.x ||
        box.ext.y != mLastBox.ext.y) {
      RemoveCompWidgets();
      result = BuildCompWidgets(conditions);
      mLastBox = box;
    }
    VyrPanel::NfyResize();
    if (result == 0) {
      // Only the first successful build registers. BerRegister calls SetCounters straight away,
      // which merely stores the table because mResizing is still set; the Refresh below then fills
      // the cells once.
      if (!mRegistered) {
        mRegistered = 1;
        result = BerSvr::Instance().BerRegister(this, Window()->GetPortNum(), conditions);
      }
      if (result == 0) {
        mResizing = 0;
        Refresh(conditions, -1);
      }
    }
  }
  mResizing = 0;
}

// Creates the widgets for the visible part of the grid and places the scroll bars and summary row.
// It appends to the widget lists, so RemoveCompWidgets must run first. A port without terminals
// builds nothing.
int GridPanel::BuildCompWidgets(ConditionList& conditions) {
  BerGridHost* window = Window();
  if (window == nullptr) return 0;
  const unsigned long port = window->GetPortNum();
  unsigned long terminals = 0;
  if (int result = CPortInfo::GetNumTerms("PDAT", port, terminals, conditions)) return result;
  mNumTerminals = terminals;
  if (terminals == 0) return 0;
  const int hSb = Height(mSbHorizontal);
  const int wPort = Width(mPortLabel);
  const int wSbv = Width(mSbVertical);
  const NDRect16& box = GetBox();
  mVisibleRows = std::max(0, std::min<int>((box.ext.y - hSb - 53) / kRowPitch - 1, int(terminals)));
  // Pulls the scroll position back when more rows fit or terminals vanished: with 10 terminals, 8
  // visible rows and first row 5, it becomes 2. The columns are treated alike.
  if (mFirstRow > int(terminals) - mVisibleRows) mFirstRow = int(terminals) - mVisibleRows;
  mVisibleColumns = std::max(0, std::min((box.ext.x - wPort - wSbv - 8) / kSnapColumnWidth, kColumns));
  if (mFirstColumn > kColumns - mVisibleColumns) mFirstColumn = kColumns - mVisibleColumns;

  DataParcel names;
  if (int result = CPortInfo::GetTerms("PDAT", port, names, conditions)) return result;
  int wL = 0, wR = 0, wM = 0;
  for (int i = 0; i < mVisibleRows; ++i) {
    auto* label = Template<NDTArea>("TAreaTermLabelTemplate");
    auto* reset = Template<NDPBut>("PButResetTermTemplate");
    auto* mask = Template<NDCBut>("CButMaskTemplate");
    wL = Width(label);
    wR = Width(reset);
    wM = Width(mask);
    const int y = kRowPitch * i + 48;
    PlaceAt(label, 4, y);
    PlaceAt(reset, wL + 4, y);
    PlaceAt(mask, wL + wR + 4, y);
    Dstring name;
    // The name list may be shorter than the terminal count; such rows show an empty name.
    if (std::size_t(mFirstRow + i) < names.length()) names[std::size_t(mFirstRow + i)].GetValue(name);
    label->SetLabel(TermLabel(unsigned(mFirstRow + i + 1), name).c_str());
    reset->SetNfyHandler(NDPBut::kNfyHit, _HitResetTerm, this);
    mask->SetNfyHandler(NDCBut::kNfyHit, _HitMask, this);
    for (NDWgt* w : {static_cast<NDWgt*>(label), static_cast<NDWgt*>(reset), static_cast<NDWgt*>(mask)})
      AddWgtAtIndex(w, GetWgtCount());
    mTermLabels.push_back(label);
    mResetButtons.push_back(reset);
    mMaskBoxes.push_back(mask);
  }
  // The value columns start right of the label, button and mask box, whose widths come from the
  // templates just loaded. With no visible row the widths are 0.
  mColumnOrigin = wL + wR + wM + 4;
  // One empty list per visible row; cells are then added from left to right, so their index is the
  // screen position.
  mCells.assign(std::size_t(mVisibleRows), {});
  for (int j = 0; j < mVisibleColumns; ++j) {
    auto* header = Template<NDTArea>("TAreaValueHeaderTemplate");
    mColumnWidth = Width(header);
    mRowOrigin = Height(header) + 4;
    PlaceAt(header, mColumnOrigin + j * mColumnWidth, 4);
    AddWgtAtIndex(header, GetWgtCount());
    mHeaders.push_back(header);
  }
  for (int i = 0; i < mVisibleRows; ++i)
    for (int j = 0; j < mVisibleColumns; ++j) {
      auto* cell = Template<NDTArea>("TAreaValueTemplate");
      mRowHeight = Height(cell);
      PlaceAt(cell, mColumnOrigin + j * mColumnWidth, mRowOrigin + i * mRowHeight);
      cell->SetLabel(" ");
      AddWgtAtIndex(cell, GetWgtCount());
      mCells[std::size_t(i)].push_back(cell);
    }
  mIndicator = Template<NDPanel>("PanelColIndicatorTemplate");
  Place(mIndicator, mColumnOrigin - 1, 4, 2, mRowHeight * mVisibleRows + 43);
  mIndicator->Hide();
  AddWgtAtIndex(mIndicator, GetWgtCount());

  if (mSbVertical) {
    Place(mSbVertical, mColumnOrigin + mColumnWidth * mVisibleColumns, mRowOrigin, Width(mSbVertical),
          mRowHeight * mVisibleRows);
    if (mVisibleRows < int(terminals)) {
      // The bar counts in terminals and the horizontal one in columns, so the position read back
      // while scrolling is directly the first row or column.
      mSbVertical->SetInfo({0, long(terminals), mVisibleRows, mFirstRow, 1});
      mSbVertical->Show();
    } else {
      mSbVertical->Hide();
    }
  }
  if (mSbHorizontal) {
    Place(mSbHorizontal, mColumnOrigin, mRowOrigin + mRowHeight * mVisibleRows, mColumnWidth * mVisibleColumns,
          Height(mSbHorizontal));
    if (mVisibleColumns < kColumns) {
      mSbHorizontal->SetInfo({0, kColumns, mVisibleColumns, mFirstColumn, 1});
      mSbHorizontal->Show();
    } else {
      mSbHorizontal->Hide();
    }
  }
  // The scroll bar's height is reserved even when the bar is hidden, so the summary row does not
  // jump.
  const int summaryY = mRowOrigin + mRowHeight * mVisibleRows + hSb + 2;
  if (mSummaryLabel) PlaceAt(mSummaryLabel, mSummaryLabel->GetResBox().ori.x, summaryY);
  for (int j = 0; j < mVisibleColumns && mVisibleRows > 0; ++j) {
    auto* cell = Template<NDTArea>("TAreaValueTemplate");
    PlaceAt(cell, mColumnOrigin + j * mColumnWidth, summaryY);
    cell->SetLabel(" ");
    AddWgtAtIndex(cell, GetWgtCount());
    mSummaryCells.push_back(cell);
  }
  // On a panel already initialised, widgets added now still need their Init, so it is passed down
  // here.
  if (IsInitialized()) Propagate([](NDWgt* w, void*) { w->Init(); }, nullptr);
  Invalidate();
  return 0;
}

// Destroys the widgets made by BuildCompWidgets and nothing else; the scroll bars and the summary
// label stay. With nothing built it has no effect.
void GridPanel::RemoveCompWidgets() {
  std::vector<NDWgt*> gone;
  for (auto* w : mTermLabels) gone.push_back(w);
  for (auto* w : mResetButtons) gone.push_back(w);
  for (auto* w : mMaskBoxes) gone.push_back(w);
  for (auto* w : mHeaders) gone.push_back(w);
  for (auto& row : mCells)
    for (auto* w : row) gone.push_back(w);
  for (auto* w : mSummaryCells) gone.push_back(w);
  if (mIndicator) gone.push_back(mIndicator);
  for (NDWgt* w : gone) {
    // The widget is ended, forgotten by the window and taken out of the panel before it is
    // deleted, so neither keeps a pointer to freed memory. The lists are cleared below for the
    // same reason.
    w->End();
    if (NDWin* win = GetWin()) win->ForgetWgt(w);
    RemoveWgt(w);
    delete w;
  }
  mTermLabels.clear();
  mResetButtons.clear();
  mMaskBoxes.clear();
  mHeaders.clear();
  mCells.clear();
  mSummaryCells.clear();
  mIndicator = nullptr;
}

// Row and column are screen positions counted from the visible corner; outside the built grid the
// result is null.
NDTArea* GridPanel::Cell(int row, int column) const {
  if (row < 0 || std::size_t(row) >= mCells.size() || column < 0 || std::size_t(column) >= mCells[std::size_t(row)].size())
    return nullptr;
  return mCells[std::size_t(row)][std::size_t(column)];
}
NDTArea* GridPanel::Header(int column) const {
  return column >= 0 && std::size_t(column) < mHeaders.size() ? mHeaders[std::size_t(column)] : nullptr;
}
NDTArea* GridPanel::SummaryCell(int column) const {
  return column >= 0 && std::size_t(column) < mSummaryCells.size() ? mSummaryCells[std::size_t(column)] : nullptr;
}
NDPBut* GridPanel::ResetButton(int row) const {
  return row >= 0 && std::size_t(row) < mResetButtons.size() ? mResetButtons[std::size_t(row)] : nullptr;
}
NDCBut* GridPanel::MaskBox(int row) const {
  return row >= 0 && std::size_t(row) < mMaskBoxes.size() ? mMaskBoxes[std::size_t(row)] : nullptr;
}

int GridPanel::SetCounters(BerTablePtr table, ConditionList& conditions, long terminal) {
  // The table is kept even if the refresh is put off, so the one that ends the resize shows the
  // latest counters.
  mTable = std::move(table);
  return mResizing ? 0 : Refresh(conditions, terminal);
}

void GridPanel::CloseWindow() {
  // Set before the window finishes, so resize and port notices arriving meanwhile build no new
  // widgets.
  mClosing = 1;
  if (BerGridHost* window = Window()) window->Finish();
}

// Writes counters, names, mask boxes, sums, headers and elapsed time into the existing widgets.
// Terminal -1 renews all visible rows, any other value only that terminal's row; the summary is
// recomputed in both cases.
int GridPanel::Refresh(ConditionList& conditions, long terminal) {
  FWBlocker blocker("GridPanel::Refresh", conditions);
  if (int result = blocker.Block()) return result;
  BerGridHost* window = Window();
  if (window == nullptr) return 0;
  const unsigned long port = window->GetPortNum();
  unsigned long count = 0;
  if (int result = CPortInfo::GetNumTerms("PDAT", port, count, conditions)) return result;
  const CPort* counters = mTable && port >= 1 && port <= mTable->size() ? &(*mTable)[port - 1] : nullptr;
  // Panel and server learn of terminal changes through separate notices, so their counts can
  // differ for a while. The smaller one keeps the index within the table; rows beyond it show
  // blanks.
  const unsigned long known = counters ? std::min(mNumTerminals, counters->GetNumTerminals()) : 0;
  int failure = 0;
  bool timesAgree = true;
  for (unsigned long i = 0; counters && count != 0 && i < known && timesAgree; ++i) {
    unsigned long connected = 0;
    if ((failure = CPortInfo::IsConnected("PDAT", port, i + 1, connected, conditions)) != 0) break;
    // Disconnected terminals do not count here. One connected terminal whose time differs from
    // terminal 0, say after a reset of its own, means that no single elapsed time holds for the
    // port.
    if (connected && counters->GetTermTime(long(i)) != counters->GetTermTime(0)) timesAgree = false;
  }
  if (failure == 0 && !mCells.empty()) {
    double sums[kColumns] = {};
    for (unsigned long t = 0; t < mNumTerminals && failure == 0; ++t) {
      const unsigned mask = window->GetMaskValue(t);
      const CErrTerminal* values = t < known ? &counters->Terminal(t) : nullptr;
      // Sums take in terminals scrolled out of view, but only those whose mask value is 1. Ratios
      // are left out because they cannot be added.
      if (mask == 1 && values)
        for (int c : {0, 1, 3, 4}) sums[c] += values->Value(c);
      const int row = int(t) - mFirstRow;
      // Comes after the summing, so refreshing one terminal still yields complete totals.
      if ((terminal != -1 && long(t) != terminal) || row < 0 || row >= mVisibleRows) continue;
      Dstring name;
      if ((failure = CPortInfo::GetTermName("PDAT", port, t + 1, name, conditions)) != 0) break;
      mTermLabels[std::size_t(row)]->SetLabel(TermLabel(t + 1, name).c_str());
      mMaskBoxes[std::size_t(row)]->SetState(mask == 1 ? 1 : 0);
      for (int position = mFirstColumn; position < mFirstColumn + mVisibleColumns; ++position) {
        // The position says where the column stands, the id which value it shows. Values and sums
        // go by id, cells by position less the first visible column.
        const int id = mColumnOrder[std::size_t(position)];
        const std::string text = values ? ValueText(id, values->Value(id)) : " ";
        mCells[std::size_t(row)][std::size_t(position - mFirstColumn)]->SetLabel(text.c_str());
      }
    }
    for (int position = mFirstColumn; failure == 0 && position < mFirstColumn + mVisibleColumns; ++position) {
      const int id = mColumnOrder[std::size_t(position)];
      std::string text;
      if (id == 2 || id == 5) {
        // The summary ratio is total errors over total bits: 10 in 1000 and 2 in 3000 give 12 /
        // 4000 = 0.003, not the mean of both ratios. Ids 0 to 2 belong to the interval, 3 to 5 to
        // the totals. Without bits the cell is blank, which also avoids a division by zero.
        const double bits = sums[id == 2 ? 0 : 3];
        text = bits > 0.5 ? Number("%e", sums[id == 2 ? 1 : 4] / bits) : " ";
      } else {
        text = Number("%e", sums[id]);
      }
      if (NDTArea* cell = SummaryCell(position - mFirstColumn)) cell->SetLabel(text.c_str());
    }
  }
  for (int j = 0; j < mVisibleColumns; ++j)
    if (NDTArea* header = Header(j)) header->SetLabel(HeaderText(mColumnOrder[std::size_t(mFirstColumn + j)]).c_str());
  if (timesAgree)
    window->SetElapsedTime(counters && counters->GetNumTerminals() > 0 ? counters->GetTermTime(0) : 0);
  else
    window->SetInvalTime();
  return failure;
}

int GridPanel::ProposeHorzScroll() {
  // Scrolling creates no widgets: the same cells get the labels of other columns, as Refresh
  // counts from mFirstColumn. Vertical scrolling does this with mFirstRow.
  if (mSbHorizontal) mFirstColumn = int(mSbHorizontal->GetInfo().pos);
  ConditionList conditions;
  return Refresh(conditions, -1);
}

int GridPanel::ProposeVertScroll() {
  if (mSbVertical) mFirstRow = int(mSbVertical->GetInfo().pos);
  ConditionList conditions;
  return Refresh(conditions, -1);
}

// Finds the row by comparing button pointers and adds the scroll offset to get the terminal,
// counted from 0 as ResetTerm expects.
int GridPanel::HitResetTerm(NDRes* button) {
  ConditionList conditions;
  FWBlocker blocker("GridPanel::HitResetTerm", conditions);
  int result = blocker.Block();
  for (int row = 0; result == 0 && row < int(mResetButtons.size()); ++row)
    if (mResetButtons[std::size_t(row)] == button)
      result = BerSvr::Instance().ResetTerm(long(Window()->GetPortNum()), long(mFirstRow + row), conditions);
  ShowFailure(conditions, result);
  return result;
}

int GridPanel::HitMask() {
  BerGridHost* window = Window();
  if (window == nullptr) return 0;
  // Stores the state of every visible box, not just the one hit; terminals out of view keep their
  // mask.
  for (int row = 0; row < int(mMaskBoxes.size()); ++row)
    window->SetMaskValue(unsigned(mFirstRow + row), mMaskBoxes[std::size_t(row)]->GetState() ? 1 : 0);
  return 0;
}

// Rebuilds even though the box is unchanged, because the terminals or their names may have
// changed. A closing panel is left alone.
int GridPanel::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("GridPanel::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  if (mClosing || Window() == nullptr) return 0;
  RemoveCompWidgets();
  if (int result = BuildCompWidgets(conditions)) return result;
  // The new cells show the counters, headers and sum ticks at once, not blank until the next
  // counter update, which a stopped instrument does not send.
  return mRegistered ? Refresh(conditions, -1) : 0;
}

void GridPanel::NfyEnd() {
  // Both sources of callbacks are cut off before the widgets go, so no update arrives for deleted
  // cells. The destructor repeats these two calls for a panel that never got here.
  BerSvr::Instance().BerUnregister(this);
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  RemoveCompWidgets();
  VyrPanel::NfyEnd();
}

// Returns the header's screen position, or -1 off the headers, in which case rightHalf is left
// untouched. A header at x 100 and 80 wide has its right half from x 140 on.
int GridPanel::HeaderAt(NDPoint16 at, bool& rightHalf) const {
  for (int j = 0; j < int(mHeaders.size()); ++j) {
    const NDRect16& box = mHeaders[std::size_t(j)]->GetBox();
    if (box.Contains(at)) {
      rightHalf = at.x >= box.ori.x + box.ext.x / 2;
      return j;
    }
  }
  return -1;
}

// Swaps the header's colours; the column's cells take the header's colours, so a highlighted
// column shows inverted and a released one normal again.
void GridPanel::Highlight(int column) {
  NDTArea* header = Header(column);
  if (header == nullptr) return;
  // Both colours are fetched before either is set. Swapping twice restores them, so the same call
  // marks and releases a column.
  NDColor* fg = header->GetFgColor();
  NDColor* bg = header->GetBgColor();
  header->SetFgColor(bg);
  header->SetBgColor(fg);
  for (const auto& row : mCells)
    if (std::size_t(column) < row.size()) {
      row[std::size_t(column)]->SetFgColor(bg);
      row[std::size_t(column)]->SetBgColor(fg);
    }
}

void GridPanel::NfyMouseClick(NDEventRec* event) {
  // The event's location is the window's; the headers' boxes are the panel's.
  NDPoint16 at{};
  bool startHalf = false;
  // Only button 1 on a header starts a drag; other clicks go straight to the base class.
  const int column = event && event->button == 1 && QueryUserEventLoc(&at) ? HeaderAt(at, startHalf) : -1;
  if (column >= 0) {
    MouseHandled();
    Highlight(column);
    int target = -1;
    bool rightHalf = false;
    bool seen = false;
    NDEvent::TrackDownBegin(this);
    while (NDEvent::TrackDownWithoutAlarms(&at)) {
      bool half = false;
      const int over = HeaderAt(at, half);
      // Follows every sample, so leaving the headers sets it to -1 and a release there cancels the
      // move.
      target = over;
      // The first sample over a header must pass even if its half equals the starting value of
      // rightHalf; the seen flag takes care of that.
      if (over < 0 || (seen && half == rightHalf)) continue;
      seen = true;
      rightHalf = half;
      const NDRect16& box = mHeaders[std::size_t(over)]->GetBox();
      if (mIndicator) {
        // The line is 2 wide and starts one unit before the border, so it straddles the edge where
        // the column would be dropped.
        PlaceAt(mIndicator, half ? box.ori.x + box.ext.x - 1 : box.ori.x - 1, 4);
        mIndicator->Show();
      }
    }
    NDEvent::TrackDownEnd();
    if (mIndicator) mIndicator->Hide();
    // Must come before the rebuild below, which deletes the highlighted header and its cells.
    Highlight(column);
    // A release off the headers, or a click never tracked over one, moves nothing.
    if (target >= 0 && target != column) {
      // Header positions are relative to the scrolled view, so the first visible column is added
      // to both to index the full order.
      MoveColumn(mColumnOrder, mFirstColumn + column, mFirstColumn + target, rightHalf);
      ConditionList conditions;
      RemoveCompWidgets();
      int result = BuildCompWidgets(conditions);
      if (result == 0) result = Refresh(conditions, -1);
      ShowFailure(conditions, result);
    }
  }
  VyrPanel::NfyMouseClick(event);
}

// The panel comes from the client data stored with the handler, not from the last argument. Both
// bars share this callback, and the source tells which direction to scroll.
int GridPanel::_Scroll(NDRes* source, int nfy, void*) {
  auto* grid = static_cast<GridPanel*>(source->GetNfyHandlerClientData(nfy));
  return source == grid->mSbHorizontal ? grid->ProposeHorzScroll() : grid->ProposeVertScroll();
}

int GridPanel::_HitResetTerm(NDRes* source, int nfy, void*) { return static_cast<GridPanel*>(source->GetNfyHandlerClientData(nfy))->HitResetTerm(source); }

int GridPanel::_HitMask(NDRes* source, int nfy, void*) { return static_cast<GridPanel*>(source->GetNfyHandlerClientData(nfy))->HitMask(); }

int GridPanel::_NfyPortInfo(void* panel, unsigned long kinds, ConditionList& conditions) {
  return static_cast<GridPanel*>(panel)->NfyPortInfo(kinds, conditions);
}
