// systemdescription.h - one system of the system description: its name and component instruments
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

#include <vector>

class ConditionList;

// A named system and the names of its component instruments, in file order.
//   SystemDescription system("SYS1");
//   system.AddComponent("CLK1");
//   system.AddComponent("GEN1");
//   Dstring second = system.GetComponent(1);   // "GEN1"; "" beyond the end
class SystemDescription {
public:
  explicit SystemDescription(const char* name);  // null gives the empty name
  SystemDescription(const SystemDescription& other) = default;
  SystemDescription& operator=(const SystemDescription& other) = default;
  ~SystemDescription();

  const Dstring& GetName() const { return name_; }
  void AddComponent(const char* name);
  void ClearComponents();
  unsigned long GetNumComponents() const { return components_.size(); }
  Dstring GetComponent(unsigned long index) const;
  // The index-th component name in place, null beyond the end: a lookup from several threads at
  // once reads it without sharing (and counting) its buffer.
  const Dstring* ComponentAt(unsigned long index) const {
    return index < components_.size() ? &components_[index] : nullptr;
  }
  // FW_COMPONENT_MORE_THAN_ONCE for every later repetition of a component name; 0 or 2.
  ExState CheckComponents(ConditionList& conditions) const;
  // The file of the simulated device under test the system names; "" when it names none.
  const Dstring& GetDeviceUnderTest() const { return deviceUnderTest_; }
  void SetDeviceUnderTest(const char* file) { deviceUnderTest_ = file; }

private:
  Dstring name_;
  std::vector<Dstring> components_;
  Dstring deviceUnderTest_;
};
