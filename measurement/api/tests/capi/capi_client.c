/* capi_client.c - the failure count and the event record of the C99 client */
#include "capi_client.h"

#include "measapi/measapi.h"

int failures = 0;
struct Events events;

void Record(int32_t handle, int32_t userValue, int32_t code, int32_t value) {
  events.handle = handle;
  events.userValue = userValue;
  ++events.total;
  if (code == MEASAPI_EVENT_COMPLETE) {
    ++events.completions;
    events.completionValue = value;
  }
  if (code == MEASAPI_EVENT_STATE) ++events.states;
}
