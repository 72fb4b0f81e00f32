// blockdiagram.cpp - the diagrams' picture areas, their binding to a parameter data source and
// the click that writes the next value
#include "configviews/blockdiagram.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"

BlockDiagram::BlockDiagram(NDRClas* klass, const NDResConstruct* construct) : VyrPanel(klass, construct) {}

int BlockDiagram::NfyViewRegistered(VyrDs*, ConditionList& conditions) { return Refresh(conditions); }
int BlockDiagram::NfyViewDataUpdated(VyrDs*, ConditionList& conditions) { return Refresh(conditions); }

void BlockDiagram::NfyInit() {
  VyrPanel::NfyInit();
  for (const NDRect16& box : GetPicture().areas) {
    NDRes* made = NDRes::LoadDetach(GetPicture().module, "IAreaBlockDiagTemplate");
    auto* area = dynamic_cast<NDIArea*>(made);
    if (area == nullptr) {
      delete made;
      area = new NDIArea();
    }
    area->SetBox(&box);
    AddWgtAtIndex(area, GetWgtCount());
    area->Init();
    mAreas.push_back(area);
  }
  const Dstring header = Header();
  if (header.length() == 0) return;
  ConditionList conditions;
  Dte::RegisterView(header, this, conditions, 0);
}

void BlockDiagram::NfyEnd() {
  const Dstring header = Header();
  if (header.length() != 0) {
    ConditionList conditions;
    Dte::UnregisterView(header, this, conditions);
  }
  for (NDIArea* area : mAreas) {
    RemoveWgt(area);
    delete area;
  }
  mAreas.clear();
  VyrPanel::NfyEnd();
}

int BlockDiagram::Unbind(const Dstring& from, ConditionList& conditions) {
  return IsInitialized() && from.length() != 0 ? Dte::UnregisterView(from, this, conditions) : 0;
}

int BlockDiagram::Bind(const Dstring& to, ConditionList& conditions) {
  return IsInitialized() && to.length() != 0 ? Dte::RegisterView(to, this, conditions, 0) : 0;
}

int BlockDiagram::StateOf(const Dstring& value) const {
  const auto& values = GetPicture().values;
  for (std::size_t state = 0; state < values.size(); ++state)
    for (const char* text : values[state])
      if (value == text) return int(state);
  return -1;
}

int BlockDiagram::Refresh(ConditionList& conditions) {
  const Dstring header = Header();
  VyrParamDs* source = header.length() != 0 ? Dte::GetDsByName(header) : nullptr;
  if (source == nullptr) return 0;
  Dstring value;
  const int result = source->QueryStrValue(value, conditions);
  if (result == 0) {
    const int state = StateOf(value);
    if (state >= 0) Redraw(state);
  }
  return result;
}

int BlockDiagram::IconOf(int state, int area) const {
  const auto& icons = GetPicture().icons;
  if (state < 0 || std::size_t(state) >= icons.size() || std::size_t(area) >= icons[std::size_t(state)].size()) return -1;
  return icons[std::size_t(state)][std::size_t(area)];
}

void BlockDiagram::Redraw(int state) {
  if (!IsInitialized()) return;
  mState = state;
  for (std::size_t i = 0; i < mAreas.size(); ++i)
    mAreas[i]->SetIcon(dynamic_cast<NDIcon*>(IconField(IconOf(state, int(i)))));
  Invalidate();
}

const char* BlockDiagram::NextValue(int state, ConditionList&) const {
  const Picture& picture = GetPicture();
  if (state < 0 || std::size_t(state) >= picture.next.size()) return nullptr;
  return picture.values[std::size_t(picture.next[std::size_t(state)])].front();
}

void BlockDiagram::NfyMouseClick(NDEventRec* event) {
  ConditionList conditions;
  FWBlocker blocker("BlockDiagram::NfyMouseClick", conditions);
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled() || event->button != 1 || GetPicture().next.empty()) return;
  MouseHandled();
  if (blocker.Block() != 0) return;
  VyrParamDs* source = Dte::GetDsByName(Header());
  if (source == nullptr) return;
  Dstring value;
  const int result = source->QueryStrValue(value, conditions);
  if (result == -19 || (result != 0 && StopsOnAnyReadFailure())) return;
  if (const char* next = NextValue(StateOf(value), conditions)) source->SetStrValue(next, conditions);
}
