// exportsupport.cpp - the export into a file or onto the clipboard, its format sample, the export
// settings and the free-space check
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "com/bstr.h"
#include "mfclite/carchive.h"
#include "mfclite/csharedfile.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "winlite/clipboard.h"
#include "winlite/diskspace.h"
#include "winlite/msgbox.h"

namespace {

// The longest file error text shown.
constexpr std::size_t kFileErrorLength = 500;

// Shared ending of the property getters. T is deduced from both parameters, so the value must have
// exactly the type the pointer points to.
template <class T>
HRESULT Read(T* result, T value) {
  if (result == nullptr) return E_POINTER;
  *result = value;
  return S_OK;
}

// Hands the block to the clipboard under the format; false (nothing placed) when the clipboard
// is busy.
bool PlaceOnClipboard(winlite::UINT format, std::string block) {
  if (!winlite::OpenClipboard(nullptr)) return false;
  // Emptying removes the formats an earlier owner left, so the new block does not stand beside
  // unrelated data. If it fails, nothing is placed, and the clipboard is closed in either case.
  const bool emptied = winlite::EmptyClipboard();
  if (emptied) winlite::SetClipboardData(format, std::move(block));
  winlite::CloseClipboard();
  return emptied;
}

}  // namespace

winlite::UINT GetSampleExportClipboardFormat() {
  // The name is registered at the first call and the number kept. Windows gives the same number
  // for the same name in every process of the session, so a reader can register it too.
  static const winlite::UINT format = winlite::RegisterClipboardFormat("Sample Export Internal Format");
  return format;
}

void CqzTavMeasExportBaseImpl::ShowExportError(const std::string& text) {
  GetModel()->ShowMessage(text.substr(0, kFileErrorLength), "Export error", winlite::MB_OK, winlite::IDOK);
}

// A clipboard format of 0 means the file named in the settings; any other value collects the
// export in memory and then places it under that format.
HRESULT CqzTavMeasExportBaseImpl::Export(bool sample, winlite::UINT clipboardFormat) {
  if (measModel_ == nullptr) return E_UNEXPECTED;
  // Both callers come through WithSettings, which has already refused a null manager, so the
  // pointer can be dereferenced.
  CqzExportMgr& settings = *GetExportMgr();
  const bool toClipboard = clipboardFormat != 0;
  try {
    std::unique_ptr<mfclite::CFile> file;
    if (toClipboard) {
      file = std::make_unique<mfclite::CSharedFile>(4096);
    } else {
      BSTR name = settings.GetFileName();
      const std::string path = com::Utf8FromBstr(name);
      // GetFileName returns a string that the caller owns, so it is freed as soon as its text has
      // been copied into path.
      SysFreeString(name);
      file = std::make_unique<mfclite::CFile>();
      // Open fills in the cause, and the exception carries it with the path and errno to the
      // handler below, which shows the text.
      mfclite::CFileException::Cause cause = mfclite::CFileException::none;
      if (!file->Open(path, mfclite::CFile::modeCreate | mfclite::CFile::modeWrite, &cause))
        throw mfclite::CFileException(cause, path, errno);
    }
    mfclite::CArchive archive(*file, mfclite::CArchive::store);
    // The control writes the text (its model's data manager does).
    const HRESULT result = sample ? ExportDataFormatSample(archive) : ExportDataToArchive(archive);
    if (toClipboard) {
      // The cast holds because the clipboard branch above created this object as a CSharedFile.
      std::string block = static_cast<mfclite::CSharedFile&>(*file).Detach();
      // An empty export leaves the clipboard's present contents alone and returns the export's own
      // status. When the block cannot be placed, the call ends with S_OK and shows no message.
      if (!block.empty() && !PlaceOnClipboard(clipboardFormat, std::move(block))) return S_OK;
    } else {
      file->Close();
    }
    return result;
  } catch (const mfclite::CFileException& error) {
    // A file exception brings its own text, while others are described by errno. Both paths then
    // return E_FAIL.
    ShowExportError(error.what());
  } catch (...) {
    ShowExportError(std::strerror(errno));
  }
  return E_FAIL;
}

HRESULT CqzTavMeasExportBaseImpl::ExecuteExport() {
  return WithSettings([&](CqzExportMgr& settings) {
    // Only the exact value VARIANT_TRUE, which is -1, selects the clipboard; other values export
    // to the file.
    return Export(false, settings.GetToClipboard() == VARIANT_TRUE ? winlite::CF_TEXT : 0);
  });
}

HRESULT CqzTavMeasExportBaseImpl::ExecuteExportSample() {
  // The sample goes to the clipboard whatever the export settings say, and under its own format,
  // so it is not offered as ordinary text.
  return WithSettings([&](CqzExportMgr&) { return Export(true, GetSampleExportClipboardFormat()); });
}

// The one place where a missing settings manager is tested for the properties and the export
// commands. The callback runs before this returns, so its captures by reference stay valid.
HRESULT CqzTavMeasExportBaseImpl::WithSettings(const std::function<HRESULT(CqzExportMgr&)>& use) {
  CqzExportMgr* settings = GetExportMgr();
  return settings == nullptr ? E_UNEXPECTED : use(*settings);
}

HRESULT CqzTavMeasExportBaseImpl::get_ExportFileName(BSTR* name) {
  // The check in Read would come too late here: GetFileName has run by then, and the string it
  // returned would have no owner. The other string properties test first for the same reason.
  if (name == nullptr) return E_POINTER;
  return WithSettings([&](CqzExportMgr& settings) { return Read(name, settings.GetFileName()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportFileName(BSTR name) {
  // The setters pass the value on and return the manager's status, so accepting or refusing a
  // value is decided there.
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetFileName(name); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportToClipboard(VARIANT_BOOL* flag) {
  // A flag needs no freeing, so the null test can be left to Read, which returns E_POINTER.
  return WithSettings([&](CqzExportMgr& settings) { return Read(flag, settings.GetToClipboard()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportToClipboard(VARIANT_BOOL flag) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetToClipboard(flag); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportLocale(BSTR* locale) {
  if (locale == nullptr) return E_POINTER;
  return WithSettings([&](CqzExportMgr& settings) { return Read(locale, settings.GetLocale()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportLocale(BSTR locale) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetLocale(locale); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportDelimiter(BSTR* delimiter) {
  if (delimiter == nullptr) return E_POINTER;
  return WithSettings([&](CqzExportMgr& settings) { return Read(delimiter, settings.GetDelimiter()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportDelimiter(BSTR delimiter) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetDelimiter(delimiter); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportDataType(LONG* type) {
  // The conversion to LONG makes the value match the LONG pointer, as Read's type deduction
  // requires.
  return WithSettings([&](CqzExportMgr& settings) { return Read(type, LONG(settings.GetDataType())); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportDataType(LONG type) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetDataType(type); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportUseAll1s0s(VARIANT_BOOL* flag) {
  return WithSettings([&](CqzExportMgr& settings) { return Read(flag, settings.GetUseAll1s0s()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportUseAll1s0s(VARIANT_BOOL flag) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetUseAll1s0s(flag); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportUse1s(VARIANT_BOOL* flag) {
  return WithSettings([&](CqzExportMgr& settings) { return Read(flag, settings.GetUse1s()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportUse1s(VARIANT_BOOL flag) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetUse1s(flag); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportUse0s(VARIANT_BOOL* flag) {
  return WithSettings([&](CqzExportMgr& settings) { return Read(flag, settings.GetUse0s()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportUse0s(VARIANT_BOOL flag) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetUse0s(flag); });
}
HRESULT CqzTavMeasExportBaseImpl::get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag) {
  return WithSettings([&](CqzExportMgr& settings) { return Read(flag, settings.GetUseExtrapolatedFlag()); });
}
HRESULT CqzTavMeasExportBaseImpl::put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag) {
  return WithSettings([&](CqzExportMgr& settings) { return settings.SetUseExtrapolatedFlag(flag); });
}

HRESULT CqzTavMeasExportBaseImpl::CheckDiskSpace(BSTR rootPath, double* required, double* available,
                                                 VARIANT_BOOL* enough) {
  if (required == nullptr || available == nullptr || enough == nullptr) return E_POINTER;
  if (measModel_ == nullptr) return E_UNEXPECTED;
  double needed = 0;
  // A model that does not implement the estimate ends the check here, with the three outputs
  // untouched and no box shown.
  if (measModel_->GetRequiredSpace(needed) == E_NOTIMPL) return E_NOTIMPL;
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
  DWORD freeClusters = 0;
  DWORD totalClusters = 0;
  // These boxes are shown directly, also when the control is silent, under the model's caption.
  const auto ShowDirectly = [this](const std::string& text, winlite::UINT icon) {
    winlite::MessageBox(nullptr, text, measModel_->GetDefaultCaption(), winlite::MB_OK | icon);
  };
  if (!winlite::GetDiskFreeSpace(com::Utf8FromBstr(rootPath), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                                 &totalClusters)) {
    // A failed query is shown with the system's error text, and the outputs are left unset.
    ShowDirectly(std::strerror(errno), winlite::MB_ICONINFORMATION);
    return E_FAIL;
  }
  // The factors are converted first because their product can exceed 32 bits: 2,000,000 clusters
  // of 8 sectors of 512 bytes make 8,192,000,000 bytes.
  double freeSpace = double(freeClusters) * double(sectorsPerCluster) * double(bytesPerSector);
  // Four times the model's estimate is demanded, so an estimate of 1,000 bytes asks for 4,000.
  // Exactly 4,000 free bytes are enough.
  double requirement = 4 * needed;
  if (freeSpace >= requirement) {
    *enough = VARIANT_TRUE;
  } else {
    *enough = VARIANT_FALSE;
    const auto scaled = [](double& value) {
      if (value < 1000) return "";
      value /= 1000;
      return "K";
    };
    const char* freeSuffix = scaled(freeSpace);
    const char* requiredSuffix = scaled(requirement);
    char text[256];
    std::snprintf(text, sizeof text,
                  "%0.lf%s bytes of free disk space is insufficient to continue.\nYou need at least %0.1f%s bytes free.",
                  freeSpace, freeSuffix, requirement, requiredSuffix);
    ShowDirectly(text, winlite::MB_ICONWARNING);
  }
  *required = requirement;
  *available = freeSpace;
  // Too little space is an answer and not a failure: the call succeeds, and the caller has to look
  // at *enough.
  return S_OK;
}
