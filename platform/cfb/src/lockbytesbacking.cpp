// lockbytesbacking.cpp - reading and writing a compound file through ILockBytes
#include "lockbytesbacking.h"

#include <cstring>
#include <limits>

#include "writer.h"

namespace cfb {
namespace {

class LockBytesSink : public Sink {
 public:
  explicit LockBytesSink(ILockBytes* bytes) : bytes_(bytes) {}
  HRESULT Put(const void* bytes, std::size_t size) override {
    auto* at = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
      ULONG part = static_cast<ULONG>(std::min<std::size_t>(size, 1u << 30));
      ULONG written = 0;
      HRESULT result = bytes_->WriteAt({offset_}, at, part, &written);
      if (FAILED(result)) return result;
      if (written != part) return STG_E_MEDIUMFULL;
      offset_ += part;
      at += part;
      size -= part;
    }
    return S_OK;
  }

 private:
  ILockBytes* bytes_;
  std::uint64_t offset_ = 0;
};

class LockBytesBacking : public Backing {
 public:
  explicit LockBytesBacking(ILockBytes* bytes) : bytes_(bytes) { bytes_->AddRef(); }
  ~LockBytesBacking() override { bytes_->Release(); }

  HRESULT Load(std::vector<std::uint8_t>& image) override {
    STATSTG stat{};
    HRESULT result = bytes_->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(result)) return result;
    if (stat.cbSize.QuadPart > std::numeric_limits<ULONG>::max()) return STG_E_DOCFILECORRUPT;
    image.resize(static_cast<std::size_t>(stat.cbSize.QuadPart));
    ULONG read = 0;
    result = bytes_->ReadAt({0}, image.data(), static_cast<ULONG>(image.size()), &read);
    if (FAILED(result)) return result;
    image.resize(read);
    return S_OK;
  }

  HRESULT Store(const Entry& root, DWORD) override {
    LockBytesSink sink(bytes_);
    std::uint64_t written = 0;
    HRESULT result = WriteCompoundFile(root, sink, &written);
    if (SUCCEEDED(result)) result = bytes_->SetSize({written});
    if (SUCCEEDED(result)) result = bytes_->Flush();
    return result;
  }

 private:
  ILockBytes* bytes_;
};

}  // namespace

std::unique_ptr<Backing> MakeLockBytesBacking(ILockBytes* bytes) {
  return std::make_unique<LockBytesBacking>(bytes);
}

}  // namespace cfb
