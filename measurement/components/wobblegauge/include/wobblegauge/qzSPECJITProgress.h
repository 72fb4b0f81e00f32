// qzSPECJITProgress.h - where long terminal operations report their progress (the model)
#pragma once

#include <cstdint>
#include <string>

// Types: 0 begin, 2 end, 3 status with a fraction.
class IqzSPECJITProgress {
 public:
  virtual void ReportProgress(const std::string& text, std::int32_t type, double value) = 0;

 protected:
  ~IqzSPECJITProgress() = default;
};
