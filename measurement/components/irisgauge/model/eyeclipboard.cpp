// eyeclipboard.cpp - copying marked eye data to the clipboard as "EYE Data Internal Format" and
// pasting it as copied data managers
#include <string>

#include "com/stream.h"
#include "com/unknown.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzPersistItem.h"
#include "qzframework/qzStreamFields.h"
#include "winlite/clipboard.h"

namespace {

unsigned EyeFormat() {
  static const unsigned format = winlite::RegisterClipboardFormat(CqzEYEMeasModel::kClipboardFormat);
  return format;
}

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

bool CqzEYEMeasModel::CanPasteData() { return winlite::IsClipboardFormatAvailable(EyeFormat()); }

HRESULT CqzEYEMeasModel::CopyData(bool emptyFirst) {
  if (!CanCopyData()) return S_OK;
  try {
    com::ComPtr<IStream> stream;
    HRESULT result = CreateStreamOnMemory(stream.Receive());
    if (FAILED(result)) return result;
    const auto copyFrom = [&](CqzEYEDataMgr& source) {
      CqzEYEDataMgr marked;
      marked.SetModel(this);
      if (!marked.CopyMarked(source)) return S_OK;
      HRESULT written = NqzPersist::WriteBool(stream.Get(), true);
      if (SUCCEEDED(written))
        written = CqzPersistItem::Save(stream.Get(), FALSE, GetCurrentVersion(), marked, CqzEYEDataMgr::kClassName);
      return written;
    };
    result = copyFrom(parts_.dataMgr);
    for (CqzEYEDataMgr& copied : parts_.copied)
      if (SUCCEEDED(result)) result = copyFrom(copied);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream.Get(), false);
    if (FAILED(result)) return result;
    std::string block = StreamBytes(stream.Get());
    if (!winlite::OpenClipboard(nullptr)) return S_OK;
    if (emptyFirst && !winlite::EmptyClipboard()) {
      GetLogger().Log(1, "Failed to empty clipboard in CqzEYEMeasModel::CopyData");
      winlite::CloseClipboard();
      return S_OK;
    }
    winlite::SetClipboardData(EyeFormat(), std::move(block));
    winlite::CloseClipboard();
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzEYEMeasModel::CopyAllData() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzEYEDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzEYEMeasModel::ReadCopiedData(IStream* stream) {
  UpdateLock lock(GetGatekeeper());
  bool more = false;
  HRESULT result = NqzPersist::ReadBool(stream, more);
  while (SUCCEEDED(result) && more) {
    result = CqzPersistItem::Load(stream, GetCurrentVersion(), AppendCopiedManager(), CqzEYEDataMgr::kClassName);
    if (FAILED(result)) {
      parts_.copied.back().Finalize();
      parts_.copied.pop_back();
      break;
    }
    result = NqzPersist::ReadBool(stream, more);
  }
  return result;
}

HRESULT CqzEYEMeasModel::PasteData() {
  if (!CanPasteData()) return S_OK;
  LockUpdates(true);
  HRESULT result = E_FAIL;
  if (winlite::OpenClipboard(nullptr)) {
    if (std::optional<std::string> block = winlite::GetClipboardData(EyeFormat())) {
      com::ComPtr<IStream> stream;
      result = CreateStreamOnMemory(stream.Receive());
      if (SUCCEEDED(result))
        result = NqzPersist::WriteBytes(stream.Get(), block->data(), static_cast<std::uint32_t>(block->size()));
      if (SUCCEEDED(result)) {
        stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        result = ReadCopiedData(stream.Get());
      }
    }
    winlite::CloseClipboard();
  }
  LockUpdates(false);
  return result;
}

HRESULT CqzEYEMeasModel::ClearCopiedData() {
  for (CqzEYEDataMgr& copied : parts_.copied) copied.Finalize();
  parts_.copied.clear();
  UpdateLists();
  return S_OK;
}
