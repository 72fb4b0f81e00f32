// streambase.cpp - reading, writing and seeking a stream at its current position
#include "com/streambase.h"

#include <algorithm>
#include <cstring>

namespace com::detail {

// Gives a stream its current position on top of ReadAt and WriteAt, which take an explicit offset.
// Read and Write advance position_ by what was transferred and leave it alone on failure, Seek
// sets it, and CopyTo runs through Read and so moves it too. SetSize and Stat do not touch it.
HRESULT CStreamBase::Read(void* buffer, ULONG size, ULONG* read) {
  if (!buffer && size) return E_POINTER;
  long long got = ReadAt(position_, buffer, size);
  if (got < 0) return STG_E_READFAULT;
  position_ += static_cast<std::uint64_t>(got);
  if (read) *read = static_cast<ULONG>(got);
  // Fewer bytes than asked, as at the end of the stream, is the success code S_FALSE and not an
  // error.
  return static_cast<ULONG>(got) == size ? S_OK : S_FALSE;
}

HRESULT CStreamBase::Write(const void* buffer, ULONG size, ULONG* written) {
  if (!buffer && size) return E_POINTER;
  // Cleared first, so that a failed write reports zero bytes.
  if (written) *written = 0;
  HRESULT result = WriteAt(position_, buffer, size);
  if (FAILED(result)) return result;
  position_ += size;
  if (written) *written = size;
  return S_OK;
}

HRESULT CStreamBase::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) {
  long long base;
  switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<long long>(position_); break;
    case STREAM_SEEK_END: base = static_cast<long long>(Size()); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  // From position 100, a move of -30 with STREAM_SEEK_CUR gives 70. A target below zero is refused
  // and the position stays; one past the end is accepted.
  long long target = base + move.QuadPart;
  if (target < 0) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<std::uint64_t>(target);
  if (position) position->QuadPart = position_;
  return S_OK;
}

HRESULT CStreamBase::SetSize(ULARGE_INTEGER size) { return Resize(size.QuadPart); }

HRESULT CStreamBase::CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                            ULARGE_INTEGER* written) {
  if (!target) return E_POINTER;
  std::uint64_t copiedIn = 0, copiedOut = 0;
  char chunk[4096];
  HRESULT result = S_OK;
  while (copiedIn < size.QuadPart) {
    // A copy of 10000 bytes asks for 4096, 4096 and then 1808.
    ULONG want = static_cast<ULONG>(std::min<std::uint64_t>(sizeof chunk, size.QuadPart - copiedIn));
    ULONG got = 0;
    result = Read(chunk, want, &got);
    // Reaching the end of the source early is no failure: the loop stops and the two counts tell
    // how far it came.
    if (FAILED(result) || got == 0) break;
    copiedIn += got;
    ULONG put = 0;
    result = target->Write(chunk, got, &put);
    copiedOut += put;
    if (FAILED(result)) break;
  }
  if (read) read->QuadPart = copiedIn;
  if (written) written->QuadPart = copiedOut;
  // Folds S_FALSE from a short last read into S_OK.
  return FAILED(result) ? result : S_OK;
}

HRESULT CStreamBase::Stat(STATSTG* stat, DWORD) {
  if (!stat) return E_POINTER;
  std::memset(stat, 0, sizeof(STATSTG));
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = Size();
  stat->grfMode = Mode();
  return S_OK;
}

}  // namespace com::detail
