// lasterrorsink.h - stands in for a model's error support: keeps the last error reported
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzErrorSupport.h"

class LastErrorSink : public IqzErrorSupport {
 public:
  void SetLastError(std::int32_t code, const std::string& text) override {
    lastCode = code;
    lastText = text;
  }
  std::int32_t GetLastError(std::string& text) const override {
    text = lastText;
    return lastCode;
  }
  std::int32_t lastCode = 0;
  std::string lastText;
};
