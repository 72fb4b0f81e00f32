// errorlocation.cpp - error location: start checks, the per-cycle steps and the result file
#include "serialtester/alignment/errorlocation.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/fetch/measurement.h"
#include "serialtester/alignment/locationport.h"
#include "serialtester/patterns/patterntypes.h"
#include "serialtester/settings/settingmgr.h"
#include "rigmodel/lumiapplication.h"
#include "seqbank/userpattern.h"

namespace {

// Finds the first bit error in the analyzer's captured data, works out its address in the memory
// pattern and stores the expected bits and the error bits in a pattern file. A start command
// passes Check, which registers the measurement and turns synchronisation off, and then Execute,
// which sets the run going. Step, called from the fetch cycle, moves algorithm_ on by at most one
// stage per call: running, error detected, uploaded, analysed, idle. Upload fills the capture
// buffers, Analyse derives expected data and address from them, and SaveResult writes them out. A
// stage that fails or meets an abort request ends in Abort, which also restores the
// synchronisation state.
enum ElocSub : int { kElocSubValue = 81, kElocSubVerbose = 82, kElocSubErrorCount = 84 };
// Sequencer kinds of the analyzer's memory pattern program.
enum ElocKind : int { kElocReadyKind = 2, kElocArmedKind = 5, kElocCapturingKind = 6, kElocFillingKind = 7,
                          // Step and Abort compare these kinds as ranges (5 to 8 and 6 to 8), so
                          // their numeric order matters.
                          kElocCapturedKind = 8 };
constexpr int kHappeningLocationRunning = 148, kHappeningLocationEnded = 149;
constexpr unsigned long kLocationMeasurement = 4;
constexpr unsigned long kElocRecordCount = 1536;
constexpr int kElocDetectWordBits = 48;
constexpr int kElocBytesFormat = 2;

// Indexed by the number in the running-measurement property; kLocationMeasurement, 4, must
// therefore stay the index of "Error Location Capture".
const char* const kElocMeasurementNames[] = {
    "UNKNOWN", "Output Timing Measurement", "Output Levels Measurement",
    "Eye Opening Measurement", "Error Location Capture", "Fast Eye Measurement",
    "Spectral Jitter Measurement", "Burst Synchronization"};

using ElocPort = LumiLocationPort;

// Bits are numbered from the most significant end of each byte: index 10 is byte 1, mask 0x20. The
// caller keeps index inside the buffer.
bool ElocBit(const std::vector<unsigned char>& bits, std::uint64_t index) {
  return (bits[index / 8] & (0x80u >> (index % 8))) != 0;
}

// Only ever sets a bit; a false value leaves the old one standing, so the buffer must start out
// zeroed.
void SetElocBit(std::vector<unsigned char>& bits, std::uint64_t index, bool value) {
  if (value) bits[index / 8] = static_cast<unsigned char>(bits[index / 8] | (0x80u >> (index % 8)));
}

// Rounds up to whole bytes: 8 bits need 1 byte, 9 bits need 2.
std::uint64_t ElocBytes(std::uint64_t bits) { return (bits + 7) / 8; }

// An item of a firmware answer as a bit count; a negative or missing one counts as 0.
std::uint64_t ElocItemBits(const DataParcel& parcel, unsigned long index) {
  if (parcel.length() <= index) return 0;
  const double number = LumiItemNumber(parcel[index]);
  return number > 0 ? static_cast<std::uint64_t>(number) : 0;
}

// Builds the parcel that ReadParcel takes as the question and fills with the answer. Upload sends
// mode 0 with 0 bits to learn how much was captured, UploadBits mode 1 with the bits it wants.
DataParcel ElocUploadRequest(const char* property, unsigned long mode, std::uint64_t bits) {
  DataParcel request;
  request.append(DataItem(Dstring(property)));
  request.append(DataItem(mode));
  request.append(DataItem(static_cast<unsigned long>(bits)));
  return request;
}

std::string ElocDescription(std::uint64_t address, unsigned long count) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[160];
  std::snprintf(text, sizeof text,
                "ELOC 1st-Error=%llu Error-Count:%lu Date=%2.2d/%2.2d/%4.4d Time=%2.2d:%2.2d:%2.2d",
                static_cast<unsigned long long>(address), count, local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace

LumiErrorLocation::LumiErrorLocation(LumiApplication* application,
                                     std::unique_ptr<LumiLocationPort> port)
    : LumiTransActionAware(application), port_(std::move(port)),
      statusText_("ELOC__NOT_STARTED_YET") {}

LumiErrorLocation::~LumiErrorLocation() = default;

Dstring LumiErrorLocation::StatusText() {
  MutexHold hold(mutex_);
  return statusText_;
}

unsigned long LumiErrorLocation::ErrorCount() {
  MutexHold hold(mutex_);
  return errorCount_;
}

int LumiErrorLocation::AlgorithmState() { return algorithm_; }
std::uint64_t LumiErrorLocation::FirstErrorAddress() { return firstErrorAddress_; }

void LumiErrorLocation::SetStatusText(const char* text) {
  MutexHold hold(mutex_);
  statusText_ = text;
}

// The measurement is unknown until Initialise has run, hence the null test.
void LumiErrorLocation::SetLocationRunning(bool running) {
  if (measurement_ != nullptr) measurement_->SetErrorLocationRunning(running);
}

// Reads the multiplexer once, for the length computation in Upload. Registration with the settings
// happens even when that read fails, and is left out when there is no application.
ExState LumiErrorLocation::Initialise(LumiMeasurement* measurement, ConditionList& conditions) {
  measurement_ = measurement;
  const ExState state = port_->ReadUInt(prNameR23XX_SYS_MUX, 0, multiplexer_, conditions);
  if (Application() != nullptr) Application()->Settings().RegisterParticipant(this);
  return state;
}

// --- commands ---

ExState LumiErrorLocation::Query(LumiTransActionItem& item, DataParcel& answer,
                                 ConditionList&) {
  MutexHold hold(mutex_);
  if (item.subCode == kElocSubVerbose) answer.append(DataItem(statusText_));
  if (item.subCode == kElocSubErrorCount) answer.append(DataItem(errorCount_));
  return 0;
}

// Writes the capture mode, then the record count that Upload later reads back. The second write is
// made even if the first failed, and the worse state is returned.
ExState LumiErrorLocation::Reset(ConditionList& conditions) {
  const ExState mode = port_->WriteItem(prNameR2322_KESS_REC_MODE,
                                        DataItem(Dstring(paramKessRecModeCcap)), ElocPort::kCommitted,
                                        conditions);
  return std::max(mode, port_->WriteItem(prNameR2322_KESS_REC_CNT, DataItem(kElocRecordCount),
                                         ElocPort::kCommitted, conditions));
}

// Decides on a start or stop before Execute runs. A stop only leaves a request for the next Step.
// A start is refused quietly if a location is already running and with an error if another
// measurement is; otherwise the run is registered, synchronisation is switched off and StartChecks
// has the last word.
ExState LumiErrorLocation::Check(LumiTransActionItem& item, ConditionList& conditions) {
  if (item.subCode != kElocSubValue) return 0;
  const unsigned long value = LumiParcelNumber(item.parameters, 0);
  unsigned long location = 0;
  ExState result = std::max<ExState>(
      port_->ReadUInt(prNameLUMI_ERRORDETECT_ELOCATION, 0, location, conditions), 0);
  startRefused_ = false;
  if (value == 0) {
    abortRequested_ = true;
    return result;
  }
  // A running error location is not started again.
  if (location != 0) {
    // Tells Execute to do nothing, so the run in progress keeps its stage, its status text and its
    // abort flag.
    startRefused_ = true;
    return result;
  }
  unsigned long running = 0;
  result = std::max(result, port_->ReadUInt(prNameLUMI_MEASUREMENTS_RUNNING, 1, running,
                                            conditions));
  if (running != 0) {
    // A number beyond the table is reported as "UNKNOWN" instead of being used as an index.
    const char* name = running < std::size(kElocMeasurementNames) ? kElocMeasurementNames[running]
                                                               : kElocMeasurementNames[0];
    ReportCondition(conditions, "LUMI_COM__NO_OTHER_MEASUREMENT_PERMITTED",
                    kElocMeasurementNames[kLocationMeasurement], name);
    return 2;
  }
  // The run then ends as failed at its first step.
  if (kind_ != kElocReadyKind)
    ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__CANNOT_START_ALGORITHM");
  ExState written = port_->WriteItem(prNameLUMI_MEASUREMENTS_RUNNING,
                                     DataItem(kLocationMeasurement), ElocPort::kInTransaction,
                                     conditions);
  written = std::max(written, port_->WriteItem(prNameLUMI_ERRORDETECT_ELOCATION, DataItem(1ul),
                                               ElocPort::kInTransaction, conditions));
  unsigned long syncState = 0;
  written = std::max(written, port_->ReadUInt(prNameS2349_LUMI_SYNC_STATE, 1, syncState,
                                              conditions));
  // Kept for SaveResult and Abort, which write it back when the run ends. It has to be read before
  // the 0 is written below.
  savedSyncState_ = syncState;
  written = std::max(written, port_->WriteItem(prNameS2349_LUMI_SYNC_STATE, DataItem(0ul),
                                               ElocPort::kInTransaction, conditions));
  result = std::max(result, written);
  if (written < 2) result = std::max(result, StartChecks(conditions));
  return result;
}

// Tests the conditions one by one and stops at the first that fails, so one refusal is reported at
// a time. The alignment flag is the one the latest Step was given.
ExState LumiErrorLocation::StartChecks(ConditionList& conditions) {
  if (alignmentRunning_)
    return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__CANNOT_START_DURING_ALIGNMENT");
  unsigned long value = 0;
  ExState worst = port_->ReadUInt(prNameLUMI_PATTERN_SELECT, 1, value, conditions);
  if (worst >= 2) return worst;
  // The error address is a position in the memory pattern, so a selection without a pattern or
  // with a hardware PRBS is refused.
  const int family = LumiPatternTypeToPolynomial(static_cast<int>(value)).family;
  if (family == kPatternNone || family == kPatternHardwarePrbs)
    return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__NO_MEMORY_PATTERN_SELECTED");
  worst = std::max(worst, port_->ReadUInt(prNameS2349_LUMI_SYNC_STATE, 1, value, conditions));
  if (worst >= 2) return worst;
  if (value != 0) return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__NO_AUTO_SYNC_PERMITTED");
  worst = std::max(worst, port_->ReadUInt(prNameLUMI_ERRORDETECT_BLOCK, 1, value, conditions));
  if (worst >= 2) return worst;
  if (value == 3) return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__NO_BEAD_MODE");
  // The block length matters only for these two values; 2 is the shortest length accepted.
  if (value == 1 || value == 2) {
    unsigned long length = 0;
    worst = std::max(worst, port_->ReadUInt(prNameLUMI_ERRORDETECT_BLOCK_BLENGTH, 1, length,
                                            conditions));
    if (worst >= 2) return worst;
    if (length < 2) return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__BLOCK_LENGTH_MINIMUM");
  }
  worst = std::max(worst, port_->ReadUInt(prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, 1, value,
                                          conditions));
  if (worst >= 2) return worst;
  // A detect word occurring twice in the pattern would leave the error's address ambiguous, since
  // Analyse measures the distance from the first occurrence it meets.
  if (value >= 2) return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__AMBIGUOUS_DETECT_WORD");
  return worst;
}

// Puts the run into its first stage; the work itself is done by later Step calls. Other sub codes,
// stops and refused starts pass through without effect.
ExState LumiErrorLocation::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  if (item.subCode != kElocSubValue || startRefused_ || LumiParcelNumber(item.parameters, 0) == 0)
    return 0;
  ExState state = 0;
  if (kind_ == kElocReadyKind) {
    state = port_->WriteItem(prNameS2349_LUMI_SYNC_EVENT, DataItem(2ul), ElocPort::kBypass,
                             conditions);
    if (state >= 2) return std::max(state, Abort(conditions));
  }
  algorithm_ = kRunning;
  SetStatusText("ELOC__RUNNING");
  // Clears a request left from an earlier stop, which would otherwise end the new run in its first
  // Step.
  abortRequested_ = false;
  return state;
}

// --- fetch cycle ---

void LumiErrorLocation::TakeKind(const DataParcel& status) {
  // A status record too short to hold the kind gives 0, which lies outside the capture states and
  // so ends a running location.
  kind_ = status.length() > 5 ? port_->StateKind(static_cast<int>(LumiParcelNumber(status, 5)))
                              : 0;
}

ExState LumiErrorLocation::CycleStep(Context& context, ConditionList& conditions) {
  return Step(conditions, context.alignmentRunning, context.status);
}

// Collects every reason to stop: a running alignment, a location property set to 0, a changed
// pattern, or synchronisation switched on again. A value counts only if its read succeeded; a
// failed read shows in the returned state instead.
ExState LumiErrorLocation::CheckAbort(ConditionList& conditions) {
  if (alignmentRunning_) abortRequested_ = true;
  unsigned long value = 0;
  ExState worst = port_->ReadUInt(prNameLUMI_ERRORDETECT_ELOCATION, 0, value, conditions);
  if (worst < 2 && value == 0) abortRequested_ = true;
  const ExState changed = port_->ReadUInt(prNameLUMI_PATTERN_CHANGED_FLAG, 0, value, conditions);
  if (changed < 2 && value != 0) abortRequested_ = true;
  const ExState sync = port_->ReadUInt(prNameS2349_LUMI_SYNC_STATE, 0, value, conditions);
  if (sync < 2 && value != 0) abortRequested_ = true;
  return std::max({worst, changed, sync});
}

// Advances the run by one stage at most. A stage that went well, or is still waiting, returns from
// within its branch; whatever falls through to the last line is aborted. The kind is taken even
// while idle, because Check and Execute depend on it.
ExState LumiErrorLocation::Step(ConditionList& conditions, bool alignmentRunning,
                                const DataParcel& status) {
  alignmentRunning_ = alignmentRunning;
  TakeKind(status);
  if (algorithm_ == kIdle) return 0;
  ExState worst = 0;
  if (algorithm_ == kRunning) {
    port_->Report(kHappeningLocationRunning);
    SetLocationRunning(true);
    worst = CheckAbort(conditions);
    // A kind outside the capture states means the capture never started.
    if (worst < 2 && !abortRequested_ && kind_ >= kElocArmedKind && kind_ <= kElocCapturedKind) {
      // Armed, capturing and filling leave the stage as it is, and the next cycle looks again.
      if (kind_ == kElocCapturedKind) algorithm_ = kErrorDetected;
      return worst;
    }
  } else if (algorithm_ == kErrorDetected) {
    SetStatusText("ELOC__ERROR_DETECTED");
    worst = CheckAbort(conditions);
    if (worst < 2 && !abortRequested_) {
      // The kind is read afresh in each cycle, so the capture may have gone since the last one;
      // then there is nothing left to upload.
      if (kind_ == kElocCapturedKind) {
        const ExState uploaded = Upload(conditions);
        worst = std::max(worst, uploaded);
        if (uploaded < 2 && !abortRequested_) {
          algorithm_ = kUploaded;
          return worst;
        }
      } else {
        ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__ALGORITHM_WRONG_STATE");
      }
    }
  } else {
    worst = CheckAbort(conditions);
    if (worst < 2 && !abortRequested_) {
      const bool analysing = algorithm_ == kUploaded;
      // Two stages share this branch: kUploaded is analysed, and kAnalysed is saved and returns to
      // idle.
      const ExState done = analysing ? Analyse(conditions) : SaveResult(conditions);
      worst = std::max(worst, done);
      if (done < 2 && !abortRequested_) {
        algorithm_ = analysing ? kAnalysed : kIdle;
        if (!analysing) SetStatusText("ELOC__SUCCESS");
        return worst;
      }
    }
  }
  return std::max(worst, Abort(conditions));
}

// Stops the analyzer, fetches the captured data and the error memory over the same length, and
// starts the analyzer again. The restart and the synchronisation event at the end are carried out
// whatever happened before, so a failed upload does not leave the analyzer stopped.
ExState LumiErrorLocation::Upload(ConditionList& conditions) {
  ExState worst = port_->StopAnalyzer(conditions);
  if (worst < 2) {
    unsigned long records = 0, rolledOut = 0;
    worst = std::max(worst, port_->ReadUInt(prNameR2322_KESS_REC_CNT, 0, records, conditions));
    worst = std::max(worst, port_->ReadUInt(prNameLUMI_PATTERN_MEMORY_LENGTH_OUTROLLED, 0,
                                            rolledOut, conditions));
    DataParcel ask = ElocUploadRequest(prNameR2322_REC_CAPT_DATA, 0, 0);
    const ExState asked = port_->ReadParcel(prNameR2322_REC_CAPT_DATA, ask, conditions);
    worst = std::max(worst, asked);
    const std::uint64_t captured = asked < 2 ? ElocItemBits(ask, 3) : 0;
    // The firmware reports a multiplexer of at least 1; a 0 would divide by zero.
    const std::uint64_t mux = std::max<std::uint64_t>(multiplexer_, 1);
    // The division rounds down to a whole multiple of the multiplexer. With 1536 records, a
    // multiplexer of 16 and a rolled-out length of 1001, the sum 1536 + 1600 + 2002 = 5138 becomes
    // 16 * 321 = 5136 bits.
    const std::uint64_t needed = mux * ((records + 100 * mux + 2 * std::uint64_t{rolledOut}) / mux);
    if (captured < needed) {
      ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__NOT_ENOUGH_DATA_CAPTURED",
                      static_cast<unsigned long>(captured), static_cast<unsigned long>(needed));
      worst = 2;
    } else {
      worst = std::max(worst, UploadBits(prNameR2322_REC_CAPT_DATA, needed, capture_,
                                         conditions));
      if (worst < 2)
        worst = std::max(worst, UploadBits(prNameR2322_REC_ERROR_MEM, needed, errorMemory_,
                                           conditions));
      // Set only once both buffers are filled, so the length always describes data that is present
      // in each of them.
      if (worst < 2) capturedLength_ = needed;
    }
  }
  worst = std::max(worst, port_->RestartAnalyzer(conditions));
  return std::max(worst, port_->WriteItem(prNameS2349_LUMI_SYNC_EVENT, DataItem(1ul),
                                          ElocPort::kCommitted, conditions));
}

// Fetches the given number of bits into out, which stays unchanged unless the answer reports
// exactly that number and carries a string long enough for it.
ExState LumiErrorLocation::UploadBits(const char* property, std::uint64_t bits,
                                      std::vector<unsigned char>& out, ConditionList& conditions) {
  DataParcel answer = ElocUploadRequest(property, 1, bits);
  const ExState state = port_->ReadParcel(property, answer, conditions);
  if (state >= 2) return state;
  // The bytes must cover the bits asked for; a short block is not read past its end.
  const bool shaped = answer.length() > 5 && answer[5].ValueType() == DIstringT &&
                      answer[5].s().length() >= ElocBytes(bits);
  if (ElocItemBits(answer, 3) != bits || !shaped)
    return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__DATA_UPLOAD_FAILED", property);
  const char* bytes = answer[5].s().c_str();
  // Copies by computed length, not up to a terminator, because the data may contain zero bytes.
  out.assign(bytes, bytes + ElocBytes(bits));
  return state;
}

// Finds the first error, rebuilds the expected data, and looks there for the detect word, whose
// place in the pattern is known. The distance between word and error then gives the error's
// address. Needs the buffers and the length left by Upload.
ExState LumiErrorLocation::Analyse(ConditionList& conditions) {
  unsigned long length = 0, offset = 0;
  ExState worst = port_->ReadUInt(prNameLUMI_PATTERN_MEMORY_LENGTH, 0, length, conditions);
  worst = std::max(worst, port_->ReadUInt(prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET, 0, offset,
                                          conditions));
  DataParcel words;
  worst = std::max(worst, port_->ReadParcel(prNameR2308_DETECT_WORDS, words, conditions));
  if (worst >= 2) return worst;
  if (length == 0)
    return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__NO_MEMORY_PATTERN_SELECTED");
  std::uint64_t first = 0;
  while (first < capturedLength_ && !ElocBit(errorMemory_, first)) ++first;
  if (first == capturedLength_)
    return ReportCondition(conditions, "LUMI_APP_WORKER__ELOC__UPLOADED_DATA_CONTAIN_NO_ERROR");
  // An error bit marks a captured bit that differs from the expected one, so XOR gives the
  // expected data back: captured 1 with error 1 becomes 0. Both buffers were uploaded with the
  // same bit count and have equal size.
  expected_ = capture_;
  for (std::size_t i = 0; i < expected_.size(); ++i) expected_[i] ^= errorMemory_[i];

  const std::uint64_t mask = (std::uint64_t{1} << kElocDetectWordBits) - 1;
  // The first item supplies the upper 16 bits and the second the lower 32: 0x1234 and 0x56789abc
  // make 0x123456789abc.
  const std::uint64_t word = ((std::uint64_t{LumiParcelNumber(words, 0)} & 0xffff) << 32) |
                             (LumiParcelNumber(words, 1) & 0xffffffffu);
  // Slides a 48-bit window over the expected data; the window ending at bit b starts at b - 47.
  std::uint64_t window = 0, occurrences = 0, firstWord = 0;
  for (std::uint64_t b = 1; b < capturedLength_; ++b) {
    window = ((window << 1) | (ElocBit(expected_, b) ? 1u : 0u)) & mask;
    if (b < kElocDetectWordBits || window != word) continue;
    // Only the first match fixes the position; later ones are just counted. A match ending at bit
    // 347 starts at 347 + 1 - 48 = 300.
    if (occurrences++ == 0) firstWord = b + 1 - kElocDetectWordBits;
  }
  if (occurrences < 2)
    return ReportCondition(conditions,
                           "LUMI_APP_WORKER__ELOC__UPLOADED_DATA_CONTAIN_NO_DETECT_WORD");
  const std::int64_t pattern = static_cast<std::int64_t>(length);
  // The error may come before the first detect word, which makes the distance negative; one
  // pattern length is then added.
  std::int64_t distance = static_cast<std::int64_t>(first) - static_cast<std::int64_t>(firstWord);
  if (distance < 0) distance += pattern;
  // The double modulo keeps the address between 0 and length - 1. With length 512 and offset 20,
  // an error at 1000 and a word at 300 give 720 % 512 = 208; an error at 100 gives -200 + 512 + 20
  // = 332.
  firstErrorAddress_ = static_cast<std::uint64_t>(
      ((distance + static_cast<std::int64_t>(offset)) % pattern + pattern) % pattern);
  firstErrorPosition_ = first;
  return worst;
}

// Copies the bits out so that they begin at pattern address 0, counts the errors, stores the file
// and returns the properties to their idle values. The properties are written even if storing
// failed.
ExState LumiErrorLocation::SaveResult(ConditionList& conditions) {
  unsigned long length = 0;
  ExState worst = std::max<ExState>(
      port_->ReadUInt(prNameLUMI_PATTERN_MEMORY_LENGTH, 0, length, conditions), 0);
  // Covers the bits before the error plus one pattern length from it on, but no more than was
  // captured: address 200 and length 1000 give 1200 bits, or 1100 if only 1100 were captured.
  const std::uint64_t size = std::min<std::uint64_t>(firstErrorAddress_ + length, capturedLength_);
  // Zeroed because SetElocBit never clears a bit. The size leaves room for every bit and is at
  // least one byte.
  std::vector<unsigned char> expected((size + 8) / 8, 0), errors((size + 8) / 8, 0);
  // ElocBit 0 of the result is address 0 of the pattern period that holds the first error.
  std::uint64_t j = (firstErrorPosition_ + capturedLength_ - firstErrorAddress_ % capturedLength_) %
                    capturedLength_;
  for (std::uint64_t i = 0; i < size; ++i) {
    SetElocBit(expected, i, ElocBit(expected_, j));
    SetElocBit(errors, i, ElocBit(errorMemory_, j));
    // The source index wraps at the end of the capture. With 5000 bits captured, an error at
    // position 100 and address 300, copying starts at 4800 and result bit 300 is taken from bit
    // 100.
    j = (j + 1) % capturedLength_;
  }
  unsigned long count = 0;
  // Whole bytes can be counted because the unused bits after size are still 0.
  for (unsigned char byte : errors) count += static_cast<unsigned long>(std::popcount(byte));
  {
    // The lock ends with this block: StoreFiles calls ErrorCount(), which takes the same mutex.
    MutexHold hold(mutex_);
    errorCount_ = count;
  }
  worst = std::max(worst, StoreFiles(size, expected, errors, conditions));
  if (worst < 2) ClearCapture();
  worst = std::max(worst, port_->WriteItem(prNameS2349_LUMI_SYNC_STATE, DataItem(savedSyncState_),
                                           ElocPort::kCommitted, conditions));
  // The error address goes out in the same call that clears the location and running-measurement
  // properties.
  worst = std::max(worst, port_->WriteTogether(
      {{prNameLUMI_ERRORDETECT_ELOCATION, DataItem(0ul)},
       {prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS,
        DataItem(static_cast<unsigned long>(firstErrorAddress_))},
       {prNameLUMI_MEASUREMENTS_RUNNING, DataItem(0ul)}},
      conditions));
  port_->Report(kHappeningLocationEnded);
  SetLocationRunning(false);
  return worst;
}

// Moves the current result to the previous name, then writes the new one with the expected bits as
// pattern 0 and the error bits as pattern 1. A failed move is reported, but the new result is
// still written; the returned state keeps the failure.
ExState LumiErrorLocation::StoreFiles(std::uint64_t length, const std::vector<unsigned char>& expected,
                                      const std::vector<unsigned char>& errors,
                                      ConditionList& conditions) {
  const std::string folder = port_->ResultFolder();
  const std::string current = folder + kCurrentFile, previous = folder + kPreviousFile;
  ExState worst = 0;
  // A file that is not there yet (the first locations of an installation) is no failure.
  std::error_code error;
  // Removing a file that does not exist leaves error clear, so a real failure can be told apart
  // here.
  std::filesystem::remove(previous, error);
  if (error) {
    ReportCondition(conditions, "LUMI__ELOC__CANNOT_REMOVE_OLD_RESULT_FILE", previous.c_str());
    worst = 2;
  }
  if (std::filesystem::exists(current, error)) std::filesystem::rename(current, previous, error);
  if (error) {
    ReportCondition(conditions, "LUMI__ELOC__CANNOT_STORE_OLD_CAPTURED_DATA", current.c_str());
    worst = 2;
  }
  try {
    // Tested before the narrowing to 32 bits; the throw lands in the handler below, which reports
    // it like any other storing failure.
    if (length > UserPattern::kMaxLength) throw PtrnInvalidArg;
    const auto bits = static_cast<std::uint32_t>(length);
    const auto bytes = static_cast<std::uint32_t>(ElocBytes(length));
    UserPattern pattern;
    // The current file is still there only if it could not be moved away; it is then opened and
    // given the new contents.
    if (pattern.patternExist(current.c_str())) pattern.openPattern(current.c_str());
    pattern.putDescription(ElocDescription(firstErrorAddress_, ErrorCount()).c_str());
    pattern.putPatternLength(bits);
    pattern.putTotalPatternCount(2);
    pattern.setData(0, 0, kElocBytesFormat, bytes, reinterpret_cast<const char*>(expected.data()));
    pattern.setData(1, 0, kElocBytesFormat, bytes, reinterpret_cast<const char*>(errors.data()));
    pattern.savePattern(current.c_str());
  } catch (...) {
    ReportCondition(conditions, "LUMI__ELOC__CANNOT_STORE_CAPTURED_DATA", current.c_str());
    worst = 2;
  }
  return worst;
}

// Resets the length together with the buffers, so that no bit is looked up in an empty buffer.
void LumiErrorLocation::ClearCapture() {
  capture_.clear();
  errorMemory_.clear();
  expected_.clear();
  capturedLength_ = 0;
}

// Common end for failed and stopped runs. Drops the capture, clears the location and
// running-measurement properties, restores the synchronisation state saved by Check and returns to
// idle. Each write is attempted even if an earlier one failed, and the worst state is returned.
ExState LumiErrorLocation::Abort(ConditionList& conditions) {
  ClearCapture();
  ExState worst = 0;
  if (kind_ >= kElocCapturingKind && kind_ <= kElocCapturedKind)
    worst = port_->WriteItem(prNameS2349_LUMI_SYNC_EVENT, DataItem(2ul), ElocPort::kBypass, conditions);
  worst = std::max(worst, port_->WriteItem(prNameLUMI_ERRORDETECT_ELOCATION, DataItem(0ul),
                                           ElocPort::kCommitted, conditions));
  worst = std::max(worst, port_->WriteItem(prNameLUMI_MEASUREMENTS_RUNNING, DataItem(0ul),
                                           ElocPort::kCommitted, conditions));
  worst = std::max(worst, port_->WriteItem(prNameS2349_LUMI_SYNC_STATE, DataItem(savedSyncState_),
                                           ElocPort::kCommitted, conditions));
  port_->Report(kHappeningLocationEnded);
  SetLocationRunning(false);
  // Separates a requested stop from a failure. The flag is not cleared here, only by the next
  // start in Execute.
  SetStatusText(abortRequested_ ? "ELOC__ABORTED" : "ELOC__FAILED");
  algorithm_ = kIdle;
  return worst;
}
