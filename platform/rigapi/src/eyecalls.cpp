// eyecalls.cpp - the exported calls of eye-diagram measurements: used ports, limits, the timing
// and threshold scan, and the points; each runs its row of the call table
#include "pointcolumns.h"
#include "rowcall.h"

#include "rigapi/qx38655.h"

#include <string>

using rigapi::FlagOutput;
using rigapi::RealOutput;
using rigapi::RunRow;
using rigapi::TextOutput;

extern "C" {

int32_t qx38655_measEyeDiagramUsedPorts(int32_t session, int32_t measurement, const char* ports) {
  return RunRow(__func__, session, {measurement, ports});
}

int32_t qx38655_measEyeDiagramUsedPorts_Q(int32_t session, int32_t measurement, int32_t size,
                                          char* ports) {
  return RunRow(__func__, session, {measurement}, TextOutput(size, ports));
}

int32_t qx38655_measEyeDiagramPossible_Q(int32_t session, int32_t measurement, int32_t port,
                                         int32_t terminal, int16_t* possible) {
  return RunRow(__func__, session, {measurement, port, terminal}, FlagOutput(possible));
}

int32_t qx38655_measEyeDiagramMaxCompBits(int32_t session, int32_t measurement, double bits) {
  return RunRow(__func__, session, {measurement, bits});
}

int32_t qx38655_measEyeDiagramMaxCompBits_Q(int32_t session, int32_t measurement, double* bits) {
  return RunRow(__func__, session, {measurement}, RealOutput(bits));
}

int32_t qx38655_measEyeDiagramMaxError(int32_t session, int32_t measurement, double errors) {
  return RunRow(__func__, session, {measurement, errors});
}

int32_t qx38655_measEyeDiagramMaxError_Q(int32_t session, int32_t measurement, double* errors) {
  return RunRow(__func__, session, {measurement}, RealOutput(errors));
}

int32_t qx38655_measEyeDiagramMaxErrorMode(int32_t session, int32_t measurement, const char* mode) {
  return RunRow(__func__, session, {measurement, mode});
}

int32_t qx38655_measEyeDiagramMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size,
                                             char* mode) {
  return RunRow(__func__, session, {measurement}, TextOutput(size, mode));
}

int32_t qx38655_measEyeDiagramTimeResolution(int32_t session, int32_t measurement, double step) {
  return RunRow(__func__, session, {measurement, step});
}

int32_t qx38655_measEyeDiagramTimeResolution_Q(int32_t session, int32_t measurement, double* step) {
  return RunRow(__func__, session, {measurement}, RealOutput(step));
}

int32_t qx38655_measEyeDiagramTimeResoType(int32_t session, int32_t measurement, const char* type) {
  return RunRow(__func__, session, {measurement, type});
}

int32_t qx38655_measEyeDiagramTimeResoType_Q(int32_t session, int32_t measurement, int32_t size,
                                             char* type) {
  return RunRow(__func__, session, {measurement}, TextOutput(size, type));
}

int32_t qx38655_measEyeDiagramTimeDispAbs_Q(int32_t session, int32_t measurement,
                                            int16_t* absolute) {
  return RunRow(__func__, session, {measurement}, FlagOutput(absolute));
}

int32_t qx38655_measEyeDiagramTimeStepFixed(int32_t session, int32_t measurement, int16_t fixed) {
  return RunRow(__func__, session, {measurement, fixed != 0 ? 1 : 0});
}

int32_t qx38655_measEyeDiagramTimeStepFixed_Q(int32_t session, int32_t measurement,
                                              int16_t* fixed) {
  return RunRow(__func__, session, {measurement}, FlagOutput(fixed));
}

int32_t qx38655_measEyeDiagramThrResolution(int32_t session, int32_t measurement, double step) {
  return RunRow(__func__, session, {measurement, step});
}

int32_t qx38655_measEyeDiagramThrResolution_Q(int32_t session, int32_t measurement, double* step) {
  return RunRow(__func__, session, {measurement}, RealOutput(step));
}

int32_t qx38655_measEyeDiagramThrRangeLow(int32_t session, int32_t measurement, double low) {
  return RunRow(__func__, session, {measurement, low});
}

int32_t qx38655_measEyeDiagramThrRangeLow_Q(int32_t session, int32_t measurement, double* low) {
  return RunRow(__func__, session, {measurement}, RealOutput(low));
}

int32_t qx38655_measEyeDiagramThrRangeHigh(int32_t session, int32_t measurement, double high) {
  return RunRow(__func__, session, {measurement, high});
}

int32_t qx38655_measEyeDiagramThrRangeHigh_Q(int32_t session, int32_t measurement, double* high) {
  return RunRow(__func__, session, {measurement}, RealOutput(high));
}

int32_t qx38655_measEyeDiagramData_Q(int32_t session, int32_t measurement, int32_t port,
                                     int32_t terminal, int16_t* pending, int32_t* count,
                                     double* first, double* second, double* third, double* fourth,
                                     double* fifth, double* sixth, int16_t* extrapolated) {
  const rigapi::PointColumns columns{6, {first, second, third, fourth, fifth, sixth}, extrapolated};
  for (double* column : columns.values)
    if (column == nullptr) return QX38655_INVALID_ARGUMENT;
  if (pending == nullptr || count == nullptr || *count <= 0 || extrapolated == nullptr)
    return QX38655_INVALID_ARGUMENT;
  std::string answer;
  const std::int32_t status = rigapi::RunRowAnswer(__func__, session, {measurement, port, terminal, *count}, answer);
  if (status != 0) return status;
  return rigapi::SplitPoints(answer, *count, columns, *count, *pending) ? QX38655_SUCCESS
                                                                          : QX38655_UNEXPECTED_ANSWER;
}

}  // extern "C"
