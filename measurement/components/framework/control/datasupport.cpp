// datasupport.cpp - data access of the control: points, counts, measurement files, HTML page
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "com/bstr.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/control/qzTavMeasDataBaseImpl.h"

namespace {

// The text after the last "." (the whole name without one), in lower case.
std::string LowerExtension(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  // "run.1.HTM" gives "htm", and a file named just "html" gives "html".
  std::string extension = dot == std::string::npos ? file : file.substr(dot + 1);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which the
  // bytes of non-ASCII UTF-8 names can be where char is signed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

// Failing HRESULTs are negative. Success codes such as S_FALSE pass through unreported, and the
// status is returned unchanged in either case.
HRESULT CqzTavMeasDataBaseImpl::Reported(HRESULT status) {
  if (status < 0) ReportLastError();
  return status;
}

HRESULT CqzTavMeasDataBaseImpl::GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                            std::int32_t count, std::int32_t* returned, VARIANT* data) {
  // The check comes first because *returned is handed on as a reference, which a null pointer
  // cannot supply.
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Reported(GetModel()->GetMeasMgr().GetMeasData(portId, terminalId, first, count, *returned, data));
}

HRESULT CqzTavMeasDataBaseImpl::DataAvailable(std::int16_t portId, std::int16_t terminalId, std::int32_t* count) {
  if (count == nullptr) return E_POINTER;
  return Reported(GetModel()->GetMeasMgr().DataAvailable(portId, terminalId, *count));
}

HRESULT CqzTavMeasDataBaseImpl::SaveMeasurement(BSTR file) {
  const std::string name = com::Utf8FromBstr(file);
  try {
    const std::string extension = LowerExtension(name);
    // The extension alone chooses the format: "report.HTML" becomes a web page, while other names
    // are saved as a measurement.
    if (extension == "htm" || extension == "html") return SaveWebPage(name);
    return Reported(GetModel()->SaveMeasurement(name));
  } catch (std::int32_t status) {
    ReportLastError();
    return status;
  } catch (...) {
    ReportLastError();
    return E_FAIL;
  }
}

HRESULT CqzTavMeasDataBaseImpl::LoadMeasurement(BSTR file) {
  return Reported(GetModel()->LoadMeasurement(com::Utf8FromBstr(file)));
}
