// scrollpan.cpp - the conversion dialog's rows of old states and new-state choices
#include "segments/scrollpan.h"

#include <algorithm>

#include "oikit/ndownwin.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "segments/dataconvmapping.h"
#include "segments/dataconvwin.h"

namespace {

constexpr const char* kRowsModule = "DataConv";

NDIcon* RowIcon(const char* name) { return name ? dynamic_cast<NDIcon*>(NDRLib::Find(kRowsModule, name)) : nullptr; }

// An area from the module's template, placed at x, y with its resource size.
NDIArea* PlacedRowArea(NDPanel& panel, int x, int y) {
  auto* area = dynamic_cast<NDIArea*>(NDRes::LoadDetach(kRowsModule, "IAreaTemplate"));
  if (!area) return nullptr;
  NDRect16 box = area->GetBox();
  box.ori = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  area->SetBox(&box);
  panel.AddWgtAtIndex(area, panel.GetWgtCount());
  area->Show();
  return area;
}

int RowAreaWidth(const NDIArea* area) { return area ? area->GetBox().ext.x : 0; }

}  // namespace

NDPFld ScrollPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ScrollPan::CppRegister() { RegisterAs("ScrollPan", VyrPanel::Class()); }

ScrollPan::ScrollPan() : ScrollPan(Class(), nullptr) {}

ScrollPan::ScrollPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<ScrollPan, VyrPanel>(klass, construct) {
  Construct();
}

ScrollPan::~ScrollPan() = default;

void ScrollPan::Construct() {
  mScrollBar = dynamic_cast<NDSb*>(GetNamedWgt("SbScroll"));
  if (mScrollBar) mScrollBar->SetNfyHandler(NDSb::kNfyScroll, _ProposeScroll, this);
  mBuilt = false;
  mFirstVisible = 0;
}

Dstring ScrollPan::GetNewCoding() const { return ConversionCoding(mNewCoding); }

Dstring ScrollPan::GetNewMapping() const { return ConversionMapping(mOldCoding, mChoices); }

NDIArea* ScrollPan::RowArea(int row, int area) const {
  if (row < 0 || row >= static_cast<int>(mRows.size())) return nullptr;
  const std::vector<NDIArea*>& areas = mRows[static_cast<std::size_t>(row)];
  return area >= 0 && area < static_cast<int>(areas.size()) ? areas[static_cast<std::size_t>(area)] : nullptr;
}

void ScrollPan::BuildCompWidgets() {
  if (IsInEditor()) return;
  if (auto* dialog = dynamic_cast<DataConvDataConvWin*>(NDOwnWin(this))) {
    mOldCoding = dialog->GetOldStateString();
    mNewCoding = dialog->GetNewStateString();
  }
  mStates = ConversionStates(mOldCoding);
  const int states = static_cast<int>(mStates.length());
  if (mChoices.empty()) mChoices = DefaultConversionChoices(mStates.length());
  mVisibleRows = std::clamp((GetBox().ext.y - 45) / kRowHeight, 0, states);
  mFirstVisible = std::min(mFirstVisible, states - mVisibleRows);
  int oldWidth = 0;
  int choiceWidth = 0;
  for (int r = 0; r < mVisibleRows; ++r) {
    const int y = kFirstRowY + kRowHeight * r;
    std::vector<NDIArea*> row{PlacedRowArea(*this, 10, y)};
    oldWidth = RowAreaWidth(row[0]);
    for (int j = 0; j < ChoiceAreas(); ++j) {
      row.push_back(PlacedRowArea(*this, oldWidth + j * choiceWidth + 40, y));
      choiceWidth = RowAreaWidth(row.back());
    }
    mRows.push_back(std::move(row));
  }
  if (mScrollBar) {
    if (mVisibleRows < states) {
      NDSbInfo info;
      info.min = 0;
      info.max = states;
      info.thumb = mVisibleRows;
      info.pos = mFirstVisible;
      info.step = 1;
      mScrollBar->SetInfo(info);
      NDRect16 box = mScrollBar->GetBox();
      box.ori = {static_cast<std::int16_t>(oldWidth + 3 * choiceWidth + 70), static_cast<std::int16_t>(kFirstRowY)};
      box.ext.y = static_cast<std::int16_t>(kRowHeight * mVisibleRows);
      mScrollBar->SetBox(&box);
      mScrollBar->Show();
    } else {
      mScrollBar->Hide();
    }
  }
  Refresh();
  mBuilt = true;
}

void ScrollPan::DestructCompWidgets() {
  if (IsInEditor()) return;
  // A component deleted leaves the panel first.
  for (std::vector<NDIArea*>& row : mRows)
    for (NDIArea* area : row) NDResDelete(area);
  mRows.clear();
  if (!mResizing) mChoices.clear();
  mBuilt = false;
}

void ScrollPan::Refresh() {
  static const char* const kChoiceIcons[3][3] = {{"Icon0-D", "IconX-U", "Icon1-U"},
                                                 {"Icon0-U", "IconX-D", "Icon1-U"},
                                                 {"Icon0-U", "IconX-U", "Icon1-D"}};
  for (int r = 0; r < static_cast<int>(mRows.size()); ++r) {
    const int state = mFirstVisible + r;
    if (state >= static_cast<int>(mStates.length())) break;
    std::vector<NDIArea*>& row = mRows[static_cast<std::size_t>(r)];
    if (row[0]) row[0]->SetIcon(RowIcon(StateIconName(mStates.c_str()[state])));
    const std::uint16_t choice = mChoices[static_cast<std::size_t>(state)];
    // With two areas the middle (X) one does not exist.
    const int shown[3] = {0, row.size() > 3 ? 1 : 2, 2};
    for (std::size_t j = 1; j < row.size(); ++j)
      if (row[j]) row[j]->SetIcon(RowIcon(kChoiceIcons[choice][shown[j - 1]]));
  }
}

void ScrollPan::SetNewCoding() {
  DestructCompWidgets();
  BuildCompWidgets();
}

void ScrollPan::ProposeScroll(long position) {
  mFirstVisible = static_cast<int>(position < 0 ? 0 : position);
  Refresh();
}

int ScrollPan::_ProposeScroll(NDRes* source, int nfy, void* data) {
  const auto* info = static_cast<const NDSbInfo*>(data);
  if (info) static_cast<ScrollPan*>(source->GetNfyHandlerClientData(nfy))->ProposeScroll(info->pos);
  return 0;
}

void ScrollPan::HitNewState(NDPoint16 loc) {
  for (int r = 0; r < static_cast<int>(mRows.size()); ++r) {
    const std::vector<NDIArea*>& row = mRows[static_cast<std::size_t>(r)];
    for (std::size_t j = 1; j < row.size(); ++j) {
      if (!row[j]) continue;
      const NDRect16& box = row[j]->GetBox();
      if (loc.x <= box.ori.x || loc.x >= box.ori.x + box.ext.x || loc.y <= box.ori.y || loc.y >= box.ori.y + box.ext.y)
        continue;
      const std::size_t state = static_cast<std::size_t>(mFirstVisible + r);
      // With two areas the second one chooses "1".
      const std::uint16_t choice = row.size() == 3 && j == 2 ? std::uint16_t{kChoose1} : static_cast<std::uint16_t>(j - 1);
      if (state < mChoices.size()) mChoices[state] = choice;
      Refresh();
      return;
    }
  }
}

void ScrollPan::NfyMouseClick(NDEventRec* event) {
  // The areas do not take clicks: those on them come on to the panel.
  if (!event || event->button != 1) return;
  NDPoint16 loc;
  QueryUserEventLoc(&loc);
  MouseHandled();
  HitNewState(loc);
}

void ScrollPan::NfyResize() {
  const NDRect16& box = GetBox();
  if (box.ori.x != mLastBox.ori.x || box.ori.y != mLastBox.ori.y || box.ext.x != mLastBox.ext.x ||
      box.ext.y != mLastBox.ext.y) {
    mResizing = true;
    DestructCompWidgets();
    BuildCompWidgets();
    mResizing = false;
  }
  mLastBox = box;
  VyrPanel::NfyResize();
}

void ScrollPan::NfyEnd() {
  DestructCompWidgets();
  VyrPanel::NfyEnd();
}
