// exportmgr.cpp - the export settings, their rules and their persisted record
#include "qzframework/qzExportMgr.h"

#include "com/stream.h"

#include <strings.h>

namespace {

// The settings record's two-byte fields.
HRESULT WriteShort(IStream* stream, std::int16_t value) { return com::WriteAll(stream, &value, sizeof value); }

HRESULT WriteString(IStream* stream, const std::string& text) {
  BSTR bstr = com::BstrFromUtf8(text);
  const HRESULT result = com::WriteText(stream, bstr);
  SysFreeString(bstr);
  return result;
}

HRESULT ReadString(IStream* stream, std::string& text) {
  BSTR bstr = nullptr;
  const HRESULT result = com::ReadText(stream, bstr);
  if (SUCCEEDED(result)) text = com::Utf8FromBstr(bstr);
  SysFreeString(bstr);
  return result;
}

}  // namespace

CqzExportMgr::CqzExportMgr() = default;
CqzExportMgr::~CqzExportMgr() = default;

HRESULT CqzExportMgr::SetFlag(VARIANT_BOOL& setting, VARIANT_BOOL flag) {
  if (flag != VARIANT_TRUE && flag != VARIANT_FALSE) return E_FAIL;
  setting = flag;
  return S_OK;
}

HRESULT CqzExportMgr::SetFileName(BSTR name) {
  fileName_ = com::Utf8FromBstr(name);
  return S_OK;
}

BSTR CqzExportMgr::GetFileName() { return com::BstrFromUtf8(fileName_); }

HRESULT CqzExportMgr::SetLocale(BSTR locale) {
  if (locale == nullptr) return E_FAIL;
  std::vector<std::string> offered;
  const HRESULT listed = FillLocaleList(offered);
  if (FAILED(listed)) return listed;
  const std::string wanted = com::Utf8FromBstr(locale);
  bool known = offered.front().empty();
  for (const std::string& entry : offered) known = known || strcasecmp(entry.c_str(), wanted.c_str()) == 0;
  locale_ = known ? wanted : offered.front();
  return S_OK;
}

BSTR CqzExportMgr::GetLocale() {
  std::vector<std::string> offered;
  if (locale_.empty() && SUCCEEDED(FillLocaleList(offered))) locale_ = offered.front();
  return com::BstrFromUtf8(locale_);
}

HRESULT CqzExportMgr::SetDelimiter(BSTR delimiter) {
  if (delimiter == nullptr) return E_FAIL;
  delimiter_ = com::Utf8FromBstr(delimiter);
  return S_OK;
}

BSTR CqzExportMgr::GetDelimiter() {
  if (delimiter_.empty()) delimiter_ = UserListSeparator();
  return com::BstrFromUtf8(delimiter_);
}

HRESULT CqzExportMgr::SetDataType(std::int32_t type) {
  dataType_ = type;
  return S_OK;
}

HRESULT CqzExportMgr::PersistSave(IStream* stream) {
  if (stream == nullptr) return E_POINTER;
  HRESULT result = WriteString(stream, fileName_);
  if (SUCCEEDED(result)) result = WriteShort(stream, toClipboard_);
  if (SUCCEEDED(result)) result = WriteString(stream, locale_);
  if (SUCCEEDED(result)) result = WriteString(stream, delimiter_);
  if (SUCCEEDED(result)) result = WriteShort(stream, static_cast<std::int16_t>(dataType_ & 0xFFFF));
  for (VARIANT_BOOL flag : {useAll_, use1s_, use0s_, useExtrapolated_})
    if (SUCCEEDED(result)) result = WriteShort(stream, flag);
  return result;
}

// Stops at the first failing read, keeping what was read before it.
HRESULT CqzExportMgr::PersistLoad(IStream* stream) {
  if (stream == nullptr) return E_POINTER;
  HRESULT result = ReadString(stream, fileName_);
  if (SUCCEEDED(result)) result = com::ReadAll(stream, &toClipboard_, sizeof toClipboard_);
  std::string locale;
  if (SUCCEEDED(result)) result = ReadString(stream, locale);
  if (SUCCEEDED(result)) {
    BSTR text = com::BstrFromUtf8(locale);
    SetLocale(text);
    SysFreeString(text);
  }
  if (SUCCEEDED(result)) result = ReadString(stream, delimiter_);
  std::uint16_t type = 0;
  if (SUCCEEDED(result)) result = com::ReadAll(stream, &type, sizeof type);
  if (SUCCEEDED(result)) dataType_ = type;
  for (VARIANT_BOOL* flag : {&useAll_, &use1s_, &use0s_, &useExtrapolated_})
    if (SUCCEEDED(result)) result = com::ReadAll(stream, flag, sizeof *flag);
  return result;
}
