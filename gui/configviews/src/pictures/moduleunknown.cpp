// moduleunknown.cpp - the picture of a module of an unknown model: the title and a red notice
#include "configviews/moduleunknown.h"

#include <string>

#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

NDPFld ModuleUnknown::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ModuleUnknown::CppRegister() { RegisterAs("ModuleUnknown", VyrModule::Class()); }
ModuleUnknown::ModuleUnknown() : ModuleUnknown(Class(), nullptr) {}
ModuleUnknown::ModuleUnknown(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<ModuleUnknown, VyrModule>(klass, c) {}

int ModuleUnknown::GetConns(ConditionList&) {
  // The colours live as long as the program: widgets refer to colours they do not own.
  static NDColor red(NDColor::Stock("Red"));
  static NDColor white(NDColor::Stock("White"));
  auto* notice = new NDTArea;
  const NDRect16 box{{0, 20}, {GetBox().ext.x, std::int16_t(GetBox().ext.y - 20)}};
  notice->SetBox(&box);
  notice->SetLabel(NDStrR::Load("ModuleArea", "UnsupportedModuleStr").c_str());
  notice->SetBgColor(&red);
  notice->SetFgColor(&white);
  AddWgtAtIndex(notice, GetWgtCount());
  return 0;
}
