// atladvise.h - connecting a sink to an object's connection point by the outgoing interface's id,
// and cutting the connection by its cookie
#pragma once

#include "com/unknown.h"

// Finds the point of iid in the object's connection points and advises the sink there; the
// cookie of the connection in *cookie.
HRESULT AtlAdvise(IUnknown* object, IUnknown* sink, REFIID iid, DWORD* cookie);
HRESULT AtlUnadvise(IUnknown* object, REFIID iid, DWORD cookie);
