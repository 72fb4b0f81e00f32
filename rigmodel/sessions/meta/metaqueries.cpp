// metaqueries.cpp - the meta application's answers: identity, applications, resources, handles
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/vyrinstandmanager.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/meta/handletable.h"

namespace {

const char* const kIdentity = "Velmora Technologies,Velmora 38655,0,0";

// The entries of the INSTrument:LIST? answer, in order.
const char* const kListedApplications[] = {"KESS", "S275XA"};

// "\"A\",\"B\"": each text in double quotes, comma separated.
void AppendQuoted(Dstring& list, const char* text) {
  if (list.length() > 0) list += ',';
  list += '"';
  list += text;
  list += '"';
}

}  // namespace

// Both answers never change: each thread keeps its own copy, since copies of a Dstring share a
// counter that only one thread may touch.
ExState VyrInstAndManager::AnswerIdentity(int client, int subcode, DataParcel& output) {
  if (subcode != 1) return Refuse(*ClientErrors(client), "KSES_INVALID_FUNTION_SUB_OP_CODE");
  static thread_local const Dstring identity(kIdentity);
  output.append(DataItem(identity));
  return 0;
}

ExState VyrInstAndManager::AnswerApplicationList(DataParcel& output) {
  static thread_local const Dstring list = [] {
    Dstring names;
    for (const char* name : kListedApplications) AppendQuoted(names, name);
    return names;
  }();
  output.append(DataItem(list));
  return 0;
}

ExState VyrInstAndManager::AnswerResourceList(DataParcel& output, ConditionList& conditions) {
  if (systems_.length() == 0) return Refuse(conditions, "KESS_NO_RESOURCES_AVAILABLE");
  Dstring list;
  for (unsigned long i = 0; i < systems_.length(); ++i) AppendQuoted(list, systems_[i].c_str());
  output.append(DataItem(list));
  return 0;
}

ExState VyrInstAndManager::AnswerResourceUse(bool count, DataParcel& arguments,
                                             DataParcel& output, ConditionList& conditions) {
  if (arguments.length() != 1) return Refuse(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
  Dstring system;
  if (arguments[0].GetValue(system) != 0) return Refuse(conditions, "KESS_INTERNAL_PARCEL_ERROR");
  // USED? answers the index of its word FALSe TRUE.
  output.append(DataItem(count ? handles_->SystemUsage(system)
                               : static_cast<unsigned long>(handles_->IsSystemUsed(system))));
  return 0;
}

ExState VyrInstAndManager::AnswerHandleList(DataParcel& output, ConditionList& conditions) {
  Dstring list;
  const ExState state = handles_->HandleListText(list, conditions);
  if (state < 2) output.append(DataItem(list));
  return state;
}
