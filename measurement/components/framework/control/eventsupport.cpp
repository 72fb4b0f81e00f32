// eventsupport.cpp - firing the control's events on the dispatch sinks of its connection point
#include <cstdint>
#include <string>

#include "com/bstr.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"

void FireDispatchEvent(const com::ConnectionPoint* point, DISPID member, VARIANT* arguments, UINT count,
                       VARIANT& result) {
  // The caller must have initialised result, because clearing reads its type. After this it is
  // empty even when there is no connection point.
  VariantClear(&result);
  if (point == nullptr) return;
  for (const com::ComPtr<IUnknown>& sink : point->Sinks()) {
    if (!sink) continue;
    // The previous sink's answer is released before the next call writes over it, so only the last
    // sink's answer remains.
    VariantClear(&result);
    // All arguments are positional: the named list is null and its count 0.
    DISPPARAMS params{arguments, nullptr, count, 0};
    static_cast<IDispatch*>(sink.Get())
        ->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
  }
}

namespace {

// The last sink's answer as a 32-bit number, 0 when it gave none.
std::int32_t FireForNumber(const com::ConnectionPoint* point, DISPID member, VARIANT* arguments, UINT count) {
  VARIANT result;
  VariantInit(&result);
  FireDispatchEvent(point, member, arguments, count, result);
  // Only a VT_I4 answer counts. A sink that returns 5 as VT_I2 gives 0, the same as one that
  // returns nothing.
  const std::int32_t answer = result.vt == VT_I4 ? result.lVal : 0;
  VariantClear(&result);
  return answer;
}

}  // namespace

std::int32_t CqzMeasEventProxy::FireNumber(DISPID member, std::int32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  // The argument needs no clearing afterwards, because a VT_I4 owns no memory.
  return FireForNumber(point_, member, &argument, 1);
}

std::int32_t CqzMeasEventProxy::FireMeasurementComplete(std::int32_t value) {
  return FireNumber(kDispidOnMeasurementComplete, value);
}

std::int32_t CqzMeasEventProxy::FireMeasDataAvailable(std::int32_t value) {
  return FireNumber(kDispidOnMeasDataAvailable, value);
}

std::int32_t CqzMeasEventProxy::FireMeasurementState(std::int32_t state) {
  return FireNumber(kDispidOnMeasurementState, state);
}

std::int32_t CqzMeasEventProxy::FireMeasurementProgress(std::int32_t type, const std::string& text, double progress) {
  // In reverse order: progress, text, type.
  VARIANT arguments[3];
  // Every element gets a valid type first, so clearing them all at the end is well defined.
  for (VARIANT& argument : arguments) VariantInit(&argument);
  arguments[0].vt = VT_R8;
  arguments[0].dblVal = progress;
  arguments[1].vt = VT_BSTR;
  // The new string belongs to the VARIANT from here on.
  arguments[1].bstrVal = com::BstrFromUtf8(text);
  arguments[2].vt = VT_I4;
  arguments[2].lVal = type;
  const std::int32_t answer = FireForNumber(point_, kDispidOnMeasurementProgress, arguments, 3);
  // This frees the string of the middle argument, and it must wait until all sinks have been
  // called.
  for (VARIANT& argument : arguments) VariantClear(&argument);
  return answer;
}
