// freesystem.h - allocating a named system of the resource pool when it is free
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class FirmwareInterface;
class KESS_DBInterface;

// Inside the session's administrative transaction: allocates the named system dynamically from
// the database when it is among the free ones; refused with KESS_NO_FREE_RESOURCE_AVAILABLE
// when none is free, KESS_RESOURCE_NAME_INVALID_OR_ALRDY_ALLOC when it is not free. The worst
// state; `allocated` tells whether the system is now the session's.
ExState AllocateFreeSystem(FirmwareInterface& firmware, unsigned short session,
                           const Dstring& name, KESS_DBInterface* database, bool& allocated,
                           ConditionList& conditions);
