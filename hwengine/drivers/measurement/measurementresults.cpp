// measurementresults.cpp - bit error counts and timing, level and eye-diagram streams read back from the analyzer
#include "drivers/measurement/measurementresults.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/u_int64.h"
#include "drivers/common/instrumentpins.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kExtendedErrorRateCode = 131072;
// A 4-byte pin index and four 8-byte counters: 4 + 32 = 36.
constexpr std::size_t kErrorEntryBytes = 36;
constexpr unsigned long kStreamCode = 32785;
constexpr std::size_t kStreamHeadBytes = 64;
// Byte position, within the 64-byte head, of the word that holds the record count.
constexpr std::size_t kStreamCountOffset = 8;
constexpr unsigned long kFirstStatusRegister = 300;
constexpr unsigned long kLastStatusRegister = 307;
// Compared with the difference of two times already rounded down to whole seconds.
constexpr double kFullReadSeconds = 2.0;
// The run/stop code of a running clock group.
constexpr unsigned long kRunStopGroupStarted = 2;

// The items of the measurement parameters (UniBackMeasParams) an offline sweep reads: the
// delay sweep in unit intervals, the threshold sweep, the compared bits and the kind of its
// first entry.
constexpr unsigned long kParamsDelayFrom = 6;
constexpr unsigned long kParamsDelayTo = 7;
constexpr unsigned long kParamsDelayStep = 8;
constexpr unsigned long kParamsThresholdLow = 9;
constexpr unsigned long kParamsThresholdHigh = 10;
constexpr unsigned long kParamsThresholdStep = 11;
constexpr unsigned long kParamsComparedBits = 12;
// Head items end at 11 and the first entry starts at 12, so its kind is item 12 + 9 = 21, the same
// item the parameter driver encodes as the kind.
constexpr unsigned long kParamsKind = 21;
// Without a measured receiver's entry, the bits a sweep measurement compares by default.
constexpr double kDefaultComparedBits = 1e6;
// The measurement kinds of the sweeps.
constexpr unsigned long kTimingKind = 5;
constexpr unsigned long kEyeKind = 6;
constexpr unsigned long kLevelKind = 12;
// Accepted on the eye stream alone, where the points come from NPointParams instead of a sweep.
constexpr unsigned long kMaskKind = 9;
// The items of a fast eye mask's points (NPointParams): the compared bits first, the threshold
// type's option word fourth, then a delay (unit intervals) and a threshold per point.
constexpr unsigned long kPointsComparedBits = 0;
constexpr unsigned long kPointsOptions = 3;
constexpr unsigned long kFirstPointItem = 4;
// The option words of thresholds as percentages and as offsets; other words are absolute.
constexpr unsigned long kPercentOptions = 6144;
constexpr unsigned long kOffsetOptions = 1024;

// Status flags of a stream.
constexpr unsigned long kFlagData = 0x1;
constexpr unsigned long kFlagPartA = 0x2;
constexpr unsigned long kFlagPartB = 0x4;
constexpr unsigned long kFlagPending = 0x8;

// Reads a big-endian word; the caller must make sure that four bytes exist from this position.
// Each shifted byte is widened to unsigned 32 bits first, as shifting a promoted int of 0x80 or
// more by 24 would reach the sign bit. Bytes 00 00 01 02 give 258.
std::uint32_t WordAt(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The bytes are put in order as an integer and the bits then copied, which avoids reading an
// integer through a float pointer. 3F 80 00 00 gives 1.0.
float FloatAt(const std::vector<unsigned char>& bytes, std::size_t at) {
  const std::uint32_t word = WordAt(bytes, at);
  float value = 0;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

// The high word comes first in the reply, and eight bytes must be present.
u_int64 CounterAt(const std::vector<unsigned char>& bytes, std::size_t at) {
  return u_int64(WordAt(bytes, at), WordAt(bytes, at + 4));
}

// The four counters A, B, C, D from `at` as the items A + B, C + D, C, D.
void AppendCounts(const std::vector<unsigned char>& bytes, std::size_t at, DataParcel& value) {
  const u_int64 a = CounterAt(bytes, at);
  const u_int64 b = CounterAt(bytes, at + 8);
  const u_int64 c = CounterAt(bytes, at + 16);
  const u_int64 d = CounterAt(bytes, at + 24);
  // The sums are made on the 64-bit counters before the conversion to double, which is exact up to
  // 2^53. Counters 90, 10, 1 and 2 give the items 100, 3, 1 and 2.
  value.append(DataItem(static_cast<double>(a + b)));
  value.append(DataItem(static_cast<double>(c + d)));
  value.append(DataItem(static_cast<double>(c)));
  value.append(DataItem(static_cast<double>(d)));
}

// The simulated device's counts as the items A + B, C + D, C, D.
void AppendModelCounts(const simulateddut::Counts& counts, DataParcel& value) {
  // Errors on zeros take the place of C and errors on ones that of D, so simulated answers have
  // the same layout as the module's.
  const auto zeros = static_cast<double>(counts.errorsOnZeros);
  const auto ones = static_cast<double>(counts.errorsOnOnes);
  value.append(DataItem(static_cast<double>(counts.compared)));
  value.append(DataItem(zeros + ones));
  value.append(DataItem(zeros));
  value.append(DataItem(ones));
}

}  // namespace

// The single pin is looked up to fail the link when there is none and is not kept; the values are
// made from the list in pins_.
ExState RdPropExtBer::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  pins_ = AnchorPins(*this);
  runStop_ = FindPropertyAtPin("RUN_STOP");
  period_ = FindPropertyAtPin("PERIOD");
  gamux_ = FindPropertyAtPin("GAMUX");
  return 0;
}

bool OfflineModelCounts(const Pin& pin, const Property* runStop, const Property* period,
                        const Property* gamux, simulateddut::Counts& counts) {
  // Without a run/stop property the system counts as stopped.
  const bool running =
      runStop != nullptr && SequencerControlCode(runStop->NewValue()) == kRunStopGroupStarted;
  // The multiplexer shortens the bit: a period of 10 with a factor of 2 gives bits of 5.
  const double bitPeriod = NewNumber(period) / MuxFactor(gamux);
  return simulateddut::CountsAt(pin.GetSignalName().c_str(), running, bitPeriod, counts);
}

void RdPropExtBer::AppendOfflineCounts(const Pin& pin, DataParcel& value) const {
  simulateddut::Counts counts;
  // An unfed pin still gets four zeros, so each pin's name is followed by the same number of items
  // and a reader can step through the value by fives.
  if (!OfflineModelCounts(pin, runStop_, period_, gamux_, counts)) {
    for (int k = 0; k < 4; ++k) value.append(DataItem(0.0));
    return;
  }
  AppendModelCounts(counts, value);
}

ExState RdPropExtBer::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    for (const Pin* pin : pins_) {
      value.append(DataItem(pin->GetName()));
      AppendOfflineCounts(*pin, value);
    }
    return 0;
  }
  // The module names pins by their position in this list, so the order of pins_ is part of the
  // protocol.
  return AppendModuleErrorCounts(module, pins_, value, conditions);
}

ExState AppendModuleErrorCounts(const ModuleAccess& module, const std::vector<Pin*>& pins,
                                DataParcel& value, ConditionList& conditions) {
  std::vector<unsigned char> reply;
  const ExState read = module.ReadReply(modulereg::kReadBlock, kExtendedErrorRateCode, reply,
                                        modulereg::kTimeOut, conditions);
  // A reply shorter than its count word holds no entries; the read's own state is returned and
  // nothing is appended.
  if (read >= 2 || reply.size() < 4) return read;
  const std::size_t answered = (reply.size() - 4) / kErrorEntryBytes;
  // The module's count is capped by the whole entries that arrived. A reply of 80 bytes holds (80
  // - 4) / 36 = 2 entries, so a count of 3 is cut to 2 and nothing is read past the end.
  const std::size_t entries = std::min<std::size_t>(WordAt(reply, 0), answered);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t at = 4 + kErrorEntryBytes * i;
    const std::uint32_t index = WordAt(reply, at);
    // Index 0 would wrap in the subtraction below, and a larger one would run past the list. Such
    // an entry is passed over and the later ones are still read.
    if (index < 1 || index > pins.size()) continue;
    value.append(DataItem(pins[index - 1]->GetName()));
    AppendCounts(reply, at + 4, value);
  }
  return read;
}

// Streams made with this constructor have one leading float per record; the protected constructor
// lets a derived stream ask for another number.
RdPropOTimDataStream::RdPropOTimDataStream(const char* name, int dataType,
                                           const void* resetValue, const char* attribute,
                                           int semanticType, unsigned short categoryFlags)
    : RdPropOTimDataStream(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                           1) {}

RdPropOTimDataStream::RdPropOTimDataStream(const char* name, int dataType,
                                           const void* resetValue, const char* attribute,
                                           int semanticType, unsigned short categoryFlags,
                                           unsigned axes)
    : ReadOnlyParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      axes_(axes) {}

// Differs from its base in the axis count alone: the value 2 here makes the shared code read,
// sweep and append both x and y.
RdPropEyeDiagramDataStream::RdPropEyeDiagramDataStream(const char* name, int dataType,
                                                       const void* resetValue,
                                                       const char* attribute, int semanticType,
                                                       unsigned short categoryFlags)
    : RdPropOTimDataStream(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                           2) {}

// A missing property does not fail the link: the uses of the parameters and points check for null.
// The pin is required, as the later methods follow pin_ without a check.
ExState RdPropOTimDataStream::Link(ConditionList& conditions) {
  params_ = FindPropertyAtPin("UniBackMeasParams");
  points_ = FindPropertyAtPin("NPointParams");
  period_ = FindPropertyAtPin("PERIOD");
  gamux_ = FindPropertyAtPin("GAMUX");
  return GetPin(pin_, conditions);
}

// Works out all points before the first append, so a false result leaves value untouched and
// GetCurrentValue can append its fixed record instead.
bool RdPropOTimDataStream::AppendOfflineRecords(DataParcel& value) const {
  const auto* params = dynamic_cast<const ParcelProperty*>(params_);
  if (params == nullptr) return false;
  const DataParcel& p = params->GetValueParcel();
  // Items 0 to 11, the whole head, must be present, because the sweep limits are read without
  // further checks.
  if (p.length() <= kParamsThresholdStep) return false;
  // The stream names the axes: the eye sweeps both, the level stream the threshold, the timing
  // stream the delay. A measured receiver's entry names the kind, which must be that sweep or,
  // on the eye stream, a fast eye mask.
  const bool level = GetName() == "OLEV_DATA_STREAM";
  // Two axes mean the eye; with one axis the property's name separates the level stream from the
  // timing stream.
  const unsigned long kind = axes_ == 2 ? kEyeKind : level ? kLevelKind : kTimingKind;
  const bool entry = p.length() > kParamsKind;
  // A parcel without a complete kind item names no kind, so the stream's own is assumed and the
  // comparison below succeeds.
  const unsigned long named = entry ? WholeNumber(p[kParamsKind]) : kind;
  const double unitInterval = NewNumber(period_) / MuxFactor(gamux_);
  std::vector<simulateddut::SweepPoint> points;
  // A parcel set up for another measurement gives no points: on the timing stream, kind 12 in item
  // 21 makes this false.
  const bool counted = axes_ == 2 && named == kMaskKind
                           ? MaskPoints(unitInterval, points)
                           : named == kind && SweptPoints(p, kind, unitInterval, points);
  if (!counted || points.empty()) return false;
  value.append(DataItem(pin_->GetName()));
  value.append(DataItem(1ul));
  for (const simulateddut::SweepPoint& point : points) {
    // An eye record gets both coordinates, a level record the threshold alone and a timing record
    // the delay alone. With four counts and the closing 1 that makes 7 items for the eye and 6 for
    // the others.
    if (kind != kLevelKind) value.append(DataItem(point.delay));
    if (kind != kTimingKind) value.append(DataItem(point.threshold));
    AppendModelCounts(point.counts, value);
    value.append(DataItem(1ul));
  }
  return true;
}

// Turns the head items of the parameters into a sweep for the model. The caller has already
// checked that the head is complete.
bool RdPropOTimDataStream::SweptPoints(const DataParcel& p, unsigned long kind,
                                       double unitInterval,
                                       std::vector<simulateddut::SweepPoint>& points) const {
  const auto number = [&p](unsigned long k) { return ClockNumber(p[k]); };
  simulateddut::Sweep sweep;
  // All six limits are filled in whatever the kind; these two flags tell the model which axes to
  // sweep.
  sweep.sweepsDelay = kind != kLevelKind;
  sweep.sweepsThreshold = kind != kTimingKind;
  sweep.delayFrom = number(kParamsDelayFrom);
  sweep.delayTo = number(kParamsDelayTo);
  sweep.delayStep = number(kParamsDelayStep);
  sweep.thresholdLow = number(kParamsThresholdLow);
  sweep.thresholdHigh = number(kParamsThresholdHigh);
  sweep.thresholdStep = number(kParamsThresholdStep);
  // Uses the same length test as the kind, so the bit count comes from the entry just when its
  // kind does too. A parcel of 12 to 21 items gets the default of 1e6.
  sweep.comparedBits = p.length() > kParamsKind ? number(kParamsComparedBits) : kDefaultComparedBits;
  return simulateddut::SweepPoints(pin_->GetSignalName().c_str(), sweep, unitInterval, points);
}

bool RdPropOTimDataStream::MaskPoints(double unitInterval,
                                      std::vector<simulateddut::SweepPoint>& points) const {
  const auto* params = dynamic_cast<const ParcelProperty*>(points_);
  if (params == nullptr) return false;
  const DataParcel& p = params->GetValueParcel();
  // The compared bits and the option word are read below, so the four leading items must exist.
  if (p.length() < kFirstPointItem) return false;
  std::vector<simulateddut::SamplingPoint> where;
  // The test on k + 1 drops a delay without its threshold: 9 items give points from items 4 and 5
  // and from 6 and 7, and item 8 is ignored.
  for (unsigned long k = kFirstPointItem; k + 1 < p.length(); k += 2)
    where.push_back({ClockNumber(p[k]), ClockNumber(p[k + 1])});
  const unsigned long options = WholeNumber(p[kPointsOptions]);
  const simulateddut::ThresholdScale scale = options == kPercentOptions
                                                 ? simulateddut::ThresholdScale::kShare
                                             : options == kOffsetOptions
                                                 ? simulateddut::ThresholdScale::kOffset
                                                 : simulateddut::ThresholdScale::kAbsolute;
  return simulateddut::PointsAt(pin_->GetSignalName().c_str(), where, scale,
                                ClockNumber(p[kPointsComparedBits]), unitInterval, points);
}

// Searches the status registers for the first word whose top byte is the pin's number; the low
// byte holds its flags. The word 0x05000009 means pin 5 with data and pending set.
ExState RdPropOTimDataStream::ReadFlags(unsigned long& flags, ConditionList& conditions) const {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  flags = 0;
  const unsigned long pinNumber = static_cast<unsigned long>(pin_->GetPinNumber());
  for (unsigned long reg = kFirstStatusRegister; reg <= kLastStatusRegister; ++reg) {
    DataItem word(0ul);
    const ExState read = module.io->RdDataOutRegWithWait(*module.instrument, reg, word, 0,
                                                         conditions, modulereg::kTimeOut);
    // A failed read ends the search without flags: the caller answers "no records".
    if (read >= 2) return read;
    if (((word.u() >> 24) & 0xFF) == pinNumber) {
      flags = word.u() & 0xFF;
      return read;
    }
  }
  // No register named the pin: this is no error, and the flags stay 0.
  return 0;
}

void RdPropOTimDataStream::AppendRecords(const std::vector<unsigned char>& reply,
                                         DataParcel& value) const {
  // Keeps the unsigned subtraction below from wrapping on a short reply.
  if (reply.size() < kStreamHeadBytes) return;
  // The floats of the axes, four 8-byte counters and a closing word: 40 bytes for one axis, 44 for
  // two.
  const std::size_t recordBytes = 4 * axes_ + 32 + 4;
  const std::size_t answered = (reply.size() - kStreamHeadBytes) / recordBytes;
  // A 164-byte reply with one axis has room for (164 - 64) / 40 = 2 records, so a larger count in
  // the head is cut to 2.
  const std::size_t records = std::min<std::size_t>(WordAt(reply, kStreamCountOffset), answered);
  // Without records not even the pin's name is appended.
  if (records == 0) return;
  value.append(DataItem(pin_->GetName()));
  // Records from the module are marked 0 here, while the offline ones carry 1.
  value.append(DataItem(0ul));
  for (std::size_t r = 0; r < records; ++r) {
    const std::size_t at = kStreamHeadBytes + recordBytes * r;
    for (unsigned k = 0; k < axes_; ++k)
      value.append(DataItem(static_cast<double>(FloatAt(reply, at + 4 * k))));
    AppendCounts(reply, at + 4 * axes_, value);
    value.append(DataItem(static_cast<unsigned long>(WordAt(reply, at + 4 * axes_ + 32))));
  }
}

// The zero point of a steady clock is arbitrary, so just the difference between two calls has a
// meaning. Changes to the system's time of day do not affect it.
double RdPropOTimDataStream::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ExState RdPropOTimDataStream::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  // Drops whatever the caller's parcel held, so a failure further down leaves it empty.
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  // Rounding down makes the age count in whole seconds: from 10.9 to 12.0 counts as 2 and is due,
  // while from 10.0 to 11.9 counts as 1 and is not.
  const double now = std::floor(clock_());
  // The first call is due whatever the clock says.
  const bool due = !readBefore_ || now - lastRead_ >= kFullReadSeconds;
  if (due) {
    readBefore_ = true;
    lastRead_ = now;
  }
  if (module.IsOffline()) {
    if (AppendOfflineRecords(value)) return 0;
    value.append(DataItem(pin_->GetName()));
    value.append(DataItem(1ul));
    // When the model gives no records, one fixed record of the usual shape is answered. With one
    // axis the items after the name are 1, then 1 to 5 for x and the four counts, then 1 for k;
    // with two axes the run goes to 6.
    for (unsigned k = 1; k <= axes_ + 4; ++k) value.append(DataItem(static_cast<double>(k)));
    value.append(DataItem(1ul));
    return 0;
  }
  // The stream read below passes no pin number, so the pin is selected before it.
  ExState worst = module.SelectPin(conditions);
  if (worst >= 2) return worst;
  unsigned long flags = 0;
  // A failed flag read does not return here: the flags are still 0, so no stream is read, the name
  // and 0 are answered, and the failure is returned in worst.
  worst = std::max(worst, ReadFlags(flags, conditions));
  const bool data = (flags & kFlagData) != 0;
  const bool pending = (flags & kFlagPending) != 0;
  const bool part = (flags & (kFlagPartA | kFlagPartB)) != 0;
  // Data with pending (0x9) is read at once, and so is a part flag without pending (0x2). Data
  // alone (0x1) waits until a read is due. A part flag with pending but no data (0xA) is not read,
  // and the answer is the name and 1.
  if ((data && (pending || due)) || (!pending && part)) {
    std::vector<unsigned char> reply;
    const ExState read = module.ReadReply(modulereg::kReadBlock, kStreamCode, reply,
                                          modulereg::kTimeOut, conditions);
    worst = std::max(worst, read);
    // After a failed read value stays empty and just the state reports it.
    if (read < 2) AppendRecords(reply, value);
    return worst;
  }
  value.append(DataItem(pin_->GetName()));
  value.append(DataItem(pending ? 1ul : 0ul));
  return worst;
}
