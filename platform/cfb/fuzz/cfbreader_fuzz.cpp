// cfbreader_fuzz.cpp - libFuzzer target: any bytes opened as a compound file on memory lock
// bytes, every element listed and every stream read, must give a result code, never a crash.
#include <cstddef>
#include <cstdint>

#include "cfb/storage.h"
#include "com/memory.h"

namespace {

// Walks a storage tree depth first: streams are read to their end in chunks and storages are
// entered by recursion. The entry point puts the input into lock bytes in memory, opens them
// read-only and starts the walk only if that succeeds. Contents and most results are ignored, as
// only surviving the calls matters.
void ReadAll(IStorage* storage, int depth) {
  IEnumSTATSTG* elements = nullptr;
  // The depth limit bounds the stack use whatever nesting the input describes.
  if (depth > 64 || FAILED(storage->EnumElements(0, nullptr, 0, &elements))) return;
  STATSTG stat;
  while (elements->Next(1, &stat, nullptr) == S_OK) {
    if (stat.type == STGTY_STREAM) {
      IStream* stream = nullptr;
      if (SUCCEEDED(storage->OpenStream(stat.pwcsName, nullptr, STGM_SHARE_EXCLUSIVE, 0, &stream))) {
        char chunk[4096];
        ULONG got = 0;
        // A short chunk ends the stream: 5000 bytes come as 4096 and then 904, while exactly 4096
        // take a second read that gets 0.
        while (SUCCEEDED(stream->Read(chunk, sizeof chunk, &got)) && got == sizeof chunk) {
        }
        stream->Release();
      }
    } else {
      IStorage* child = nullptr;
      if (SUCCEEDED(storage->OpenStorage(stat.pwcsName, nullptr, STGM_SHARE_EXCLUSIVE, nullptr,
                                         0, &child))) {
        ReadAll(child, depth + 1);
        child->Release();
      }
    }
    // The name is the caller's to free, and only now, since both open calls above use it.
    CoTaskMemFree(stat.pwcsName);
  }
  elements->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ILockBytes* bytes = nullptr;
  if (FAILED(CreateILockBytesOnMemory(&bytes))) return 0;
  ULONG written = 0;
  bytes->WriteAt({0}, data, static_cast<ULONG>(size), &written);
  IStorage* storage = nullptr;
  if (SUCCEEDED(StgOpenStorageOnILockBytes(bytes, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                                           nullptr, 0, &storage))) {
    ReadAll(storage, 0);
    storage->Release();
  }
  bytes->Release();
  return 0;
}
