// irisgauge_persistload_fuzz.cpp - libFuzzer target: any bytes loaded as the eye model's persisted state,
// and read as pasted eye data, must give a result code, never a crash or a runaway allocation.
#include <cstddef>
#include <cstdint>

#include "com/stream.h"
#include "com/unknown.h"
#include "irisgauge/qzEYEMeasModel.h"

namespace {

com::ComPtr<IStream> StreamOf(const std::uint8_t* data, std::size_t size) {
  com::ComPtr<IStream> stream;
  CreateStreamOnMemory(stream.Receive());
  ULONG written = 0;
  stream->Write(data, static_cast<ULONG>(size), &written);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CqzEYEMeasModel model;
  model.Initalize();
  model.PersistLoad(StreamOf(data, size).Get(), model.GetCurrentVersion());
  model.ReadCopiedData(StreamOf(data, size).Get());
  model.Finalize();
  return 0;
}
