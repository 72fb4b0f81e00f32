/* lanlinkcalls.h - the kinds of functions lanlink calls back in the process that registered them */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Service request, My Address Change and Remote Local Change: the new state and the argument. */
typedef void (*LanStateNotify)(int state, void* argument);
/* Device clear, trigger, unterminated, interrupted, deadlock, and output markers. */
typedef void (*LanPlainNotify)(void* argument);
/* A session opened (opened 1, the new count) or closed (opened 0, the count left). */
typedef void (*LanSessionNotify)(void* driverObject, int count, int opened, void* argument);
/* A client's service-request handler: its argument and value. */
typedef void (*LanServiceRequestHandler)(void* argument, unsigned value);
/* A client's interrupt handler: its argument, its value and the condition mask. */
typedef void (*LanInterruptHandler)(void* argument, unsigned value, unsigned mask);

#ifdef __cplusplus
}
#endif
