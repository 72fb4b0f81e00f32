// builtinclasses.h - the classes that the COM library serves itself, without registration
#pragma once

#include "com/comtypes.h"

namespace com::detail {

// REGDB_E_CLASSNOTREG when the class is not one of the library's own.
HRESULT GetBuiltInClassObject(REFCLSID clsid, REFIID iid, void** object);
// The class factory of the system's colour page.
HRESULT GetStockColorPageClassObject(REFIID iid, void** object);

}  // namespace com::detail
