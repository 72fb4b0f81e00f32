/* capi_client.c - the failure count, the event record and the shared helpers of the C99 client */
#include "capi_client.h"

#include <string.h>

#include "measapi/measapi.h"

/* Failed checks only raise a shared counter, so a run goes on past them. The event record is
   shared too: its counts carry over between measurements until a caller zeroes them. The helpers
   take export pointers or raw bytes, so they serve several libraries. */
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

int PaddingUntouched(const void* records, size_t size, size_t used, int count) {
  const unsigned char* bytes = (const unsigned char*)records;
  int item;
  size_t at;
  /* With size 56 and used 49, bytes 49 to 55 of each record are compared. */
  for (item = 0; item < count; ++item)
    for (at = used; at < size; ++at)
      if (bytes[item * size + at] != UNTOUCHED) return 0;
  return 1;
}

int16_t InvolveEyeTerminalOnly(int32_t h, PortCount portCount, PortId portId, PortName portName, TermCount termCount,
                               TermId termId, TermInvolved involve) {
  int16_t ports = 0, eye = 0, index, t;
  CHECK_RESULT(portCount(h, &ports), 0);
  CHECK(ports > 0);
  for (index = 0; index < ports; ++index) {
    int16_t id = 0, terminals = 0;
    char name[64];
    CHECK_RESULT(portId(h, index, &id), 0);
    CHECK_RESULT(portName(h, id, sizeof name, name), 0);
    if (strcmp(name, "EYERX") == 0) eye = id;
    CHECK_RESULT(termCount(h, id, &terminals), 0);
    for (t = 0; t < terminals; ++t) {
      int16_t terminal = 0;
      /* The index comes before the port id here; both are int16_t, so a swap would compile
         silently. */
      CHECK_RESULT(termId(h, t, id, &terminal), 0);
      CHECK_RESULT(involve(h, id, terminal, 0), 0);
    }
  }
  /* Stays 0 when no port matched, and the calls below still run. */
  CHECK(eye > 0);
  CHECK_RESULT(involve(h, eye, 1, 1), 0);
  return eye;
}
