// colestreamfile.cpp - a file over a stream of a compound file
#include "mfclite/colestreamfile.h"

#include <cstdio>

#include "com/stream.h"

namespace mfclite {

// Presents a stream of a compound file as a file, turning failed stream results into
// CFileException. It holds its own reference from construction to Close, so the creator may
// release its pointer at once, as COleDocument does. After Close, or with a null stream, reading,
// writing, seeking and the length calls throw.
COleStreamFile::COleStreamFile(IStream* stream) : stream_(stream) {
  if (stream_) stream_->AddRef();
}

COleStreamFile::~COleStreamFile() { COleStreamFile::Close(); }

void COleStreamFile::Close() {
  if (stream_) stream_->Release();
  // The null makes a second Close harmless, such as the destructor's after an explicit one.
  stream_ = nullptr;
}

void COleStreamFile::Throw(long result) const {
  throw CFileException(CFileException::hardIO, "", static_cast<int>(result));
}

std::size_t COleStreamFile::Read(void* buffer, std::size_t count) {
  if (!stream_) Throw(E_FAIL);
  ULONG read = 0;
  const HRESULT result = stream_->Read(buffer, static_cast<ULONG>(count), &read);
  if (FAILED(result)) Throw(result);
  // A count below the one asked for is no error here; the caller has to look at it to notice the
  // end of the stream.
  return read;
}

void COleStreamFile::Write(const void* buffer, std::size_t count) {
  if (!stream_) Throw(E_FAIL);
  ULONG written = 0;
  const HRESULT result = stream_->Write(buffer, static_cast<ULONG>(count), &written);
  if (FAILED(result)) Throw(result);
  // A stream may report success and still take fewer bytes, so a short write is raised as a full
  // disk.
  if (written != count) throw CFileException(CFileException::diskFull, "", static_cast<int>(STG_E_MEDIUMFULL));
}

std::uint64_t COleStreamFile::Seek(std::int64_t offset, int from) {
  if (!stream_) Throw(E_FAIL);
  const DWORD origin = from == SEEK_CUR ? STREAM_SEEK_CUR : from == SEEK_END ? STREAM_SEEK_END : STREAM_SEEK_SET;
  ULARGE_INTEGER position{};
  const HRESULT result = stream_->Seek(LARGE_INTEGER{offset}, origin, &position);
  if (FAILED(result)) Throw(result);
  return position.QuadPart;
}

std::uint64_t COleStreamFile::GetLength() {
  if (!stream_) Throw(E_FAIL);
  STATSTG stat{};
  // STATFLAG_NONAME leaves the name out, so there is no allocated string to free.
  const HRESULT result = stream_->Stat(&stat, STATFLAG_NONAME);
  if (FAILED(result)) Throw(result);
  return stat.cbSize.QuadPart;
}

void COleStreamFile::SetLength(std::uint64_t length) {
  if (!stream_) Throw(E_FAIL);
  const HRESULT result = stream_->SetSize(ULARGE_INTEGER{length});
  if (FAILED(result)) Throw(result);
}

}  // namespace mfclite
