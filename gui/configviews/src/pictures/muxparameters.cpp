// muxparameters.cpp - the multiplexer and demultiplexer parameter areas: the command 299 opens
// the parameter editor on the module's first connector, at the area's start page
#include "configviews/muxparameters.h"

#include "basetypes/dstring.h"
#include "configviews/connparameters.h"
#include "oikit/ndfield.h"
#include "panelcore/frontdeskinst.h"

template <const ModuleSettingsKind& K>
NDPFld VyrModuleSettings<K>::OiFields[] = {{"mClockGroup", 0, nd_field::kShort, 2, 0, 0},
                                           {"mModule", 0, nd_field::kShort, 2, 0, 0},
                                           {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

template <const ModuleSettingsKind& K>
void VyrModuleSettings<K>::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrModuleSettings, mClockGroup);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrModuleSettings, mModule);
  Kit::RegisterAs(K.className, VyrTArea::Class());
}

template <const ModuleSettingsKind& K>
unsigned long VyrModuleSettings<K>::NfyGetMenuItemState(unsigned short item) {
  return ParameterItemState(item);
}

template <const ModuleSettingsKind& K>
unsigned int VyrModuleSettings<K>::NfyItemHit(unsigned short item) {
  if (item != kParameterItem) return 0;
  Dstring path;
  path.sprintf(":%s:CGR%u:MOD%u:CONN%u", FrontdeskInst::GetAppHandle().c_str(), unsigned(mClockGroup),
               unsigned(mModule), 1u);
  return OpenEditor(K.scope, path, K.resourceType, mStartPage, EditorReuse::SameType);
}

template class VyrModuleSettings<kMuxSettings>;
template class VyrModuleSettings<kDeMuxSettings>;
