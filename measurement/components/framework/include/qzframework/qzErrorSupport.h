// qzErrorSupport.h - the sink of a component's last error, implemented by its model
#pragma once

#include <cstdint>
#include <string>

// Where a failure's code and text are kept until the control reports them as COM error
// information.
class IqzErrorSupport {
 public:
  virtual void SetLastError(std::int32_t code, const std::string& text) = 0;
  // The code last set; text receives its text.
  virtual std::int32_t GetLastError(std::string& text) const = 0;

 protected:
  ~IqzErrorSupport() = default;
};
