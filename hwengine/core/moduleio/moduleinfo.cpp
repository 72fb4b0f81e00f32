// moduleinfo.cpp - module identity and the pins of its front-end groups
#include "hwengine/moduleio/moduleinfo.h"

#include "hwengine/systems/frontendgroups.h"

namespace {

// The names of the pins a group counts: a single front end's own, else those of the fitted
// members only, so that an unfitted member listed first does not shift the numbering.
void CountedPinNames(const FrontEndGroup& group, DstringList& names) {
  if (group.GetMember(0) == &group) {
    group.GetPinNames(names);
    return;
  }
  for (unsigned long i = 0; i < group.GetMemberCount(); ++i) {
    const FrontEndGroup* member = group.GetMember(i);
    if (member->GetFittedCount() != 0) member->GetPinNames(names);
  }
}

}  // namespace

ModuleInfo::ModuleInfo() : groups_(64) {}

ModuleInfo::~ModuleInfo() { groups_.clearAndDestroy(); }

void ModuleInfo::AddOption(const Dstring& option) { InsertOption(options_, option); }

Dstring ModuleInfo::GetOption(unsigned long i) const {
  return i < options_.length() ? options_[i] : Dstring();
}

void ModuleInfo::AddGroup(FrontEndGroup* group) {
  if (group != nullptr) groups_.append(group);
}

FrontEndGroup* ModuleInfo::GetGroup(unsigned long i) const {
  return i < groups_.entries() ? static_cast<FrontEndGroup*>(groups_[i]) : nullptr;
}

unsigned long ModuleInfo::GetPinCount() const {
  unsigned long pins = 0;
  for (unsigned long i = 0; i < groups_.entries(); ++i) pins += GetGroup(i)->GetPinCount();
  return pins;
}

Dstring ModuleInfo::GetPinName(unsigned long n) const {
  unsigned long before = 0;
  for (unsigned long i = 0; i < groups_.entries() && n > before; ++i) {
    const FrontEndGroup* group = GetGroup(i);
    const unsigned long pins = group->GetPinCount();
    if (n <= before + pins) {
      DstringList names;
      CountedPinNames(*group, names);
      const unsigned long index = n - before - 1;
      return index < names.length() ? names[index] : Dstring();
    }
    before += pins;
  }
  return Dstring();
}

Dstring ModuleInfo::GetFirstPinName() const {
  for (unsigned long i = 0; i < groups_.entries(); ++i) {
    DstringList names;
    CountedPinNames(*GetGroup(i), names);
    for (unsigned long k = 0; k < names.length(); ++k)
      if (names[k].length() != 0) return names[k];
  }
  return Dstring("Undefined");
}

void ModuleInfo::Clear() {
  instrumentName_ = "";
  maker_ = "";
  product_ = "";
  thirdField_ = "";
  description_ = "";
  options_.remove();
  groups_.clearAndDestroy();
  softwareVersion_ = "";
  bootLoaderVersion_ = "";
}
