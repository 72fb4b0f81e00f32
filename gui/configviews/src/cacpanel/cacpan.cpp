// cacpan.cpp - the channel combination panel: reads a module's connectors, watches the
// combination node of the instrument and draws the diagram cells
#include "configviews/cacpan.h"

#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "display/image.h"
#include "configviews/cacedit.h"
#include "configviews/frontendname.h"
#include "configviews/modulearearesources.h"
#include "configviews/programmingstate.h"
#include "configviews/vyrmodule.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "parser/parserexpression.h"
#include "parser/parseroutput.h"

CCacPan::EditorOpener CCacPan::sEditorOpener = OpenCombinationEditor;

namespace {

// The icon fields in resource order; a panel made without a resource takes the icons of the
// module "ModuleArea" named after the fields without their "m".
const char* const kCacIconFields[10] = {"mIconXorMid",   "mIconXorMid2", "mIconXorBot", "mIconLine",
                                        "mIconDotLine",  "mIconLineDrop", "mIconDrop",  "mIconLineX",
                                        "mIconAdder",    "mIconNone"};

constexpr unsigned short kEditItem = 299;

Dstring ItemText(const DataParcel& items, unsigned long index) {
  return index < items.length() && items[index].ValueType() == DIstringT ? items[index].s() : Dstring("");
}

FETYPE KindOf(const Dstring& kind) {
  if (kind == "ANALYZER") return FETypeAnalyzer;
  if (kind == "GENERATOR") return FETypeGenerator;
  return FETypeOther;
}

FECONNS ArrangementOf(const Dstring& arrangement) {
  if (arrangement == "S1") return FEConnsS1;
  if (arrangement == "D1") return FEConnsD1;
  if (arrangement == "D2") return FEConnsD2;
  return FEConnsOther;
}

Dstring ConnectorName(const Dstring& pin) {
  int group = 0, module = 0, connector = 0;
  std::sscanf(pin.c_str(), "%2d%2d%3d", &group, &module, &connector);
  Dstring name;
  name.sprintf("C%d M%d C%d", group, module, connector);
  return name;
}

}  // namespace

NDPFld CCacPan::OiFields[] = {
    {"mIconXorMid", 0, nd_field::kRef, 2, 0, 0}, {"mIconXorMid2", 0, nd_field::kRef, 2, 0, 0},
    {"mIconXorBot", 0, nd_field::kRef, 2, 0, 0}, {"mIconLine", 0, nd_field::kRef, 2, 0, 0},
    {"mIconDotLine", 0, nd_field::kRef, 2, 0, 0}, {"mIconLineDrop", 0, nd_field::kRef, 2, 0, 0},
    {"mIconDrop", 0, nd_field::kRef, 2, 0, 0},    {"mIconLineX", 0, nd_field::kRef, 2, 0, 0},
    {"mIconAdder", 0, nd_field::kRef, 2, 0, 0},   {"mIconNone", 0, nd_field::kRef, 2, 0, 0},
    {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void CCacPan::CppRegister() {
  for (int i = 0; i < 10; ++i) OiFields[i].offset = ND_FIELD_OFFSET(CCacPan, mIcons) + long(i * sizeof(NDRes*));
  RegisterAs("CCacPan", VyrPanel::Class());
}
CCacPan::CCacPan() : CCacPan(Class(), nullptr) {}
CCacPan::CCacPan(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<CCacPan, VyrPanel>(klass, c) {
  for (int i = 0; i < 10; ++i) mIcons[i] = ModuleAreaIcon(kCacIconFields[i] + 1);
}
CCacPan::~CCacPan() = default;

int CCacPan::Initialise(unsigned long clockGroup, unsigned long module, CACMODE mode, ConditionList& conditions,
                        CHANCONFMODE configuration) {
  mClockGroup = clockGroup;
  mModule = module;
  mConfiguration = configuration;
  mRecords.Clear();
  const int result = GetConns(conditions);
  if (result != 0) return result;
  mRecords.SetChannelAndType();
  mMode = mode;
  return 0;
}

int CCacPan::GetConns(ConditionList& conditions) {
  FWBlocker blocker("CCacPan::GetConns", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring command;
  command.sprintf("%s:CGR%lu:MOD%lu:CNAM?", handle.c_str(), mClockGroup, mModule);
  Dstring answer;
  if (const int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  DataParcel pins;
  ParserOutput names(answer, conditions);
  if (names.Parse(pins) < 0) return -1;
  // Only the records there is room for: a longer list is cut.
  mRecords.SetNumConns(pins.length());
  const unsigned long count = mRecords.GetNumConns();
  bool trailingEmpty = true;
  for (unsigned long c = count; c >= 1; --c) {
    command.sprintf(":%s:CGR%lu:MOD%lu:CONN%lu:CINF? DET", handle.c_str(), mClockGroup, mModule, c);
    if (const int result = FrontdeskInst::Call(command, answer, conditions)) return result;
    DataParcel items;
    ParserExpression reader(answer, conditions);
    if (reader.Parse(items) != 0) return -1;
    CacRecord& record = mRecords[c - 1];
    record.frontend = "\"" + FrontendName(items) + "\"";
    record.frontendType = KindOf(ItemText(items, 2));
    record.frontendConns = ArrangementOf(ItemText(items, 5));
    record.connName = ConnectorName(ItemText(pins, c - 1));
    if (trailingEmpty && !record.HasFrontend())
      mRecords.SetNumConns(mRecords.GetNumConns() - 1);
    else
      trailingEmpty = false;
  }
  return 0;
}

NDIcon* CCacPan::GetCellIcon(unsigned long row, int column) const {
  const unsigned long index = row * 2 + unsigned(column);
  return index < mCells.size() ? mCells[index]->GetIcon() : nullptr;
}

Dstring CCacPan::WatchedNode(unsigned long connector) const {
  Dstring node;
  node.sprintf(":%s:CGR%lu:MOD%lu:CONN%lu:%s", FrontdeskInst::GetAppHandle().c_str(), mClockGroup, mModule,
               connector, mConfiguration == ChanConfChannel ? "VOLT:SEM" : "OUTP:CAC");
  return node;
}

void CCacPan::WatchedConnectors(unsigned long& first, unsigned long& second) const {
  first = 0;
  second = 0;
  if (mMode == CacModeDisplay || mRecords.GetNumConns() == 0) return;
  const unsigned long firstChannel = mConfiguration == ChanConfChannel ? 0 : 1;
  const unsigned long secondChannel = mConfiguration == ChanConfChannel ? 1 : 3;
  const unsigned long secondCount = mConfiguration == ChanConfChannel ? 2 : 4;
  const unsigned long a = mRecords.GetChannConn(firstChannel);
  if (mRecords[a].IsGenerator()) first = a + 1;
  const unsigned long b = mRecords.GetChannConn(secondChannel);
  if (mRecords.GetNumChannels() == secondCount && mRecords[b].IsGenerator()) second = b + 1;
}

void CCacPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("CCacPan::NfyInit", conditions);
  if (blocker.Block() != 0) return;
  mSavedBg = GetBgColor();
  mSavedFg = GetFgColor();
  const auto* none = static_cast<const NDIcon*>(mIcons[9]);
  const std::int16_t w = none ? std::int16_t(none->Image().width) : 16;
  const std::int16_t h = none ? std::int16_t(none->Image().height) : 16;
  for (unsigned long r = 0; r < mRecords.GetNumConns(); ++r) {
    for (int k = 0; k < 2; ++k) {
      auto* cell = new NDIArea;
      const NDRect16 box{{std::int16_t(1 + k * w), std::int16_t(r * h)}, {w, h}};
      cell->SetBox(&box);
      mCells.push_back(cell);
      AddWgtAtIndex(cell, GetWgtCount());
    }
  }
  unsigned long first = 0;
  unsigned long second = 0;
  WatchedConnectors(first, second);
  if (first != 0) mFirstView = Dte::RegisterView(WatchedNode(first), this, conditions, 0) == 0;
  if (mFirstView && second != 0) mSecondView = Dte::RegisterView(WatchedNode(second), this, conditions, 0) == 0;
  if (!mFirstView) DrawPanel();
}

int CCacPan::NfyViewRegistered(VyrDs* source, ConditionList& conditions) { return Refresh(source, conditions); }
int CCacPan::NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) { return Refresh(source, conditions); }

int CCacPan::Refresh(VyrDs*, ConditionList& conditions) {
  FWBlocker blocker("CCacPan::Refresh", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  int result = 0;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  for (unsigned long i = mRecords.GetNumConns(); i-- > 0;) {
    if (!mRecords[i].IsGenerator()) {
      mRecords[i].cacValue = "OFF";
      continue;
    }
    Dstring command;
    command.sprintf("%s:CGR%lu:MOD%lu:CONN%lu:%s", handle.c_str(), mClockGroup, mModule, i + 1,
                    mConfiguration == ChanConfChannel ? "VOLT:SEM?" : "OUTP:CAC:MODE?");
    Dstring answer;
    result = FrontdeskInst::Call(command, answer, conditions);
    if (result == 0) mRecords[i].cacValue = answer;
  }
  // The first watched source, or the second while the first is not watched.
  unsigned long first = 0;
  unsigned long second = 0;
  WatchedConnectors(first, second);
  const VyrParamDs* watched = mFirstView    ? Dte::GetDsByName(WatchedNode(first))
                              : mSecondView ? Dte::GetDsByName(WatchedNode(second))
                                            : nullptr;
  auto* failedBg = dynamic_cast<NDColor*>(NDRLib::Find("vyrcolors", "VYR-BgFailed"));
  auto* failedFg = dynamic_cast<NDColor*>(NDRLib::Find("vyrcolors", "VYR-FgFailed"));
  if (watched != nullptr && watched->IsFailed() && failedBg != nullptr && failedFg != nullptr) {
    SetBgColor(failedBg);
    SetFgColor(failedFg);
  } else {
    SetBgColor(mSavedBg);
    SetFgColor(mSavedFg);
  }
  DrawPanel();
  return result;
}

void CCacPan::DrawPanel() {
  CacCells cells[CacRecords::kMaxRecords];
  mRecords.Draw(mConfiguration, cells);
  for (unsigned long r = 0; r < mRecords.GetNumConns() && r * 2 + 1 < mCells.size(); ++r) {
    const char* names[2] = {cells[r].main, cells[r].side};
    for (int k = 0; k < 2; ++k) {
      if (names[k] == nullptr) continue;
      NDRes* icon = nullptr;
      for (int i = 0; i < 10; ++i)
        if (std::string(kCacIconFields[i]) == names[k]) icon = mIcons[i];
      mCells[r * 2 + k]->SetIcon(dynamic_cast<NDIcon*>(icon));
    }
  }
  Invalidate();
  // The picture or editor that holds the panel brings its connector icons up to date.
  if (mMode != CacModeEditor) {
    if (auto* picture = dynamic_cast<VyrModule*>(GetParent())) picture->SetFrontends();
  } else if (auto* editor = dynamic_cast<CacEditorWin*>(GetParent())) {
    editor->SetFrontends();
  }
}

unsigned long CCacPan::NfyGetMenuItemState(unsigned short item) {
  if (item != kEditItem) return 0;
  return mMode == CacModeEditable && InstrumentIsProgramming() && mRecords.CanEdit() ? 18 : 17;
}

unsigned int CCacPan::NfyItemHit(unsigned short item) {
  if (item != kEditItem) return 0;
  ConditionList conditions;
  FWBlocker blocker("CCacPan::NfyItemHit", conditions);
  if (blocker.Block() != 0) return 1;
  NDWaitCursor wait;
  if (sEditorOpener != nullptr) sEditorOpener(mConfiguration, mClockGroup, mModule);
  return 1;
}

void CCacPan::RemoveCells() {
  for (NDIArea* cell : mCells) {
    RemoveWgt(cell);
    NDResDelete(cell);
  }
  mCells.clear();
}

void CCacPan::NfyEnd() {
  ConditionList conditions;
  FWBlocker blocker("CCacPan::NfyEnd", conditions);
  if (blocker.Block() == 0) {
    unsigned long first = 0;
    unsigned long second = 0;
    WatchedConnectors(first, second);
    if (mFirstView && Dte::UnregisterView(WatchedNode(first), this, conditions) == 0 && mSecondView)
      Dte::UnregisterView(WatchedNode(second), this, conditions);
    mFirstView = mSecondView = false;
    RemoveCells();
  }
  VyrPanel::NfyEnd();
}
