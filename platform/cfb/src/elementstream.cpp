// elementstream.cpp - reading and writing a stream element held in memory
#include "elementstream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "accessmode.h"
#include "com/streambase.h"
#include "statentry.h"

namespace cfb {
namespace {

// The largest stream a file of version 3 holds.
constexpr std::uint64_t kMaxStreamSize = 0x7FFFFFFF;


// Adds the stream element's rules to CStreamBase: the public overrides refuse a reverted stream
// and then pass on to the base, while the protected ones work on the bytes of the shared entry.
// Writes therefore go to memory and set document_->changed; nothing here touches the backing.
class CElementStream : public com::detail::CStreamBase {
 public:
  CElementStream(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry, DWORD mode)
      : document_(std::move(document)), entry_(std::move(entry)), mode_(mode),
        generation_(document_->generation) {
    ++entry_->openObjects;
  }
  ~CElementStream() override { --entry_->openObjects; }

  HRESULT Read(void* buffer, ULONG size, ULONG* read) override {
    // The count is cleared before the checks, so a refused call reports 0 bytes.
    if (read) *read = 0;
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeReads(mode_)) return STG_E_ACCESSDENIED;
    return CStreamBase::Read(buffer, size, read);
  }
  HRESULT Write(const void* buffer, ULONG size, ULONG* written) override {
    if (written) *written = 0;
    if (Reverted()) return STG_E_REVERTED;
    return CStreamBase::Write(buffer, size, written);
  }
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    return Reverted() ? STG_E_REVERTED : CStreamBase::Seek(move, origin, position);
  }
  HRESULT Stat(STATSTG* stat, DWORD flags) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    if (Reverted()) return STG_E_REVERTED;
    return StatEntry(*entry_, entry_->name, mode_, flags, *stat);
  }
  HRESULT Clone(IStream** copy) override {
    if (!copy) return STG_E_INVALIDPOINTER;
    *copy = nullptr;
    if (Reverted()) return STG_E_REVERTED;
    // The copy shares the entry and so sees the same bytes, but moves its own position. Its
    // constructor counts it as one more open object.
    auto* made = new (std::nothrow) CElementStream(document_, entry_, mode_);
    if (!made) return E_OUTOFMEMORY;
    made->position_ = position_;
    *copy = made;
    return S_OK;
  }

 protected:
  long long ReadAt(std::uint64_t offset, void* buffer, ULONG size) override {
    const auto& bytes = entry_->bytes;
    // Must precede the subtraction below, which would wrap around for an offset past the end.
    if (offset >= bytes.size()) return 0;
    // With 10 bytes held, reading 5 at offset 8 gives 2.
    std::uint64_t count = std::min<std::uint64_t>(size, bytes.size() - offset);
    std::memcpy(buffer, bytes.data() + offset, count);
    return static_cast<long long>(count);
  }
  HRESULT WriteAt(std::uint64_t offset, const void* buffer, ULONG size) override {
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    if (size == 0) return S_OK;
    document_->changed = true;
    auto& bytes = entry_->bytes;
    // Writing at the very end appends. An append beyond the limit fails this test and goes on to
    // Resize, which returns STG_E_MEDIUMFULL.
    if (offset == bytes.size() && offset + size <= kMaxStreamSize)
      return bytes.Append(buffer, size) ? S_OK : STG_E_MEDIUMFULL;
    // With 100 bytes held, 50 bytes at offset 80 grow the stream to 130 before copying.
    if (offset + size > bytes.size()) {
      HRESULT grown = Resize(offset + size);
      if (FAILED(grown)) return grown;
    }
    // data() is asked for after Resize, which may have moved the bytes.
    std::memcpy(bytes.data() + offset, buffer, size);
    return S_OK;
  }
  std::uint64_t Size() override { return entry_->bytes.size(); }
  HRESULT Resize(std::uint64_t size) override {
    // Checked here as well, because this class overrides no SetSize that would do it first.
    if (Reverted()) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    if (size > kMaxStreamSize) return STG_E_MEDIUMFULL;
    // Setting the present size again does not count as a change.
    if (size != entry_->bytes.size()) document_->changed = true;
    return entry_->bytes.Resize(size) ? S_OK : STG_E_MEDIUMFULL;
  }
  DWORD Mode() const override { return mode_; }

 private:
  bool Reverted() const { return entry_->destroyed || generation_ != document_->generation; }

  std::shared_ptr<Document> document_;
  std::shared_ptr<Entry> entry_;
  DWORD mode_;
  unsigned generation_;
};

}  // namespace

IStream* MakeElementStream(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry,
                           DWORD mode) {
  return new (std::nothrow) CElementStream(std::move(document), std::move(entry), mode);
}

}  // namespace cfb
