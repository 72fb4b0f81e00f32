// selftestwin.cpp - the self test window: its pages' widgets, opening, the module table and
// boxes, the start-up switch in the registry, help and close
#include "resultwin/selftestwin.h"

#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "guidebook/ndhelp.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndnbook.h"
#include "oikit/ndprint.h"
#include "oikit/ndresources.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "selftestpages.h"

SelftestSelfTest* SelftestSelfTest::self = nullptr;

namespace {

const char kGuiKey[] = "SOFTWARE\\Velmora\\Velmora 38655\\Gui";
const char kNoAutoSelftests[] = "NoAutoSelftests";

// Icon and model text of a module type answer (the model name in double quotes).
void ClassifyModel(const std::string& answer, SelfTestModule& entry) {
  // Adding a model here is enough to give it an icon and a name in the module boxes; a model that
  // is not listed still gets an entry, as "Unknown".
  static const struct {
    const char* icon;
    std::initializer_list<const char*> models;
  } kinds[] = {
      {"icoCentral", {"R2350B", "R2353A", "R2357A"}},
      {"icoKorrun", {"R2396A"}},
      {"icoGigaA",
       {"R2318A", "R2318B", "R2311A", "R2314A", "S2346A", "S2349A", "S2342A", "S2340A", "R2385A", "R2388A", "S2313A",
        "R2338A", "R2336A"}},
      {"icoMux", {"R2313A", "R2313B"}},
      {"icoDeMux", {"R2317A"}},
  };
  // The quotes are part of the comparison: the answer "R2317A" in its double quotes gives
  // icoDeMux, while the same text without them falls through to icoUnknown.
  for (const auto& kind : kinds)
    for (const char* model : kind.models)
      if (answer == std::string("\"") + model + "\"") {
        entry.icon = kind.icon;
        entry.model = model;
        return;
      }
  entry.icon = "icoUnknown";
  entry.model = "Unknown";
}

// The page whose panel holds the widget.
SELFTEST_MODE PageOf(NDRes* source) {
  // The page is found by comparing the name of the widget's direct parent with the page names in
  // kPageWidgets. A widget nested one panel deeper, or on no page, counts as being on the system
  // page.
  const auto* widget = dynamic_cast<const NDWgt*>(source);
  if (widget != nullptr && widget->GetParent() != nullptr)
    for (unsigned short mode = SELFTEST_SYSTEM; mode <= SELFTEST_BIOS; ++mode)
      if (widget->GetParent()->GetName() == std::string(selftest::kPageWidgets[mode][selftest::kPage]))
        return SELFTEST_MODE(mode);
  return SELFTEST_SYSTEM;
}

// The kit's forwarders to a handler of the page of the widget, and to one of the window.
template <void (SelftestSelfTest::*Handler)(SELFTEST_MODE)>
int ForPage(NDRes* source, int nfy, void*) {
  (static_cast<SelftestSelfTest*>(source->GetNfyHandlerClientData(nfy))->*Handler)(PageOf(source));
  return 0;
}
// The client data is the window pointer that the constructor hands to SetNfyHandler, and the cast
// relies on that: a handler bound with any other pointer must not go through these forwarders.
template <void (SelftestSelfTest::*Handler)()>
int ForWindow(NDRes* source, int nfy, void*) {
  (static_cast<SelftestSelfTest*>(source->GetNfyHandlerClientData(nfy))->*Handler)();
  return 0;
}

// On a failed call the number keeps its old value. An answer that does not start with a number
// reads as 0, which GetModuleData takes as no groups or no modules.
int AskNumber(const Dstring& command, unsigned long& number, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  number = std::strtoul(answer.c_str(), nullptr, 10);
  return 0;
}

}  // namespace

SelftestSelfTest::SelftestSelfTest(const char* module, const char* name) : NDWin(module, name) {
  // One row per kind of widget, tried on each page. A page that lacks the widget gives null from
  // Widget and is passed over, so the table needs no exceptions by page.
  const struct {
    int column;
    int nfy;
    NDNfyProc proc;
  } bindings[] = {
      {selftest::kStart, NDPBut::kNfyHit, ForPage<&SelftestSelfTest::HitPButStart>},
      {selftest::kGotoErr, NDPBut::kNfyHit, ForPage<&SelftestSelfTest::HitPButGotoErr>},
      {selftest::kPrint, NDPBut::kNfyHit, ForPage<&SelftestSelfTest::HitPButPrint>},
      {selftest::kLogfile, NDPBut::kNfyHit, ForPage<&SelftestSelfTest::HitPButLogfile>},
      {selftest::kHelp, NDPBut::kNfyHit, ForWindow<&SelftestSelfTest::HitPButHelp>},
      {selftest::kClose, NDPBut::kNfyHit, ForWindow<&SelftestSelfTest::HitPButClose>},
      {selftest::kBox, NDCBox::kNfyEltSelected, ForPage<&SelftestSelfTest::EltSelectedCBoxModules>},
  };
  for (unsigned short mode = SELFTEST_SYSTEM; mode <= SELFTEST_BIOS; ++mode)
    for (const auto& b : bindings)
      if (NDWgt* widget = Widget<NDWgt>(SELFTEST_MODE(mode), b.column)) widget->SetNfyHandler(b.nfy, b.proc, this);
  if (NDWgt* omit = GetNamedWgt("CButOmitOnStartup")) omit->SetNfyHandler(NDCBut::kNfyHit, ForWindow<&SelftestSelfTest::HitCButOmitOnStartup>, this);
  self = this;
}

// The test keeps a window that goes away late from clearing the pointer of a newer one, since each
// constructor overwrites self.
SelftestSelfTest::~SelftestSelfTest() {
  if (self == this) self = nullptr;
}

// Null has two causes: the table has no name for this column on this page, or the widget found is
// not a W. Callers therefore test the result before each use.
template <class W>
W* SelftestSelfTest::Widget(SELFTEST_MODE mode, int column) const {
  const char* name = selftest::kPageWidgets[mode][column];
  if (name == nullptr) return nullptr;
  const std::string path = std::string("NBookSelftest.") + selftest::kPageWidgets[mode][selftest::kPage] + "." + name;
  return dynamic_cast<W*>(GetNamedWgt(path.c_str()));
}

// The window lives on the stack for the length of the modal loop, and data must outlive the call.
// SetData comes before Init because NfyInit takes the page and the preselected module from the
// data.
int SelftestSelfTest::LoadProcess(SelfTestData* data) {
  SelftestSelfTest window;
  window.SetData(data);
  window.Init();
  window.Show();
  // The test is started before Process is entered, once the window is shown, on the page that the
  // data names.
  if (data->GetRunOnOpen()) window.HitPButStart(SELFTEST_MODE(data->GetMode()));
  const void* result = window.Process();
  window.Terminate();
  return result != nullptr ? 1 : 0;
}

// A missing value is no error and means that the tests are not omitted. On an error omit is 0 as
// well, so callers must look at the result to tell the two apart.
int SelftestSelfTest::OmitSelftestsOnStartup(unsigned& omit, ConditionList& conditions) {
  omit = 0;
  int exists = 0;
  if (int result = VYRRegistryProfile::Exists(registry::Hive::LocalMachine, kGuiKey, kNoAutoSelftests, exists, conditions))
    return result;
  if (!exists) return 0;
  Dstring value;
  if (int result = VYRRegistryProfile::GetValue(registry::Hive::LocalMachine, kGuiKey, kNoAutoSelftests, value, conditions))
    return result;
  // Only the exact text "1" switches the tests off; "01" or "yes" leaves them on.
  omit = std::string(value.c_str()) == "1" ? 1 : 0;
  return 0;
}

void SelftestSelfTest::Register() {
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  // A registry that cannot be read answers 0, so the start-up tests run rather than being skipped
  // unnoticed.
  neighbours.omitSelftestsOnStartup = [] {
    unsigned omit = 0;
    ConditionList conditions;
    return OmitSelftestsOnStartup(omit, conditions) == 0 ? omit : 0u;
  };
  neighbours.openSelfTest = [](int mode) {
    SelfTestData data;
    // Clock group and module number from 1 in the module table, so 0 and 0 match no real module
    // and FillCBoxModules falls back to the first entry shown.
    data.SetClockgroup(0);
    data.SetModule(0);
    data.SetMode(static_cast<unsigned short>(mode));
    data.SetRunOnOpen(true);  // the failed start-up test runs again as the window opens
    LoadProcess(&data);
  };
}

// The window is cut off at the button's upper edge: with the button at y = 400 the height becomes
// 400. Whatever lies lower in the window is lost from view with it.
void SelftestSelfTest::HideOmitButton() {
  NDWgt* omit = GetNamedWgt("CButOmitOnStartup");
  if (omit == nullptr) return;
  omit->Hide();
  omit->Disable();
  NDRect16 box = GetBox();
  box.ext.y = omit->GetBox().ori.y;
  SetBox(&box);
}

void SelftestSelfTest::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("SelftestSelfTest::NfyInit", conditions);
  // The switch is offered at the user level R&D alone. The state is still set below, on the hidden
  // button too.
  if (VYREnvironment::GetEnv(VYRKESSUSERLEVEL) != "R&D") HideOmitButton();
  unsigned omit = 0;
  if (OmitSelftestsOnStartup(omit, conditions) == 0)
    if (auto* button = dynamic_cast<NDCBut*>(GetNamedWgt("CButOmitOnStartup"))) button->SetState(int(omit));
  NDWin::NfyInit();
  // The base class has been initialised by now, so a block leaves a window that stands but whose
  // pages are not set up.
  if (blocker.Block() != 0) return;
  // Without data, or with a mode past the last page, the book opens on its first page.
  if (auto* book = dynamic_cast<NDNBook*>(GetNamedWgt("NBookSelftest")))
    book->ActivatePage(mData != nullptr && mData->GetMode() <= SELFTEST_BIOS ? mData->GetMode() : 0);
  // The default ",,," comes back when the profile has no default printer, and printing is then
  // disabled on each page.
  const bool noPrinter = NDGetProfileString("windows", "device", ",,,") == ",,,";
  for (unsigned short mode = SELFTEST_SYSTEM; mode <= SELFTEST_BIOS; ++mode) {
    const auto page = SELFTEST_MODE(mode);
    if (noPrinter)
      if (NDWgt* print = Widget<NDWgt>(page, selftest::kPrint)) print->Disable();
    if (NDWgt* start = Widget<NDWgt>(page, selftest::kStart)) start->Enable();
    if (auto* user = Widget<NDRBut>(page, selftest::kUser)) user->SetState(1);
  }
  // When the modules cannot be read, the boxes stay unfilled and are not enabled here, but the
  // start buttons enabled above can still be used.
  if (GetModuleData(conditions) != 0) return;
  for (SELFTEST_MODE page : {SELFTEST_MODULE, SELFTEST_POWERON, SELFTEST_BIOS}) {
    FillCBoxModules(page);
    if (NDWgt* box = Widget<NDWgt>(page, selftest::kBox)) box->Enable();
  }
  mPages[SELFTEST_SYSTEM].errorsFound = false;
  mPages[SELFTEST_MODULE].errorsFound = false;
  for (unsigned short mode = SELFTEST_SYSTEM; mode <= SELFTEST_BIOS; ++mode) {
    if (NDWgt* errors = Widget<NDWgt>(SELFTEST_MODE(mode), selftest::kErrors)) errors->SetLabel("");
    if (NDWgt* gotoErr = Widget<NDWgt>(SELFTEST_MODE(mode), selftest::kGotoErr)) gotoErr->Hide();
  }
}

// The boxes are emptied before the table is cleared, because their elements carry pointers to its
// entries.
void SelftestSelfTest::NfyEnd() {
  for (SELFTEST_MODE page : {SELFTEST_MODULE, SELFTEST_POWERON, SELFTEST_BIOS})
    if (auto* box = Widget<NDCBox>(page, selftest::kBox)) box->RemoveAllElts();
  mModules.clear();
  NDWin::NfyEnd();
}

// The counts of all groups are read before the table is touched, so a failure there keeps the old
// table. A failure while reading the types leaves it partly filled. Two groups with 2 and 1
// modules give four entries: "all", then 1/1, 1/2 and 2/1.
int SelftestSelfTest::GetModuleData(ConditionList& conditions) {
  FWBlocker blocker("SelftestSelfTest::GetModuleData", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  unsigned long groups = 0;
  if (int result = AskNumber(":SR:" + handle + ":CGR@:MOD:CONN:SOUR:PULS:DEL", groups, conditions)) return result;
  std::vector<unsigned long> modules;
  for (unsigned long g = 1; g <= groups; ++g) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN:SOUR:PULS:DEL", handle.c_str(), g);
    unsigned long count = 0;
    if (int result = AskNumber(command, count, conditions)) return result;
    modules.push_back(count);
  }
  SelfTestModule all;
  all.icon = "icoAll";
  all.name = NDStrR::Load("selftest", "StrRAll").c_str();
  all.model = "All";
  // Entry 0 is the one for all modules; FillCBoxModules relies on that place.
  mModules.assign(1, all);
  for (unsigned long g = 1; g <= groups; ++g)
    for (unsigned long m = 1; m <= modules[g - 1]; ++m) {
      Dstring command;
      command.sprintf(":%s:CGR%lu:MOD%lu:TYPE?", handle.c_str(), g, m);
      Dstring answer;
      if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
      SelfTestModule entry;
      ClassifyModel(answer.c_str(), entry);
      entry.name.sprintf("CGR:%lu MOD:%lu %s", g, m, entry.model.c_str());
      entry.clockgroup = static_cast<unsigned short>(g);
      entry.module = static_cast<unsigned short>(m);
      // Growing the vector can move its entries, so pointers that boxes hold from an earlier fill
      // are no longer valid; the boxes have to be filled again after this method.
      mModules.push_back(entry);
    }
  return 0;
}

// The selected flags sit in the table that the pages share, while the choice itself is kept per
// page in mPages. Real modules are matched with the data first, then the box is built and one
// element selected.
void SelftestSelfTest::FillCBoxModules(SELFTEST_MODE mode) {
  auto* box = Widget<NDCBox>(mode, selftest::kBox);
  Page& page = mPages[mode];
  if (box == nullptr) return;
  box->RemoveAllElts();
  const bool initialized = mData != nullptr && mData->IsInitialized();
  for (std::size_t i = 1; i < mModules.size(); ++i) {
    SelfTestModule& entry = mModules[i];
    entry.shown = true;
    entry.selected = initialized && entry.clockgroup == mData->GetClockgroup() && entry.module == mData->GetModule();
    if (entry.selected) {
      page.chosenName = entry.name;
      page.chosenModel = entry.model;
    }
  }
  // "All" is worth showing from two real modules on: with one module the size is 2 and the entry
  // stays hidden.
  if (!mModules.empty()) mModules[0].shown = mModules.size() > 2;
  int selected = ND_NOT_FOUND;
  for (std::size_t i = 0; i < mModules.size(); ++i) {
    SelfTestModule& entry = mModules[i];
    if (!entry.shown) continue;
    // The element's id is the table index, which differs from its place in the box when "all" is
    // hidden: a single module has place 0 but id 1. chosenIndex stores the id.
    const int index = box->AppendElt(entry.name.c_str(), int(i), &entry);
    if (entry.selected && selected == ND_NOT_FOUND) selected = index;
  }
  // Nothing matched the data, so the first element shown becomes the choice. An empty box skips
  // this and selects nothing.
  if (selected == ND_NOT_FOUND && box->GetMaxElts() > 0) {
    selected = 0;
    const auto* first = static_cast<const SelfTestModule*>(box->GetEltClientData(0));
    page.chosenName = first->name;
    page.chosenModel = first->model;
    page.chosenIndex = box->GetEltId(0);
  } else if (selected != ND_NOT_FOUND) {
    page.chosenIndex = box->GetEltId(selected);
  }
  if (selected != ND_NOT_FOUND) box->SelectElt(selected, 0);
  page.firstFill = false;
}

// The choice is matched by clock group and module number, not by its place in the box. The flags
// of the shared table then follow this page, but the other pages keep their own chosen fields.
void SelftestSelfTest::EltSelectedCBoxModules(SELFTEST_MODE mode) {
  auto* box = Widget<NDCBox>(mode, selftest::kBox);
  if (box == nullptr || box->GetCurElt() == ND_NOT_FOUND) return;
  const auto* chosen = static_cast<const SelfTestModule*>(box->GetEltClientData(box->GetCurElt()));
  if (chosen == nullptr) return;
  NDMsw::SetWaitCursor(1);
  const unsigned short group = chosen->clockgroup;
  const unsigned short module = chosen->module;
  Page& page = mPages[mode];
  for (std::size_t i = 0; i < mModules.size(); ++i) {
    SelfTestModule& entry = mModules[i];
    entry.selected = entry.clockgroup == group && entry.module == module;
    if (!entry.selected) continue;
    page.chosenName = entry.name;
    page.chosenModel = entry.model;
    // This is the table index, the same number that FillCBoxModules stores as the element's id.
    page.chosenIndex = int(i);
  }
  NDMsw::SetWaitCursor(0);
}

void SelftestSelfTest::HitCButOmitOnStartup() {
  auto* button = dynamic_cast<NDCBut*>(GetNamedWgt("CButOmitOnStartup"));
  if (button == nullptr) return;
  ConditionList conditions;
  int result = 0;
  // Switched on, the value "1" is written; switched off, the value is deleted, which
  // OmitSelftestsOnStartup reads as not omitted. Asking Exists first avoids deleting a value that
  // was never written.
  if (button->GetState()) {
    result = VYRRegistryProfile::SetValue(registry::Hive::LocalMachine, kGuiKey, kNoAutoSelftests, Dstring("1"), conditions);
  } else {
    int exists = 0;
    result = VYRRegistryProfile::Exists(registry::Hive::LocalMachine, kGuiKey, kNoAutoSelftests, exists, conditions);
    if (result == 0 && exists)
      result = VYRRegistryProfile::DeleteValue(registry::Hive::LocalMachine, kGuiKey, kNoAutoSelftests, conditions);
  }
  if (result != 0) FrontdeskInst::ShowErrorDlg(conditions, 1);
}

void SelftestSelfTest::HitPButHelp() {
  NDMsw::SetWaitCursor(1);
  NDHelp::HelpOnWindow(this);
  NDMsw::SetWaitCursor(0);
}

// self is cleared before the modal loop is told to end, so it no longer leads to a window that is
// closing. The destructor then finds nothing of its own to clear.
void SelftestSelfTest::HitPButClose() {
  self = nullptr;
  EndModal(this);
}

