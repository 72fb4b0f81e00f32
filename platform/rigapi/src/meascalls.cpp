// meascalls.cpp - the exported calls that every measurement kind shares: run control, state,
// ports and terminals of a measurement; each runs its row of the call table
#include "rowcall.h"

#include "rigapi/qx38655.h"

#include <iterator>

using rigapi::FlagOutput;
using rigapi::RealOutput;
using rigapi::RunRow;
using rigapi::TextOutput;

namespace {

// The quantities whose resolution the instrument gives, by the number the caller passes.
constexpr const char* kQuantities[] = {"SEC",  "TIME", "UINT", "VOLT", "WATT", "DBM",
                                       "RLIN", "RDB",  "BER",  "FREQ", "PLIN", "PDB"};

}  // namespace

extern "C" {

int32_t qx38655_measInvolved(int32_t session, int32_t measurement, const char* group, int32_t port,
                             int32_t terminal, int32_t involved) {
  return RunRow(__func__, session, {measurement, group, port, terminal, involved != 0 ? 1 : 0});
}

int32_t qx38655_measInvolved_Q(int32_t session, int32_t measurement, const char* group,
                               int32_t port, int32_t terminal, int16_t* involved) {
  return RunRow(__func__, session, {measurement, group, port, terminal}, FlagOutput(involved));
}

int32_t qx38655_measPortListValid_Q(int32_t session, int32_t measurement, const char* group,
                                    int16_t* valid) {
  return RunRow(__func__, session, {measurement, group}, FlagOutput(valid));
}

int32_t qx38655_measPortListRefresh(int32_t session, int32_t measurement, const char* group) {
  return RunRow(__func__, session, {measurement, group});
}

int32_t qx38655_measPortSpecies_Q(int32_t session, int32_t measurement, const char* group,
                                  int32_t port, int32_t size, char* species) {
  return RunRow(__func__, session, {measurement, group, port}, TextOutput(size, species));
}

int32_t qx38655_measPortTerminalSet(int32_t session, int32_t measurement, const char* group,
                                    int32_t port, int32_t terminal, int32_t value) {
  return RunRow(__func__, session, {measurement, group, port, terminal, value != 0 ? 1 : 0});
}

int32_t qx38655_measPrepare(int32_t session, int32_t measurement) {
  return RunRow(__func__, session, {measurement});
}

int32_t qx38655_measGo(int32_t session, int32_t measurement) {
  return RunRow(__func__, session, {measurement});
}

int32_t qx38655_measAbort(int32_t session, int32_t measurement) {
  return RunRow(__func__, session, {measurement});
}

int32_t qx38655_measClose(int32_t session, int32_t measurement) {
  return RunRow(__func__, session, {measurement});
}

int32_t qx38655_measState_Q(int32_t session, int32_t measurement, int32_t size, char* state) {
  return RunRow(__func__, session, {measurement}, TextOutput(size, state));
}

int32_t qx38655_measPeriod_Q(int32_t session, int32_t measurement, double* period) {
  return RunRow(__func__, session, {measurement}, RealOutput(period));
}

int32_t qx38655_measResolution_Q(int32_t session, int32_t quantity, double* resolution) {
  if (quantity < 0 || quantity >= static_cast<int32_t>(std::size(kQuantities)))
    return QX38655_INVALID_ARGUMENT;
  return RunRow(__func__, session, {kQuantities[quantity]}, RealOutput(resolution));
}

int32_t qx38655_measResolutionPair_Q(int32_t session, int32_t measurement, double* progress) {
  return RunRow(__func__, session, {measurement}, RealOutput(progress));
}

int32_t qx38655_measCapability_Q(int32_t session, const char* kind, int32_t size, char* capability) {
  return RunRow(__func__, session, {kind}, TextOutput(size, capability));
}

int32_t qx38655_portNameList_Q(int32_t session, int32_t measurement, const char* group, int32_t size,
                               char* names) {
  return RunRow(__func__, session, {measurement, group}, TextOutput(size, names));
}

int32_t qx38655_portType_Q(int32_t session, int32_t measurement, const char* group, int32_t port,
                           int32_t size, char* type) {
  return RunRow(__func__, session, {measurement, group, port}, TextOutput(size, type));
}

int32_t qx38655_terminalNameList_Q(int32_t session, int32_t measurement, const char* group,
                                   int32_t port, int32_t size, char* names) {
  return RunRow(__func__, session, {measurement, group, port}, TextOutput(size, names));
}

}  // extern "C"
