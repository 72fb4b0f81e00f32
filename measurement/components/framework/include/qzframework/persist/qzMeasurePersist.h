// qzMeasurePersist.h - a part of a measurement control that saves and restores its own record
#pragma once

#include "com/comtypes.h"

struct IStream;

class IqzMeasurePersist {
 public:
  // Each returns the first failing stream call's result, or S_OK.
  virtual HRESULT PersistLoad(IStream* stream) = 0;
  virtual HRESULT PersistSave(IStream* stream) = 0;
  virtual ~IqzMeasurePersist() = default;
};
