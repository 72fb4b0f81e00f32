// pasteloop_fuzz.cpp - libFuzzer target: any bytes read as pasted output level data sets, and
// loaded as the model's persisted state, give a result code, never a crash or a runaway
// allocation.
#include <cstddef>
#include <cstdint>

#include "com/stream.h"
#include "com/unknown.h"
#include "swinggauge/qzOLEVMeasModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CqzOLEVMeasModel model;
  model.Initalize();
  for (int pass = 0; pass < 2; ++pass) {
    com::ComPtr<IStream> stream;
    CreateStreamOnMemory(stream.Receive());
    ULONG written = 0;
    stream->Write(data, static_cast<ULONG>(size), &written);
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    if (pass == 0)
      model.ReadCopiedData(stream.Get());
    else
      model.PersistLoad(stream.Get(), model.GetCurrentVersion());
  }
  model.Finalize();
  return 0;
}
