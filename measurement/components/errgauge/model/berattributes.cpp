// berattributes.cpp - the bit-error-ratio settings' gates and their part of the control's stream
#include "errgauge/qzBERMeasModelAttributes.h"

#include <initializer_list>

#include "com/bstr.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

// A 32-bit byte length counting the terminating zero (0 for no text), then the UTF-16 text and
// its zero.
HRESULT WriteWide(IStream* stream, const std::string& text) {
  const std::u16string wide = com::Utf16FromUtf8(text);
  if (wide.empty()) return NqzPersist::Write(stream, std::uint32_t(0));
  // The count covers the terminating zero, so "AB" is written as (2 + 1) x 2 = 6 bytes.
  const std::uint32_t bytes = std::uint32_t((wide.size() + 1) * sizeof(char16_t));
  HRESULT result = NqzPersist::Write(stream, bytes);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, wide.c_str(), bytes);
  return result;
}

// The counterpart of WriteWide. The text is assigned only once all its bytes have been read, so a
// failing read leaves the caller's string as it was.
HRESULT ReadWide(IStream* stream, std::string& text) {
  std::uint32_t bytes = 0;
  HRESULT result = NqzPersist::Read(stream, bytes);
  if (FAILED(result)) return result;
  // An odd length cannot be UTF-16. The length comes from the stream, so it is checked against it
  // before the buffer is sized from it.
  if (bytes % 2 != 0 || FAILED(NqzPersist::CheckCountFits(stream, bytes, 1))) return E_FAIL;
  // Six bytes give three units; the loop below drops the terminating zero and leaves two. A length
  // of 0 gives an empty text.
  std::u16string wide(bytes / 2, u'\0');
  if (bytes > 0 && FAILED(NqzPersist::ReadBytes(stream, wide.data(), bytes))) return E_FAIL;
  while (!wide.empty() && wide.back() == u'\0') wide.pop_back();
  text = com::Utf8FromUtf16(wide);
  return S_OK;
}

}  // namespace

CqzBERMeasModelAttributes::CqzBERMeasModelAttributes() : logFileName_(DefaultBERLogFileName()) {}

void CqzBERMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &useLogFile_, &logFileName_, &dataCategory_, &gridPrecision_, &limits_})
    subject->AttachGate(gate);
}

// The fields carry no tags, so their order is the format: base part, data category, grid
// precision, limits block, log switch, log name. PersistLoad reads the same order, and both have
// to change together. The first failure skips the later writes and is returned; an exception
// becomes E_FAIL.
HRESULT CqzBERMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::WriteFields(stream, dataCategory_.Value(), gridPrecision_.Value());
    unsigned char block[CqzBERDataPassFailAnalysis::kBlockSize];
    limits_.Value().WriteBlock(block);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, sizeof block);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, useLogFile_.Value());
    if (SUCCEEDED(result)) result = WriteWide(stream, logFileName_.Value());
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzBERMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistLoad(stream, version);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, dataCategory_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, gridPrecision_, std::int32_t{0});
    unsigned char block[CqzBERDataPassFailAnalysis::kBlockSize];
    // The limits are built in a separate object and published in one step, so observers do not see
    // a half-read block. Settings are replaced one by one: when a later read fails, the earlier
    // ones already hold the loaded values.
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, sizeof block))) {
      CqzBERDataPassFailAnalysis passFail;
      passFail.ReadBlock(block);
      limits_.SetValue(passFail);
    }
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, useLogFile_);
    std::string name;
    if (SUCCEEDED(result) && SUCCEEDED(result = ReadWide(stream, name))) logFileName_.SetValue(name);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
