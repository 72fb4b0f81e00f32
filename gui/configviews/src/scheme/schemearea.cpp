// schemearea.cpp - the scheme area: the schemes of the instrument, their layout, the content
// extent kept flush right, menu routing and rebuilds on port notices
#include "configviews/schemearea.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/focusroute.h"
#include "configviews/modulearea.h"
#include "configviews/programmingstate.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "parser/parseroutput.h"

NDPFld SchemeArea::OiFields[14] = {};

SchemeArea::SchemeArea() : SchemeArea(Class(), nullptr) {}
SchemeArea::SchemeArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<SchemeArea, NDSPanl>(klass, c) {}
SchemeArea::~SchemeArea() = default;

bool SchemeEditable() { return InstrumentIsProgramming(); }

void ShowSchemeError(ConditionList& conditions, int result) {
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

SchemeArea* SchemeAreaOf(const NDWgt* wgt) {
  for (NDPanel* parent = wgt ? wgt->GetParent() : nullptr; parent != nullptr; parent = parent->GetParent())
    if (auto* area = dynamic_cast<SchemeArea*>(parent)) return area;
  return nullptr;
}

NDRes* LoadSchemeDefaults(const char* className) { return NDRes::LoadDetach("SchemeArea", className); }

ModuleArea* SchemeArea::GetModuleArea() const {
  return GetParent() ? dynamic_cast<ModuleArea*>(GetParent()->GetNamedWgt("ModuleArea")) : nullptr;
}

int SchemeArea::GetSchemes(ConditionList& conditions) {
  FWBlocker blocker("SchemeArea::GetSchemes", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  mSchemes.clear();
  Dstring answer;
  if (const int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":CONF:STYP?", answer, conditions))
    return result;
  ParserOutput reader(answer, conditions);
  DataParcel types;
  if (reader.Parse(types) < 0) return -1;
  int failure = 0;
  int y = mSchemeOriY;
  for (unsigned long i = 0; i < types.length(); ++i) {
    const bool general = types[i].ValueType() == DIstringT && types[i].s() == "SCHEME_GENERAL";
    Scheme* scheme = general ? static_cast<Scheme*>(NewSchemePart<GeneralScheme>("GeneralScheme"))
                             : NewSchemePart<UnknownScheme>("UnknownScheme");
    mSchemes.push_back(scheme);
    AddWgtAtIndex(scheme, GetWgtCount());
    if (failure == 0) failure = scheme->GetInfo(conditions);
    const int height = scheme->GetBox().ext.y;
    NDRect16 box = scheme->GetBox();
    box.ori = {mSchemeOriX, std::int16_t(y)};
    scheme->SetBox(&box);
    if (failure == 0) failure = scheme->GetConnection(conditions);
    y += mSchemeDeltaY + height;
  }
  mContentOriX = 0;
  mContentWidth = short(mSchemeOriX + (mSchemes.empty() ? 0 : mSchemes.back()->GetBox().ext.x));
  mContentHeight = short(mSchemes.empty() ? mSchemeOriY : y);
  if (failure != 0) {
    // The panels of a failed build go at once: nothing would remove them later.
    RemoveSchemes();
    return failure;
  }
  return 0;
}

void SchemeArea::RemoveSchemes() {
  // Ending a scheme removes the labels and lines its ports placed in this area.
  for (Scheme* scheme : mSchemes) {
    scheme->End();
    RemoveWgt(scheme);
    NDResDelete(scheme);
  }
  mSchemes.clear();
}

void SchemeArea::ScrollTo(short x, short y) {
  const int dx = x - mScrollX;
  const int dy = y - mScrollY;
  mScrollX = x;
  mScrollY = y;
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < GetWgtCount(); ++i) {
    NDRect16 box = GetWgt(i)->GetBox();
    box.ori = {std::int16_t(box.ori.x - dx), std::int16_t(box.ori.y - dy)};
    GetWgt(i)->SetBox(&box);
  }
  Invalidate();
}

void SchemeArea::AdjustScheme() {
  const short right = short(mContentOriX + mContentWidth);
  const short visible = GetBox().ext.x;
  if (visible > right) {
    mContentOriX = short(right - visible);
    mContentWidth = visible;
  } else {
    mContentOriX = 0;
    mContentWidth = right;
  }
  ScrollTo(short(right - visible), mScrollY);
}

unsigned long SchemeArea::NfyGetMenuItemState(unsigned short item) {
  for (Scheme* scheme : mSchemes)
    if (scheme == FocusedComponent(this)) return scheme->NfyGetMenuItemState(item);
  return 0;
}

unsigned SchemeArea::NfyItemHit(unsigned short item) {
  for (Scheme* scheme : mSchemes)
    if (scheme == FocusedComponent(this)) return scheme->NfyItemHit(item);
  return 0;
}

int SchemeArea::_NfyPortInfo(void* area, unsigned long kinds, ConditionList& conditions) {
  return static_cast<SchemeArea*>(area)->NfyPortInfo(kinds, conditions);
}

int SchemeArea::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("SchemeArea::NfyPortInfo", conditions);
  const int blocked = blocker.Block();
  if (blocked == 0) SendNfyReset();
  return blocked;
}

void SchemeArea::NfyInit() {
  CPortInfo::RegisterNotificationRequest(this, _NfyPortInfo, nullptr, kSchemeAreaPortEvents);
  ConditionList conditions;
  FWBlocker blocker("SchemeArea::NfyInit", conditions);
  if (blocker.Block() == 0) GetSchemes(conditions);
  AdjustScheme();
}

void SchemeArea::NfyReset() {
  const short oldY = mScrollY;
  ScrollTo(0, 0);
  RemoveSchemes();
  ConditionList conditions;
  GetSchemes(conditions);
  for (Scheme* scheme : mSchemes) scheme->Init();
  const short visible = GetBox().ext.y;
  AdjustScheme();
  ScrollTo(mScrollX, short(std::max(0, std::min<int>(oldY, mContentHeight - visible))));
}

void SchemeArea::NfyResize() { AdjustScheme(); }

void SchemeArea::NfyMouseClick(NDEventRec* event) {
  if (event->button != 1) return;
  MouseHandled();
  // The view stays within the content: horizontally from its origin to its right end, vertically
  // from its top to its end.
  const int leftmost = mContentOriX;
  const int rightmost = std::max(leftmost, mContentOriX + mContentWidth - GetBox().ext.x);
  const int lowest = std::max(0, mContentHeight - GetBox().ext.y);
  NDPoint16 start{};
  QueryUserEventLoc(&start);
  const short fromX = mScrollX, fromY = mScrollY;
  NDPoint16 at{};
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at))
    ScrollTo(short(std::clamp(fromX - (at.x - start.x), leftmost, rightmost)),
             short(std::clamp(fromY - (at.y - start.y), 0, lowest)));
  NDEvent::TrackDownEnd();
}

void SchemeArea::NfyEnd() {
  RemoveSchemes();
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
}
