// lockbytesbacking.cpp - reading and writing a compound file through ILockBytes
#include "lockbytesbacking.h"

#include <algorithm>

#include "reader.h"
#include "writer.h"

namespace cfb {
namespace {

// Loads and stores a compound file's entry tree through an ILockBytes, turning the 64-bit sizes of
// the reader and writer into calls with 32-bit counts. The backing owns one reference to the lock
// bytes; for each Load or Store it makes a short-lived source or sink that borrows the pointer. A
// fresh sink starts at offset 0, so every Store rewrites the file from its start.
class LockBytesSink : public Sink {
 public:
  explicit LockBytesSink(ILockBytes* bytes) : bytes_(bytes) {}
  // The lock bytes take the whole length at once instead of growing write by write.
  HRESULT Expect(std::uint64_t length) override { return bytes_->SetSize({length}); }
  HRESULT Put(const void* bytes, std::size_t size) override {
    auto* at = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
      // ULONG holds 32 bits, so a large block goes in pieces of at most 1 GiB: 2.5 GiB makes two
      // full pieces and a half one.
      ULONG part = static_cast<ULONG>(std::min<std::size_t>(size, 1u << 30));
      ULONG written = 0;
      HRESULT result = bytes_->WriteAt({offset_}, at, part, &written);
      if (FAILED(result)) return result;
      // A short write counts as a full medium even when the call reports success.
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

class LockBytesSource : public ByteSource {
 public:
  explicit LockBytesSource(ILockBytes* bytes) : bytes_(bytes) {}
  std::uint64_t Size() override {
    STATSTG stat{};
    // A failed Stat gives 0, which ReadHeader refuses as shorter than one sector; with
    // STATFLAG_NONAME there is no name to free.
    return SUCCEEDED(bytes_->Stat(&stat, STATFLAG_NONAME)) ? stat.cbSize.QuadPart : 0;
  }
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) override {
    auto* at = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < size) {
      ULONG part = static_cast<ULONG>(std::min<std::size_t>(size - done, 1u << 30));
      ULONG read = 0;
      // Success with zero bytes read is taken as the end; without this test the loop would never
      // finish.
      if (FAILED(bytes_->ReadAt({offset + done}, at + done, part, &read)) || read == 0) break;
      done += read;
    }
    return done;
  }

 private:
  ILockBytes* bytes_;
};

class LockBytesBacking : public Backing {
 public:
  explicit LockBytesBacking(ILockBytes* bytes) : bytes_(bytes) { bytes_->AddRef(); }
  ~LockBytesBacking() override { bytes_->Release(); }

  HRESULT Load(std::shared_ptr<Entry>& root) override {
    LockBytesSource source(bytes_);
    return ReadCompoundFile(source, root);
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
