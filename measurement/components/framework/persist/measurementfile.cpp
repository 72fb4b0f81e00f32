// measurementfile.cpp - the measurement file: a compound file holding the control's storage and
// the file information stream, written only at the final commit
#include <cstdio>
#include <utility>
#include <vector>

#include "cfb/classstg.h"
#include "cfb/storage.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/persiststorage.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/persist/qzMeasurementFile.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

const OLECHAR kControlStorage[] = u"QZ Measurement Control";
const OLECHAR kInformationStream[] = u"QZ File Information";
constexpr DWORD kCreateFile = STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE;  // 0x11022
constexpr DWORD kCreateElement = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;                 // 0x1012

std::string Formatted(const char* format, const std::string& value) {
  std::vector<char> text(std::snprintf(nullptr, 0, format, value.c_str()) + 1);
  std::snprintf(text.data(), text.size(), format, value.c_str());
  return text.data();
}

std::string ClassIdText(const CLSID& clsid) {
  OLECHAR text[40] = {};
  StringFromGUID2(clsid, text, 40);
  return com::Utf8FromUtf16(text);
}

// The control's storage persistence, when it has one.
com::ComPtr<IPersistStorage> ControlStorage(IUnknown* control) {
  com::ComPtr<IPersistStorage> persist;
  if (control != nullptr) control->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid());
  return persist;
}

HRESULT OpenFile(const std::string& path, DWORD mode, DWORD fallback, com::ComPtr<IStorage>& file) {
  const std::u16string name = com::Utf16FromUtf8(path);
  HRESULT result = StgOpenStorage(name.c_str(), nullptr, mode, nullptr, 0, file.Receive());
  if (FAILED(result) || !file) result = StgOpenStorage(name.c_str(), nullptr, fallback, nullptr, 0, file.Receive());
  if (SUCCEEDED(result) && !file) result = E_FAIL;
  return result;
}

}  // namespace

HRESULT WriteFileInformation(IStorage* root, const CqzFileInformation& information) {
  com::ComPtr<IStream> stream;
  HRESULT result = root->CreateStream(kInformationStream, kCreateElement, 0, 0, stream.Receive());
  if (FAILED(result)) return result;
  mfclite::CMemFile buffer;
  mfclite::CArchive archive(buffer, mfclite::CArchive::store);
  archive << information.kind;
  for (const std::string& text : information.texts) archive << text;
  const std::vector<std::uint8_t>& bytes = buffer.Bytes();
  result = NqzPersist::WriteBytes(stream.Get(), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  stream.Reset();
  if (FAILED(result)) return result;
  return root->Commit(STGC_ONLYIFCURRENT);
}

HRESULT ReadFileInformation(const std::string& path, CqzFileInformation& information) {
  information.kind = -1;
  const std::u16string name = com::Utf16FromUtf8(path);
  if (StgIsStorageFile(name.c_str()) != S_OK) return E_FAIL;
  com::ComPtr<IStorage> file;
  HRESULT result = OpenFile(path, STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                            STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_NONE, file);
  if (FAILED(result)) return result;
  com::ComPtr<IStream> stream;
  if (FAILED(file->OpenStream(kInformationStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive())))
    return E_FAIL;
  std::uint64_t size = 0;
  if (FAILED(NqzPersist::BytesLeft(stream.Get(), size)) || size > 0x100000) return E_FAIL;
  if (size == 0) return S_OK;
  std::vector<std::uint8_t> bytes(size);
  if (FAILED(NqzPersist::ReadBytes(stream.Get(), bytes.data(), static_cast<std::uint32_t>(size)))) return E_FAIL;
  try {
    mfclite::CMemFile buffer(std::move(bytes));
    mfclite::CArchive archive(buffer, mfclite::CArchive::load);
    archive >> information.kind;
    for (std::string& text : information.texts) archive >> text;
  } catch (...) {
    information.kind = -1;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT CqzMeasModelBase::SaveMeasurement(const std::string& path) {
  const auto fail = [&](HRESULT code, const char* format) {
    SetLastMeasError(code, Formatted(format, path));
    return code;
  };
  // Transacted: nothing reaches the file before the final commit, so a failed save leaves an
  // existing file as it was.
  com::ComPtr<IStorage> file;
  const std::u16string name = com::Utf16FromUtf8(path);
  HRESULT result = StgCreateDocfile(name.c_str(), kCreateFile, 0, file.Receive());
  if (FAILED(result)) return fail(result, "SaveMeasurement function failed.\nUnable to create file %s");
  com::ComPtr<IStorage> storage;
  result = file->CreateStorage(kControlStorage, kCreateElement, 0, 0, storage.Receive());
  if (FAILED(result))
    return fail(result, "SaveMeasurement function failed.\nUnable to create measurement storage within file %s");
  result = WriteClassStg(storage.Get(), GetClassId());
  if (FAILED(result)) return fail(result, "SaveMeasurement function failed.\nUnable to write the Class ID to file %s");
  if (com::ComPtr<IPersistStorage> persist = ControlStorage(GetControlUnknown())) {
    result = persist->Save(storage.Get(), FALSE);
    if (FAILED(result))
      return fail(result, "SaveMeasurement function failed.\nUnable to save measurement data to file %s");
  }
  storage.Reset();
  CqzFileInformation information;
  information.kind = CqzFileInformation::kMeasurementFile;
  try {
    const HRESULT written = WriteFileInformation(file.Get(), information);
    if (FAILED(written))
      return fail(written, "SaveMeasurement function failed.\nUnable to write the file information to file %s");
  } catch (...) {
    return fail(E_FAIL, "SaveMeasurement function failed.\nUnable to write the file information to file %s");
  }
  return result;
}

HRESULT CqzMeasModelBase::LoadMeasurement(const std::string& path) {
  const auto fail = [&](HRESULT code, const char* format, const std::string& value) {
    SetLastMeasError(code, Formatted(format, value));
    return code;
  };
  CqzFileInformation information;
  if (FAILED(ReadFileInformation(path, information)) || information.kind != CqzFileInformation::kMeasurementFile)
    return fail(E_FAIL, "LoadMeasurement function failed.\n%s is not a valid measurement file", path);
  com::ComPtr<IStorage> file;
  HRESULT result = OpenFile(path, STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE, STGM_TRANSACTED, file);
  if (FAILED(result)) return fail(result, "LoadMeasurement function failed.\nUnable to open file %s", path);
  com::ComPtr<IStorage> storage;
  result = file->OpenStorage(kControlStorage, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                             storage.Receive());
  if (FAILED(result))
    return fail(result, "LoadMeasurement function failed.\nUnable to open measurement storage within file %s", path);
  CLSID clsid{};
  result = ReadClassStg(storage.Get(), &clsid);
  if (FAILED(result)) return fail(result, "LoadMeasurement function failed.\nInvalid class id %s", ClassIdText(clsid));
  if (com::ComPtr<IPersistStorage> persist = ControlStorage(GetControlUnknown())) {
    result = persist->Load(storage.Get());
    if (FAILED(result))
      return fail(result, "LoadMeasurement function failed.\nUnable to open measurement data to file %s", path);
  }
  return result;
}
