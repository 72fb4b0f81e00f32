// qzRegKey.h - one registry key of the measurement application, with profile-style reads and
// writes of named values below a default path
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "registry/winreg.h"

// Wraps one registry key: one method per registry call, each answering true or false and
// keeping the registry's result as the last error (87 when a required argument is missing);
// nothing throws. The profile layer reads and writes one value of a section below the default
// path and falls back to the given default when a read fails.
//
//   CqzRegKey settings(HKEY_CURRENT_USER, "Software\\Corvanth\\Eye");
//   int port = settings.ReadInt("Connection", "Port", 2203);
class CqzRegKey {
 public:
  // HKEY_CURRENT_USER as root, nothing connected.
  CqzRegKey();
  // Connected to the root on this computer, with the default path of the profile operations.
  explicit CqzRegKey(HKEY root, const char* defaultPath = nullptr);
  CqzRegKey(const CqzRegKey&) = delete;
  CqzRegKey& operator=(const CqzRegKey&) = delete;
  virtual ~CqzRegKey();

  virtual bool Create(const char* subKey, const char* keyClass = nullptr,
                      DWORD options = REG_OPTION_NON_VOLATILE, REGSAM access = KEY_ALL_ACCESS,
                      LPSECURITY_ATTRIBUTES security = nullptr, LPDWORD disposition = nullptr);
  virtual bool Close();
  virtual bool SetRoot(HKEY root, const char* defaultPath = nullptr);
  // The three local roots take no computer name (error 6 with one); other roots are connected
  // through the registry's connection call.
  virtual bool Connect(HKEY root, const char* computer = nullptr);
  // A path with backslashes opens its parent and deletes the last key below it; the object
  // then stays open on that parent. Only keys without sub-keys can be deleted.
  virtual bool DeleteKey(const char* subKey);
  virtual bool DeleteValue(const char* name);
  virtual bool EnumKey(DWORD index, std::string& name, std::string& keyClass);
  virtual bool EnumValue(DWORD index, std::string& name, DWORD& type, LPBYTE data, DWORD& size);
  virtual bool Flush();
  virtual bool GetBinaryValue(const char* name, std::vector<BYTE>& bytes);
  virtual bool GetDWordValue(const char* name, DWORD& number);
  virtual bool GetKeySecurity(SECURITY_INFORMATION information, PSECURITY_DESCRIPTOR descriptor,
                              DWORD& size);
  virtual bool GetStringValue(const char* name, std::string& text);
  virtual bool GetStringArrayValue(const char* name, std::vector<std::string>& texts);
  virtual bool GetValue(const char* name, std::string& text);
  virtual bool GetValue(const char* name, std::vector<std::string>& texts);
  virtual bool GetValue(const char* name, DWORD& number);
  virtual bool GetValue(const char* name, std::vector<BYTE>& bytes);
  virtual bool Load(const char* subKey, const char* file);
  virtual bool NotifyChange(HANDLE event, DWORD filter, BOOL watchSubtree, BOOL asynchronous);
  // A missing key with a default path set: the default path's key is created and the key
  // opened once more.
  virtual bool Open(const char* subKey, REGSAM access = KEY_READ);
  virtual bool Reopen(REGSAM access);
  virtual bool QueryInfo();
  virtual bool QueryValue(const char* name, DWORD& type, LPBYTE data, DWORD& size);
  virtual bool Replace(const char* subKey, const char* newFile, const char* oldFile);
  virtual bool Restore(const char* file, DWORD flags);
  virtual bool Save(const char* file, LPSECURITY_ATTRIBUTES security);
  virtual bool SetBinaryValue(const char* name, const std::vector<BYTE>& bytes);
  virtual bool SetDWordValue(const char* name, DWORD number);
  virtual bool SetKeySecurity(SECURITY_INFORMATION information, PSECURITY_DESCRIPTOR descriptor);
  virtual bool SetStringValue(const char* name, const std::string& text);
  // Each text followed by a zero byte, then one more: ("x", "yz") is x 0 y z 0 0.
  virtual bool SetStringArrayValue(const char* name, const std::vector<std::string>& texts);
  virtual bool SetValue(const char* name, DWORD type, const BYTE* data, DWORD size);
  virtual bool SetValue(const char* name, const std::string& text);
  virtual bool SetValue(const char* name, const std::vector<std::string>& texts);
  virtual bool SetValue(const char* name, DWORD number);
  virtual bool SetValue(const char* name, const std::vector<BYTE>& bytes);
  virtual bool UnLoad(const char* subKey);

  // Empties the texts, returns the base key to the root, clears the open key, the last error,
  // the counts and the times.
  void Reset();

  // Profile operations on "<default path>\<section>", or the default path alone for a null
  // section. Reads never fail: they answer the default.
  std::string ReadString(const char* section, const char* entry, const char* defaultText = "");
  int ReadInt(const char* section, const char* entry, int defaultNumber);
  // The key stays open after a write.
  bool WriteString(const char* section, const char* entry, const char* text);
  bool WriteInt(const char* section, const char* entry, int number);
  bool WriteBinary(const char* entry, const std::vector<BYTE>& bytes);

  LONG GetLastError() const { return lastError_; }
  HKEY GetOpenKey() const { return openKey_; }
  const std::string& GetKeyName() const { return keyName_; }
  const std::string& GetRootName() const { return rootName_; }
  const std::string& GetComputerName() const { return computerName_; }
  const std::string& GetClassName() const { return className_; }
  const std::string& GetDefaultPath() const { return defaultPath_; }
  DWORD GetSubKeyCount() const { return subKeyCount_; }
  DWORD GetValueCount() const { return valueCount_; }
  DWORD GetMaxSubKeyLength() const { return maxSubKeyLength_; }
  DWORD GetMaxClassLength() const { return maxClassLength_; }
  DWORD GetMaxValueNameLength() const { return maxValueNameLength_; }
  DWORD GetMaxValueDataLength() const { return maxValueDataLength_; }
  const FILETIME& GetLastWriteFileTime() const { return lastWriteFileTime_; }
  std::time_t GetLastWriteTime() const { return lastWriteTime_; }

 private:
  bool Result(LONG error);
  bool MissingArgument();
  void CloseOpenKey();
  std::string ProfilePath(const char* section) const;
  bool ReadTyped(const char* name, DWORD type, std::size_t bufferSize, std::string& bytes);

  LONG lastError_ = ERROR_SUCCESS;
  HKEY openKey_ = nullptr;
  HKEY baseKey_ = nullptr;
  HKEY root_ = HKEY_CURRENT_USER;
  DWORD maxSubKeyLength_ = 0;
  DWORD maxClassLength_ = 0;
  DWORD maxValueNameLength_ = 0;
  DWORD maxValueDataLength_ = 0;
  DWORD securityDescriptorLength_ = 0;
  FILETIME lastWriteFileTime_{};
  std::string className_;
  std::string computerName_;
  std::string keyName_;
  std::string rootName_;
  DWORD subKeyCount_ = 0;
  DWORD valueCount_ = 0;
  std::time_t lastWriteTime_ = 0;
  std::string defaultPath_;
};
