// memorystream.cpp - a stream on a growable block of memory
#include <algorithm>
#include <cstring>
#include <new>

#include "com/memory.h"
#include "com/streambase.h"

namespace com::detail {
namespace {

class CMemoryStream : public CStreamBase {
 public:
  ~CMemoryStream() override { CoTaskMemFree(data_); }
  HRESULT Clone(IStream** copy) override {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    auto* made = new (std::nothrow) CMemoryStream;
    if (!made) return E_OUTOFMEMORY;
    if (FAILED(made->WriteAt(0, data_, static_cast<ULONG>(size_)))) {
      made->Release();
      return E_OUTOFMEMORY;
    }
    made->position_ = position_;
    *copy = made;
    return S_OK;
  }

 protected:
  long long ReadAt(std::uint64_t offset, void* buffer, ULONG size) override {
    if (offset >= size_) return 0;
    std::uint64_t count = std::min<std::uint64_t>(size, size_ - offset);
    std::memcpy(buffer, data_ + offset, count);
    return static_cast<long long>(count);
  }
  HRESULT WriteAt(std::uint64_t offset, const void* buffer, ULONG size) override {
    if (size == 0) return S_OK;
    const std::uint64_t end = offset + size;
    if (end > size_) {
      HRESULT grown = Reserve(end);
      if (FAILED(grown)) return grown;
      // Only a gap before the written bytes reads as zeros; the write fills the rest, so that
      // a growing stream touches its new memory once.
      if (offset > size_) std::memset(data_ + size_, 0, offset - size_);
      size_ = end;
    }
    std::memcpy(data_ + offset, buffer, size);
    return S_OK;
  }
  std::uint64_t Size() override { return size_; }
  HRESULT Resize(std::uint64_t size) override {
    HRESULT grown = Reserve(size);
    if (FAILED(grown)) return grown;
    if (size > size_) std::memset(data_ + size_, 0, size - size_);
    size_ = size;
    return S_OK;
  }
  DWORD Mode() const override { return STGM_READWRITE; }

 private:
  HRESULT Reserve(std::uint64_t size) {
    if (size <= capacity_) return S_OK;
    std::uint64_t capacity = std::max<std::uint64_t>(size, capacity_ * 2);
    auto* grown = static_cast<char*>(CoTaskMemRealloc(data_, capacity));
    if (!grown) return STG_E_MEDIUMFULL;
    data_ = grown;
    capacity_ = capacity;
    return S_OK;
  }

  char* data_ = nullptr;
  std::uint64_t size_ = 0;
  std::uint64_t capacity_ = 0;
};

}  // namespace
}  // namespace com::detail

HRESULT CreateStreamOnMemory(IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = new (std::nothrow) com::detail::CMemoryStream;
  return *stream ? S_OK : E_OUTOFMEMORY;
}
