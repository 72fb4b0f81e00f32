// qzTraceFunctors.h - value-subject functors that trace each notification
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CqzLogger;

namespace NqzTools {

// For a counter subject that collects updates while locked: each notification traces
// "<name> cached updates = <count>" at level 11 and starts the count again at 0.
class CqzUITraceFunctr {
 public:
  explicit CqzUITraceFunctr(std::string name = std::string());
  bool operator()(std::uint32_t& counter) const;

 private:
  std::shared_ptr<CqzLogger> logger_;  // shared by the copies of a subject
  std::string name_;
};

// For a bool subject: each notification traces "true" or "false" at level 11.
class CqzBoolTraceFunctr {
 public:
  CqzBoolTraceFunctr();
  bool operator()(bool& value) const;

 private:
  std::shared_ptr<CqzLogger> logger_;
};

}  // namespace NqzTools
