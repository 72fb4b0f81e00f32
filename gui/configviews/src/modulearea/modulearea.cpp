// modulearea.cpp - the module area: asks the instrument for its clock groups and modules,
// builds one picture per module, stacks them and rebuilds them on port notices
#include "configviews/modulearea.h"

#include <cstdlib>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "configviews/cacpan.h"
#include "configviews/connectormodule.h"
#include "configviews/connparameters.h"
#include "configviews/focusroute.h"
#include "configviews/frontendconnector.h"
#include "configviews/moduleunknown.h"
#include "configviews/muxmodule.h"
#include "configviews/vyrmodule.h"
#include "oikit/ndfield.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"

NDPFld ModuleArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ModuleArea::CppRegister() {
  RegisterAs("ModuleArea", NDSPanl::Class());
  VyrModule::CppRegister();
  RegisterModelPictures();
  RegisterMuxPictures();
  ModuleUnknown::CppRegister();
  VyrFrontendConnector::CppRegister();
  VyrConnParameters::CppRegister();
  VyrSystemParameters::CppRegister();
  CCacPan::CppRegister();
}
ModuleArea::ModuleArea() : ModuleArea(Class(), nullptr) {}
ModuleArea::ModuleArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<ModuleArea, NDSPanl>(klass, c) {}
ModuleArea::~ModuleArea() { delete[] mModules; }

namespace {

// The count a suffix-range request answers; text that is no number reads as 0.
int AskCount(const Dstring& command, unsigned long& count, ConditionList& conditions) {
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  count = result == 0 ? std::strtoul(answer.c_str(), nullptr, 10) : 0;
  return result;
}

// A new picture of the class named, built from its layout in the resource module "ModuleArea"
// (its box, title and buttons); models whose pictures this program lacks are shown as unknown.
VyrModule* NewPicture(const char* className) {
  if (NDRClas::Find(className) == nullptr) className = "ModuleUnknown";
  NDRes* made = NDRes::LoadDetach("ModuleArea", className);
  auto* picture = dynamic_cast<VyrModule*>(made);
  if (picture == nullptr) {
    NDResDelete(made);
    picture = new ModuleUnknown;
  }
  return picture;
}

}  // namespace

int ModuleArea::GetModules(ConditionList& conditions) {
  if (IsInEditor()) return 0;
  FWBlocker blocker("ModuleArea::GetModules", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  delete[] mModules;
  mModules = nullptr;
  mModuleCount = 0;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring command = ":SR:" + handle + ":CGR@:MOD:CONN:SOUR:PULS:DEL";
  unsigned long groups = 0;
  if (const int result = AskCount(command, groups, conditions)) return result;
  // A group whose module count cannot be read ends the build: its modules are unknown.
  std::vector<unsigned long> modules(groups, 0);
  unsigned long total = 0;
  for (unsigned long g = 1; g <= groups; ++g) {
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN:SOUR:PULS:DEL", handle.c_str(), g);
    if (const int result = AskCount(command, modules[g - 1], conditions)) return result;
    total += modules[g - 1];
  }
  mModules = new VyrModule*[total];
  for (unsigned long g = 1; g <= groups; ++g) {
    for (unsigned long m = 1; m <= modules[g - 1]; ++m) {
      command.sprintf("%s:CGR%lu:MOD%lu:TYPE?", handle.c_str(), g, m);
      Dstring type;
      if (const int result = FrontdeskInst::Call(command, type, conditions)) return result;
      VyrModule* picture = NewPicture(ModulePictureClass(type));
      // The numbers first: a picture added to an initialised area initialises at once.
      picture->SetClockGroup(int(g));
      picture->SetModule(int(m));
      AddWgtAtIndex(picture, GetWgtCount());
      mModules[mModuleCount++] = picture;
      if (const int result = picture->GetConns(conditions)) return result;
    }
  }
  return 0;
}

void ModuleArea::PositionModules() {
  int y = 5;
  for (unsigned long i = 0; i < mModuleCount; ++i) {
    NDRect16 box = mModules[i]->GetBox();
    box.ori = {5, std::int16_t(y)};
    mModules[i]->SetBox(&box);
    y += box.ext.y + 5;
  }
  SetScrollHeight(y);
}

void ModuleArea::ShowConnection(unsigned long clockGroup, unsigned long module, unsigned long connector,
                                unsigned int show) {
  for (unsigned long i = 0; i < mModuleCount; ++i) {
    if (static_cast<unsigned long>(mModules[i]->GetClockGroup()) != clockGroup ||
        static_cast<unsigned long>(mModules[i]->GetModule()) != module)
      continue;
    mModules[i]->ShowConnection(connector, show);
    return;
  }
}

unsigned long ModuleArea::NfyGetMenuItemState(unsigned short item) {
  for (unsigned long i = 0; i < mModuleCount; ++i)
    if (mModules[i] == FocusedComponent(this)) return mModules[i]->NfyGetMenuItemState(item);
  return 0;
}

unsigned ModuleArea::NfyItemHit(unsigned short item) {
  for (unsigned long i = 0; i < mModuleCount; ++i)
    if (mModules[i] == FocusedComponent(this)) return mModules[i]->NfyItemHit(item);
  return 0;
}

int ModuleArea::_NfyPortInfo(void* area, unsigned long kinds, ConditionList& conditions) {
  return static_cast<ModuleArea*>(area)->NfyPortInfo(kinds, conditions);
}

int ModuleArea::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("ModuleArea::NfyPortInfo", conditions);
  const int blocked = blocker.Block();
  if (blocked == 0) SendNfyReset();
  return blocked;
}

void ModuleArea::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("ModuleArea::NfyInit", conditions);
  if (blocker.Block() == 0 && GetModules(conditions) == 0) PositionModules();
  // The kit initialises the pictures after this; the area has no row template to take.
  CPortInfo::RegisterNotificationRequest(this, _NfyPortInfo, nullptr, kModuleAreaPortEvents);
}

void ModuleArea::NfyReset() {
  // The pictures are laid out unscrolled; the view then goes back where it was, as far as the
  // new height allows.
  const int scrolled = GetScrollPos();
  SetScrollPos(0);
  RemovePictures();
  ConditionList conditions;
  if (GetModules(conditions) == 0) PositionModules();
  for (unsigned long i = 0; i < mModuleCount; ++i) mModules[i]->Init();
  SetScrollPos(scrolled);
  Invalidate();
}

void ModuleArea::RemovePictures() {
  for (unsigned long i = 0; i < mModuleCount; ++i) {
    mModules[i]->End();
    RemoveWgt(mModules[i]);
    NDResDelete(mModules[i]);
  }
  delete[] mModules;
  mModules = nullptr;
  mModuleCount = 0;
}

void ModuleArea::NfyEnd() {
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  RemovePictures();
  NDSPanl::NfyEnd();
}
