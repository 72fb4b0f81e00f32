/* measapi.h - what the measurement automation libraries share at the C boundary: the results the
 * libraries produce themselves and the event callback. Texts are UTF-8; flags are 16-bit values,
 * any non-zero value true on the way in, exactly 1 or 0 on the way out. */
#ifndef MEASAPI_MEASAPI_H
#define MEASAPI_MEASAPI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MEASAPI_E_POINTER ((int32_t)0x80004003)
#define MEASAPI_E_FAIL ((int32_t)0x80004005)
#define MEASAPI_E_HANDLE ((int32_t)0x80070006)
#define MEASAPI_E_OUTOFMEMORY ((int32_t)0x8007000E)
#define MEASAPI_E_INVALIDARG ((int32_t)0x80070057)

/* The codes an event callback receives. */
#define MEASAPI_EVENT_COMPLETE 20000
#define MEASAPI_EVENT_DATA_AVAILABLE 20001
#define MEASAPI_EVENT_STATE 20002

/* Called on the creating thread, inside the component's event: the measurement's handle, the
 * value given with the callback, the event code and its value (the state for
 * MEASAPI_EVENT_STATE, else 0). */
typedef void (*MeasEventsCallback)(int32_t handle, int32_t userValue, int32_t code, int32_t value);

#ifdef __cplusplus
}
#endif

#endif
