// triggeroutput.cpp - the serial tester modules' trigger output commands as firmware properties
#include "serialtester/modules/triggeroutput.h"

#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

// What a query answers from the property's result.
enum class Answer { kWhole, kItem3, kDigitsFrom3, kDigitsFrom4, kNone };

struct TriggerRow {
  int subCode;
  const char* property;
  bool withHeader;  // sets send the command items before the parameters
  Answer answer;
};

// Both sub codes use the same prediction property; Query tells them apart by a direction word it
// adds to the request.
constexpr int kForward = 56, kBackward = 57;

// Codes 49 and 50 share the divider property as well, but a query of 49 reads it and adds nothing
// to the answer, while 50 answers the whole result.
constexpr TriggerRow kTriggerRows[] = {
    {48, prNameS2346_LUMI_TRIGGER_MODE, false, Answer::kWhole},
    {49, prNameS2346_LUMI_TRIGGER_SUBRATE_DIVIDER, false, Answer::kNone},
    {50, prNameS2346_LUMI_TRIGGER_SUBRATE_DIVIDER, false, Answer::kWhole},
    {51, prNameLUMI_TRIGGER_APATTERN, false, Answer::kWhole},
    {52, prNameS2346_LUMI_TRIGGER_BITPOSITION_MDEN, true, Answer::kItem3},
    {53, prNameS2346_LUMI_TRIGGER_BITPOSITION_ZSUB, true, Answer::kItem3},
    {54, prNameS2346_LUMI_TRIGGER_BITPOSITION_PRBN, true, Answer::kItem3},
    {55, prNameS2346_LUMI_TRIGGER_PRBS_NBIT, true, Answer::kDigitsFrom3},
    {kForward, prNameS2346_LUMI_TRIGGER_PRBS_NBIT_PREDICTION, true, Answer::kDigitsFrom4},
    {kBackward, prNameS2346_LUMI_TRIGGER_PRBS_NBIT_PREDICTION, true, Answer::kDigitsFrom4},
    {58, prNameS2346_LUMI_TRIGGER_BITPOSITION_UPAT, true, Answer::kItem3},
};

// Codes outside 48 to 58 give null, which Query and Check turn into state 0 without touching the
// firmware.
const TriggerRow* RowOf(int subCode) {
  for (const TriggerRow& row : kTriggerRows)
    if (row.subCode == subCode) return &row;
  return nullptr;
}

// Extends the target and keeps what it holds. The two parcels must be different objects, because
// the length of the source is read again at each step and would grow with the target.
void AppendAll(DataParcel& to, const DataParcel& from) {
  for (unsigned long index = 0; index < from.length(); ++index) to.append(from[index]);
}

}  // namespace

// The port has a placeholder name until Init replaces it, so Init has to run before the first
// Query or Check.
LumiTriggerOutput::LumiTriggerOutput(LumiApplication* application, int moduleKind)
    : LumiTransActionAware(application), moduleKind_(moduleKind), port_("Unknown") {}

ExState LumiTriggerOutput::Init(ConditionList&) {
  if (moduleKind_ == LumiFirmwareAccess::kGenerator) port_ = Dstring("PG Trigger Out");
  if (moduleKind_ == LumiFirmwareAccess::kAnalyzer) port_ = Dstring("ED Trigger Out");
  return 0;
}

// The same parcel carries the request items to the firmware and brings the result back. From state
// 2 on, the method returns before anything is added to the answer.
ExState LumiTriggerOutput::Query(LumiTransActionItem& item, DataParcel& answer,
                                 ConditionList& conditions) {
  const TriggerRow* row = RowOf(item.subCode);
  if (row == nullptr) return 0;
  DataParcel result;
  // Just the prediction queries send the header, followed by the direction and then the
  // parameters. The withHeader flag of the row plays no part here; it applies to sets.
  if (item.subCode == kForward || item.subCode == kBackward) {
    AppendAll(result, item.header);
    result.append(DataItem(Dstring(item.subCode == kForward ? "FORWARD" : "BACKWARD")));
  }
  AppendAll(result, item.parameters);
  const ExState state = FirmwareAccess().GetProperty(row->property, port_, result, conditions);
  if (state >= 2) return state;
  switch (row->answer) {
    case Answer::kWhole: AppendAll(answer, result); break;
    case Answer::kItem3:
      // A result of three items or fewer leaves the answer as it was, and the state is still
      // returned.
      if (result.length() > 3) answer.append(result[3]);
      break;
    case Answer::kDigitsFrom3: answer.append(DataItem(DigitList(result, 3))); break;
    case Answer::kDigitsFrom4: answer.append(DataItem(DigitList(result, 4))); break;
    case Answer::kNone: break;
  }
  return state;
}

// The property is already set in this step, not in Execute. For code 52 the header items go first
// and then the parameters; for code 48 the parameters go alone.
ExState LumiTriggerOutput::Check(LumiTransActionItem& item, ConditionList& conditions) {
  const TriggerRow* row = RowOf(item.subCode);
  if (row == nullptr) return 0;
  DataParcel value;
  if (row->withHeader) AppendAll(value, item.header);
  AppendAll(value, item.parameters);
  for (unsigned long index = 0; index < value.length(); ++index) value[index].SetTag(Dstring());
  return FirmwareAccess().SetProperty(row->property, port_, value, conditions);
}

// Nothing is left to do, since Check has sent the value.
ExState LumiTriggerOutput::Execute(LumiTransActionItem&, ConditionList&) { return 0; }

// With first 3, a result whose items 3 to 6 are 1, 0, 1 and 1 gives "1,0,1,1"; a result no longer
// than first gives an empty text. Each value has to be 0 to 9, because a 10 would come out as ':'.
Dstring LumiTriggerOutput::DigitList(const DataParcel& result, unsigned long first) {
  Dstring text;
  for (unsigned long index = first; index < result.length(); ++index) {
    if (index > first) text += ',';
    text += static_cast<char>('0' + static_cast<int>(LumiItemNumber(result[index])));
  }
  return text;
}
