// settingprofile.cpp - typed values in the current setting's profile, cached in the GUI
#include <type_traits>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "parser/lisplist.h"
#include "typedtext.h"

LispList VYRSettingProfile::mNameValues;
int VYRSettingProfile::isDirty = 0;

namespace {

constexpr float kVersion = 2.0f;

int Report(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return 1;
}

bool IsVersion(const LispListElement& element) {
  float version = 0;
  return element.isAtom() && element.getDI().GetValue(version) == 0 && version == kVersion;
}

// The key at a key position, or false when the position holds a sub-list or no text.
bool KeyAt(const LispList& list, unsigned long index, Dstring& key) {
  return list[index].isAtom() && list[index].getDI().GetValue(key) == 0;
}

}  // namespace

int VYRSettingProfile::Read(ConditionList& conditions) {
  isDirty = 0;
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":CONF:CSET:PROF:EXPR?", answer, conditions))
    return result;
  LispList read;
  if (int result = ParseList(answer, read, conditions)) return result;
  mNameValues = read;
  if (mNameValues.length() == 0) {
    mNameValues.append(DataItem(kVersion));
    return 0;
  }
  if (IsVersion(mNameValues[0])) return 0;
  mNameValues.clear();
  mNameValues.append(DataItem(kVersion));
  return Report(conditions, "GUI_SETTING_PROFILE_WRONG_VERSION");
}

int VYRSettingProfile::Write(ConditionList& conditions) {
  if (mNameValues.length() == 0) mNameValues.append(DataItem(kVersion));
  else if (!IsVersion(mNameValues[0])) {
    RWCollectable*& slot = static_cast<RWOrdered&>(mNameValues)[0];
    delete slot;
    slot = new LispListElement(DataItem(kVersion));
  }
  Dstring answer;
  const int result = FrontdeskInst::Call(
      FrontdeskInst::GetAppHandle() + ":CONF:CSET:PROF:EXPR " + mNameValues.asExpression(0), answer, conditions);
  if (result == 0) isDirty = 0;
  return result;
}

int VYRSettingProfile::Exists(const Dstring& key, int& exists, ConditionList&) {
  exists = 0;
  Dstring name;
  for (unsigned long i = 1; i < mNameValues.length() && exists == 0; i += 2)
    if (KeyAt(mNameValues, i, name) && name == key) exists = 1;
  return 0;
}

int VYRSettingProfile::_GetValue(const Dstring& key, Dstring& text, ConditionList& conditions) {
  Dstring name;
  for (unsigned long i = 1; i < mNameValues.length(); i += 2) {
    if (!KeyAt(mNameValues, i, name)) return Report(conditions, "GUI_SETTING_PROFILE_BAD_ENTRY");
    if (name != key) continue;
    if (i + 1 >= mNameValues.length() || !mNameValues[i + 1].isList())
      return Report(conditions, "GUI_SETTING_PROFILE_BAD_VALUE");
    text = mNameValues[i + 1].getList()->asExpression(0);
    return 0;
  }
  return 0;
}

int VYRSettingProfile::_SetValue(const Dstring& key, const Dstring& text, ConditionList& conditions) {
  Dstring name;
  unsigned long found = 0;
  for (unsigned long i = 1; i < mNameValues.length() && found == 0; i += 2) {
    if (!KeyAt(mNameValues, i, name)) return Report(conditions, "GUI_SETTING_PROFILE_BAD_ENTRY");
    if (name == key) found = i;
  }
  auto* value = new LispList;
  if (int result = ParseList(text, *value, conditions)) {
    delete value;
    return result;
  }
  if (mNameValues.length() == 0) mNameValues.append(DataItem(kVersion));
  if (found != 0 && found + 1 < mNameValues.length()) {
    RWCollectable*& slot = static_cast<RWOrdered&>(mNameValues)[found + 1];
    delete slot;
    slot = new LispListElement(value);
  } else {
    if (found == 0) mNameValues.append(DataItem(key));
    mNameValues.RWOrdered::append(new LispListElement(value));
  }
  isDirty = 1;
  return 0;
}

template <class T>
int VYRSettingProfile::GetScalar(const Dstring& key, T& value, ConditionList& conditions) {
  // Only the long read reports into the caller's list; the others keep their conditions.
  ConditionList own;
  ConditionList& reported = std::is_same_v<T, long> ? conditions : own;
  Dstring text;
  if (int result = _GetValue(key, text, reported)) return result;
  DataParcel items;
  if (int result = ParseItems(text, items, reported)) return result;
  return ReadOneItem(items, value, "GUI_SETTING_PROFILE_UNEXPEXPECTED_VALUE", key, reported);
}

int VYRSettingProfile::GetValue(const Dstring& key, long& value, ConditionList& conditions) { return GetScalar(key, value, conditions); }
int VYRSettingProfile::GetValue(const Dstring& key, unsigned long& value, ConditionList& conditions) { return GetScalar(key, value, conditions); }
int VYRSettingProfile::GetValue(const Dstring& key, Dstring& value, ConditionList& conditions) { return GetScalar(key, value, conditions); }
int VYRSettingProfile::GetValue(const Dstring& key, float& value, ConditionList& conditions) { return GetScalar(key, value, conditions); }
int VYRSettingProfile::GetValue(const Dstring& key, double& value, ConditionList& conditions) { return GetScalar(key, value, conditions); }

int VYRSettingProfile::GetValue(const Dstring& key, DataParcel& value, ConditionList& conditions) {
  Dstring text;
  if (int result = _GetValue(key, text, conditions)) return result;
  return ParseItems(text, value, conditions);
}

int VYRSettingProfile::GetValue(const Dstring& key, LispList& value, ConditionList& conditions) {
  Dstring text;
  if (int result = _GetValue(key, text, conditions)) return result;
  return ParseList(text, value, conditions);
}

int VYRSettingProfile::SetValue(const Dstring& key, long value, ConditionList& conditions) { return _SetValue(key, "(" + TypedItem(value) + ")", conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, unsigned long value, ConditionList& conditions) { return _SetValue(key, "(" + TypedItem(value) + ")", conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, const Dstring& value, ConditionList& conditions) { return _SetValue(key, "(" + TypedItem(value) + ")", conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, float value, ConditionList& conditions) { return _SetValue(key, "(" + TypedItem(value) + ")", conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, double value, ConditionList& conditions) { return _SetValue(key, "(" + TypedItem(value) + ")", conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, const DataParcel& value, ConditionList& conditions) { return _SetValue(key, ListText(value), conditions); }
int VYRSettingProfile::SetValue(const Dstring& key, const LispList& value, ConditionList& conditions) { return _SetValue(key, ListText(value), conditions); }

int VYRSettingProfile::NfyViewDataUpdatedDirtyFlag(VyrDs*, void*, ConditionList& conditions) { return Read(conditions); }

int VYRSettingProfile::NfyMatchDirtyFlag(VyrDs*, void*, const Dstring& header) {
  return header == "ALL" || header == ":CONF:CSET:PROF:EXPR" ? 1 : 0;
}

void VYRSettingProfile::Init() {
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->RegisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
}

void VYRSettingProfile::End() {
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->UnregisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
}
