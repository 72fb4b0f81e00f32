// controlblock.cpp - the control block of the measurement clipboard data: the control saved into
// an in-memory compound file and loaded again from its image
#include <algorithm>
#include <cstdint>
#include <vector>

#include "cfb/olesave.h"
#include "cfb/storage.h"
#include "mdimeasurement/qzControlSave.h"
#include "mdimeasurement/qzControlWrapper.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/carchive.h"
#include "mfclite/coledocument.h"
#include "qzcommon/qzException.h"

namespace {

constexpr char kBlockSource[] = "MDIMeasurement/qzMeasView";
constexpr DWORD kMemoryStorage = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
constexpr std::uint32_t kImagePiece = 1u << 20;

void Check(HRESULT result) {
  if (FAILED(result)) mfclite::AfxThrowOleException(result);
}

}  // namespace

void CqzControlWrapper::SaveControlToArchive(mfclite::CArchive& archive) { SaveControlBlock(control_, archive); }

void SaveControlBlock(IUnknown* control, mfclite::CArchive& archive) {
  com::ComPtr<IPersistStorage> persist;
  if (!control || FAILED(control->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid())))
    mfclite::AfxThrowOleException(E_NOINTERFACE);
  com::ComPtr<ILockBytes> bytes;
  Check(CreateILockBytesOnMemory(bytes.Receive()));
  {
    com::ComPtr<IStorage> storage;
    Check(StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | kMemoryStorage, 0, storage.Receive()));
    Check(OleSave(persist.Get(), storage.Get(), FALSE));
    Check(persist->SaveCompleted(nullptr));
    Check(storage->Commit(STGC_OVERWRITE));
  }
  STATSTG stat{};
  Check(bytes->Stat(&stat, STATFLAG_NONAME));
  const std::uint32_t size = static_cast<std::uint32_t>(stat.cbSize.QuadPart);
  archive << size;
  // The image goes over in pieces, not copied whole first.
  std::vector<std::uint8_t> piece(std::min<std::uint32_t>(size, kImagePiece));
  for (std::uint32_t done = 0; done < size;) {
    ULONG read = 0;
    Check(bytes->ReadAt(ULARGE_INTEGER{done}, piece.data(), std::min<std::uint32_t>(size - done, kImagePiece), &read));
    if (read == 0) mfclite::AfxThrowOleException(STG_E_READFAULT);
    archive.Write(piece.data(), read);
    done += read;
  }
}

void CqzMeasureView::LoadControlFromArchive(mfclite::CArchive& archive, const std::string& classId) {
  HRESULT last = E_FAIL;
  try {
    std::uint32_t size = 0;
    archive >> size;
    // The length comes from outside: it may not promise more than the block still holds.
    if (size > archive.BytesLeft()) throw static_cast<long>(STG_E_DOCFILECORRUPT);
    std::vector<std::uint8_t> image(size);
    archive.Read(image.data(), size);
    com::ComPtr<ILockBytes> bytes;
    ULONG written = 0;
    if (FAILED(last = CreateILockBytesOnMemory(bytes.Receive()))) throw static_cast<long>(last);
    if (FAILED(last = bytes->WriteAt(ULARGE_INTEGER{0}, image.data(), size, &written))) throw static_cast<long>(last);
    com::ComPtr<IStorage> storage;
    if (FAILED(last = StgOpenStorageOnILockBytes(bytes.Get(), nullptr, kMemoryStorage, nullptr, 0, storage.Receive())))
      throw static_cast<long>(last);
    LoadControlFrom(storage.Get(), classId);
  } catch (long result) {
    // The caller sees the code as a reported exception of its own.
    CqzException failure(result, kBlockSource, __LINE__);
    failure.ReportError();
    throw result;
  } catch (mfclite::CException* failure) {
    failure->ReportError();
    failure->Delete();
    throw last;
  } catch (const std::exception& error) {
    CqzException(error).ReportError();
    throw last;
  }
}
