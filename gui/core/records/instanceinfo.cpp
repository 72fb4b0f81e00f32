// instanceinfo.cpp - equality and list form of the window-instance keys
#include "panelcore/instanceinfo.h"

#include <cstring>

#include "basetypes/dataitem.h"
#include "parser/lisplist.h"

namespace {

// The atom at index, or null when it is missing or a sub-list.
const DataItem* AtomAt(const LispList& list, unsigned long index) {
  if (index >= list.length() || !list[index].isAtom()) return nullptr;
  return &list[index].getDI();
}

void ReadText(const LispList& list, unsigned long index, RWCString& field) {
  Dstring text;
  if (const DataItem* atom = AtomAt(list, index); atom != nullptr && atom->GetValue(text) == 0)
    field = RWCString(text.c_str());
}

void ReadText(const LispList& list, unsigned long index, Dstring& field) {
  if (const DataItem* atom = AtomAt(list, index)) atom->GetValue(field);
}

void ReadNumber(const LispList& list, unsigned long index, unsigned long& field) {
  if (const DataItem* atom = AtomAt(list, index)) atom->GetValue(field);
}

void AppendText(LispList& list, const char* text) { list.append(DataItem(Dstring(text))); }

void AppendNumber(LispList& list, unsigned long number) { list.append(DataItem(number)); }

bool SameText(const RWCString& a, const RWCString& b) { return std::strcmp(a.data(), b.data()) == 0; }

template <class Key>
const Key* Same(const InstanceInfo& self, const RWCollectable* other) {
  const auto* key = dynamic_cast<const Key*>(other);
  return key != nullptr && std::strcmp(key->IsA(), self.IsA()) == 0 ? key : nullptr;
}

}  // namespace

InstanceInfo::InstanceInfo(const LispList& list) { ReadText(list, 1, mInstanceName); }

bool InstanceInfo::SameClass(const RWCollectable* other) const { return Same<InstanceInfo>(*this, other) != nullptr; }

bool InstanceInfo::isEqual(const RWCollectable* other) const {
  const InstanceInfo* key = Same<InstanceInfo>(*this, other);
  return key != nullptr && SameText(key->mInstanceName, mInstanceName);
}

void InstanceInfo::asLispList(LispList& list) const {
  list.clear();
  AppendText(list, IsA());
  AppendText(list, mInstanceName.data());
}

PortInstanceInfo::PortInstanceInfo(const LispList& list) : InstanceInfo(list) {
  ReadText(list, 2, mPortClass);
  ReadNumber(list, 3, mPortNum);
}

bool PortInstanceInfo::isEqual(const RWCollectable* other) const {
  const PortInstanceInfo* key = Same<PortInstanceInfo>(*this, other);
  return key != nullptr && SameText(key->mPortClass, mPortClass) && key->mPortNum == mPortNum;
}

void PortInstanceInfo::asLispList(LispList& list) const {
  InstanceInfo::asLispList(list);
  AppendText(list, mPortClass.data());
  AppendNumber(list, mPortNum);
}

AnalyzerPortInstanceInfo::AnalyzerPortInstanceInfo(const LispList& list) : PortInstanceInfo(list) {
  ReadNumber(list, 4, mDisplay);
}

void AnalyzerPortInstanceInfo::asLispList(LispList& list) const {
  PortInstanceInfo::asLispList(list);
  AppendNumber(list, mDisplay);
}

SegmentPortInstanceInfo::SegmentPortInstanceInfo(const LispList& list) : PortInstanceInfo(list) {
  ReadText(list, 4, mSegmentName);
}

bool SegmentPortInstanceInfo::isEqual(const RWCollectable* other) const {
  const auto* key = Same<SegmentPortInstanceInfo>(*this, other);
  return key != nullptr && PortInstanceInfo::isEqual(other) && key->mSegmentName == mSegmentName;
}

void SegmentPortInstanceInfo::asLispList(LispList& list) const {
  PortInstanceInfo::asLispList(list);
  AppendText(list, mSegmentName.c_str());
}

SegmentPortSequenceBlockInstanceInfo::SegmentPortSequenceBlockInstanceInfo(const LispList& list)
    : SegmentPortInstanceInfo(list) {
  ReadNumber(list, 5, mBlockNum);
}

bool SegmentPortSequenceBlockInstanceInfo::isEqual(const RWCollectable* other) const {
  const auto* key = Same<SegmentPortSequenceBlockInstanceInfo>(*this, other);
  return key != nullptr && SegmentPortInstanceInfo::isEqual(other) && key->mBlockNum == mBlockNum;
}

void SegmentPortSequenceBlockInstanceInfo::asLispList(LispList& list) const {
  SegmentPortInstanceInfo::asLispList(list);
  AppendNumber(list, mBlockNum);
}

ParamInstanceInfo::ParamInstanceInfo(const LispList& list) : InstanceInfo(list) {
  ReadText(list, 2, mCmdPath);
  ReadNumber(list, 3, mResType);
}

bool ParamInstanceInfo::isEqual(const RWCollectable* other) const {
  const auto* key = Same<ParamInstanceInfo>(*this, other);
  return key != nullptr && SameText(key->mCmdPath, mCmdPath) && key->mResType == mResType &&
         key->mStartPage == mStartPage;
}

void ParamInstanceInfo::asLispList(LispList& list) const {
  InstanceInfo::asLispList(list);
  AppendText(list, mCmdPath.data());
  AppendNumber(list, mResType);
}

SequenceBlockInstanceInfo::SequenceBlockInstanceInfo(const LispList& list) : SequenceInstanceInfo(list) {
  ReadNumber(list, 2, mBlockNum);
}

bool SequenceBlockInstanceInfo::isEqual(const RWCollectable* other) const {
  const auto* key = Same<SequenceBlockInstanceInfo>(*this, other);
  return key != nullptr && key->mBlockNum == mBlockNum;
}

void SequenceBlockInstanceInfo::asLispList(LispList& list) const {
  InstanceInfo::asLispList(list);
  AppendNumber(list, mBlockNum);
}
