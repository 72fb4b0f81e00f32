// recorddata.cpp - the analyzer's captured data and error memory, read from the module
#include "drivers/analyzerrecord/recorddata.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/drivers/simulatedinputs.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/anchoreditem.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"

namespace {

// What a capture read may ask of the module.
constexpr unsigned long kReadRecorded = 2;
constexpr unsigned long kRecordedWordsCode = 32811;
constexpr unsigned long kErrorFlagCode = 32834;
constexpr unsigned long kSequencerRunning = 2;
constexpr unsigned long kNotReadOffline = 4294967295ul;
// The bits an offline compare capture holds.
constexpr std::uint64_t kOfflineCaptureBits = std::uint64_t{1} << 18;

// The memory transfer: a request block to register 98, its reply read as a block.
constexpr unsigned long kMemoryRegister = 98;
constexpr unsigned long kMemoryReleased = 2;
constexpr unsigned long kFirstTransfer = 0;
constexpr unsigned long kLaterTransfer = 2;
constexpr std::size_t kRequestBytes = 92;
constexpr std::size_t kReplyDataOffset = 92;
constexpr std::uint64_t kBitsPerChunk = 490784;
constexpr std::uint32_t kRequestMagic = 0x12345678;
constexpr std::uint32_t kErrorMemoryCode = 5;
constexpr std::uint32_t kRequestKind = 60;
constexpr unsigned long kWaveResultCode = 32772;
constexpr unsigned long kWaveResultTimeOut = 90;
// The firmware server answers at most this many bytes.
constexpr std::uint64_t kLargestAnswer = std::uint64_t{64} << 20;

void PutRequestWord(std::vector<unsigned char>& block, std::size_t offset, std::uint32_t value) {
  for (std::size_t k = 0; k < 4; ++k)
    block[offset + k] = static_cast<unsigned char>(value >> (24 - 8 * k));
}

bool IsRequestName(const DataItem& item) {
  return item.ValueType() == DIstringT &&
         (item.s() == "REC_CAPT_DATA" || item.s() == "REC_ERROR_MEM");
}

// Words of one chunk: as many as the reply buffer carries, whole bytes for narrow words.
std::uint64_t WordsPerChunk(std::uint64_t width) {
  const std::uint64_t words = kBitsPerChunk / width;
  return width < 8 ? words / 8 * 8 : words;
}

std::uint64_t BytesOf(std::uint64_t words, std::uint64_t width) { return (words * width + 7) / 8; }

// Reads `count` words of `width` bits from word `start` on, chunk by chunk, into `data`.
ExState TransferMemory(const ModuleAccess& module, bool errorMemory, std::uint64_t width,
                       std::uint64_t count, std::int64_t start, Dstring& data,
                       ConditionList& conditions) {
  std::vector<unsigned char> request(kRequestBytes, 0);
  PutRequestWord(request, 0, kRequestMagic);
  PutRequestWord(request, 4, 1);
  PutRequestWord(request, 8, 1);
  PutRequestWord(request, 12, kRequestBytes);
  PutRequestWord(request, 32, errorMemory ? kErrorMemoryCode : 0);
  PutRequestWord(request, 36, kRequestKind);
  PutRequestWord(request, 44, static_cast<std::uint32_t>(module.pin->GetPinNumber()));
  PutRequestWord(request, 60, static_cast<std::uint32_t>(width));
  std::vector<unsigned char> reply(ModuleIo::kBlockBytes);
  std::vector<char> bytes;
  bytes.reserve(BytesOf(count, width));
  ExState worst = 0;
  const std::uint64_t perChunk = WordsPerChunk(width);
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t words = std::min(count - done, perChunk);
    PutRequestWord(request, 52, static_cast<std::uint32_t>(words));
    PutRequestWord(request, 56, static_cast<std::uint32_t>(start + static_cast<std::int64_t>(done)));
    worst = std::max(worst, module.io->WrCplxDataWithWait(
                                *module.instrument, kMemoryRegister, 0, kRequestBytes,
                                request.data(), done == 0 ? kFirstTransfer : kLaterTransfer,
                                conditions, modulereg::kTimeOut));
    if (worst >= 2) return worst;
    unsigned long length = 0;
    worst = std::max(worst, module.io->RdBlkDataWithWait(*module.instrument, length, reply.data(),
                                                         kLaterTransfer, conditions,
                                                         modulereg::kTimeOut));
    if (worst >= 2) return worst;
    const std::uint64_t wanted = BytesOf(words, width);
    const std::uint64_t got = std::min<std::uint64_t>(length, reply.size());
    if (got < kReplyDataOffset + wanted)
      return ReportCondition(conditions, "FW_ERR_CAPTURE_REPLY_SHORT", static_cast<unsigned long>(got),
                    static_cast<unsigned long>(kReplyDataOffset + wanted));
    bytes.insert(bytes.end(), reply.begin() + kReplyDataOffset,
                 reply.begin() + static_cast<std::ptrdiff_t>(kReplyDataOffset + wanted));
    done += words;
  }
  worst = std::max(worst, module.Write(kMemoryRegister, DataItem(kMemoryReleased), conditions));
  if (worst < 2) data.setbin(bytes.data(), static_cast<unsigned long>(bytes.size()));
  return worst;
}

}  // namespace

void OfflineSampling::Link(const AnchoredItem& item) {
  sweep = item.FindPropertyAtPin("REC_DEL_SWEEP");
  period = item.FindPropertyAtPin("PERIOD");
  gamux = item.FindPropertyAtPin("GAMUX");
}

double OfflineSampling::UnitInterval() const { return NewNumber(period) / MuxFactor(gamux); }

double OfflineSampling::Offset() const { return NewNumber(sweep) * UnitInterval(); }

RdPropR2322aRecData::RdPropR2322aRecData(const char* name, int dataType, const void* resetValue,
                                         const char* attribute, int semanticType,
                                         unsigned short categoryFlags, unsigned memoryKind)
    : ReadOnlyParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      memoryKind_(memoryKind) {}

ExState RdPropR2322aRecData::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("MUX1", width_, conditions); found >= 2)
    return found;
  sampling_.Link(*this);
  return GetPropertyAtPin("KESS_REC_MODE", recMode_, conditions);
}

bool RdPropR2322aRecData::AppendOfflineCompareCapture(std::uint64_t width, unsigned long mode,
                                                      std::uint64_t count,
                                                      DataParcel& value) const {
  // The error memory and a compare capture hold the compare results, a data or error capture
  // what arrived.
  const Dstring& recMode = recMode_->NewValue().s();
  const bool captured = memoryKind_ != 1 && (recMode == "CAPT" || recMode == "ECAP");
  if (memoryKind_ != 1 && !captured && !(recMode == "CCAP")) return false;
  if (mode != 1) count = kOfflineCaptureBits / width;
  count = std::min(count, kOfflineCaptureBits / width);
  const auto bits = static_cast<unsigned long>(width * count);
  std::string packed;
  const auto capture = captured ? &simulateddut::CapturedData : &simulateddut::CompareCapture;
  if (!capture(FirstPin()->GetSignalName().c_str(), sampling_.Offset(), sampling_.UnitInterval(),
               bits, packed))
    return false;
  value.append(DataItem(bits));
  value.append(DataItem(1ul));
  if (count == 0 || mode == 0) return true;
  Dstring data;
  data.setbin(packed.data(), static_cast<unsigned long>(packed.size()));
  value.append(DataItem(data));
  return true;
}

ExState RdPropR2322aRecData::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  if (width_ == nullptr || recMode_ == nullptr) return StartupError(conditions, "MUX1");
  const std::uint64_t width = width_->NewValue().u();
  // A width of 0 has no words, one above a chunk's bits no chunk to carry it.
  if (width == 0 || width > kBitsPerChunk)
    return ReportCondition(conditions, "FW_ERR_CAPTURE_WIDTH", static_cast<unsigned long>(width),
                  static_cast<unsigned long>(kBitsPerChunk), ConditionPinName());
  unsigned long mode = kReadRecorded;
  std::uint64_t count = 0;
  const unsigned long items = value.length();
  if (items >= 3 && IsRequestName(value[items - 3]) && value[items - 2].ValueType() == DIuintT &&
      value[items - 1].ValueType() == DIuintT) {
    mode = value[items - 2].u();
    count = value[items - 1].u() / width;
  }
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    if (AppendOfflineCompareCapture(width, mode, count, value)) return 0;
    value.append(DataItem(kNotReadOffline));
    value.append(DataItem(1ul));
    return 0;
  }
  ExState worst = module.SelectPin(conditions);
  if (worst >= 2) return worst;
  if (mode != 1) {
    DataItem recorded(0ul);
    worst = std::max(worst, module.io->RdSimpleDataWithWait(*module.instrument,
                                                            modulereg::kReadValue,
                                                            kRecordedWordsCode, recorded, 0,
                                                            conditions, modulereg::kTimeOut));
    if (worst >= 2) return worst;
    count = recorded.u();
  }
  const Dstring& recMode = recMode_->NewValue().s();
  const std::int64_t start =
      recMode == "ECAP" || recMode == "CCAP" ? -static_cast<std::int64_t>(count) : 0;
  if (BytesOf(count, width) > kLargestAnswer)
    return ReportCondition(conditions, "FW_ERR_CAPTURE_TOO_LARGE",
                  static_cast<unsigned long>(BytesOf(count, width)),
                  static_cast<unsigned long>(kLargestAnswer));
  value.append(DataItem(static_cast<unsigned long>(width * count)));
  value.append(DataItem(1ul));
  if (count == 0 || mode == 0) return worst;
  Dstring data;
  worst = std::max(worst, TransferMemory(module, memoryKind_ == 1, width, count, start, data,
                                         conditions));
  if (worst < 2) value.append(DataItem(data));
  return worst;
}

ExState RdPropR2322ErrFlag::Link(ConditionList& conditions) {
  sampling_.Link(*this);
  return GetPropertyAtPin("RUN_STOP", runStop_, conditions);
}

ExState RdPropR2322ErrFlag::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  value.append(ResetValue());
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    std::string packed;
    if (simulateddut::CompareCapture(FirstPin()->GetSignalName().c_str(), sampling_.Offset(),
                                     sampling_.UnitInterval(), kOfflineCaptureBits, packed) &&
        packed.find_first_not_of('\0') != std::string::npos)
      value[value.length() - 1] = DataItem(1ul);
    return 0;
  }
  const ExState selected = module.SelectPin(conditions);
  if (selected >= 2) return selected;
  const bool running =
      runStop_ != nullptr && SequencerControlCode(runStop_->NewValue()) == kSequencerRunning;
  return std::max(selected, module.io->RdSimpleDataWithWait(
                                *module.instrument,
                                running ? modulereg::kReadValueWhileRunning : modulereg::kReadValue,
                                kErrorFlagCode, value[value.length() - 1], 0, conditions,
                                modulereg::kTimeOut));
}

ExState RdPropR23XXaWaveResult::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  if (simulatedinputs::ReadWaveResult(*this, value)) return 0;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  ExState worst = module.SelectPin(conditions);
  if (worst >= 2) return worst;
  std::vector<unsigned char> reply;
  worst = std::max(worst, module.ReadReply(modulereg::kReadBlock, kWaveResultCode, reply,
                                           kWaveResultTimeOut, conditions));
  if (worst >= 2) return worst;
  for (std::size_t word = 0; word + 4 <= reply.size(); word += 4) {
    std::swap(reply[word], reply[word + 3]);
    std::swap(reply[word + 1], reply[word + 2]);
  }
  Dstring samples;
  samples.setbin(reinterpret_cast<const char*>(reply.data()),
                 static_cast<unsigned long>(reply.size()));
  value.append(DataItem(samples));
  return worst;
}
