// profilevalues.cpp - profile values in the settings database and the setting-relevant expression
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "parser/parserexpression.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stprofile.h"

namespace {

Dstring ProfileText(const DataParcel& side, unsigned long index) {
  Dstring text;
  if (index < side.length()) side[index].GetValue(text);
  return text;
}

// Runs use on the system's profile and hands it back in every case; the worst state.
template <class Use>
ExState WithProfile(ConditionList& conditions, Use use) {
  KESS_DBInterface* database = KessAdmTransActionHdlg::GetDbInterface();
  STProfile* profile = nullptr;
  if (database == nullptr || database->GetObject(profile) == 0 || profile == nullptr)
    return Refuse(conditions, "KESS_CFG_CANNOT_GET_PROFILE");
  ExState state = use(*database, *profile);
  if (database->PassBack(profile) == 0)
    Raise(state, Refuse(conditions, "KESS_CFG_CANNOT_PASS_BACK_PROFILE"));
  return state;
}

}  // namespace

ExState KessConfiguration::SetProfileValue(DataParcel& side, ConditionList& conditions) {
  const Dstring name = ProfileText(side, 0);
  const Dstring expression = ProfileText(side, 1);
  DataParcel parsed;
  ParserExpression reader(expression, conditions);
  if (reader.Parse(parsed) != 0) return 2;
  return WithProfile(conditions, [&](KESS_DBInterface& database, STProfile& profile) {
    DataParcel stored;
    stored.append(DataItem(expression));
    if (profile.SetParameter(name, stored) != 0)
      return Refuse(conditions, "KESS_CFG_CANNOT_SET_PARAM_IN_PROFILE", name);
    return database.SaveObject(&profile, conditions);
  });
}

ExState KessConfiguration::RemoveProfileValue(DataParcel& side, ConditionList& conditions) {
  const Dstring name = ProfileText(side, 0);
  return WithProfile(conditions, [&](KESS_DBInterface& database, STProfile& profile) {
    if (profile.RemoveParameter(name) != 0)
      return Refuse(conditions, "KESS_CFG_CANNOT_REMOVE_PARAM_IN_PROFILE", name);
    return database.SaveObject(&profile, conditions);
  });
}

ExState KessConfiguration::QueryProfileValue(DataParcel& side, DataParcel& output,
                                             ConditionList& conditions) {
  const Dstring name = ProfileText(side, 0);
  return WithProfile(conditions, [&](KESS_DBInterface&, STProfile& profile) -> ExState {
    DataParcel value;
    if (profile.GetParameter(name, value) != 0)
      return Refuse(conditions, "KESS_CFG_CANNOT_GET_PARAM_FROM_PROFILE", name);
    for (unsigned long i = 0; i < value.length(); ++i) output.append(value[i]);
    return 0;
  });
}

ExState KessConfiguration::QueryProfileList(DataParcel& output, ConditionList& conditions) {
  Dstring joined;
  const ExState state =
      WithProfile(conditions, [&](KESS_DBInterface&, STProfile& profile) -> ExState {
        DstringList names;
        profile.ListOfParameter(names);
        JoinQuotedList(names, joined);
        return 0;
      });
  if (state < 2) output.append(DataItem(joined));
  return state;
}

ExState KessConfiguration::SetSettingRelevantExpression(DataParcel& side,
                                                        ConditionList& conditions) {
  if (GetEntryCount() == 0) return 0;
  return SetProperty(prName_GUI_SETTING_RELEVANT_INFOS, GetEntryString(0, 0), side, conditions);
}

ExState KessConfiguration::QuerySettingRelevantExpression(DataParcel& output,
                                                          ConditionList& conditions) {
  if (GetEntryCount() == 0) {
    output.append(DataItem(Dstring()));
    return 0;
  }
  DataParcel value;
  const ExState state =
      GetProperty(prName_GUI_SETTING_RELEVANT_INFOS, GetEntryString(0, 0), value, conditions);
  if (state >= 2) return state;
  Dstring text;
  if (value.length() > 0) value[0].GetValue(text);
  DataItem answer(text.length() == 0 ? Dstring("()") : text);
  if (state == 0) answer.SetTag(Dstring("U"));
  output.append(answer);
  return state;
}
