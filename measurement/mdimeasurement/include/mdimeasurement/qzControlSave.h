// qzControlSave.h - a hosted control's state saved into a storage of the measurement file and
// into the control block of the measurement clipboard data
#pragma once

struct IStorage;
struct IUnknown;
namespace mfclite {
class CArchive;
}

// Has the control save itself into the storage (its class id first) and commits the storage.
// A failed HRESULT is thrown as a long, a control without persistence (or none) as a CqzException.
void SaveControlToStorage(IUnknown* control, IStorage* storage);
// Writes the control block: a 32-bit length, then the image of an in-memory compound file whose
// root storage holds the control's saved state. A failed step throws COleException.
void SaveControlBlock(IUnknown* control, mfclite::CArchive& archive);
