// stsegment.cpp - a segment record: pattern data with its shape, coding, type and parameters
#include "settingsdb/stsegment.h"

#include <algorithm>

#include "bytes.h"
#include "segmentparameters.h"
#include "segmentsize.h"

const DataItem* SegmentParameters::Find(const STCString& name) const {
  for (const auto& entry : entries)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

void SegmentParameters::Set(const STCString& name, const DataItem& value) {
  for (auto& entry : entries) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  entries.emplace_back(name, value);
}

bool SegmentParameters::Remove(const STCString& name) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&name](const auto& entry) { return entry.first == name; });
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

STSegment::STSegment() : STItem(Kind::Segment), parameters_(std::make_unique<SegmentParameters>()) {}

STSegment::~STSegment() = default;

void STSegment::Clear() {
  width_ = 0;
  length_ = 0;
  semantic_ = 0;
  type_ = 0;
  coding_ = STCString();
  parameters_->entries.clear();
  data_.reset();
}

unsigned int STSegment::GetCoding_bitsUsed() const { return BitsPerState(coding_.length()); }

namespace {

int Store(SegmentParameters& parameters, const STCString& name, const DataItem& value) {
  if (name.empty()) return 1;
  parameters.Set(name, value);
  return 0;
}

// Reads the parameter into value when it is of that kind: 0, else 1.
template <class T>
int Fetch(const SegmentParameters& parameters, const STCString& name, T& value) {
  const DataItem* item = parameters.Find(name);
  return item != nullptr ? item->GetValue(value) : 1;
}

}  // namespace

int STSegment::SetParameter(const STCString& name, const STCString& text) {
  return Store(*parameters_, name, DataItem(text.ToDstring()));
}

int STSegment::SetParameter(const STCString& name, long value) {
  return Store(*parameters_, name, DataItem(value));
}

int STSegment::SetParameter(const STCString& name, unsigned long value) {
  return Store(*parameters_, name, DataItem(value));
}

int STSegment::SetParameter(const STCString& name, float value) {
  return Store(*parameters_, name, DataItem(value));
}

int STSegment::SetParameter(const STCString& name, double value) {
  return Store(*parameters_, name, DataItem(value));
}

int STSegment::RemParameter(const STCString& name) { return parameters_->Remove(name) ? 0 : 1; }

int STSegment::GetParameter(const STCString& name, STCString& text) const {
  Dstring value;
  if (Fetch(*parameters_, name, value) != 0) return 1;
  text = STCString(value);
  return 0;
}

int STSegment::GetParameter(const STCString& name, long& value) const {
  return Fetch(*parameters_, name, value);
}

int STSegment::GetParameter(const STCString& name, unsigned long& value) const {
  return Fetch(*parameters_, name, value);
}

int STSegment::GetParameter(const STCString& name, float& value) const {
  return Fetch(*parameters_, name, value);
}

int STSegment::GetParameter(const STCString& name, double& value) const {
  return Fetch(*parameters_, name, value);
}

int STSegment::TypeOfParameter(const STCString& name) const {
  const DataItem* item = parameters_->Find(name);
  if (item == nullptr) return kNoParameter;
  switch (item->ValueType()) {
    case DIstringT: return kText;
    case DIuintT: return kUnsigned;
    case DIintT: return kSigned;
    case DIfloatT: return kFloat;
    case DIdoubleT: return kDouble;
    default: return kNoParameter;
  }
}

unsigned long STSegment::NrOfParaEntries() const { return parameters_->entries.size(); }

void STSegment::ListOfParaNames(STCStringList& names) const {
  names.clear();
  for (const auto& entry : parameters_->entries) names.append(entry.first);
}
