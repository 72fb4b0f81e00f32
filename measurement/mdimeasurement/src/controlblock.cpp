// controlblock.cpp - the control block of the measurement clipboard data: the control saved as a
// compound file into the block and loaded again from its image
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "cfb/olesave.h"
#include "cfb/storage.h"
#include "framework/qzShellMessages.h"
#include "mdimeasurement/qzControlSave.h"
#include "mdimeasurement/qzControlWrapper.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "mfclite/coledocument.h"
#include "mfclite/filelockbytes.h"
#include "qzcommon/qzException.h"

namespace {

constexpr char kBlockSource[] = "MDIMeasurement/qzMeasView";
constexpr DWORD kMemoryStorage = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

void Check(HRESULT result) {
  if (FAILED(result)) mfclite::AfxThrowOleException(result);
}

// The code a load that failed after its last platform step passes on: that step's failure, or
// E_FAIL when the step itself succeeded.
HRESULT FailureAfter(HRESULT last) { return FAILED(last) ? last : E_FAIL; }

}  // namespace

void CqzControlWrapper::SaveControlToArchive(mfclite::CArchive& archive) { SaveControlBlock(control_, archive); }

void SaveControlBlock(IUnknown* control, mfclite::CArchive& archive) {
  com::ComPtr<IPersistStorage> persist;
  if (!control || FAILED(control->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid())))
    mfclite::AfxThrowOleException(E_NOINTERFACE);
  // The image goes straight into the archive's file after its length, which is filled in once
  // the image is complete.
  archive << std::uint32_t{0};
  mfclite::CFile& file = *archive.GetFile();
  const std::uint64_t start = file.Seek(0, SEEK_CUR);
  com::ComPtr<ILockBytes> bytes;
  Check(mfclite::CreateILockBytesOnFile(file, start, bytes.Receive()));
  {
    com::ComPtr<IStorage> storage;
    Check(StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | kMemoryStorage, 0, storage.Receive()));
    Check(OleSave(persist.Get(), storage.Get(), FALSE));
    Check(persist->SaveCompleted(nullptr));
    Check(storage->Commit(STGC_OVERWRITE));
  }
  STATSTG stat{};
  Check(bytes->Stat(&stat, STATFLAG_NONAME));
  if (stat.cbSize.QuadPart > UINT32_MAX) mfclite::AfxThrowOleException(STG_E_MEDIUMFULL);
  file.Seek(static_cast<std::int64_t>(start - sizeof(std::uint32_t)), SEEK_SET);
  archive << static_cast<std::uint32_t>(stat.cbSize.QuadPart);
  file.Seek(static_cast<std::int64_t>(start + stat.cbSize.QuadPart), SEEK_SET);
}

void CqzMeasureView::LoadControlFromArchive(mfclite::CArchive& archive, const std::string& classId) {
  HRESULT last = E_FAIL;
  try {
    if (!CreateControl(classId)) throw shell::NewException(shell::kControlCreationFailed, kBlockSource, __LINE__);
    std::uint32_t size = 0;
    archive >> size;
    // The length comes from outside: it may not promise more than the block still holds.
    if (size > archive.BytesLeft()) throw STG_E_DOCFILECORRUPT;
    std::vector<std::uint8_t> image(size);
    archive.Read(image.data(), size);
    com::ComPtr<ILockBytes> bytes;
    ULONG written = 0;
    if (FAILED(last = CreateILockBytesOnMemory(bytes.Receive()))) throw last;
    if (FAILED(last = bytes->WriteAt(ULARGE_INTEGER{0}, image.data(), size, &written))) throw last;
    com::ComPtr<IStorage> storage;
    if (FAILED(last = StgOpenStorageOnILockBytes(bytes.Get(), nullptr, kMemoryStorage, nullptr, 0, storage.Receive())))
      throw last;
    LoadCreatedControl(storage.Get(), std::nullopt);
  } catch (HRESULT result) {
    // The caller sees the code as a reported exception of its own.
    CqzException failure(result, kBlockSource, __LINE__);
    failure.ReportError();
    throw result;
  } catch (mfclite::CException* failure) {
    failure->ReportError();
    failure->Delete();
    throw FailureAfter(last);
  } catch (const std::exception& error) {
    CqzException(error).ReportError();
    throw FailureAfter(last);
  } catch (...) {
    std::unique_ptr<CqzException> failure(shell::NewException(shell::kUnknownException, kBlockSource, __LINE__));
    failure->ReportError();
    throw FailureAfter(last);
  }
}
