// filestreams.cpp - the version and information streams of workspace and measurement files
#include <cstdint>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "mfclite/carchive.h"
#include "mfclite/colestreamfile.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzWorkspaceModel.h"
#include "workspacemodel/qzStorageStreams.h"

namespace {

const OLECHAR kVersionStream[] = u"QZ File Version";
const OLECHAR kInformationStream[] = u"QZ File Information";

// Tries for exclusive read and write access first, then settles for reading with the caller's
// share mode, so a file that cannot be had exclusively may still be readable. On success the
// caller owns the storage and must release it.
HRESULT OpenFileStorage(const std::string& path, DWORD fallbackShare, IStorage** storage) {
  const std::u16string name = com::Utf16FromUtf8(path);
  *storage = nullptr;
  HRESULT result =
      StgOpenStorage(name.c_str(), nullptr, STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, storage);
  if (FAILED(result) || *storage == nullptr)
    result = StgOpenStorage(name.c_str(), nullptr, STGM_TRANSACTED | STGM_READ | fallbackShare, nullptr, 0, storage);
  // Turns a success without a storage into a failure, so that callers need to test only the
  // result.
  if (SUCCEEDED(result) && *storage == nullptr) result = E_FAIL;
  return result;
}

enum class Absence { kNone, kNotCompound, kNoStream };

// Opens the file and reads the stream through the reader when the stream is not empty. E_FAIL
// for a file that is no compound file or lacks the stream (absence tells which) and for damaged
// bytes; the storage open's result otherwise.
template <class Reader>
HRESULT ReadFileStream(const std::string& path, const OLECHAR* streamName, DWORD fallbackShare, Absence& absence,
                       Reader read) {
  absence = Absence::kNone;
  const std::u16string name = com::Utf16FromUtf8(path);
  // Only S_FALSE means a file that exists but is not compound. Other failures, such as a missing
  // file, go on to the open below, whose result then reaches the caller.
  if (StgIsStorageFile(name.c_str()) == S_FALSE) {
    absence = Absence::kNotCompound;
    return E_FAIL;
  }
  IStorage* storage = nullptr;
  const HRESULT opened = OpenFileStorage(path, fallbackShare, &storage);
  if (FAILED(opened)) return opened;
  IStream* stream = nullptr;
  HRESULT result = storage->OpenStream(streamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
  if (FAILED(result) || stream == nullptr) {
    storage->Release();
    absence = Absence::kNoStream;
    return E_FAIL;
  }
  // The successful open's result is returned unless reading throws. An empty stream therefore
  // counts as success and leaves the caller's preset values in place.
  result = opened;
  try {
    mfclite::COleStreamFile file(stream);
    if (file.GetLength() != 0) {
      mfclite::CArchive archive(file, mfclite::CArchive::load);
      read(archive);
    }
  } catch (...) {
    // The archive and the file are already destroyed here, so the two releases below run in the
    // same order after a good read and a failed one.
    result = E_FAIL;
  }
  stream->Release();
  storage->Release();
  return result;
}

}  // namespace

void CqzWorkspaceModel::WriteFileVersion(IStorage* root, const std::string& version) {
  WriteStorageStream(root, kVersionStream, [&](mfclite::CArchive& archive) { archive << version; });
}

// No count of texts is written: ReadFileInformation must read the 32-bit kind first and then the
// same number of texts in the same order.
void CqzWorkspaceModel::WriteFileInformation(IStorage* root, const SqzFileInformation& information) {
  WriteStorageStream(root, kInformationStream, [&](mfclite::CArchive& archive) {
    archive << static_cast<std::int32_t>(information.kind);
    for (const std::string& text : information.texts) archive << text;
  });
}

// For a file that is not compound or has no version stream, the text names the reason while the
// result is still E_FAIL, so callers must test the result and not whether the version is empty.
HRESULT CqzWorkspaceModel::ReadFileVersion(const std::string& path, std::string& version) {
  version.clear();
  Absence absence = Absence::kNone;
  const HRESULT result = ReadFileStream(path, kVersionStream, STGM_SHARE_DENY_WRITE, absence,
                                        [&](mfclite::CArchive& archive) { archive >> version; });
  if (absence == Absence::kNotCompound) version = "Flat File";
  if (absence == Absence::kNoStream) version = "No Version";
  return result;
}

HRESULT CqzWorkspaceModel::ReadFileInformation(const std::string& path, SqzFileInformation& information) {
  // Stays -1 when the stream is empty, although the result is then a success.
  information.kind = -1;
  Absence absence = Absence::kNone;
  const HRESULT result =
      ReadFileStream(path, kInformationStream, STGM_SHARE_DENY_NONE, absence, [&](mfclite::CArchive& archive) {
        // A stored 65537 is kept as 1, and 65535 as -1.
        std::int32_t kind = 0;
        archive >> kind;
        for (std::string& text : information.texts) archive >> text;
        // Only the low 16 bits count, as a signed value.
        information.kind = static_cast<short>(kind & 0xFFFF);
      });
  if (FAILED(result)) information.kind = -1;
  return result;
}
