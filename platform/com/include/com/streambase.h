// streambase.h - the position, seeking and copying shared by the memory and file streams
#pragma once

#include <cstdint>

#include "com/object.h"
#include "com/stream.h"

namespace com::detail {

// A stream over a store of bytes that can be read and written at any offset.
class CStreamBase : public Object<IStream> {
 public:
  HRESULT Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT SetSize(ULARGE_INTEGER size) override;
  HRESULT CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                 ULARGE_INTEGER* written) override;
  HRESULT Commit(DWORD) override { return S_OK; }
  HRESULT Revert() override { return S_OK; }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT Stat(STATSTG* stat, DWORD flags) override;

 protected:
  // Bytes read at the offset (fewer at the end); negative on failure.
  virtual long long ReadAt(std::uint64_t offset, void* buffer, ULONG size) = 0;
  virtual HRESULT WriteAt(std::uint64_t offset, const void* buffer, ULONG size) = 0;
  virtual std::uint64_t Size() = 0;
  virtual HRESULT Resize(std::uint64_t size) = 0;
  virtual DWORD Mode() const = 0;

  std::uint64_t position_ = 0;
};

}  // namespace com::detail
