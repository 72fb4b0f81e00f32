// qzCopiedDataClipboard.h - a component's marked data on the clipboard under its private
// format: for each data manager holding marked data a byte 1 and the manager as a tagged item,
// then a byte 0; pasting appends each manager read to the model's copied data sets
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "com/stream.h"
#include "com/unknown.h"
#include "qzframework/qzPersistItem.h"
#include "qzframework/qzStreamFields.h"
#include "winlite/clipboard.h"

// Model: CanCopyData, GetCurrentVersion, LockUpdates(bool), GetGatekeeper, GetLogger.
// Mgr: default-constructible, SetModel, Initalize, Finalize, CopyMarked, kClassName.
template <class Model, class Mgr>
class CqzCopiedDataClipboard {
 public:
  // Nothing happens while the model cannot copy; a clipboard that cannot be opened loses the
  // copy silently, as the clipboard of the platform does.
  static HRESULT Copy(Model& model, Mgr& live, std::list<Mgr>& copied, UINT format, bool emptyFirst) {
    if (!model.CanCopyData()) return S_OK;
    try {
      com::ComPtr<IStream> stream;
      HRESULT result = CreateStreamOnMemory(stream.Receive());
      if (FAILED(result)) return result;
      const auto copyFrom = [&](Mgr& source) {
        Mgr marked;
        marked.SetModel(&model);
        if (!marked.CopyMarked(source)) return S_OK;
        HRESULT written = NqzPersist::WriteBool(stream.Get(), true);
        if (SUCCEEDED(written))
          written = CqzPersistItem::Save(stream.Get(), FALSE, model.GetCurrentVersion(), marked, Mgr::kClassName);
        return written;
      };
      result = copyFrom(live);
      for (Mgr& set : copied)
        if (SUCCEEDED(result)) result = copyFrom(set);
      if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream.Get(), false);
      if (FAILED(result)) return result;
      std::string block = StreamBytes(stream.Get());
      if (!winlite::OpenClipboard(nullptr)) return S_OK;
      if (emptyFirst && !winlite::EmptyClipboard()) {
        model.GetLogger().Log(1, "Failed to empty clipboard in CopyData");
        winlite::CloseClipboard();
        return S_OK;
      }
      winlite::SetClipboardData(format, std::move(block));
      winlite::CloseClipboard();
      return S_OK;
    } catch (...) {
      return E_FAIL;
    }
  }

  // Reads entries until a byte 0; an entry that fails to load is dropped again and ends the
  // reading with its status, the sets read before it stay.
  static HRESULT Read(Model& model, IStream* stream, std::list<Mgr>& copied) {
    typename Model::UpdateLock lock(model.GetGatekeeper());
    bool more = false;
    HRESULT result = NqzPersist::ReadBool(stream, more);
    while (SUCCEEDED(result) && more) {
      Mgr& set = copied.emplace_back();
      set.SetModel(&model);
      set.Initalize();
      result = CqzPersistItem::Load(stream, model.GetCurrentVersion(), set, Mgr::kClassName);
      if (FAILED(result)) {
        copied.back().Finalize();
        copied.pop_back();
        break;
      }
      result = NqzPersist::ReadBool(stream, more);
    }
    return result;
  }

  // S_OK without the format on the clipboard; E_FAIL when the clipboard cannot be opened.
  static HRESULT Paste(Model& model, UINT format, std::list<Mgr>& copied) {
    if (!winlite::IsClipboardFormatAvailable(format)) return S_OK;
    model.LockUpdates(true);
    HRESULT result = E_FAIL;
    if (winlite::OpenClipboard(nullptr)) {
      if (std::optional<std::string> block = winlite::GetClipboardData(format)) {
        com::ComPtr<IStream> stream;
        result = CreateStreamOnMemory(stream.Receive());
        if (SUCCEEDED(result))
          result = NqzPersist::WriteBytes(stream.Get(), block->data(), static_cast<std::uint32_t>(block->size()));
        if (SUCCEEDED(result)) {
          stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
          result = Read(model, stream.Get(), copied);
        }
      }
      winlite::CloseClipboard();
    }
    model.LockUpdates(false);
    return result;
  }

 private:
  static std::string StreamBytes(IStream* stream) {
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
};
