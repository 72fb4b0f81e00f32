// errorinfo.h - per-thread error information and the COM error class
#pragma once

#include <string>

#include "com/bstr.h"
#include "com/unknown.h"

struct IErrorInfo : IUnknown {
  static constexpr IID Iid() {
    return {0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
  }
  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT GetHelpContext(DWORD* helpContext) = 0;
};

struct ICreateErrorInfo : IUnknown {
  static constexpr IID Iid() {
    return {0x22F03340, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
  }
  virtual HRESULT SetGUID(REFGUID guid) = 0;
  virtual HRESULT SetSource(LPCOLESTR source) = 0;
  virtual HRESULT SetDescription(LPCOLESTR description) = 0;
  virtual HRESULT SetHelpFile(LPCOLESTR helpFile) = 0;
  virtual HRESULT SetHelpContext(DWORD helpContext) = 0;
};

// Answered by objects that set error information for the given interface's calls.
struct ISupportErrorInfo : IUnknown {
  static constexpr IID Iid() {
    return {0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
  }
  virtual HRESULT InterfaceSupportsErrorInfo(REFIID iid) = 0;
};

// A new, empty error information object (it answers IErrorInfo too).
HRESULT CreateErrorInfo(ICreateErrorInfo** created);
// Makes the object (or none, for null) the calling thread's error information.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Hands the thread's error information to the caller and clears it; S_FALSE and null when there
// is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);

namespace com {

// The system text of a result code ("Unspecified error" for E_FAIL); "" when there is none.
std::string SystemMessage(HRESULT result);

}  // namespace com

// A failed result with its error information, thrown inside components and caught at every COM
// method.
//
//   if (FAILED(hr)) throw CComError(hr, iid);  // takes the thread's error information
class CComError {
 public:
  // Takes the calling thread's error information when it has any.
  CComError(HRESULT result, const IID& iid = GUID_NULL);
  CComError(HRESULT result, IErrorInfo* info, const IID& iid = GUID_NULL);
  CComError(const CComError& other);
  CComError& operator=(const CComError& other);
  ~CComError();

  HRESULT Error() const { return result_; }
  const IID& Interface() const { return iid_; }
  IErrorInfo* ErrorInfo() const { return info_; }
  // The system text of the result, else "IDispatch error #n" for 0x80040200 + n up to 0x8004FFFF,
  // else "Unknown error 0x8XXXXXXX".
  std::string ErrorMessage() const;
  // The error information's description; "" without one.
  std::string Description() const;

 private:
  HRESULT result_;
  IID iid_;
  IErrorInfo* info_ = nullptr;
};
