// filelockbytes.cpp - ILockBytes on the part of a file after an offset
#include "mfclite/filelockbytes.h"

#include <cstdio>
#include <exception>
#include <new>

#include "cfb/storage.h"
#include "com/object.h"
#include "mfclite/cfile.h"

namespace mfclite {
namespace {

// A write or a change of length: a full disk or memory is STG_E_MEDIUMFULL.
template <class Step>
HRESULT Changing(Step step) {
  try {
    step();
    return S_OK;
  } catch (const CFileException& failure) {
    return failure.m_cause == CFileException::diskFull ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
  } catch (const std::exception&) {
    return STG_E_MEDIUMFULL;
  }
}

class CFileLockBytes : public com::Object<ILockBytes> {
 public:
  CFileLockBytes(CFile& file, std::uint64_t offset) : file_(file), offset_(offset) {}

  HRESULT ReadAt(ULARGE_INTEGER at, void* buffer, ULONG size, ULONG* read) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    if (read) *read = 0;
    try {
      file_.Seek(static_cast<std::int64_t>(offset_ + at.QuadPart), SEEK_SET);
      const std::size_t got = size ? file_.Read(buffer, size) : 0;
      if (read) *read = static_cast<ULONG>(got);
      return S_OK;
    } catch (const CFileException&) {
      return STG_E_READFAULT;
    }
  }
  HRESULT WriteAt(ULARGE_INTEGER at, const void* buffer, ULONG size, ULONG* written) override {
    if (!buffer && size) return STG_E_INVALIDPOINTER;
    if (written) *written = 0;
    const HRESULT result = Changing([&] {
      file_.Seek(static_cast<std::int64_t>(offset_ + at.QuadPart), SEEK_SET);
      if (size) file_.Write(buffer, size);
    });
    if (SUCCEEDED(result) && written) *written = size;
    return result;
  }
  HRESULT Flush() override { return S_OK; }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    return Changing([&] { file_.SetLength(offset_ + size.QuadPart); });
  }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT Stat(STATSTG* stat, DWORD) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_LOCKBYTES;
    try {
      const std::uint64_t length = file_.GetLength();
      stat->cbSize.QuadPart = length > offset_ ? length - offset_ : 0;
    } catch (const CFileException&) {
      return STG_E_READFAULT;
    }
    stat->grfMode = STGM_READWRITE;
    return S_OK;
  }

 private:
  CFile& file_;
  std::uint64_t offset_;
};

}  // namespace

HRESULT CreateILockBytesOnFile(CFile& file, std::uint64_t offset, ILockBytes** bytes) {
  if (!bytes) return STG_E_INVALIDPOINTER;
  *bytes = new (std::nothrow) CFileLockBytes(file, offset);
  return *bytes ? S_OK : E_OUTOFMEMORY;
}

}  // namespace mfclite
