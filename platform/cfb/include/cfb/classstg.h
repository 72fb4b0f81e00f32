// classstg.h - the class id recorded with a storage
#pragma once

#include "cfb/storage.h"

HRESULT WriteClassStg(IStorage* storage, REFCLSID clsid);
// The storage's class id (all zero when none was written).
HRESULT ReadClassStg(IStorage* storage, CLSID* clsid);
