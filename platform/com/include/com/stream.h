// stream.h - IStream on memory and on a file, and the variant stream format
#pragma once

#include "com/unknown.h"
#include "com/variant.h"

struct LARGE_INTEGER {
  LONGLONG QuadPart;
};
struct ULARGE_INTEGER {
  ULONGLONG QuadPart;
};

constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;
constexpr DWORD STGTY_STREAM = 2;
constexpr DWORD STATFLAG_NONAME = 1;
constexpr DWORD STGM_READ = 0x0;
constexpr DWORD STGM_WRITE = 0x1;
constexpr DWORD STGM_READWRITE = 0x2;
constexpr DWORD STGM_CREATE = 0x1000;
constexpr HRESULT STG_E_MEDIUMFULL = MakeHresult(0x80030070);

struct STATSTG {
  LPOLESTR pwcsName;
  DWORD type;
  ULARGE_INTEGER cbSize;
  DWORD grfMode;
  // Filled by the storages of compound files; zero for the memory and file streams.
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  CLSID clsid;
  DWORD grfStateBits;
};

struct ISequentialStream : IUnknown {
  static constexpr IID Iid() {
    return {0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
  }
  virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG size, ULONG* written) = 0;
};

struct IStream : ISequentialStream {
  static constexpr IID Iid() {
    return {0x0000000C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                         ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
  virtual HRESULT Clone(IStream** copy) = 0;
};

// An empty growable stream in memory.
HRESULT CreateStreamOnMemory(IStream** stream);
// A stream on a file (UTF-8 path): STGM_READ, STGM_WRITE or STGM_READWRITE, with STGM_CREATE
// creating or emptying it. STG_E_FILENOTFOUND, STG_E_ACCESSDENIED when it cannot be opened.
HRESULT CreateStreamOnFile(const char* path, DWORD mode, IStream** stream);

namespace com {

// The persisted form of a variant: its 16-bit type, then the value in little-endian order (I2
// and BOOL 2 bytes, I4, R4 and ERROR 4, R8 8, UI1 1, EMPTY and NULL nothing); a BSTR as a 32-bit
// byte count including the 2-byte terminator, then the UTF-16 text and terminator (count 0 for a
// null BSTR). DISP_E_BADVARTYPE for other types.
HRESULT WriteVariantToStream(IStream* stream, const VARIANT& variant);
// Reads one variant written so. A byte count that is odd, above 1 MiB or past the stream's end
// gives E_FAIL before anything is allocated.
HRESULT ReadVariantFromStream(IStream* stream, VARIANT* variant);

// Exactly size bytes: STG_E_MEDIUMFULL when fewer were written, E_FAIL when fewer were read.
HRESULT WriteAll(IStream* stream, const void* bytes, ULONG size);
HRESULT ReadAll(IStream* stream, void* bytes, ULONG size);
// A text in the form of a variant's BSTR, without the type: its byte count, then the UTF-16
// text and terminator. Reading refuses counts as ReadVariantFromStream does; text is null for
// a count of 0 and after a failure.
HRESULT WriteText(IStream* stream, BSTR text);
HRESULT ReadText(IStream* stream, BSTR& text);

}  // namespace com
