// accumulationlog.cpp - the text log of an accumulation period's cycles above a threshold
#include "serialtester/fetch/accumulationlog.h"

#include <ctime>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/osthread.h"
#include "basetypes/confinedpath.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/exportednames.h"
#include "serialtester/modules/resulttable.h"
#include "rigmodel/lumifirmwareaccess.h"

namespace {

constexpr const char* kLogPort = "ED Data In";
constexpr int kLogCurrent = LumiResultTable::kCurrent, kLogMomentary = LumiResultTable::kMomentary;

const char* const kColumns =
    "Elapsed Time,,BIT COUNT,BIT FREQUENCY,ED FREQUENCY,PG FREQUENCY,ERROR COUNT,ERROR RATIO,"
    "ERRORED 0 COUNT,ERRORED 0 RATIO,ERRORED 1 COUNT,ERRORED 1 RATIO,SYNC LOSS,PG CLOCK LOSS,"
    "ED CLOCK LOSS,DATA LOSS,,BIT COUNT Cumulative,ERROR COUNT Cumulative,ERROR RATIO Cumulative,"
    "ERRORED 0 COUNT Cumulative,ERRORED 0 RATIO Cumulative,ERRORED 1 COUNT Cumulative,"
    "ERRORED 1 RATIO Cumulative,ERROR SECONDS Cumulative,ERROR FREE SECONDS Cumulative,"
    "ERROR DECISECONDS Cumulative,ERROR FREE DECISECONDS Cumulative,"
    "SYNC LOSS SECONDS Cumulative,POWER LOSS SECONDS Cumulative,,Burst State, Burst Sync Ratio,"
    " Total Burst Count, Bad Burst Count,,ED Delay,ED Threshold Voltage,DC Component,Auto Resync";

const char* ModeName(unsigned long mode) {
  if (mode == 1) return "Single";
  if (mode == 2) return "Repeat";
  return "Manual";
}

const char* MannerName(unsigned long manner) {
  if (manner == 1) return "ERROR_COUNT";
  if (manner == 2) return "BIT_COUNT";
  return "ELAPSED_SECONDS";
}

const char* BurstStateName(double state) {
  if (state == 0) return "OK";
  if (state == 1) return "GATE TOO LONG";
  if (state == 1000) return "NO UNIQUE 48BITS";
  return "";
}

}  // namespace

AccumulationLog::AccumulationLog(LumiFirmwareAccess& access) : access_(access) {}

AccumulationLog::~AccumulationLog() { CloseFile(); }

bool AccumulationLog::CloseFile() {
  if (file_ == nullptr) return true;
  if (file_ == started_.Stream()) {
    file_ = nullptr;
    const bool closed = started_.Close();
    return started_.Commit() && closed;
  }
  const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

// A log that did not take what was written to it ends the logging run as a file that cannot be
// opened does.
ExState AccumulationLog::FinishFile(ConditionList& conditions) {
  if (CloseFile()) return 0;
  active_ = false;
  return ReportCondition(conditions, "LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR", fileName_);
}

// The name is resolved inside the log directory, "C:" standing for that directory as the
// firmware's check of the name has it; a name leaving the directory cannot be opened.
ExState AccumulationLog::OpenFile(const Dstring& name, bool write, ConditionList& conditions) {
  const std::string directory = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
  const std::string relative = DriveCRelativeName(name.c_str());
  if (write && started_.Open(directory, relative) == Confined::kOpened) file_ = started_.Stream();
  if (!write && OpenConfinedAppend(directory, relative, file_) != Confined::kOpened) file_ = nullptr;
  if (file_ != nullptr) return 0;
  return ReportCondition(conditions, "LUMI_APP_WORKER__LOGGING_FILE_OPEN_ERROR", name);
}

ExState AccumulationLog::Start(const Dstring& fileName, double threshold, unsigned long mode,
                               unsigned long manner, double limit, ConditionList& conditions) {
  if (active_) return 0;
  if (const ExState state = OpenFile(fileName, true, conditions); state >= 2) return state;
  fileName_ = fileName;
  threshold_ = threshold;
  active_ = true;
  WriteHeader(mode, manner, limit);
  return FinishFile(conditions);
}

void AccumulationLog::WriteHeader(unsigned long mode, unsigned long manner, double limit) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::fprintf(file_, "Description: \n");
  std::fprintf(file_, "Log Time: %2.2d/%2.2d/%4.4d %2.2d:%2.2d:%2.2d\n", local.tm_mon + 1,
               local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  std::fprintf(file_, "Activation Mode: %s\n", ModeName(mode));
  if (mode == 1 || mode == 2) {
    std::fprintf(file_, "Accumulation Measurement: %s\n", MannerName(manner));
    std::fprintf(file_, "Accumulation Limit: %18.6e\n", limit);
  }
  std::fprintf(file_, "\n%s\n", kColumns);
}

ExState AccumulationLog::WriteLine(const LumiResultTable& table, bool final, const Cycle& cycle,
                                   ConditionList& conditions) {
  if (!active_ || fileName_.length() == 0) return 0;
  if (table.GetValue(kLogMomentary, 1) < threshold_) return 0;
  float delay = 0, threshold = 0;
  ConditionList ignored;
  access_.GetPropertyFloat(prNameLUMI_REC_DEL_SWEEP, kLogPort, delay, ignored);
  access_.GetPropertyFloat(prNameR2322_KESS_THRESHOLD, kLogPort, threshold, ignored);
  if (OpenFile(fileName_, false, conditions) >= 2) {
    active_ = false;
    return 2;
  }
  const auto m = [&](int index) { return table.GetValue(kLogMomentary, index); };
  const auto c = [&](int index) { return table.GetValue(kLogCurrent, index); };
  const double elapsed = static_cast<double>(PortableTimeDiff(cycle.startTick, cycle.tick));
  std::fprintf(file_,
               "%12.0f,,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,"
               "%2.0f,%2.0f,%2.0f,%2.0f,,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,%16.5e,"
               "%16.5e,%16.5e,%16.5e,%12.0f,%12.0f,,%s,%16.5e,%16.5e,%16.5e,,%16.5e,%16.5e,"
               "%16.5e,%2.0f\n",
               elapsed, m(19), m(29), m(29), m(30), m(20), m(1), m(21), m(22), m(18), m(23), m(33),
               m(34), m(32), m(31), c(19), c(20), c(1), c(21), c(22), c(18), c(23), c(12), c(8),
               c(13), c(9), c(17), 0.0, BurstStateName(c(4)), c(5), c(6), c(7),
               static_cast<double>(delay), static_cast<double>(threshold), cycle.dcComponent,
               cycle.autoResync ? 1.0 : 0.0);
  if (FinishFile(conditions) >= 2) return 2;
  if (final) active_ = false;
  return 0;
}
