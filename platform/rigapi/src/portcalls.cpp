// portcalls.cpp - the exported calls on ports and terminals of the selected system; each runs
// its row of the call table
#include "rowcall.h"

#include "rigapi/qx38655.h"

using rigapi::IntegerOutput;
using rigapi::RunRow;
using rigapi::TextOutput;

extern "C" {

int32_t qx38655_nrOfPorts_Q(int32_t session, const char* group, int32_t* count) {
  return RunRow(__func__, session, {group}, IntegerOutput(count));
}

int32_t qx38655_nrOfTerminals_Q(int32_t session, const char* group, int32_t port, int32_t* count) {
  return RunRow(__func__, session, {group, port}, IntegerOutput(count));
}

int32_t qx38655_sysPortNameList_Q(int32_t session, const char* group, int32_t size, char* names) {
  return RunRow(__func__, session, {group}, TextOutput(size, names));
}

int32_t qx38655_sysPortType_Q(int32_t session, const char* group, int32_t port, int32_t size,
                              char* type) {
  return RunRow(__func__, session, {group, port}, TextOutput(size, type));
}

int32_t qx38655_sysPortTerminalList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* terminals) {
  return RunRow(__func__, session, {group, port}, TextOutput(size, terminals));
}

int32_t qx38655_sysTerminalNameList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* names) {
  return RunRow(__func__, session, {group, port}, TextOutput(size, names));
}

int32_t qx38655_terminalName_Q(int32_t session, const char* group, int32_t port, int32_t terminal,
                               int32_t size, char* name) {
  return RunRow(__func__, session, {group, port, terminal}, TextOutput(size, name));
}

int32_t qx38655_terminalOutputState(int32_t session, const char* group, int32_t port,
                                    int32_t terminal, const char* state) {
  return RunRow(__func__, session, {group, port, terminal, state});
}

int32_t qx38655_terminalInputState(int32_t session, int32_t port, int32_t terminal,
                                   const char* state) {
  return RunRow(__func__, session, {port, terminal, state});
}

int32_t qx38655_terminalInputSweepDelay(int32_t session, int32_t port, int32_t terminal,
                                        double delay) {
  return RunRow(__func__, session, {port, terminal, delay});
}

int32_t qx38655_terminalSamplEdgeCycles(int32_t session, int32_t port, int32_t terminal,
                                        double cycles, double delay) {
  return RunRow(__func__, session, {port, terminal, cycles, delay});
}

int32_t qx38655_terminalInputActualDelay_Q(int32_t session, int32_t port, int32_t terminal,
                                           double* delay) {
  return RunRow(__func__, session, {port, terminal}, rigapi::RealOutput(delay));
}

}  // extern "C"
