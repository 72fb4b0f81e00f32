// openfunctions.cpp - creating and opening compound files on files and on lock bytes
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "accessmode.h"
#include "cfb/storage.h"
#include "com/bstr.h"
#include "elementstorage.h"
#include "filebacking.h"
#include "format.h"
#include "lockbytesbacking.h"
#include "reader.h"

namespace {

// Creates and opens root storages over a file or an ILockBytes, and tests either for the compound
// file signature. A create or open call checks its mode, makes a backing, wraps it in a Document
// with an empty root and hands that to Publish, which makes the IStorage; the open calls load the
// tree in between. They clear the output pointer before checking the mode, so a refused mode
// leaves null there. The functions on files work on the canonical path that PathOf makes from the
// name.
constexpr DWORD kKnownFlags = cfb::kAccessBits | cfb::kShareBits | STGM_TRANSACTED | STGM_CREATE;

HRESULT CheckRootMode(DWORD mode) {
  // Access and share are numbers within their bits rather than separate flags, so each is checked
  // by range: STGM_READWRITE is 2, and an access value of 3 is refused.
  if ((mode & cfb::kAccessBits) > STGM_READWRITE || (mode & cfb::kShareBits) > STGM_SHARE_DENY_NONE ||
      (mode & ~kKnownFlags))
    return STG_E_INVALIDFLAG;
  return S_OK;
}

HRESULT PathOf(const OLECHAR* name, std::string& path) {
  if (!name || !*name) return STG_E_INVALIDNAME;
  std::error_code failed;
  // weakly_canonical resolves links and dots but accepts a missing last part, which a file about
  // to be created needs. Two spellings of one file thus give one path, as ShareTable::Enter
  // expects.
  auto absolute = std::filesystem::weakly_canonical(
      std::filesystem::absolute(com::Utf8FromUtf16(name), failed), failed);
  if (failed) return STG_E_PATHNOTFOUND;
  path = absolute.string();
  return S_OK;
}

HRESULT Publish(std::shared_ptr<cfb::Document> document, DWORD mode, IStorage** storage) {
  *storage = cfb::MakeRootStorage(std::move(document), mode);
  return *storage ? S_OK : E_OUTOFMEMORY;
}

// The root begins as a storage without children: the open functions fill it with Load, the create
// functions publish it as it is.
std::shared_ptr<cfb::Document> EmptyDocument(std::unique_ptr<cfb::Backing> backing,
                                             std::u16string name) {
  auto document = std::make_shared<cfb::Document>();
  document->root = std::make_shared<cfb::Entry>();
  document->root->storage = true;
  document->backing = std::move(backing);
  document->name = std::move(name);
  // A new file is written when its root goes, whatever was put in it.
  document->changed = true;
  return document;
}

}  // namespace

HRESULT StgCreateDocfile(const OLECHAR* name, DWORD mode, DWORD, IStorage** storage) {
  if (!storage) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  std::string path;
  HRESULT result = CheckRootMode(mode);
  // A new file has to be written, so read-only access cannot create one.
  if (SUCCEEDED(result) && (mode & cfb::kAccessBits) == STGM_READ) result = STG_E_INVALIDFLAG;
  if (SUCCEEDED(result)) result = PathOf(name, path);
  if (FAILED(result)) return result;
  struct stat status;
  // An existing file is accepted only with STGM_CREATE, and its old bytes are not read here. A
  // missing one is created empty first, so that OpenFileBacking finds a file in both cases.
  if (stat(path.c_str(), &status) == 0) {
    if (!(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
  } else {
    result = cfb::CreateEmptyFile(path);
    if (FAILED(result)) return result;
  }
  std::unique_ptr<cfb::Backing> backing;
  result = cfb::OpenFileBacking(path, mode, backing);
  if (FAILED(result)) return result;
  // Building a string from name needs a pointer that is not null; PathOf has refused null and
  // empty names by now.
  return Publish(EmptyDocument(std::move(backing), name), mode, storage);
}

HRESULT StgOpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude, DWORD,
                       IStorage** storage) {
  if (!storage) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  if (priority || exclude) return STG_E_INVALIDFUNCTION;
  std::string path;
  HRESULT result = CheckRootMode(mode);
  if (SUCCEEDED(result) && (mode & STGM_CREATE)) result = STG_E_INVALIDFLAG;
  if (SUCCEEDED(result)) result = PathOf(name, path);
  if (FAILED(result)) return result;
  std::unique_ptr<cfb::Backing> backing;
  result = cfb::OpenFileBacking(path, mode, backing);
  if (FAILED(result)) return result;
  auto document = EmptyDocument(std::move(backing), name);
  result = document->Load();
  if (FAILED(result)) return result;
  return Publish(std::move(document), mode, storage);
}

HRESULT StgRenameRootFile(IStorage* root, const OLECHAR* newName) {
  if (!root) return STG_E_INVALIDPOINTER;
  const std::shared_ptr<cfb::Document> document = cfb::RootDocument(root);
  if (!document) return STG_E_INVALIDFUNCTION;
  std::string path;
  HRESULT result = PathOf(newName, path);
  if (SUCCEEDED(result)) result = document->backing->Rename(path);
  // Changed only after the backing was renamed, so a failed rename leaves the old name in the
  // document.
  if (SUCCEEDED(result)) document->name = newName;
  return result;
}

HRESULT StgIsStorageFile(const OLECHAR* name) {
  std::string path;
  HRESULT result = PathOf(name, path);
  if (FAILED(result)) return result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return STG_E_FILENOTFOUND;
  std::uint8_t start[sizeof cfb::format::kSignature];
  std::size_t got = std::fread(start, 1, sizeof start, file);
  std::fclose(file);
  // A file shorter than the signature is no error: HasSignature gets the count really read, and
  // the answer is S_FALSE.
  return cfb::HasSignature(start, got) ? S_OK : S_FALSE;
}

HRESULT StgCreateDocfileOnILockBytes(ILockBytes* bytes, DWORD mode, DWORD, IStorage** storage) {
  if (!storage || !bytes) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  HRESULT result = CheckRootMode(mode);
  if (FAILED(result)) return result;
  // The present content of the lock bytes is not looked at; making the backing only takes a
  // reference.
  return Publish(EmptyDocument(cfb::MakeLockBytesBacking(bytes), {}), mode, storage);
}

HRESULT StgOpenStorageOnILockBytes(ILockBytes* bytes, IStorage* priority, DWORD mode,
                                   SNB exclude, DWORD, IStorage** storage) {
  if (!storage || !bytes) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  if (priority || exclude) return STG_E_INVALIDFUNCTION;
  HRESULT result = CheckRootMode(mode);
  if (SUCCEEDED(result) && (mode & STGM_CREATE)) result = STG_E_INVALIDFLAG;
  if (FAILED(result)) return result;
  auto document = EmptyDocument(cfb::MakeLockBytesBacking(bytes), {});
  result = document->Load();
  if (FAILED(result)) return result;
  return Publish(std::move(document), mode, storage);
}

HRESULT StgIsStorageILockBytes(ILockBytes* bytes) {
  if (!bytes) return STG_E_INVALIDPOINTER;
  std::uint8_t start[sizeof cfb::format::kSignature];
  ULONG got = 0;
  HRESULT result = bytes->ReadAt({0}, start, sizeof start, &got);
  if (FAILED(result)) return result;
  return cfb::HasSignature(start, got) ? S_OK : S_FALSE;
}
