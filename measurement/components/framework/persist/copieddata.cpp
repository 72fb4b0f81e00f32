// copieddata.cpp - the clipboard side of a model's copied data
#include "qzframework/persist/qzCopiedData.h"

#include <map>
#include <utility>

#include "com/stream.h"
#include "qzcommon/qzLogger.h"
#include "winlite/clipboard.h"

namespace {

std::string StreamBytes(IStream* stream) {
  std::string bytes;
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  char chunk[16384];
  for (ULONG got = sizeof chunk; got == sizeof chunk;) {
    got = 0;
    if (FAILED(stream->Read(chunk, sizeof chunk, &got))) break;
    bytes.append(chunk, got);
  }
  return bytes;
}

}  // namespace

namespace NqzCopiedData {

IStream* NewStream() {
  IStream* stream = nullptr;
  return SUCCEEDED(CreateStreamOnMemory(&stream)) ? stream : nullptr;
}

void ReleaseStream(IStream* stream) { stream->Release(); }

unsigned Format(const char* name) {
  static std::map<std::string, unsigned> formats;
  auto found = formats.find(name);
  if (found == formats.end()) found = formats.emplace(name, winlite::RegisterClipboardFormat(name)).first;
  return found->second;
}

bool IsOnClipboard(unsigned format) { return winlite::IsClipboardFormatAvailable(format); }

HRESULT PlaceOnClipboard(IStream* stream, unsigned format, bool emptyFirst, CqzLogger& logger) {
  std::string block = StreamBytes(stream);
  stream->Release();
  if (!winlite::OpenClipboard(nullptr)) return S_OK;
  if (emptyFirst && !winlite::EmptyClipboard()) {
    logger.Log(1, "Failed to empty clipboard while copying data");
    winlite::CloseClipboard();
    return S_OK;
  }
  winlite::SetClipboardData(format, std::move(block));
  winlite::CloseClipboard();
  return S_OK;
}

HRESULT TakeFromClipboard(unsigned format, IStream** stream) {
  *stream = nullptr;
  if (!winlite::OpenClipboard(nullptr)) return E_FAIL;
  HRESULT result = E_FAIL;
  if (std::optional<std::string> block = winlite::GetClipboardData(format)) {
    IStream* memory = NewStream();
    if (memory != nullptr) {
      result = NqzPersist::WriteBytes(memory, block->data(), static_cast<std::uint32_t>(block->size()));
      if (SUCCEEDED(result)) {
        memory->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        *stream = memory;
      } else {
        memory->Release();
      }
    }
  }
  winlite::CloseClipboard();
  return result;
}

}  // namespace NqzCopiedData
