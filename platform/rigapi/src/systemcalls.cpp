// systemcalls.cpp - the exported calls on the selected system: list, run state, connectors,
// sequence, synchronisation and analyzer modes; each runs its row of the call table
#include "rowcall.h"

#include "rigapi/qx38655.h"

using rigapi::RunRow;
using rigapi::TextOutput;

extern "C" {

int32_t qx38655_systemList_Q(int32_t session, int32_t size, char* names) {
  return RunRow(__func__, session, {}, TextOutput(size, names));
}

int32_t qx38655_systemStart(int32_t session) { return RunRow(__func__, session, {}); }

int32_t qx38655_systemStop(int32_t session) { return RunRow(__func__, session, {}); }

int32_t qx38655_systemSwitch(int32_t session, const char* state) {
  return RunRow(__func__, session, {state});
}

int32_t qx38655_sequenceForce(int32_t session) { return RunRow(__func__, session, {}); }

int32_t qx38655_systemExpandedState_Q(int32_t session, int32_t size, char* state) {
  return RunRow(__func__, session, {}, TextOutput(size, state));
}

int32_t qx38655_lock(int32_t session) { return RunRow(__func__, session, {}); }

int32_t qx38655_unlock(int32_t session) { return RunRow(__func__, session, {}); }

int32_t qx38655_PllState_Q(int32_t session, int32_t size, char* state) {
  return RunRow(__func__, session, {}, TextOutput(size, state));
}

int32_t qx38655_sequence(int32_t session, const char* sequence) {
  return RunRow(__func__, session, {sequence});
}

int32_t qx38655_sequence_Q(int32_t session, int32_t size, char* sequence) {
  return RunRow(__func__, session, {}, TextOutput(size, sequence));
}

int32_t qx38655_syncAvailable_Q(int32_t session, int32_t size, char* available) {
  return RunRow(__func__, session, {}, TextOutput(size, available));
}

int32_t qx38655_syncMode(int32_t session, const char* mode) {
  return RunRow(__func__, session, {mode});
}

int32_t qx38655_syncModeEnable(int32_t session, const char* enable) {
  return RunRow(__func__, session, {enable});
}

int32_t qx38655_syncModeLevelA(int32_t session, double level) {
  return RunRow(__func__, session, {level});
}

int32_t qx38655_syncModeLevelB(int32_t session, double level) {
  return RunRow(__func__, session, {level});
}

int32_t qx38655_analyzerErrorCountMode(int32_t session, const char* mode) {
  return RunRow(__func__, session, {mode});
}

int32_t qx38655_analyzerMode_Q(int32_t session, int32_t size, char* mode) {
  return RunRow(__func__, session, {}, TextOutput(size, mode));
}

}  // extern "C"
