// segmentparameters.cpp - the segment data source's type and generator parameters
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "parser/parserexpression.h"
#include "segmentcommand.h"
#include "segments/vyrsegmentds.h"

namespace {

const char* const kTypes[] = {"MEM", "PRBS", "PRWS", "SFI5", nullptr};
const char* const kLogics[] = {"NORMAL", "INVERTED", nullptr};
const char* const kSubTypes[] = {"PURE", "ERRORED", "DENSITY", "EXTENDED", nullptr};
const char* const kWhich[] = {"ZERO", "ONE", nullptr};
const char* const kDensities[] = {"1/8", "1/4", "1/2", "3/4", "7/8", nullptr};

// The index plus 1 of the word in the list; 0 when it is none of them.
int Choice(const char* const* words, const Dstring& word) {
  for (int i = 0; words[i] != nullptr; ++i)
    if (word == words[i]) return i + 1;
  return 0;
}

// A listed value of an enumeration, or the fallback for values off the list.
const char* WordOf(const char* const* words, int value, int count, int fallback) {
  return words[(value >= 1 && value <= count ? value : fallback) - 1];
}

Dstring Wrapped(const Dstring& text) { return "(" + ScpiQuoted(text) + ")"; }

}  // namespace

int VyrSegmentDs::SendParameter(const char* name, const char* value, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(EditorCommand(":PARA \"%s\",%s", name, value), answer, conditions);
}

int VyrSegmentDs::SetParameter(const char* caller, const Dstring& command, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  return Notify(SEGMENT_MOD_PARAMETERS, conditions);
}

int VyrSegmentDs::SetType(SegmentType type, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetType", EditorCommand(":TYPE %s", WordOf(kTypes, type, 4, 1)), conditions);
}

int VyrSegmentDs::SetPRxSPolynom(const Dstring& polynom, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetPRxSPolynom",
                      EditorCommand(":PARA \"_Polynom\",%s", Wrapped(polynom).c_str()), conditions);
}

int VyrSegmentDs::SetRotating(ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetRotating", EditorCommand(":PARA \"_Rotating\",()"), conditions);
}

int VyrSegmentDs::SetPRxSLogic(PRxSLogic logic, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetPRxSLogic",
                      EditorCommand(":PARA \"_Logic\",(%s)", WordOf(kLogics, logic, 2, 1)), conditions);
}

int VyrSegmentDs::SetPRxSSubType(PRxSSubType subType, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::SetPRxSSubType", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  Dstring value;
  value.sprintf("(%s)", WordOf(kSubTypes, subType >= PRXS_EXTENDED_ZERO ? 4 : subType, 4, 1));
  if (int result = SendParameter("_PRxSType", value.c_str(), conditions)) return result;
  if (subType == PRXS_EXTENDED_ZERO || subType == PRXS_EXTENDED_ONE) {
    if (int result = SetPRxSExtended(subType, conditions)) return result;
  }
  return Notify(SEGMENT_MOD_PARAMETERS, conditions);
}

int VyrSegmentDs::SetPRxSExtended(PRxSSubType subType, ConditionList& conditions) {
  return SendParameter("_Which", subType == PRXS_EXTENDED_ZERO ? "(ZERO)" : "(ONE)", conditions);
}

int VyrSegmentDs::SetPRxSErrors(long errors, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetPRxSErrors", EditorCommand(":PARA \"_Errors\",(%ld)", errors), conditions);
}

int VyrSegmentDs::SetPRxSDensity(PRxSDensity density, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetPRxSDensity",
                      EditorCommand(":PARA \"_Density\",(\"%s\")", WordOf(kDensities, density, 5, 3)), conditions);
}

int VyrSegmentDs::SetPRxSExtendedNumber(long number, ConditionList& conditions) {
  return SetParameter("VyrSegmentDs::SetPRxSExtendedNumber", EditorCommand(":PARA \"_Number\",(%ld)", number),
                      conditions);
}

int VyrSegmentDs::SetSFI5Headers(const Dstring& expansionHeader, long base, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::SetSFI5Headers", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  Dstring header = expansionHeader;
  if (base != 1) ConvertBase(1, base, header);
  const int headerResult = SendParameter("_ExpansionHeader", Wrapped(header).c_str(), conditions);
  const int result = SendParameter("_Base", base != 0 ? "(\"BIN\")" : "(\"HEX\")", conditions);
  if (headerResult != 0 && result != 0) return result;
  const int notified = Notify(SEGMENT_MOD_PARAMETERS, conditions);
  return notified != 0 ? notified : result;
}

int VyrSegmentDs::GetType(SegmentType& type, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(EditorCommand(":TYPE?"), answer, conditions)) return result;
  const int choice = Choice(kTypes, answer);
  if (choice == 0) return RefuseSegment(conditions, "GUI_SEGMENTDS_BAD_TYPE", answer);
  type = static_cast<SegmentType>(choice);
  return 0;
}

int VyrSegmentDs::QueryParameter(const char* name, Dstring& value, int& found, const char* noItemToken,
                                 ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(EditorCommand(":PARA? \"%s\"", name), answer, conditions)) return result;
  found = answer.length() != 0 ? 1 : 0;
  if (found == 0) {
    value = "";
    return 0;
  }
  ParserExpression reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) < 0) return -1;
  if (items.length() == 0) return RefuseSegment(conditions, noItemToken);
  if (items[0].ValueType() == DIstringT)
    value = items[0].s();
  else if (items[0].ValueType() == DIintT)
    value.sprintf("%ld", items[0].i());
  else
    value = answer;
  return 0;
}

int VyrSegmentDs::QueryChoice(const char* name, const char* const* words, int def, int& choice,
                              const char* noItemToken, const char* unknownToken, ConditionList& conditions) {
  Dstring value;
  int found = 0;
  if (int result = QueryParameter(name, value, found, noItemToken, conditions)) return result;
  if (found == 0) {
    choice = def;
    return 0;
  }
  const int listed = Choice(words, value);
  if (listed == 0) return RefuseSegment(conditions, unknownToken, value);
  choice = listed;
  return 0;
}

int VyrSegmentDs::QueryInteger(const char* name, long& value, const char* noItemToken, ConditionList& conditions) {
  Dstring text;
  int found = 0;
  if (int result = QueryParameter(name, text, found, noItemToken, conditions)) return result;
  if (found == 0) {
    value = 0;
    return 0;
  }
  return ReadDecimal(text, value, conditions);
}

int VyrSegmentDs::GetPRxSPolynom(Dstring& polynom, ConditionList& conditions) {
  int found = 0;
  return QueryParameter("_Polynom", polynom, found, "GUI_SEGMENTDS_BAD_PRXSPOLYNOM", conditions);
}

int VyrSegmentDs::GetPRxSLogic(PRxSLogic& logic, ConditionList& conditions) {
  int choice = 0;
  const int result = QueryChoice("_Logic", kLogics, PRXS_NORMAL, choice, "GUI_SEGMENTDS_BAD_PRXSLOGIC",
                                 "GUI_SEGMENTDS_UNKNOWN_PRXSLOGIC", conditions);
  if (result == 0) logic = static_cast<PRxSLogic>(choice);
  return result;
}

int VyrSegmentDs::GetPRxSSubType(PRxSSubType& subType, ConditionList& conditions) {
  int choice = 0;
  const int result = QueryChoice("_PRxSType", kSubTypes, PRXS_PURE, choice, "GUI_SEGMENTDS_BAD_PRXSSUBTYPE",
                                 "GUI_SEGMENTDS_UNKNOWN_PRXSSUBTYPE", conditions);
  if (result != 0) return result;
  if (choice == 4) return GetPRxSExtended(subType, conditions);
  subType = static_cast<PRxSSubType>(choice);
  return 0;
}

int VyrSegmentDs::GetPRxSExtended(PRxSSubType& subType, ConditionList& conditions) {
  int choice = 0;
  const int result = QueryChoice("_Which", kWhich, 1, choice, "GUI_SEGMENTDS_BAD_PRXSEXTENSION",
                                 "GUI_SEGMENTDS_UNKNOWN_PRXSEXTENSION", conditions);
  if (result == 0) subType = choice == 2 ? PRXS_EXTENDED_ONE : PRXS_EXTENDED_ZERO;
  return result;
}

int VyrSegmentDs::GetPRxSErrors(long& errors, ConditionList& conditions) {
  return QueryInteger("_Errors", errors, "GUI_SEGMENTDS_BAD_PRXSERRORS", conditions);
}

int VyrSegmentDs::GetPRxSDensity(PRxSDensity& density, ConditionList& conditions) {
  int choice = 0;
  const int result = QueryChoice("_Density", kDensities, DENSITY_1_2, choice, "GUI_SEGMENTDS_BAD_PRXSDENSITY",
                                 "GUI_SEGMENTDS_UNKNOWN_PRXSDENSITY", conditions);
  if (result == 0) density = static_cast<PRxSDensity>(choice);
  return result;
}

int VyrSegmentDs::GetPRxSExtendedNumber(long& number, ConditionList& conditions) {
  return QueryInteger("_Number", number, "GUI_SEGMENTDS_BAD_PRXSEXTENSIONNUMBER", conditions);
}
