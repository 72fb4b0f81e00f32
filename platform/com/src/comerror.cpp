// comerror.cpp - the COM error class and the system texts of result codes
#include <cstdio>

#include "com/errorinfo.h"

namespace com {

std::string SystemMessage(HRESULT result) {
  static const struct {
    HRESULT result;
    const char* text;
  } kTexts[] = {
      {S_OK, "The operation completed successfully."},
      {E_NOTIMPL, "Not implemented"},
      {E_NOINTERFACE, "No such interface supported"},
      {E_POINTER, "Invalid pointer"},
      {E_ABORT, "Operation aborted"},
      {E_FAIL, "Unspecified error"},
      {E_UNEXPECTED, "Catastrophic failure"},
      {E_ACCESSDENIED, "Access is denied."},
      {E_HANDLE, "The handle is invalid."},
      {E_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
      {E_INVALIDARG, "The parameter is incorrect."},
      {CLASS_E_NOAGGREGATION, "Class does not support aggregation (or class object is remote)"},
      {CLASS_E_CLASSNOTAVAILABLE, "ClassFactory cannot supply requested class"},
      {REGDB_E_READREGDB, "Could not read key from registry"},
      {REGDB_E_WRITEREGDB, "Could not write key to registry"},
      {REGDB_E_CLASSNOTREG, "Class not registered"},
      {CO_E_NOTINITIALIZED, "CoInitialize has not been called."},
      {CO_E_CLASSSTRING, "Invalid class string"},
      {CO_E_ERRORINDLL, "Error in the DLL"},
      {SELFREG_E_CLASS, "Failed to register/unregister class"},
      {DISP_E_BADVARTYPE, "Bad variable type."},
      {DISP_E_TYPEMISMATCH, "Type mismatch."},
      {DISP_E_OVERFLOW, "Out of present range."},
      {DISP_E_BADINDEX, "Invalid index."},
      {DISP_E_ARRAYISLOCKED, "Memory is locked."},
      {STG_E_INVALIDFUNCTION, "Unable to perform requested operation."},
      {STG_E_FILENOTFOUND, "%1 could not be found."},
      {MakeHresult(0x80030003), "The path %1 could not be found."},
      {MakeHresult(0x80030004), "There are insufficient resources to open another file."},
      {STG_E_ACCESSDENIED, "Access Denied."},
      {MakeHresult(0x80030008), "There is insufficient memory available to complete operation."},
      {MakeHresult(0x80030020), "Access denied because another caller has the file open and locked."},
      {MakeHresult(0x80030021), "A lock violation has occurred."},
      {MakeHresult(0x800300FC), "%1 is an invalid name."},
      // The system's own error of a file that another process holds.
      {32, "The process cannot access the file because it is being used by another process."},
      {STG_E_READFAULT, "A disk error occurred during a read operation."},
      {STG_E_WRITEFAULT, "A disk error occurred during a write operation."},
  };
  for (const auto& entry : kTexts)
    if (entry.result == result) return entry.text;
  return std::string();
}

}  // namespace com

CComError::CComError(HRESULT result, const IID& iid) : result_(result), iid_(iid) {
  GetErrorInfo(0, &info_);
}

CComError::CComError(HRESULT result, IErrorInfo* info, const IID& iid)
    : result_(result), iid_(iid), info_(info) {
  if (info_) info_->AddRef();
}

CComError::CComError(const CComError& other) : CComError(other.result_, other.info_, other.iid_) {}

CComError& CComError::operator=(const CComError& other) {
  if (this != &other) {
    if (other.info_) other.info_->AddRef();
    if (info_) info_->Release();
    result_ = other.result_;
    iid_ = other.iid_;
    info_ = other.info_;
  }
  return *this;
}

CComError::~CComError() {
  if (info_) info_->Release();
}

std::string CComError::ErrorMessage() const {
  std::string text = com::SystemMessage(result_);
  if (!text.empty()) return text;
  // Without a system text, the compiler's COM error class numbers an interface's own codes from
  // 0x80040200 as IDispatch errors.
  const auto code = static_cast<unsigned>(result_);
  char unknown[32];
  if (code >= 0x80040200u && code <= 0x8004FFFFu)
    std::snprintf(unknown, sizeof unknown, "IDispatch error #%u", code - 0x80040200u);
  else
    std::snprintf(unknown, sizeof unknown, "Unknown error 0x%X", code);
  return unknown;
}

std::string CComError::Description() const {
  BSTR description = nullptr;
  if (!info_ || FAILED(info_->GetDescription(&description))) return std::string();
  std::string text = com::Utf8FromBstr(description);
  SysFreeString(description);
  return text;
}
