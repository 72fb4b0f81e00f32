// measurementsettings.cpp - the accumulation gate, its log file and the eye threshold checked before a measurement uses them
#include "drivers/serialanalyzer/measurementsettings.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "basetypes/conditionlist.h"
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

// Whether an existing file can be written, or a missing one could be created: the file is
// opened for appending without creating it and closed at once.
bool Writable(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (file >= 0) {
    ::close(file);
    return true;
  }
  if (errno != ENOENT) return false;
  const std::filesystem::path directory = std::filesystem::path(path).parent_path();
  std::error_code error;
  return std::filesystem::is_directory(directory, error) &&
         ::access(directory.c_str(), W_OK | X_OK) == 0;
}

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
  // Only a check ahead of the logging run, which opens the name through its folder again.
  return Writable((std::filesystem::path(directory.c_str()) / name.c_str()).string()) ? 0 : RefuseLogFile(conditions);
}

ExState PropHdlrLumiEyeThreshold::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return 0;
  const double threshold = NewFloat(property_);
  if (threshold > 0.0 && threshold < 1.0) return 0;
  return Report(conditions, 2, "LUMI_PPN__EYE__THRESHOLD", threshold, "0..1");
}
