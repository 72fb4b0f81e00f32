// carchive.cpp - storing and loading numbers and strings
#include "mfclite/carchive.h"

#include <cstdio>

#include <algorithm>
#include <cstring>

#include "mfclite/cfile.h"

namespace mfclite {

namespace {

constexpr std::uint8_t kLongerByte = 0xFF;
constexpr std::uint16_t kLongerWord = 0xFFFF;

}  // namespace

CArchiveException::CArchiveException(Cause cause) : std::runtime_error("archive error"), m_cause(cause) {}

void CArchive::Put(const void* bytes, std::size_t count) {
  if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly);
  file_.Write(bytes, count);
}

void CArchive::Take(void* bytes, std::size_t count) {
  if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly);
  if (file_.Read(bytes, count) != count) throw CArchiveException(CArchiveException::endOfFile);
}

std::uint64_t CArchive::BytesLeft() {
  const std::uint64_t here = file_.Seek(0, SEEK_CUR);
  const std::uint64_t end = file_.GetLength();
  return end > here ? end - here : 0;
}

template <class T>
CArchive& CArchive::PutNumber(T value) {
  std::uint8_t bytes[sizeof(T)];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(T));
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = std::uint8_t(bits >> (8 * i));
  Put(bytes, sizeof(T));
  return *this;
}

template <class T>
CArchive& CArchive::TakeNumber(T& value) {
  std::uint8_t bytes[sizeof(T)];
  Take(bytes, sizeof(T));
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t(bytes[i]) << (8 * i);
  std::memcpy(&value, &bits, sizeof(T));
  return *this;
}

CArchive& CArchive::operator<<(std::uint8_t value) { return PutNumber(value); }
CArchive& CArchive::operator<<(std::uint16_t value) { return PutNumber(value); }
CArchive& CArchive::operator<<(std::int32_t value) { return PutNumber(value); }
CArchive& CArchive::operator<<(std::uint32_t value) { return PutNumber(value); }
CArchive& CArchive::operator<<(double value) { return PutNumber(value); }
CArchive& CArchive::operator>>(std::uint8_t& value) { return TakeNumber(value); }
CArchive& CArchive::operator>>(std::uint16_t& value) { return TakeNumber(value); }
CArchive& CArchive::operator>>(std::int32_t& value) { return TakeNumber(value); }
CArchive& CArchive::operator>>(std::uint32_t& value) { return TakeNumber(value); }
CArchive& CArchive::operator>>(double& value) { return TakeNumber(value); }

CArchive& CArchive::operator<<(const std::string& value) {
  const std::size_t length = value.size();
  if (length < kLongerByte) {
    *this << std::uint8_t(length);
  } else if (length < 0xFFFE) {
    *this << kLongerByte << std::uint16_t(length);
  } else {
    if (length > UINT32_MAX) throw CArchiveException(CArchiveException::generic);
    *this << kLongerByte << kLongerWord << std::uint32_t(length);
  }
  Put(value.data(), length);
  return *this;
}

CArchive& CArchive::operator>>(std::string& value) {
  std::uint8_t first = 0;
  *this >> first;
  std::uint32_t length = first;
  if (first == kLongerByte) {
    std::uint16_t word = 0;
    *this >> word;
    length = word;
    if (word == kLongerWord) *this >> length;
  }
  // A length beyond the file's end is no string of this file.
  std::string text(std::min<std::uint64_t>(length, file_.GetLength()), '\0');
  if (text.size() != length) throw CArchiveException(CArchiveException::endOfFile);
  Take(text.data(), length);
  value = std::move(text);
  return *this;
}

}  // namespace mfclite
