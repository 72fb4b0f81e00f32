// measurementsettings.cpp - the accumulation gate, its log file and the eye threshold checked before a measurement uses them
#include "drivers/serialanalyzer/measurementsettings.h"

#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/confinedfile.h"
#include "basetypes/confinedpath.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/moduleio/confinedfile.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLongestGateSeconds = 8639999.0;  // 99 days 23:59:59
constexpr double kFewestGateBits = 1e7;

ExState RefuseLogFile(ConditionList& conditions) {
  return Report(conditions, 2, "LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE");
}

}  // namespace

ExState PropHdlrLumiGate::Link(ConditionList&) {
  FindOwnProperties(*this, {{"ACCU_LOGG_THRESHOLD", &logThreshold_},
                            {"ACCU_GATE_PERIOD_BITS", &bits_},
                            {"ACCU_GATE_PERIOD_TIME", &time_},
                            {"ACCU_GATE_PERIOD_ERRORS", &errors_}});
  return 0;
}

ExState PropHdlrLumiGate::Validate(ConditionList& conditions) {
  ExState result = 0;
  if (logThreshold_ != nullptr) {
    const double threshold = NewNumber(logThreshold_);
    if (!(threshold >= 0.0 && threshold < 1.0))
      result = Report(conditions, 2, "LUMI_PPN__GATE_LOGG_THRESHOLD", "0 .. <1");
  }
  if (bits_ != nullptr && !(NewNumber(bits_) >= kFewestGateBits))
    result = Report(conditions, 2, "LUMI_PPN__GATE_PER_BITS_LIMITS", "1E7 ..");
  if (time_ != nullptr) {
    const double seconds = NewNumber(time_);
    if (!(seconds > 0.0 && seconds <= kLongestGateSeconds))
      result = Report(conditions, 2, "LUMI_PPN__GATE_PER_TIME_LIMITS",
                      "99 days, 23 hours, 59 minutes and 59 seconds");
  }
  if (errors_ != nullptr && !(NewNumber(errors_) > 0.0))
    result = Report(conditions, 2, "LUMI_PPN__GATE_PER_ERRORS_LIMITS", "0 ..");
  return result;
}

ExState PropHdlrLoggFileName::Validate(ConditionList& conditions) {
  if (property_ == nullptr || property_->GetValueState() == kStateReset) return 0;
  // The accumulation log is written in the log directory; "C:" stands for that directory.
  const Dstring name(DriveCRelativeName(TextOf(property_->NewValue()).c_str()).c_str());
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  ConditionList outside;
  if (CheckConfinedName(directory, name, outside) != 0) {
    RefuseLogFile(conditions);
    conditions.append(outside);
    return 2;
  }
  // The log is opened for appending, so a missing file is created now and an existing one is
  // never truncated; the logging run opens the name through its folder again.
  std::FILE* file = nullptr;
  if (OpenConfinedAppend(directory.c_str(), name.c_str(), file) != Confined::kOpened)
    return RefuseLogFile(conditions);
  std::fclose(file);
  return 0;
}

ExState PropHdlrLumiEyeThreshold::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return 0;
  const double threshold = NewFloat(property_);
  if (threshold > 0.0 && threshold < 1.0) return 0;
  return Report(conditions, 2, "LUMI_PPN__EYE__THRESHOLD", threshold, "0..1");
}
