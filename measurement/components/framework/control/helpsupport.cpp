// helpsupport.cpp - the control's help file, resolved from its registry settings, the instrument
// software's environment or the container, and the HTML help it opens
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "com/bstr.h"
#include "qzcommon/qzRegKey.h"
#include "qzframework/control/qzMeasComponentApp.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "winlite/htmlhelp.h"

namespace {

// What the environment's settings may hold, as the fixed buffers they are read into allow.
constexpr std::size_t kPathLimit = 259;

// The file's name without its folders and extension.
std::string BareFileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\:");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool ReadSetting(const char* name, std::string& value) {
  const char* text = std::getenv(name);
  if (text == nullptr) return false;
  value.assign(text, std::min(std::strlen(text), kPathLimit));
  return true;
}

}  // namespace

CqzMeasComponentApp::CqzMeasComponentApp(const std::string& modulePath) {
  const std::size_t slash = modulePath.find_last_of("/\\");
  const std::size_t dot = modulePath.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  helpFilePath_ = (hasExtension ? modulePath.substr(0, dot) : modulePath) + ".chm";
}

void CqzTavMeasMiscBaseImpl::ResolveHelpFile() {
  if (helpResolved_ || application_ == nullptr) return;
  const std::string fileName = BareFileName(application_->GetHelpFilePath());
  std::string userType;
  GetUserType(userType);
  CqzRegKey settings(HKEY_CURRENT_USER);
  helpFile_.clear();
  helpContext_ = "$global_context";
  if (settings.Open(("Software\\Velmora\\Velmora 38605 Measurement\\" + userType + "\\Settings").c_str())) {
    settings.GetStringValue("Help File", helpFile_);
    if (!settings.GetStringValue("Help Context", helpContext_)) helpContext_ = "$global_context";
  }
  std::transform(helpFile_.begin(), helpFile_.end(), helpFile_.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  std::string base;
  std::string help;
  if (helpFile_.empty() && ReadSetting("VYRKESSBASEDIR", base) && ReadSetting("VYRKESSHELPDIR", help)) {
    // Built again on every call until the container settles the path.
    helpFile_ = base + "\\" + help + "\\" + fileName + ".CHM";
    application_->SetHelpFilePath(helpFile_);
  } else {
    application_->SetHelpFilePath(helpFile_);
    helpResolved_ = true;
  }
  if (helpFile_.empty()) helpFile_ = application_->GetHelpFilePath();
}

HRESULT CqzTavMeasMiscBaseImpl::MeasureWinHelp(LONG, BSTR helpPath, LONG command, LONG data) {
  ResolveHelpFile();
  if (helpFile_.empty()) helpFile_ = com::Utf8FromBstr(helpPath);
  if (measModel_ != nullptr)
    measModel_->GetLogger().LogFormat(13, "MeasureWinHelp: File = '%s', dwData: 0x%08X, uiCommand: %d.\n",
                                      helpFile_.c_str(), unsigned(data), int(command));
  if (winlite::HtmlHelp(nullptr, HtmlHelpTarget(), UINT(command), std::uintptr_t(std::uint32_t(data))) != nullptr)
    return S_OK;
  char text[1024];
  std::snprintf(text, sizeof text, "Unable to invoke HTML help\nPath = %s\nCommand = %d\nHelp Id = %ld",
                helpFile_.c_str(), int(command), long(data));
  GetModel()->SetLastError(E_FAIL, text);
  ReportLastError();
  return E_FAIL;
}

HRESULT CqzTavMeasMiscBaseImpl::get_DefaultHelpId(LONG* id) {
  if (id == nullptr) return E_POINTER;
  if (measModel_ == nullptr) return E_UNEXPECTED;
  ResolveHelpFile();
  *id = measModel_->GetDefaultHelpId();
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::get_MeasHelpPath(BSTR* path) {
  if (path == nullptr) return E_POINTER;
  if (application_ == nullptr) return E_FAIL;
  ResolveHelpFile();
  *path = com::BstrFromUtf8(helpFile_.empty() ? application_->GetHelpFilePath() : helpFile_);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_MeasHelpPath(BSTR path) {
  if (application_ == nullptr) return E_FAIL;
  helpFile_ = com::Utf8FromBstr(path);
  application_->SetHelpFilePath(helpFile_);
  helpResolved_ = true;
  return S_OK;
}
