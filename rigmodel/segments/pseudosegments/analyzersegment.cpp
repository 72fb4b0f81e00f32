// analyzersegment.cpp - analyzer pseudo segments built from the connectors' receive data
#include "segments/pseudosegments/analyzersegment.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"
#include "segments/editor/patternlayout.h"
#include "segments/editor/segeditorcall.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr std::uint64_t kNothingCaptured = 0xFFFFFFFFu;

ExState ReadFromFirmware(const Dstring& property, const Dstring& pin, DataParcel& value,
                         ConditionList& conditions) {
  return KessAdmTransActionHdlg::GetProperty(property, pin, value, conditions);
}

// A length item of an answer; all ones (also as -1 or a non-number, as the offline modules
// answer) means nothing was captured.
std::uint64_t CapturedLengthItem(const DataParcel& answer, unsigned long index) {
  if (answer.length() <= index) return kNothingCaptured;
  const DataItem& item = answer[index];
  if (item.ValueType() == DIuintT)
    return item.u() >= kNothingCaptured ? kNothingCaptured : item.u();
  if (item.ValueType() == DIintT && item.i() >= 0 && static_cast<std::uint64_t>(item.i()) < kNothingCaptured)
    return static_cast<std::uint64_t>(item.i());
  return kNothingCaptured;
}

unsigned long UnsignedItem(const DataParcel& answer, unsigned long index) {
  if (answer.length() <= index) return 0;
  const DataItem& item = answer[index];
  if (item.ValueType() == DIuintT) return item.u();
  if (item.ValueType() == DIintT && item.i() > 0) return static_cast<unsigned long>(item.i());
  return 0;
}

DataParcel ReceiveQuery(const char* property, unsigned long mode, unsigned long length) {
  DataParcel query;
  query.append(DataItem(Dstring(property)));
  query.append(DataItem(mode));
  query.append(DataItem(length));
  return query;
}

// One analyzer segment under construction: the rows appended so far and the dimensions that
// the first connector read fixed.
class AnalyzerSegmentBuild {
public:
  AnalyzerSegmentBuild(STSegment* segment, unsigned long width, ConditionList& conditions)
      : segment_(segment), width_(width), conditions_(conditions) {}

  ExState CapturedLength(const DstringList& pins);
  ExState AppendConnector(const Dstring& pin, PseudoKind kind, bool useErrorFlag);
  // A terminal without a connector: a zero row, or counted until the row size is known.
  ExState AppendZeroRow();
  bool Initialised() const { return rowSize_ != kUnknown; }
  void InitEmpty();

private:
  static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};

  // Reads a row of the property; data holds rowSize bytes after it.
  ExState ReadRow(const char* property, const Dstring& pin, const char* coding,
                  std::unique_ptr<unsigned char[]>& data);
  ExState Init(std::uint64_t length, unsigned bitsPerState, const char* coding);
  ExState Check(std::uint64_t length, unsigned bitsPerState);
  ExState Append(const unsigned char* row);
  ExState ErrorFlag(const Dstring& pin, bool& flagZero);

  STSegment* segment_;
  unsigned long width_;
  ConditionList& conditions_;
  std::uint64_t capturedLength_ = 0;
  std::uint64_t length_ = 0;
  unsigned bitsPerState_ = 0;
  std::uint64_t rowSize_ = kUnknown;
  std::uint64_t pendingZeroRows_ = 0;
  std::uint64_t written_ = 0;
};

ExState AnalyzerSegmentBuild::CapturedLength(const DstringList& pins) {
  std::uint64_t smallest = kNothingCaptured;
  bool any = false;
  for (unsigned long i = 0; i < pins.length(); ++i) {
    if (pins[i].length() == 0) continue;
    DataParcel answer = ReceiveQuery(prNameR2322_REC_CAPT_DATA, 0, 0);
    const ExState state = ReceiveDataReader()(prNameR2322_REC_CAPT_DATA, pins[i], answer, conditions_);
    if (state >= 2) return state;
    smallest = std::min(smallest, CapturedLengthItem(answer, 3));
    any = true;
  }
  capturedLength_ = !any || smallest == kNothingCaptured ? 0 : smallest;
  return 0;
}

void AnalyzerSegmentBuild::InitEmpty() {
  segment_->SetWidth(static_cast<unsigned>(width_));
  segment_->SetLength(0);
  segment_->SetCoding(UploadSegCoding01);
  segment_->GetByteStream().truncate(0);
  rowSize_ = 0;
}

ExState AnalyzerSegmentBuild::Init(std::uint64_t length, unsigned bitsPerState,
                                   const char* coding) {
  const TraceRowLayout layout(length, width_, std::strlen(coding));
  segment_->SetWidth(static_cast<unsigned>(width_));
  segment_->SetLength(static_cast<unsigned>(length));
  segment_->SetCoding(coding);
  STByteStream& stream = segment_->GetByteStream();
  stream.truncate(0);
  stream.setPointer(STByteStream::kWrite, 0);
  rowSize_ = layout.rowSize;
  length_ = length;
  bitsPerState_ = bitsPerState;
  for (; pendingZeroRows_ > 0; --pendingZeroRows_) {
    const ExState state = AppendZeroRow();
    if (state >= 2) return state;
  }
  return 0;
}

ExState AnalyzerSegmentBuild::Check(std::uint64_t length, unsigned bitsPerState) {
  if (length != length_ || bitsPerState != bitsPerState_)
    return Refuse(conditions_, "VECTOR_EDITOR_INCONSISTENT_CAPTURED_DATA");
  return 0;
}

ExState AnalyzerSegmentBuild::Append(const unsigned char* row) {
  if (!WriteStreamSpan(segment_->GetByteStream(), written_ * rowSize_, rowSize_, row))
    return Refuse(conditions_, "VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  ++written_;
  return 0;
}

ExState AnalyzerSegmentBuild::AppendZeroRow() {
  if (!Initialised()) {
    ++pendingZeroRows_;
    return 0;
  }
  std::unique_ptr<unsigned char[]> zeros = AllocateZeroed(std::max<std::uint64_t>(rowSize_, 1));
  if (!zeros) return Refuse(conditions_, "VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  return Append(zeros.get());
}

ExState AnalyzerSegmentBuild::ReadRow(const char* property, const Dstring& pin,
                                      const char* coding, std::unique_ptr<unsigned char[]>& data) {
  DataParcel answer = ReceiveQuery(property, 1, static_cast<unsigned long>(capturedLength_));
  const ExState state = ReceiveDataReader()(property, pin, answer, conditions_);
  if (state >= 2) return state;
  std::uint64_t length = CapturedLengthItem(answer, 3);
  const bool nothing = length == kNothingCaptured;
  if (nothing) length = capturedLength_;
  const unsigned bitsPerState = nothing ? 1 : static_cast<unsigned>(UnsignedItem(answer, 4));
  if (bitsPerState == 0) return Refuse(conditions_, "VECTOR_EDITOR_CAPTURED_BITS_PER_STATE_ZERO");
  ExState result = Initialised() ? Check(length, bitsPerState) : Init(length, bitsPerState, coding);
  if (result >= 2) return result;
  // The data answers bits per state times the length in bits; the row of the segment's coding
  // may be wider (two bits per state for compare codes).
  const std::uint64_t dataSize = PackedRowSize(length, bitsPerState);
  data = AllocateZeroed(std::max<std::uint64_t>({rowSize_, dataSize, 1}));
  if (!data) return Refuse(conditions_, "VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
  if (nothing) return result;
  const Dstring empty;
  const Dstring& bytes = answer.length() > 5 && answer[5].ValueType() == DIstringT ? answer[5].s() : empty;
  if (bytes.length() < dataSize) return Refuse(conditions_, "VECTOR_EDITOR_INCONSISTENT_CAPTURED_DATA");
  std::memcpy(data.get(), bytes.c_str(), dataSize);
  return result;
}

ExState AnalyzerSegmentBuild::ErrorFlag(const Dstring& pin, bool& flagZero) {
  DataParcel answer;
  ConditionList ignored;
  flagZero = false;
  if (ReceiveDataReader()(prNameR2322_REC_ERR_FLAG, pin, answer, ignored) >= 2) return 0;
  double flag = 1.0;
  flagZero = FirstNumber(answer, flag) && flag == 0.0;
  return 0;
}

ExState AnalyzerSegmentBuild::AppendConnector(const Dstring& pin, PseudoKind kind,
                                              bool useErrorFlag) {
  std::unique_ptr<unsigned char[]> captured;
  std::unique_ptr<unsigned char[]> errors;
  bool flagZero = false;
  ExState state = 0;
  switch (kind) {
    case PseudoKind::Compare: {
      state = ReadRow(prNameR2322_REC_CAPT_DATA, pin, UploadSegCoding0K1R, captured);
      if (state < 2) state = ErrorFlag(pin, flagZero);
      if (state < 2 && !flagZero) state = ReadRow(prNameR2322_REC_ERROR_MEM, pin, UploadSegCoding0K1R, errors);
      if (state >= 2) return state;
      std::unique_ptr<unsigned char[]> codes = AllocateZeroed(rowSize_ + 1);
      if (!codes) return Refuse(conditions_, "VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
      if (flagZero)
        ExpandCapture(captured.get(), codes.get(), length_);
      else
        MergeCaptureAndErrors(captured.get(), errors.get(), codes.get(), length_);
      return Append(codes.get());
    }
    case PseudoKind::ErrMem:
      if (useErrorFlag) {
        if (!Initialised()) {
          state = Init(capturedLength_, 1, UploadSegCoding01);
          if (state >= 2) return state;
        }
        ErrorFlag(pin, flagZero);
        if (flagZero) return AppendZeroRow();
      }
      state = ReadRow(prNameR2322_REC_ERROR_MEM, pin, UploadSegCoding01, errors);
      return state >= 2 ? state : Append(errors.get());
    default:
      state = ReadRow(prNameR2322_REC_CAPT_DATA, pin, UploadSegCoding01, captured);
      return state >= 2 ? state : Append(captured.get());
  }
}

// Two output bytes per source byte, high nibble first; each source bit fills the upper bit of
// its pair and the error bit (if any) the lower one.
void WidenBits(const unsigned char* capture, const unsigned char* errors, unsigned char* out,
               std::uint64_t n) {
  for (std::uint64_t bit = 0; bit < n; ++bit) {
    const unsigned source = 7 - static_cast<unsigned>(bit % 8);
    const unsigned b = (capture[bit / 8] >> source) & 1u;
    const unsigned e = errors != nullptr ? (errors[bit / 8] >> source) & 1u : 0u;
    const std::uint64_t pair = bit * 2;
    const unsigned shift = 6 - static_cast<unsigned>(pair % 8);
    out[pair / 8] = static_cast<unsigned char>(out[pair / 8] | ((b << 1 | e) << shift));
  }
}

}  // namespace

ReceiveDataRead& ReceiveDataReader() {
  static ReceiveDataRead reader = ReadFromFirmware;
  return reader;
}

void ExpandCapture(const unsigned char* capture, unsigned char* out, std::uint64_t n) {
  WidenBits(capture, nullptr, out, n);
}

void MergeCaptureAndErrors(const unsigned char* capture, const unsigned char* errors,
                           unsigned char* out, std::uint64_t n) {
  WidenBits(capture, errors, out, n);
}

ExState BuildAnalyzerSegment(unsigned long port, PseudoKind kind, STSegment* segment,
                             ConditionList& conditions, bool useErrorFlag) {
  DstringList pins;
  ConditionList ignored;
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  if (scheme == nullptr || scheme->GetPortBySuffix(port, pins, ignored) >= 2)
    return Refuse(conditions, "VECTOR_EDITOR_ERROR_FINDING_CONNECTOR_NAMES");
  if (pins.length() == 0) return Refuse(conditions, "VECTOR_EDITOR_NO_PINS_IN_PORT");
  AnalyzerSegmentBuild build(segment, pins.length(), conditions);
  ExState state = build.CapturedLength(pins);
  if (state >= 2) return state;
  for (unsigned long i = 0; i < pins.length() && state < 2; ++i)
    state = pins[i].length() == 0 ? build.AppendZeroRow() : build.AppendConnector(pins[i], kind, useErrorFlag);
  if (state < 2 && !build.Initialised()) build.InitEmpty();
  return state;
}
