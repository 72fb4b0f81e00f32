// regkey.cpp - connecting, opening, creating, closing and deleting keys of a CqzRegKey
#include <unistd.h>

#include "qzcommon/qzRegKey.h"

namespace {

constexpr std::size_t kNameCharacters = 2048;

bool IsLocalRoot(HKEY root) {
  return root == HKEY_CLASSES_ROOT || root == HKEY_CURRENT_USER || root == HKEY_LOCAL_MACHINE;
}

const char* RootName(HKEY root) {
  if (root == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
  if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
  if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
  if (root == HKEY_USERS) return "HKEY_USERS";
  return "Unknown";
}

std::string ThisComputer() {
  char name[260];
  return gethostname(name, sizeof name) == 0 ? std::string(name) : std::string();
}

}  // namespace

CqzRegKey::CqzRegKey() { Reset(); }

CqzRegKey::CqzRegKey(HKEY root, const char* defaultPath) : root_(root) {
  Reset();
  Connect(root);
  if (defaultPath) defaultPath_ = defaultPath;
}

CqzRegKey::~CqzRegKey() {
  if (openKey_ || baseKey_) Close();
}

bool CqzRegKey::Result(LONG error) {
  lastError_ = error;
  return error == ERROR_SUCCESS;
}

bool CqzRegKey::MissingArgument() { return Result(ERROR_INVALID_PARAMETER); }

// The open key is closed unless it is the base key itself: closing that would also end the
// connection the object still works on.
void CqzRegKey::CloseOpenKey() {
  if (openKey_ && openKey_ != baseKey_) RegCloseKey(openKey_);
  openKey_ = nullptr;
}

void CqzRegKey::Reset() {
  className_.clear();
  computerName_.clear();
  keyName_.clear();
  rootName_.clear();
  defaultPath_.clear();
  baseKey_ = root_;
  openKey_ = nullptr;
  lastError_ = ERROR_SUCCESS;
  subKeyCount_ = valueCount_ = 0;
  maxSubKeyLength_ = maxClassLength_ = maxValueNameLength_ = maxValueDataLength_ = 0;
  securityDescriptorLength_ = 0;
  lastWriteFileTime_ = FILETIME{};
  lastWriteTime_ = 0;
}

bool CqzRegKey::Create(const char* subKey, const char* keyClass, DWORD options, REGSAM access,
                       LPSECURITY_ATTRIBUTES security, LPDWORD disposition) {
  if (!subKey) return MissingArgument();
  CloseOpenKey();
  HKEY created = nullptr;
  if (!Result(RegCreateKeyEx(baseKey_, subKey, 0, const_cast<LPSTR>(keyClass ? keyClass : ""),
                             options, access, security, &created, disposition)))
    return false;
  openKey_ = created;
  keyName_ = subKey;
  return true;
}

bool CqzRegKey::Close() {
  HKEY base = baseKey_;
  LONG error = base && base != root_ ? RegCloseKey(base) : ERROR_SUCCESS;
  baseKey_ = root_;
  if (error == ERROR_SUCCESS) {
    if (openKey_ && openKey_ != base) error = RegCloseKey(openKey_);
    openKey_ = nullptr;
  }
  return Result(error);
}

bool CqzRegKey::SetRoot(HKEY root, const char* defaultPath) {
  if (openKey_ || baseKey_) Close();
  root_ = root;
  Reset();
  bool connected = Connect(root);
  if (defaultPath) defaultPath_ = defaultPath;
  return connected;
}

bool CqzRegKey::Connect(HKEY root, const char* computer) {
  if (openKey_ || baseKey_) Close();
  HKEY connected = nullptr;
  if (IsLocalRoot(root)) {
    if (computer && *computer) return Result(ERROR_INVALID_HANDLE);
    connected = root;
    lastError_ = ERROR_SUCCESS;
  } else if (!Result(RegConnectRegistry(computer, root, &connected))) {
    return false;
  }
  baseKey_ = openKey_ = connected;
  computerName_ = computer && *computer ? std::string(computer) : ThisComputer();
  rootName_ = RootName(root);
  return true;
}

bool CqzRegKey::Open(const char* subKey, REGSAM access) {
  if (!subKey) return MissingArgument();
  CloseOpenKey();
  HKEY opened = nullptr;
  if (!Result(RegOpenKeyEx(baseKey_, subKey, 0, access, &opened))) {
    if (defaultPath_.empty()) return false;
    std::string wanted = subKey;
    if (!Create(defaultPath_.c_str())) return false;
    CloseOpenKey();
    if (!Result(RegOpenKeyEx(baseKey_, wanted.c_str(), 0, access, &opened))) return false;
  }
  openKey_ = opened;
  QueryInfo();
  keyName_ = subKey;
  return Result(ERROR_SUCCESS);
}

bool CqzRegKey::Reopen(REGSAM access) {
  if (keyName_.empty()) return false;
  std::string name = keyName_;
  if (Open(name.c_str(), access)) return true;
  LONG error = lastError_;
  Close();
  return Result(error);
}

bool CqzRegKey::DeleteKey(const char* subKey) {
  if (!subKey || !*subKey) return MissingArgument();
  std::string path = subKey;
  std::size_t split = path.find_last_of('\\');
  if (split == std::string::npos) return Result(RegDeleteKey(openKey_, subKey));
  std::string keptName = keyName_;
  if (!Open(path.substr(0, split).c_str(), KEY_ALL_ACCESS)) {
    LONG error = lastError_;
    keyName_ = keptName;
    return Result(error);
  }
  return Result(RegDeleteKey(openKey_, path.substr(split + 1).c_str()));
}

bool CqzRegKey::EnumKey(DWORD index, std::string& name, std::string& keyClass) {
  char nameBuffer[kNameCharacters], classBuffer[kNameCharacters];
  DWORD nameSize = sizeof nameBuffer, classSize = sizeof classBuffer;
  if (!Result(RegEnumKeyEx(openKey_, index, nameBuffer, &nameSize, nullptr, classBuffer,
                           &classSize, &lastWriteFileTime_)))
    return false;
  name.assign(nameBuffer, nameSize);
  keyClass.assign(classBuffer, classSize);
  return true;
}

bool CqzRegKey::EnumValue(DWORD index, std::string& name, DWORD& type, LPBYTE data,
                          DWORD& size) {
  bool reopened = !keyName_.empty() && Reopen(KEY_READ);
  char nameBuffer[kNameCharacters];
  DWORD nameSize = sizeof nameBuffer;
  bool found = Result(RegEnumValue(openKey_, index, nameBuffer, &nameSize, nullptr, &type, data,
                                   &size));
  if (found) name.assign(nameBuffer, nameSize);
  if (reopened) {
    LONG error = lastError_;
    CloseOpenKey();
    lastError_ = error;
  }
  return found;
}

bool CqzRegKey::Flush() { return Result(RegFlushKey(openKey_)); }

bool CqzRegKey::QueryInfo() {
  char classBuffer[kNameCharacters];
  DWORD classSize = sizeof classBuffer;
  if (!Result(RegQueryInfoKey(openKey_, classBuffer, &classSize, nullptr, &subKeyCount_,
                              &maxSubKeyLength_, &maxClassLength_, &valueCount_,
                              &maxValueNameLength_, &maxValueDataLength_,
                              &securityDescriptorLength_, &lastWriteFileTime_)))
    return false;
  className_.assign(classBuffer, classSize);
  ULONGLONG ticks = ULONGLONG{lastWriteFileTime_.dwHighDateTime} << 32 |
                    lastWriteFileTime_.dwLowDateTime;
  constexpr ULONGLONG kFrom1601To1970 = 116444736000000000ull;
  lastWriteTime_ = ticks > kFrom1601To1970
                       ? static_cast<std::time_t>((ticks - kFrom1601To1970) / 10000000)
                       : 0;
  return true;
}

bool CqzRegKey::NotifyChange(HANDLE event, DWORD filter, BOOL watchSubtree, BOOL asynchronous) {
  return Result(RegNotifyChangeKeyValue(openKey_, watchSubtree, filter, event, asynchronous));
}

bool CqzRegKey::Load(const char* subKey, const char* file) {
  if (!subKey || !file) return MissingArgument();
  return Result(RegLoadKey(openKey_, subKey, file));
}

bool CqzRegKey::UnLoad(const char* subKey) { return Result(RegUnLoadKey(openKey_, subKey)); }

bool CqzRegKey::Replace(const char* subKey, const char* newFile, const char* oldFile) {
  if (!subKey || !newFile || !oldFile) return MissingArgument();
  return Result(RegReplaceKey(openKey_, subKey, newFile, oldFile));
}

bool CqzRegKey::Restore(const char* file, DWORD flags) {
  return Result(RegRestoreKey(openKey_, file, flags));
}

bool CqzRegKey::Save(const char* file, LPSECURITY_ATTRIBUTES security) {
  return Result(RegSaveKey(openKey_, file, security));
}

bool CqzRegKey::GetKeySecurity(SECURITY_INFORMATION information, PSECURITY_DESCRIPTOR descriptor,
                               DWORD& size) {
  if (!descriptor) return MissingArgument();
  return Result(RegGetKeySecurity(openKey_, information, descriptor, &size));
}

bool CqzRegKey::SetKeySecurity(SECURITY_INFORMATION information, PSECURITY_DESCRIPTOR descriptor) {
  if (!descriptor) return MissingArgument();
  return Result(RegSetKeySecurity(openKey_, information, descriptor));
}
