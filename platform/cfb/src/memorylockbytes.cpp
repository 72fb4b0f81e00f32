// memorylockbytes.cpp - ILockBytes on a growable block of memory, grown without zeroing what is
// written at once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "bytebuffer.h"
#include "cfb/storage.h"
#include "com/object.h"

namespace cfb {
namespace {

// Keeps the whole content in one contiguous ByteBuffer, whose size is the size of the lock bytes.
// Reads copy out what lies below that size, writes and SetSize change it, and Stat reports it, so
// the methods share nothing but the buffer: there is no seek position and no region lock. A resize
// that the buffer refuses gives STG_E_MEDIUMFULL.
class CMemoryLockBytes : public com::Object<ILockBytes> {
 public:
  HRESULT ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG size, ULONG* read) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    ULONG count = 0;
    // A read at or past the end copies nothing and still succeeds. One that crosses the end is cut
    // short: 100 bytes asked for at offset 90 of 120 give 30.
    if (offset.QuadPart < bytes_.size())
      count = static_cast<ULONG>(std::min<std::uint64_t>(size, bytes_.size() - offset.QuadPart));
    if (count) std::memcpy(buffer, bytes_.data() + offset.QuadPart, count);
    if (read) *read = count;
    return S_OK;
  }
  HRESULT WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG size, ULONG* written) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    // Set before the growth that may fail, so that the caller does not see a stale count.
    if (written) *written = 0;
    const std::uint64_t end = offset.QuadPart + size;
    if (end > bytes_.size()) {
      // Only a gap before the written bytes needs zeros; the written bytes fill the rest.
      const std::size_t old = bytes_.size();
      if (end > kMaxSize || !bytes_.ResizeForOverwrite(static_cast<std::size_t>(end))) return STG_E_MEDIUMFULL;
      // With 100 bytes held, 20 written at 150 make the size 170: bytes 100 to 149 become zeros
      // here, and 150 to 169 come from the buffer below.
      if (offset.QuadPart > old) std::memset(bytes_.data() + old, 0, static_cast<std::size_t>(offset.QuadPart - old));
    }
    if (size) std::memcpy(bytes_.data() + offset.QuadPart, buffer, size);
    if (written) *written = size;
    return S_OK;
  }
  HRESULT Flush() override { return S_OK; }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > kMaxSize || !bytes_.Resize(static_cast<std::size_t>(size.QuadPart))) return STG_E_MEDIUMFULL;
    return S_OK;
  }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT Stat(STATSTG* stat, DWORD) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_LOCKBYTES;
    stat->cbSize.QuadPart = bytes_.size();
    stat->grfMode = STGM_READWRITE;
    return S_OK;
  }

 private:
  static constexpr std::uint64_t kMaxSize = SIZE_MAX / 2;
  ByteBuffer bytes_;
};

}  // namespace
}  // namespace cfb

HRESULT CreateILockBytesOnMemory(ILockBytes** bytes) {
  if (!bytes) return STG_E_INVALIDPOINTER;
  *bytes = new (std::nothrow) cfb::CMemoryLockBytes;
  return *bytes ? S_OK : E_OUTOFMEMORY;
}
