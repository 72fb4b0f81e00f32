// frontendgroups.cpp - front ends and their groups
#include "hwengine/systems/frontendgroups.h"

#include <cctype>
#include <cstdlib>

#include "hwengine/exportednames.h"

namespace {

// The number of an option "#<digits>", or -1 for any other option.
long OptionNumber(const Dstring& option) {
  if (option.length() < 2 || option[0] != '#') return -1;
  for (unsigned long i = 1; i < option.length(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(option[i]))) return -1;
  return std::strtol(option.c_str() + 1, nullptr, 10);
}

}  // namespace

const char* GroupKindName(int kind) {
  switch (kind) {
    case kGroupFrontEnd: return FrontEndClassName;
    case kGroupGenerator: return GeneratorClassName;
    case kGroupAnalyzer: return AnalyzerClassName;
    case kGroupCentral: return CentralGroupClassName;
    default: return "";
  }
}

void InsertOption(DstringList& options, const Dstring& option) {
  const long number = OptionNumber(option);
  if (number >= 0) {
    for (unsigned long i = 0; i < options.length(); ++i) {
      const Dstring& present = options[i];
      if (present[0] != '#' || OptionNumber(present) > number) {
        options.insert(option, i);
        return;
      }
    }
  }
  options.append(option);
}

FrontEndGroup::~FrontEndGroup() = default;

FrontEndGroup* FrontEnd::GetMember(unsigned long i) const {
  return i == 0 ? const_cast<FrontEnd*>(this) : nullptr;
}

void FrontEnd::GetPinNames(DstringList& names) const { names.append(pinNames_); }

bool FrontEnd::IsFitted() const { return type_.length() != 0 && type_ != "0"; }

void FrontEnd::AddOption(const Dstring& option) { InsertOption(options_, option); }

void FrontEnd::SetPinName(unsigned long i, const Dstring& name) { pinNames_[i] = name; }

Dstring FrontEnd::GetProductWithOptions() const {
  Dstring product = type_;
  for (unsigned long i = 0; i < options_.length(); ++i)
    if (options_[i][0] == '#') product += options_[i];
  return product;
}

SeveralFrontEnds::~SeveralFrontEnds() { members_.clearAndDestroy(); }

void SeveralFrontEnds::AddMember(FrontEnd* member) {
  if (member != nullptr) members_.append(member);
}

FrontEndGroup* SeveralFrontEnds::GetMember(unsigned long i) const {
  return i < members_.entries() ? static_cast<FrontEndGroup*>(members_[i]) : nullptr;
}

unsigned long SeveralFrontEnds::GetFittedCount() const {
  unsigned long fitted = 0;
  for (unsigned long i = 0; i < members_.entries(); ++i) fitted += GetMember(i)->GetFittedCount();
  return fitted;
}

unsigned long SeveralFrontEnds::GetPinCount() const {
  unsigned long pins = 0;
  for (unsigned long i = 0; i < members_.entries(); ++i) {
    const FrontEndGroup* member = GetMember(i);
    if (member->GetFittedCount() != 0) pins += member->GetPinCount();
  }
  return pins;
}

void SeveralFrontEnds::GetPinNames(DstringList& names) const {
  for (unsigned long i = 0; i < members_.entries(); ++i) GetMember(i)->GetPinNames(names);
}
