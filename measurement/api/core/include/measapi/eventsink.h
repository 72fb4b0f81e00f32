// eventsink.h - the dispatch object that passes one measurement's component events to its C
// callback
#pragma once

#include <cstdint>

#include "com/dispatch.h"
#include "measapi/measapi.h"

namespace measapi {

// Answers for IUnknown, IDispatch and the component's event interface; it does not count
// references: it lives as long as its measurement's entry.
class MeasEventSink final : public IDispatch {
 public:
  explicit MeasEventSink(const IID& events) : events_(events) {}

  // Replaces the callback and the value passed back with every event.
  void Set(MeasEventsCallback callback, std::int32_t userValue, std::int32_t handle);
  DWORD& Cookie() { return cookie_; }

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  // Completion and data events reach the callback with the value 0, state events with the state;
  // every other event, and every event while no callback is set, is dropped.
  HRESULT Invoke(DISPID member, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

 private:
  const IID events_;
  MeasEventsCallback callback_ = nullptr;
  std::int32_t userValue_ = 0;
  std::int32_t handle_ = 0;
  DWORD cookie_ = 0;
};

}  // namespace measapi
