// qzControlPersist.h - a control's state as its persistence interfaces keep it: the model's
// version and state in a stream, and that stream as "Contents" of a storage
#pragma once

#include <functional>

#include "com/comtypes.h"

struct IStorage;
struct IStream;
class CqzMeasModelBase;

namespace NqzControlPersist {

// The current version, then the model's state.
HRESULT SaveModel(IStream* stream, CqzMeasModelBase& model, BOOL clearDirty);
// A version beyond the current one is a corrupt document.
HRESULT LoadModel(IStream* stream, CqzMeasModelBase& model);
// The stream "Contents", created or opened, handed to the save or the load.
HRESULT SaveContents(IStorage* storage, const std::function<HRESULT(IStream*)>& save);
HRESULT LoadContents(IStorage* storage, const std::function<HRESULT(IStream*)>& load);

}  // namespace NqzControlPersist
