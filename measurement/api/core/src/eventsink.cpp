// eventsink.cpp - the dispatch object that passes one measurement's component events to its C
// callback
#include "measapi/eventsink.h"

#include "com/variant.h"
#include "eventlog/eventlog.h"

namespace measapi {

namespace {

// Receives a component's events through IDispatch and turns three of them into calls of a C
// callback. Set stores the callback, its user value and the handle; Invoke reads them at each
// event and drops the event while no callback is stored. The member ids handled here equal the
// public event codes, so Invoke passes the id on unchanged.
constexpr DISPID kMeasurementComplete = MEASAPI_EVENT_COMPLETE;
constexpr DISPID kDataAvailable = MEASAPI_EVENT_DATA_AVAILABLE;
constexpr DISPID kMeasurementState = MEASAPI_EVENT_STATE;

// The state argument of a state event as a long; 0 when there is none or it is no number.
std::int32_t StateOf(const DISPPARAMS* params) {
  if (params == nullptr || params->cArgs < 1 || params->rgvarg == nullptr) return 0;
  VARIANT state;
  VariantInit(&state);
  // DISPPARAMS holds its arguments in reverse order, so the highest index is the first declared
  // argument: with cArgs 2 that is rgvarg[1].
  const VARIANT& last = params->rgvarg[params->cArgs - 1];
  const std::int32_t value = SUCCEEDED(VariantChangeType(&state, &last, 0, VT_I4)) ? state.lVal : 0;
  VariantClear(&state);
  return value;
}

}  // namespace

void MeasEventSink::Set(MeasEventsCallback callback, std::int32_t userValue, std::int32_t handle) {
  callback_ = callback;
  userValue_ = userValue;
  handle_ = handle;
}

HRESULT MeasEventSink::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // The event interface gets the same IDispatch pointer, as its events arrive through Invoke. No
  // AddRef is made because the sink's count is fixed at 1.
  if (iid == IID_IUnknown || iid == IDispatch::Iid() || iid == events_) {
    *object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT MeasEventSink::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT MeasEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT MeasEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT MeasEventSink::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                              UINT*) {
  if (callback_ == nullptr) return S_OK;
  switch (member) {
    case kMeasurementComplete:
      eventlog::WriteDebuggerOutput("Firing Measurement Complete Event 1\n");
      callback_(handle_, userValue_, member, 0);
      break;
    case kDataAvailable:
      eventlog::WriteDebuggerOutput("Firing Data Available Event 1\n");
      callback_(handle_, userValue_, member, 0);
      break;
    case kMeasurementState:
      eventlog::WriteDebuggerOutput("Firing Measurement State Change Event 1\n");
      callback_(handle_, userValue_, member, StateOf(params));
      break;
    // An event outside the three still ends in S_OK, so the component sees no failure.
    default:
      break;
  }
  return S_OK;
}

}  // namespace measapi
