// tracefunctors.cpp - tracing the notifications of counter and bool subjects
#include "qzTraceFunctors.h"

#include "qzcommon/qzLogger.h"

namespace NqzTools {
namespace {

constexpr int kNotificationLevel = 11;

// Makes a new logger object on each call, all under the same name.
std::shared_ptr<CqzLogger> UpdateLogger() {
  return std::make_shared<CqzLogger>("UIUpdateSubjects");
}

}  // namespace

CqzUITraceFunctr::CqzUITraceFunctr(std::string name)
    : logger_(UpdateLogger()), name_(std::move(name)) {}

bool CqzUITraceFunctr::operator()(std::uint32_t& counter) const {
  // The counter is unsigned, so the cast gives %d the int it expects.
  logger_->LogFormat(kNotificationLevel, "%s cached updates = %d", name_.c_str(),
                     static_cast<int>(counter));
  // Reset through the reference after logging: a count of 5 is logged once and the next line
  // counts from zero.
  counter = 0;
  return true;
}

CqzBoolTraceFunctr::CqzBoolTraceFunctr() : logger_(UpdateLogger()) {}

bool CqzBoolTraceFunctr::operator()(bool& value) const {
  logger_->Log(kNotificationLevel, value ? "true" : "false");
  return true;
}

}  // namespace NqzTools
