// measconnectutil.cpp - a measurement file's stored server and port, read and overwritten in
// place
#include "fwservermgr/qzMeasConnectUtil.h"

#include "cfb/classstg.h"
#include "cfb/storage.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/stream.h"
#include "com/variant.h"
#include "framework/qzShellMessages.h"
#include "fwservermgr/qzMeasConnectUtilDlg.h"
#include "qzcommon/qzStrings.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSaveFileDialog.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr DWORD kExclusiveWrite = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
const OLECHAR kConnectControlStorage[] = u"QZ Measurement Control";
const OLECHAR kServerStream[] = u"Server";
const OLECHAR kPortStream[] = u"Server Port";
constexpr char kOlderFile[] =
    "Detected an older measurement file:\n%s\n\nOpen and re-save the measurement to correct the problem.";

void ShowAbout(const char* format, const std::string& value) {
  std::string text;
  shell::ShowMessage(StringFormat(text, format, value.c_str()), winlite::MB_OK);
}

// The text of the value at the start of the stream; false for a failed read and for a value that
// is not a text.
bool ReadStoredText(IStream* stream, std::string& text) {
  if (FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr))) return false;
  VARIANT value;
  VariantInit(&value);
  const bool read = SUCCEEDED(com::ReadVariantFromStream(stream, &value)) && value.vt == VT_BSTR;
  if (read) text = com::Utf8FromBstr(value.bstrVal);
  VariantClear(&value);
  return read;
}

bool WriteStoredText(IStream* stream, const std::string& text) {
  if (FAILED(stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr))) return false;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = com::BstrFromUtf8(text);
  const bool written = SUCCEEDED(com::WriteVariantToStream(stream, value));
  VariantClear(&value);
  return written;
}

}  // namespace

CqzMeasConnectUtil::~CqzMeasConnectUtil() { CloseMeasFile(); }

long CqzMeasConnectUtil::EditConnection(std::string& path, bool& tested) {
  CqzMeasConnectUtilDlg dialog(*this, nullptr);
  if (dialog.DoModal() != winlite::IDOK) return 0;
  if (dialog.m_path.empty() || dialog.m_serverText.empty() || dialog.m_portText.empty()) return E_FAIL;
  const long result = UpdateConnection(dialog.m_path, dialog.m_serverText, dialog.m_portText);
  tested = dialog.m_testPassed;
  path = dialog.m_path;
  CloseMeasFile();
  return result;
}

int CqzMeasConnectUtil::BrowseFile(std::string& path, std::string& extension) {
  winlite::FileDialogRequest request;
  request.title = "Open Measurement";
  request.filters = {{"Measurement (*.mcp)", "*.mcp"}, {"All Files (*.*)", "*.*"}};
  request.flags = winlite::OFN_HIDEREADONLY | winlite::OFN_PATHMUSTEXIST | winlite::OFN_FILEMUSTEXIST;
  request.initialFolder = DefaultSaveDirectory();
  request.defaultExtension = "mcp";
  if (!winlite::GetFileName(request, path)) return winlite::IDCANCEL;
  const std::size_t dot = path.rfind('.'), slash = path.rfind('/');
  extension = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(dot + 1) : "";
  return winlite::IDOK;
}

bool CqzMeasConnectUtil::CheckFileKind(const std::string& path) {
  SqzFileInformation information;
  if (FAILED(CqzWorkspaceModel::ReadFileInformation(path, information))) {
    ShowAbout("%s is already in use.", path);
    return false;
  }
  if (information.kind == SqzFileInformation::kMeasurement) return true;
  ShowAbout("%s is not a valid measurement file", path);
  return false;
}

bool CqzMeasConnectUtil::OpenFile(const std::string& path) {
  if (!m_path.empty() && m_path != path) CloseMeasFile();
  if (m_rootStorage) return true;
  m_path = path;
  auto fail = [this](const char* format, const std::string& value) {
    ShowAbout(format, value);
    CloseMeasFile();
    return false;
  };
  if (!CheckFileKind(path)) {
    CloseMeasFile();
    return false;
  }
  const std::u16string name = com::Utf16FromUtf8(path);
  if (FAILED(StgOpenStorage(name.c_str(), nullptr, kExclusiveWrite, nullptr, 0, m_rootStorage.Receive())) || !m_rootStorage)
    return fail("Unable to open file %s", path);
  if (FAILED(m_rootStorage->OpenStorage(kConnectControlStorage, nullptr, kExclusiveWrite, nullptr, 0, m_controlStorage.Receive())))
    return fail("Unable to open measurement storage within file %s", path);
  CLSID classId{};
  if (FAILED(ReadClassStg(m_controlStorage.Get(), &classId))) {
    OLECHAR text[40] = {};
    StringFromGUID2(classId, text, 40);
    return fail("Invalid class id %s", com::Utf8FromUtf16(text));
  }
  if (FAILED(m_controlStorage->OpenStream(kServerStream, nullptr, kExclusiveWrite, 0, m_serverStream.Receive())) ||
      FAILED(m_controlStorage->OpenStream(kPortStream, nullptr, kExclusiveWrite, 0, m_portStream.Receive())))
    return fail(kOlderFile, path);
  return true;
}

bool CqzMeasConnectUtil::ReadConnection(const std::string& path, std::string& server, std::string& port) {
  if (!OpenFile(path)) return false;
  if (!ReadStoredText(m_serverStream.Get(), server)) {
    ShowAbout("Unable to read server value from file\n.%s", path);
    return false;
  }
  if (!ReadStoredText(m_portStream.Get(), port)) {
    ShowAbout("Unable to read port value from file\n.%s", path);
    return false;
  }
  return true;
}

int CqzMeasConnectUtil::UpdateConnection(const std::string& path, const std::string& server, const std::string& port) {
  if (!OpenFile(path)) return 0;
  const char* failure = nullptr;
  if (!WriteStoredText(m_serverStream.Get(), server))
    failure = "Unable to update server value in file.\n%s";
  else if (!WriteStoredText(m_portStream.Get(), port))
    failure = "Unable to update port value in file.\n%s";
  if (failure == nullptr) return 1;
  ShowAbout(failure, path);
  CloseMeasFile();
  return 0;
}

void CqzMeasConnectUtil::CloseMeasFile() {
  m_path.clear();
  try {
    m_serverStream.Reset();
    m_portStream.Reset();
    m_controlStorage.Reset();
    m_rootStorage.Reset();
  } catch (...) {
    // Releasing never stops the caller.
  }
}
