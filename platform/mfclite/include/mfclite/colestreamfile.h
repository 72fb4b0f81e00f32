// colestreamfile.h - a file over a stream of a compound file, for archives
#pragma once

#include "mfclite/cfile.h"

struct IStream;

namespace mfclite {

// Reads and writes an IStream at its seek pointer; a failed call throws CFileException with the
// cause hardIO and the HRESULT as the system error. Holds a reference until Close.
//   COleStreamFile file(stream);
//   CArchive archive(file, CArchive::store);
class COleStreamFile : public CFile {
 public:
  explicit COleStreamFile(IStream* stream);
  ~COleStreamFile() override;
  void Close() override;
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Seek(std::int64_t offset, int from) override;
  std::uint64_t GetLength() override;
  void SetLength(std::uint64_t length) override;

 private:
  [[noreturn]] void Throw(long result) const;
  IStream* stream_;
};

}  // namespace mfclite
