// systemdescription.cpp - one system of the system description: its name and component instruments
#include "hwengine/descriptions/systemdescription.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionreport.h"

SystemDescription::SystemDescription(const char* name) : name_(name ? name : "") {}

SystemDescription::~SystemDescription() = default;

void SystemDescription::AddComponent(const char* name) {
  components_.emplace_back(name ? name : "");
}

void SystemDescription::ClearComponents() {
  components_.clear();
}

Dstring SystemDescription::GetComponent(unsigned long index) const {
  return index < components_.size() ? components_[index] : Dstring("");
}

ExState SystemDescription::CheckComponents(ConditionList& conditions) const {
  ExState result = 0;
  for (std::size_t later = 1; later < components_.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (components_[earlier] != components_[later]) continue;
      result = Report(conditions, 2, "FW_COMPONENT_MORE_THAN_ONCE", name_, components_[later]);
      break;
    }
  }
  return result;
}
