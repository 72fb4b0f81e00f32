// storagestreams.cpp - a root stream written through an archive and committed
#include "workspacemodel/qzStorageStreams.h"

#include "cfb/storage.h"
#include "mfclite/carchive.h"
#include "mfclite/coledocument.h"
#include "mfclite/colestreamfile.h"

// Replaces the named stream with what the callback writes and then commits the root. An exception
// from the callback passes through and skips the commit.
void WriteStorageStream(IStorage* root, const OLECHAR* name, const std::function<void(mfclite::CArchive&)>& write) {
  IStream* stream = nullptr;
  const HRESULT created = root->CreateStream(name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream);
  if (FAILED(created) || stream == nullptr) {
    if (created == STG_E_FILENOTFOUND) throw mfclite::CArchiveException(mfclite::CArchiveException::badSchema);
    throw mfclite::CFileException(mfclite::CFileException::genericException, "", static_cast<int>(created));
  }
  {
    mfclite::COleStreamFile file(stream);
    // The file must hold its own reference to the stream, because the archive still writes through
    // it after this release.
    stream->Release();
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    write(archive);
  }
  // The block above has ended, archive first and then file, so buffered data is in the stream
  // before the commit.
  const HRESULT committed = root->Commit(STGC_ONLYIFCURRENT);
  if (committed != S_OK) mfclite::AfxThrowOleException(committed);
}
