// storage.h - compound files: IStorage, IStream and ILockBytes on a file or on memory
#pragma once

#include "com/stream.h"

using SNB = OLECHAR**;

constexpr DWORD STGM_DIRECT = 0x0;
constexpr DWORD STGM_TRANSACTED = 0x10000;
constexpr DWORD STGM_SHARE_DENY_NONE = 0x40;
constexpr DWORD STGM_SHARE_DENY_READ = 0x30;
constexpr DWORD STGM_SHARE_DENY_WRITE = 0x20;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x10;
constexpr DWORD STGM_FAILIFTHERE = 0x0;
constexpr DWORD STGM_CONVERT = 0x20000;
constexpr DWORD STGM_PRIORITY = 0x40000;
constexpr DWORD STGM_DELETEONRELEASE = 0x4000000;

constexpr DWORD STGC_DEFAULT = 0;
constexpr DWORD STGC_OVERWRITE = 1;
constexpr DWORD STGC_ONLYIFCURRENT = 2;
constexpr DWORD STGC_DANGEROUSLYCOMMITMERELYTODISKCACHE = 4;

constexpr DWORD STGTY_STORAGE = 1;
constexpr DWORD STGTY_LOCKBYTES = 3;
constexpr DWORD STATFLAG_DEFAULT = 0;
constexpr DWORD STGMOVE_MOVE = 0;
constexpr DWORD STGMOVE_COPY = 1;

constexpr HRESULT STG_E_PATHNOTFOUND = MakeHresult(0x80030003);
constexpr HRESULT STG_E_INSUFFICIENTMEMORY = MakeHresult(0x80030008);
constexpr HRESULT STG_E_INVALIDPOINTER = MakeHresult(0x80030009);
constexpr HRESULT STG_E_NOMOREFILES = MakeHresult(0x80030012);
constexpr HRESULT STG_E_SHAREVIOLATION = MakeHresult(0x80030020);
constexpr HRESULT STG_E_LOCKVIOLATION = MakeHresult(0x80030021);
constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeHresult(0x80030050);
constexpr HRESULT STG_E_INVALIDPARAMETER = MakeHresult(0x80030057);
constexpr HRESULT STG_E_INVALIDHEADER = MakeHresult(0x800300FB);
constexpr HRESULT STG_E_INVALIDNAME = MakeHresult(0x800300FC);
constexpr HRESULT STG_E_UNIMPLEMENTEDFUNCTION = MakeHresult(0x800300FE);
constexpr HRESULT STG_E_INVALIDFLAG = MakeHresult(0x800300FF);
constexpr HRESULT STG_E_NOTCURRENT = MakeHresult(0x80030101);
constexpr HRESULT STG_E_REVERTED = MakeHresult(0x80030102);
constexpr HRESULT STG_E_OLDFORMAT = MakeHresult(0x80030104);
constexpr HRESULT STG_E_DOCFILECORRUPT = MakeHresult(0x80030109);

struct IEnumSTATSTG : IUnknown {
  static constexpr IID Iid() {
    return {0x0000000D, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  // Each name is allocated with CoTaskMemAlloc: the caller frees it.
  virtual HRESULT Next(ULONG count, STATSTG* elements, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumSTATSTG** copy) = 0;
};

struct IStorage : IUnknown {
  static constexpr IID Iid() {
    return {0x0000000B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT CreateStream(const OLECHAR* name, DWORD mode, DWORD reserved1, DWORD reserved2,
                               IStream** stream) = 0;
  virtual HRESULT OpenStream(const OLECHAR* name, void* reserved1, DWORD mode, DWORD reserved2,
                             IStream** stream) = 0;
  virtual HRESULT CreateStorage(const OLECHAR* name, DWORD mode, DWORD reserved1, DWORD reserved2,
                                IStorage** storage) = 0;
  virtual HRESULT OpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude,
                              DWORD reserved, IStorage** storage) = 0;
  virtual HRESULT CopyTo(DWORD excludedIidCount, const IID* excludedIids, SNB excludedNames,
                         IStorage* target) = 0;
  virtual HRESULT MoveElementTo(const OLECHAR* name, IStorage* target, const OLECHAR* newName,
                                DWORD flags) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3,
                               IEnumSTATSTG** elements) = 0;
  virtual HRESULT DestroyElement(const OLECHAR* name) = 0;
  virtual HRESULT RenameElement(const OLECHAR* oldName, const OLECHAR* newName) = 0;
  virtual HRESULT SetElementTimes(const OLECHAR* name, const FILETIME* created,
                                  const FILETIME* accessed, const FILETIME* modified) = 0;
  virtual HRESULT SetClass(REFCLSID clsid) = 0;
  virtual HRESULT SetStateBits(DWORD bits, DWORD mask) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
};

struct ILockBytes : IUnknown {
  static constexpr IID Iid() {
    return {0x0000000A, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG size, ULONG* read) = 0;
  virtual HRESULT WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG size,
                          ULONG* written) = 0;
  virtual HRESULT Flush() = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
};

// Compound files of version 3 (512-byte sectors). A root storage holds the whole file in memory
// and writes it at Commit only: a file through a temporary file renamed over it (STGC_OVERWRITE:
// in place), lock bytes from offset 0. A root opened without STGM_TRANSACTED commits also at its
// last Release. Storages below the root change the root's transaction directly; their Commit
// and Revert do nothing. Path names are UTF-16, converted to UTF-8 for the file system.
//
// Sharing between opens of one file: an in-process table of the opens' access and share modes,
// and across processes flock (shared for read-only opens that deny nothing, exclusive otherwise):
// STG_E_SHAREVIOLATION on a conflict. Bad files: STG_E_FILENOTFOUND, STG_E_INVALIDHEADER for
// what is no compound file, STG_E_DOCFILECORRUPT for broken chains, directories, names or sizes.

// STGM_CREATE replaces an existing file at the first Commit; without it an existing file gives
// STG_E_FILEALREADYEXISTS. A file that does not exist yet is created empty at once.
HRESULT StgCreateDocfile(const OLECHAR* name, DWORD mode, DWORD reserved, IStorage** storage);
HRESULT StgOpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude,
                       DWORD reserved, IStorage** storage);
// S_OK for a compound file, S_FALSE for another file, STG_E_FILENOTFOUND when there is none.
HRESULT StgIsStorageFile(const OLECHAR* name);
// Moves the file of an open root storage to a new name, replacing a file there, and keeps the
// storage open on it with its share mode: what the file last committed is not read again.
// STG_E_INVALIDFUNCTION for a root on lock bytes or a storage below a root, STG_E_SHAREVIOLATION
// while the new name is open in this process.
HRESULT StgRenameRootFile(IStorage* root, const OLECHAR* newName);

HRESULT StgCreateDocfileOnILockBytes(ILockBytes* bytes, DWORD mode, DWORD reserved,
                                     IStorage** storage);
HRESULT StgOpenStorageOnILockBytes(ILockBytes* bytes, IStorage* priority, DWORD mode,
                                   SNB exclude, DWORD reserved, IStorage** storage);
HRESULT StgIsStorageILockBytes(ILockBytes* bytes);

// Empty, growable lock bytes in memory.
HRESULT CreateILockBytesOnMemory(ILockBytes** bytes);
