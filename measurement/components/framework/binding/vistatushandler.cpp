// vistatushandler.cpp - recording, reporting and throwing platform statuses
#include "qzframework/qzViStatusHandler.h"

CqzViStatusHandler::CqzViStatusHandler(std::int32_t failureCode, IqzErrorSupport* sink,
                                       IqzErrorSource* provider, bool throwOnFailure)
    : sink_(sink),
      provider_(provider),
      failureCode_(failureCode),
      throwOnFailure_(throwOnFailure),
      text_("No Error"),
      defaultFailureText_("Unknown Error") {}

CqzViStatusHandler::CqzViStatusHandler(std::int32_t failureCode, IqzErrorSupport* sink,
                                       const std::string& text, bool throwOnFailure)
    : sink_(sink),
      failureCode_(failureCode),
      throwOnFailure_(throwOnFailure),
      text_(text),
      defaultFailureText_(text) {}

std::int32_t CqzViStatusHandler::HandleStatus(std::int32_t status) {
  std::string text;
  if (status < 0) {
    if (provider_)
      provider_->GetErrorText(status, text);
    else
      text = defaultFailureText_;
    status = failureCode_;
  }
  return SetStatus(status, text.c_str());
}

std::int32_t CqzViStatusHandler::SetStatus(std::int32_t status, const char* text) {
  status_ = status;
  text_ = text ? text : defaultFailureText_;
  if (status >= 0) return status;
  // A handler made without a sink has nobody to tell, but still answers the failure.
  if (sink_) sink_->SetLastError(status, text_);
  if (throwOnFailure_) throw status;
  return status;
}
