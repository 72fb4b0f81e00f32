// muxmodule.cpp - the multiplexer and demultiplexer pictures: their parameter areas open the
// parameter editor, the symbol and the "C<group> M<module>" label are placed below them
#include "configviews/muxmodule.h"

#include <cstdint>
#include <cstring>

#include "basetypes/dstring.h"
#include "configviews/connectormodule.h"
#include "configviews/focusroute.h"
#include "configviews/muxparameters.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"

namespace {

const char* const kSymbolIconFields[2] = {"mIconMux", "mIconDeMux"};

template <const ModuleSettingsKind& K>
void BindSettings(NDWgt* area, int clockGroup, int module, int startPage) {
  auto* settings = dynamic_cast<VyrModuleSettings<K>*>(area);
  if (settings == nullptr) return;
  settings->SetClockGroup(clockGroup);
  settings->SetModule(module);
  settings->SetStartPage(startPage);
}

constexpr MuxModel kR2313A{"ModuleR2313A", "PButOutput40g", "PButClockSystemMux", "mIconMux",
                           &BindSettings<kMuxSettings>};
constexpr MuxModel kR2317A{"ModuleR2317A", "PButInput40g", "PButClockSystemDeMux", "mIconDeMux",
                           &BindSettings<kDeMuxSettings>};

// A widget of "ModuleArea" made from its resource (its own box); null when it is missing or of another class.
template <class Widget>
Widget* LoadWidget(const char* name) {
  NDRes* made = NDRes::LoadDetach("ModuleArea", name);
  auto* widget = dynamic_cast<Widget*>(made);
  if (widget == nullptr) NDResDelete(made);
  return widget;
}

// The widget's box moved by (dx, dy).
void Move(NDWgt& widget, int dx, int dy) {
  NDRect16 box = widget.GetBox();
  box.ori.x = std::int16_t(box.ori.x + dx);
  box.ori.y = std::int16_t(box.ori.y + dy);
  widget.SetBox(&box);
}

}  // namespace

// VyrPseudofrontendConnector

NDPFld VyrPseudofrontendConnector::OiFields[3] = {};

void VyrPseudofrontendConnector::CppRegister() {
  for (int i = 0; i < 2; ++i)
    OiFields[i] = {kSymbolIconFields[i],
                   ND_FIELD_OFFSET(VyrPseudofrontendConnector, mIcons) + long(i * sizeof(NDRes*)), nd_field::kRef,
                   2, 0, 0};
  OiFields[2] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
  RegisterAs("VyrPseudofrontendConnector", NDIArea::Class());
}
VyrPseudofrontendConnector::VyrPseudofrontendConnector() : VyrPseudofrontendConnector(Class(), nullptr) {}
VyrPseudofrontendConnector::VyrPseudofrontendConnector(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrPseudofrontendConnector, NDIArea>(klass, c) {}

NDRes* VyrPseudofrontendConnector::GetIconField(const char* field) const {
  for (int i = 0; i < 2; ++i)
    if (std::strcmp(field, kSymbolIconFields[i]) == 0) return mIcons[i];
  return nullptr;
}

// VyrMuxModule

int VyrMuxModule::GetConns(ConditionList&) {
  const MuxModel& model = Model();
  const char* names[2] = {model.firstArea, model.secondArea};
  for (int i = 0; i < 2; ++i) {
    mAreas[i] = dynamic_cast<VyrTArea*>(GetNamedWgt(names[i]));
    if (mAreas[i] != nullptr) model.bindArea(mAreas[i], mClockGroup, mModule, i);
  }
  const int areaY = mAreas[1] != nullptr ? mAreas[1]->GetBox().ori.y : 0;
  mSymbol = LoadWidget<VyrPseudofrontendConnector>("IAreaPseudoConnector");
  if (mSymbol != nullptr) {
    mSymbol->SetIcon(dynamic_cast<NDIcon*>(mSymbol->GetIconField(model.iconField)));
    Move(*mSymbol, 5, areaY + 21);
    AddWgtAtIndex(mSymbol, GetWgtCount());
  }
  mNumbers = LoadWidget<VyrTArea>("TAreaMuxNumbers");
  if (mNumbers != nullptr) {
    Dstring label;
    label.sprintf("C%lu M%lu", static_cast<unsigned long>(mClockGroup), static_cast<unsigned long>(mModule));
    mNumbers->SetLabel(label.c_str());
    const NDPoint16 symbol = mSymbol != nullptr ? mSymbol->GetBox().ori : NDPoint16{0, 0};
    Move(*mNumbers, symbol.x + 113, symbol.y + 15);
    AddWgtAtIndex(mNumbers, GetWgtCount());
  }
  return 0;
}

void VyrMuxModule::NfyInit() {
  VyrModule::NfyInit();
  if (auto* title = dynamic_cast<VyrTArea*>(GetNamedWgt("VyrModuleTitleTemplate"))) title->SetFocusColor(nullptr);
}

unsigned long VyrMuxModule::NfyGetMenuItemState(unsigned short item) {
  VyrTArea* area = FocusedAmong(this, mAreas);
  return area != nullptr ? area->NfyGetMenuItemState(item) : 0;
}

unsigned int VyrMuxModule::NfyItemHit(unsigned short item) {
  VyrTArea* area = FocusedAmong(this, mAreas);
  return area != nullptr ? area->NfyItemHit(item) : 0;
}

void RegisterMuxPictures() {
  VyrMuxParameters::CppRegister();
  VyrDeMuxParameters::CppRegister();
  VyrPseudofrontendConnector::CppRegister();
  ModelPicture<VyrMuxModule, kR2313A>::CppRegister();
  ModelPicture<VyrMuxModule, kR2317A>::CppRegister();
}
