// reportlasterror.cpp - a model's last error as COM error information of the control's interface
#include <cstdint>
#include <string>

#include "com/bstr.h"
#include "com/errorinfo.h"
#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"

// Publishes the last error's text as the calling thread's COM error information, under the
// identifier of ITavMeasureBase, and returns the error's code. That code comes back even when the
// error information cannot be created or set.
HRESULT QzReportLastError(IqzErrorSupport& errors) {
  std::string text;
  const std::int32_t code = errors.GetLastError(text);
  com::ComPtr<ICreateErrorInfo> created;
  if (FAILED(CreateErrorInfo(created.Receive()))) return code;
  const std::u16string description = com::Utf16FromUtf8(text);
  created->SetGUID(ITavMeasureBase::Iid());
  created->SetDescription(description.c_str());
  com::ComPtr<IErrorInfo> info;
  if (SUCCEEDED(created->QueryInterface(IErrorInfo::Iid(), info.ReceiveVoid()))) SetErrorInfo(0, info.Get());
  return code;
}
