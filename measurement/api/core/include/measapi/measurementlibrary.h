// measurementlibrary.h - one automation library's open measurements: the components it created
// by class id, each under a handle, with the sink that passes its events to a C callback
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "com/unknown.h"
#include "measapi/measapi.h"

struct ITavMeasureBase;

namespace measapi {

// The component a library wraps: its class, its dual interface and its event interface.
struct ComponentBinding {
  CLSID component;
  IID dual;
  IID events;
};

// Used from one thread at a time, the one that created the measurements. Loading the library
// (the object's construction) initialises COM for the loading thread; unloading closes what is
// still open and ends that initialisation.
class MeasurementLibrary {
 public:
  explicit MeasurementLibrary(const ComponentBinding& binding);
  ~MeasurementLibrary();
  MeasurementLibrary(const MeasurementLibrary&) = delete;
  MeasurementLibrary& operator=(const MeasurementLibrary&) = delete;

  // The exports that work through COM itself; none throws.
  std::int32_t InitMeasurement(std::int32_t* handle) noexcept;
  std::int32_t CloseMeasurement(std::int32_t handle) noexcept;
  std::int32_t SetMeasEventsCallback(std::int32_t handle, MeasEventsCallback callback,
                                     std::int32_t userValue) noexcept;
  std::int32_t GetLastMeasError(std::int32_t handle, std::int32_t* errorCode, char* buffer,
                                std::int32_t bufferSize) noexcept;

  // The dual interface of an open measurement (as its base), null for any other handle.
  ITavMeasureBase* Find(std::int32_t handle) const;

 private:
  // An open measurement: its component, its sink, and whether the sink is connected.
  struct Entry;

  std::int32_t NextHandle();
  void Disconnect(Entry& entry);

  const ComponentBinding binding_;
  std::map<std::int32_t, std::unique_ptr<Entry>> table_;
  std::int32_t lastHandle_ = 0;
};

}  // namespace measapi
