// systemdescription.cpp - one system of the system description: its name and component instruments
#include "hwengine/descriptions/systemdescription.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"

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
      ConditionListLoader loader(conditions);
      loader.ConditionToken("FW_COMPONENT_MORE_THAN_ONCE");
      loader.ConditionArgument(name_);
      loader.ConditionArgument(components_[later]);
      loader.ConditionDone();
      result = 2;
      break;
    }
  }
  return result;
}
