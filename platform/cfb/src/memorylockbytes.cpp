// memorylockbytes.cpp - ILockBytes on a growable block of memory
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "cfb/storage.h"
#include "com/object.h"

namespace cfb {
namespace {

class CMemoryLockBytes : public com::Object<ILockBytes> {
 public:
  HRESULT ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG size, ULONG* read) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    ULONG count = 0;
    if (offset.QuadPart < bytes_.size())
      count = static_cast<ULONG>(std::min<std::uint64_t>(size, bytes_.size() - offset.QuadPart));
    if (count) std::memcpy(buffer, bytes_.data() + offset.QuadPart, count);
    if (read) *read = count;
    return S_OK;
  }
  HRESULT WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG size, ULONG* written) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    if (written) *written = 0;
    std::uint64_t end = offset.QuadPart + size;
    if (end > bytes_.size()) {
      HRESULT grown = SetSize({end});
      if (FAILED(grown)) return grown;
    }
    if (size) std::memcpy(bytes_.data() + offset.QuadPart, buffer, size);
    if (written) *written = size;
    return S_OK;
  }
  HRESULT Flush() override { return S_OK; }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > bytes_.max_size()) return STG_E_MEDIUMFULL;
    try {
      bytes_.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
      return STG_E_MEDIUMFULL;
    }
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
  std::vector<std::uint8_t> bytes_;
};

}  // namespace
}  // namespace cfb

HRESULT CreateILockBytesOnMemory(ILockBytes** bytes) {
  if (!bytes) return STG_E_INVALIDPOINTER;
  *bytes = new (std::nothrow) cfb::CMemoryLockBytes;
  return *bytes ? S_OK : E_OUTOFMEMORY;
}
