// measurementlibrary.cpp - one automation library's open measurements
#include "measapi/measurementlibrary.h"

#include <string>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/connection.h"
#include "measapi/eventsink.h"
#include "measapi/textout.h"
#include "qzframework/qzTavMeasureBase.h"

namespace measapi {

// Keeps a table from handle to open measurement, each entry owning a COM component and the sink
// for its events. InitMeasurement creates the component and files it under a new handle, and the
// other calls look that handle up. The sink is connected only when a callback is first set. On
// closing, the connection is cut first, then the component is released, and the entry with its
// sink is destroyed last.
struct MeasurementLibrary::Entry {
  explicit Entry(const IID& events) : sink(events) {}
  com::ComPtr<ITavMeasureBase> component;
  // Held by value inside a heap-allocated entry, so the address given to Advise stays the same
  // while the table grows or shrinks.
  MeasEventSink sink;
  bool connected = false;
};

namespace {

// Every context: in-process server and handler, and local server.
constexpr DWORD kAnyContext = 7;

// The component's connection point of its event interface.
com::ComPtr<IConnectionPoint> EventPoint(ITavMeasureBase* component, const IID& events, HRESULT& result) {
  // The point stays null when either step fails, and the reason is left in result; Disconnect
  // tests the pointer, SetMeasEventsCallback the result.
  com::ComPtr<IConnectionPointContainer> container;
  com::ComPtr<IConnectionPoint> point;
  result = component->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid());
  if (SUCCEEDED(result)) result = container->FindConnectionPoint(events, point.Receive());
  return point;
}

}  // namespace

MeasurementLibrary::MeasurementLibrary(const ComponentBinding& binding) : binding_(binding) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

MeasurementLibrary::~MeasurementLibrary() {
  for (auto& [handle, entry] : table_) {
    Disconnect(*entry);
    // The component has to go while COM is still initialised. The CoUninitialize in the loop
    // answers the one InitMeasurement made for this entry, the one after it the constructor's.
    entry->component.Reset();
    CoUninitialize();
  }
  table_.clear();
  CoUninitialize();
}

std::int32_t MeasurementLibrary::NextHandle() {
  // A counter of the library's own; 0 is never a handle, nor one still open.
  do {
    // Wraps to 1 before the increment could overflow. With 1 and 2 still open and the last handle
    // INT32_MAX, the loop tries 1, then 2, and returns 3.
    lastHandle_ = lastHandle_ == INT32_MAX ? 1 : lastHandle_ + 1;
  } while (table_.count(lastHandle_) != 0);
  return lastHandle_;
}

std::int32_t MeasurementLibrary::InitMeasurement(std::int32_t* handle) noexcept {
  if (handle == nullptr) return E_POINTER;
  *handle = 0;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  try {
    com::ComPtr<IUnknown> object;
    HRESULT result = CoCreateInstance(binding_.component, nullptr, kAnyContext, IID_IUnknown, object.ReceiveVoid());
    com::ComPtr<ITavMeasureBase> component;
    if (SUCCEEDED(result)) result = OleRun(object.Get());
    if (SUCCEEDED(result)) result = object->QueryInterface(binding_.dual, component.ReceiveVoid());
    if (FAILED(result)) return result;
    if (!component) return E_FAIL;
    auto entry = std::make_unique<Entry>(binding_.events);
    entry->component = std::move(component);
    // The number is taken only once the component is ready, so a failed creation uses up no handle
    // and the caller's stays 0.
    const std::int32_t made = NextHandle();
    table_.emplace(made, std::move(entry));
    *handle = made;
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

void MeasurementLibrary::Disconnect(Entry& entry) {
  if (!entry.connected) return;
  HRESULT result = S_OK;
  com::ComPtr<IConnectionPoint> point = EventPoint(entry.component.Get(), binding_.events, result);
  // The sink counts no references, so the component's hold on it must end here, before the entry
  // is erased.
  if (point) point->Unadvise(entry.sink.Cookie());
}

std::int32_t MeasurementLibrary::CloseMeasurement(std::int32_t handle) noexcept {
  const auto found = table_.find(handle);
  if (found == table_.end()) return E_FAIL;
  std::int32_t result = S_OK;
  try {
    Disconnect(*found->second);
    found->second->component.Reset();
    CoUninitialize();
  } catch (...) {
    result = E_FAIL;
  }
  // Erased even when the shutdown above threw: the handle is no longer valid whatever result is
  // returned.
  table_.erase(found);
  return result;
}

std::int32_t MeasurementLibrary::SetMeasEventsCallback(std::int32_t handle, MeasEventsCallback callback,
                                                       std::int32_t userValue) noexcept {
  const auto found = table_.find(handle);
  if (found == table_.end()) return E_FAIL;
  try {
    Entry& entry = *found->second;
    // One connection serves the measurement; later calls only replace what the sink passes on. A
    // null callback keeps the connection, and the sink then drops the events.
    if (!entry.connected) {
      HRESULT result = S_OK;
      com::ComPtr<IConnectionPoint> point = EventPoint(entry.component.Get(), binding_.events, result);
      if (SUCCEEDED(result)) result = point->Advise(&entry.sink, &entry.sink.Cookie());
      if (FAILED(result)) return result;
      entry.connected = true;
    }
    entry.sink.Set(callback, userValue, handle);
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

std::int32_t MeasurementLibrary::GetLastMeasError(std::int32_t handle, std::int32_t* errorCode, char* buffer,
                                                  std::int32_t bufferSize) noexcept {
  if (errorCode == nullptr || buffer == nullptr) return E_POINTER;
  if (bufferSize < 1) return E_INVALIDARG;
  try {
    ITavMeasureBase* component = Find(handle);
    if (component == nullptr) {
      *errorCode = E_FAIL;
      CopyTextOut("Invalid measurment handle passed to GetLastMeasError = " + std::to_string(handle), buffer,
                  bufferSize);
      return S_OK;
    }
    // The caller's value goes in as well as out, so the component sees what errorCode held before
    // the call.
    LONG code = *errorCode;
    BSTR description = nullptr;
    const HRESULT result = component->GetLastMeasError(&code, &description);
    *errorCode = code;
    CopyTextOut(com::Utf8FromBstr(description), buffer, bufferSize);
    SysFreeString(description);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

ITavMeasureBase* MeasurementLibrary::Find(std::int32_t handle) const {
  // The pointer is borrowed: the entry keeps the reference, and it ends when the measurement is
  // closed.
  const auto found = table_.find(handle);
  return found == table_.end() ? nullptr : found->second->component.Get();
}

}  // namespace measapi
