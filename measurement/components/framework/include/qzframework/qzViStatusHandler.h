// qzViStatusHandler.h - turns platform call statuses into the component's error state
#pragma once

#include <cstdint>
#include <string>

#include "qzModelLinkage.h"
#include "qzframework/qzErrorSupport.h"

// Describes a platform status; the platform wrapper object is one.
class IqzErrorSource {
 public:
  // Always true; the text is filled.
  virtual bool GetErrorText(std::int32_t status, std::string& text) = 0;
  virtual ~IqzErrorSource() = default;
};

// Checks every platform status: zero and above pass unchanged; a negative one is replaced by the
// handler's failure code after its text went to the error sink, and is thrown (as the 32-bit
// status) when the handler is armed to throw.
//
//   CqzViStatusHandler handler(0xE0110001, &model, this, false);
//   return handler.HandleStatus(qx38655_close(session));
class CqzViStatusHandler : public NqzTools::CqzModelLinkageImpl<IqzErrorSupport> {
 public:
  CqzViStatusHandler() = default;
  // Texts of failures come from the provider; "Unknown Error" when there is none.
  CqzViStatusHandler(std::int32_t failureCode, IqzErrorSupport* sink,
                     IqzErrorSource* provider, bool throwOnFailure);
  // Every failure carries the one text given.
  CqzViStatusHandler(std::int32_t failureCode, IqzErrorSupport* sink, const std::string& text,
                     bool throwOnFailure);
  virtual ~CqzViStatusHandler() = default;

  std::int32_t HandleStatus(std::int32_t status);
  // Records a status; without a text a failure carries the default failure text.
  std::int32_t SetStatus(std::int32_t status, const char* text = nullptr);
  std::int32_t GetStatus() const { return status_; }
  const std::string& GetText() const { return text_; }

 private:
  IqzErrorSupport* sink_ = nullptr;
  IqzErrorSource* provider_ = nullptr;
  std::int32_t status_ = 0;
  std::int32_t failureCode_ = 0;
  bool throwOnFailure_ = false;
  std::string text_;
  std::string defaultFailureText_;
};
