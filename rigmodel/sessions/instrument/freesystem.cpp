// freesystem.cpp - the named system allocated when the resource pool lists it as free
#include "sessions/instrument/freesystem.h"

#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

bool NamesHold(const DstringList& names, const Dstring& name) {
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i] == name) return true;
  return false;
}

}  // namespace

ExState AllocateFreeSystem(FirmwareInterface& firmware, unsigned short session,
                           const Dstring& name, KESS_DBInterface* database, bool& allocated,
                           ConditionList& conditions) {
  allocated = false;
  DstringList freeSystems;
  const ExState state = firmware.ListFreeSystems(freeSystems, session);
  if (freeSystems.length() == 0)
    return Worse(state, Refuse(conditions, "KESS_NO_FREE_RESOURCE_AVAILABLE"));
  if (!NamesHold(freeSystems, name))
    return Worse(state, Refuse(conditions, "KESS_RESOURCE_NAME_INVALID_OR_ALRDY_ALLOC"));
  const ExState allocation = firmware.AllocateSystemDynamic(name, database, session);
  allocated = allocation < 2;
  return Worse(state, allocation);
}
