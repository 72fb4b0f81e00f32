// ndspanl.cpp - the kit's scrolling panel: rows cloned from a template, scrolling
#include "oikit/ndspanl.h"

#include <algorithm>

#include "../../kitstate.h"
#include "oikit/ndevent.h"

NDRes* NDSPanl::OiNew(const NDResConstruct* c) { return new NDSPanl(Class(), c); }

NDRClas* NDSPanl::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDSPanl", NDSPanl::OiNew, NDResDelete, nullptr, NDPanel::Class(), nullptr);
  return klass;
}

NDSPanl::NDSPanl() : NDSPanl(Class(), nullptr) {}
NDSPanl::NDSPanl(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) {}
NDSPanl::NDSPanl(const char* module, const char* name) : NDPanel(Class(), module, name) { ApplyKnownFields(); }
NDSPanl::~NDSPanl() = default;

void NDSPanl::NfyInit() {
  // The layout's first panel is the template.
  for (int i = 0; i < GetWgtCount() && !mTemplate; ++i)
    if (GetWgt(i)->IsPanel()) {
      auto* row = static_cast<NDPanel*>(GetWgt(i));
      RemoveWgt(row);
      mTemplate.reset(row);
    }
}

void NDSPanl::SetRowTemplate(NDPanel* row) { mTemplate.reset(row); }

int NDSPanl::GetRowHeight() const { return mTemplate ? std::max<int>(1, mTemplate->GetBox().ext.y) : 1; }

NDPanel* NDSPanl::GetRow(int index) const {
  return index >= 0 && index < GetRowCount() ? mRows[size_t(index)] : nullptr;
}

int NDSPanl::AppendRow() {
  if (!mTemplate) return ND_NOT_FOUND;
  auto* row = dynamic_cast<NDPanel*>(mTemplate->Clone());
  if (!row) return ND_NOT_FOUND;
  mRows.push_back(row);
  AddWgtAtIndex(row, GetWgtCount());
  PlaceRows();
  return GetRowCount() - 1;
}

int NDSPanl::RemoveRow(int index) {
  NDPanel* row = GetRow(index);
  if (!row) return ND_NOT_FOUND;
  mRows.erase(mRows.begin() + index);
  delete row;
  SetScrollPos(mScroll);
  PlaceRows();
  return 1;
}

void NDSPanl::SetScrollHeight(int height) {
  mScrollHeight = std::max(0, height);
  SetScrollPos(mScroll);
}

void NDSPanl::SetScrollPos(int y) {
  const int content = std::max(GetRowCount() * GetRowHeight(), mScrollHeight);
  const int most = std::max(0, content - GetBox().ext.y);
  const int moved = std::clamp(y, 0, most) - mScroll;
  mScroll += moved;
  for (int i = 0; i < GetWgtCount() && moved != 0; ++i) {
    NDWgt* wgt = GetWgt(i);
    if (std::find(mRows.begin(), mRows.end(), wgt) != mRows.end()) continue;
    NDRect16 box = wgt->GetBox();
    box.ori.y = std::int16_t(box.ori.y - moved);
    wgt->SetBox(&box);
  }
  PlaceRows();
}

int NDSPanl::ScrollRowIntoView(int index) {
  if (!GetRow(index)) return ND_NOT_FOUND;
  const int top = index * GetRowHeight();
  if (top < mScroll) SetScrollPos(top);
  else if (top + GetRowHeight() > mScroll + GetBox().ext.y) SetScrollPos(top + GetRowHeight() - GetBox().ext.y);
  return 1;
}

void NDSPanl::PlaceRows() {
  const int h = GetRowHeight();
  for (size_t i = 0; i < mRows.size(); ++i) {
    NDRect16 box = mRows[i]->GetBox();
    box.ori = {0, std::int16_t(int(i) * h - mScroll)};
    box.ext.x = GetBox().ext.x;
    mRows[i]->SetBox(&box);
  }
  Invalidate();
}

void NDSPanl::NfyMouseClick(NDEventRec* event) {
  if (event->button != 1) return;
  MouseHandled();
  NDPoint16 start;
  QueryUserEventLoc(&start);
  const int from = mScroll;
  NDPoint16 at;
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) SetScrollPos(from - (at.y - start.y));
  NDEvent::TrackDownEnd();
}
