// testhandlers.cpp - test doubles of the handlers that plug into the transaction framework
#include "testhandlers.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "dstringtexts.h"
#include "parser/chanlist.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/connectorname.h"

// Stands in for the configuration, the port scheme, the sequence parser and a command handler, so
// that the transaction framework can run without the real ones. The configuration answers from
// fixed tables, while the scheme and the parser write each call into public members that a test
// reads afterwards. In the handler a set command is queued with the handler itself as the
// receiver, and its check and execute methods then log the item and give a verdict by sub code.
// Setting and querying build the same property name and pin key, so a query finds what an executed
// item stored.
DemoConfiguration::DemoConfiguration()
    : signals_{"CLK1:MCLK",    "CLK1:HRLS",     "CLK1:SEQCLK",  "CLK1:INSTRUCTION BUS",
               "CLK1:TRIG OUT", "CLK1:CLOCK IN", "CLK1:EXT IN", "CLK1:CAL IN"} {
  // Names count modules and connectors from 1, with the clock module as 1, so the data modules are
  // 2 and 3 and fill entries 0 to 3 and 4 to 7.
  for (unsigned long module = 2; module <= 3; ++module)
    for (unsigned long k = 1; k <= 4; ++k) pins_.push_back(ConnectorName(1, module, k));
}

const Dstring* DemoConfiguration::GetConnectorName(unsigned, unsigned module,
                                                   unsigned connector) {
  // Here both indices count from 0 and module 0 is the clock module: module 2, connector 3 gives
  // entry 7. Module 0 must not be asked for, as the unsigned subtraction would wrap; its connector
  // count of 0 keeps loops away.
  return &pins_[(module - 1) * 4 + connector];
}

unsigned DemoConfiguration::GetConnectorCount(unsigned, unsigned module) const {
  return module == 0 ? 0 : 4;
}

Dstring DemoConfiguration::GetModuleTypeText(unsigned, unsigned module) const {
  return moduleTypes[module];
}

// The index must stay below GetSignalCount, which shrinks after DropLastSignal; CAL IN has to
// remain last in the list for that call to remove it.
Dstring& DemoConfiguration::GetEntryString(unsigned, unsigned index) { return signals_[index]; }

ExState RecordingScheme::ClearTerminalPin(int listIndex, int port, int terminal,
                                          ConditionList&) {
  cleared.push_back(std::to_string(listIndex) + "," + std::to_string(port) + "," +
                    std::to_string(terminal));
  return 0;
}

ExState RecordingScheme::AppendPort(int kind, const Dstring& type, const Dstring& name,
                                    unsigned terminals, int, ConditionList&) {
  log.push_back("append " + BytesOf(type) + " " + BytesOf(name) + " " + std::to_string(terminals));
  // Kinds 1 and 3 count as data ports, others as pulse ports; GetPortCount reads these counters,
  // so callers see the list grow.
  ++ports[kind == 1 || kind == 3 ? 0 : 1];
  return 0;
}

ExState RecordingScheme::ConnectTerminal(int, unsigned port, const Dstring&, const Dstring& pin,
                                         unsigned terminal, ConditionList&) {
  log.push_back("connect " + std::to_string(port) + "." + std::to_string(terminal) + " " +
                BytesOf(pin));
  return 0;
}

ExState RecordingScheme::RecordPinList(const ChanList& pins, int, unsigned port,
                                       unsigned firstTerminal, ConditionList&) {
  log.push_back("record " + std::to_string(port) + "." + std::to_string(firstTerminal) + " " +
                BytesOf(pins.asList()));
  return 0;
}

ExState RecordingScheme::DeleteAllPorts(ConditionList&) {
  log.push_back("delete all");
  // Only the counters restart; the log keeps the earlier entries, so the order of deleting and
  // appending stays visible.
  ports[0] = ports[1] = 0;
  return 0;
}

ExState ScriptedSequenceParser::PrepareRun(ConditionList& conditions) {
  ++preparations;
  // Answers from 2 up count as failures and bring a condition along; 0 and 1 are returned with the
  // list untouched.
  if (answer >= 2) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("KESS_NO_RESOURCE_AVAILABLE");
    loader.ConditionDone();
  }
  return answer;
}

ExState ScriptedSequenceParser::AddPortToSequence(unsigned port, ConditionList&) {
  portHooks.push_back("add " + std::to_string(port));
  return 0;
}

ExState ScriptedSequenceParser::RemovePortFromSequence(TransActionItem* item, ConditionList&) {
  unsigned long port = 0;
  // The item carries the port number as its second input value, whereas the add hook gets it as an
  // argument.
  item->input[1].GetValue(port);
  portHooks.push_back("remove " + std::to_string(port));
  return 0;
}

namespace {

Dstring Pin(const DataParcel& input) {
  Dstring pin;
  // Group, module and connector follow the leading input value: 1, 2, 1 becomes "0102001".
  pin.sprintf("%02lu%02lu%03lu", input[1].u(), input[2].u(), input[3].u());
  return pin;
}

ExState Report(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return 2;
}

}  // namespace

ExState ConnectorHandler::SetCommand(int opCode, int subCode, DataParcel& input,
                                     DataParcel& side, ConditionList& conditions) {
  // Starting and stopping act at once and return before the context flag is set, so no item
  // reaches the check or the log.
  if (opCode == kTestOpCode && subCode == kContinuous) {
    if (side[0].u() == 1)
      RequestStart();
    else
      RequestStop();
    return 0;
  }
  if (opCode == kTestOpCode && subCode == kRestricted) SetContextBit();
  if (opCode == kTestOpCode && subCode == kPause) RequestPause();
  SetContextFlag();
  // Other op codes are queued as well; ExecuteItem logs them and succeeds without setting a
  // property.
  return QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
}

ExState ConnectorHandler::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  log.push_back("execute " + std::to_string(item->subCode));
  if (item->opCode != kTestOpCode) return 0;
  switch (item->subCode) {
    case kHighLevel: return SetProperty("HIL", Pin(item->input), item->side, conditions);
    case kLowLevel: return SetProperty("LOL", Pin(item->input), item->side, conditions);
    case kPeriod: return SetProperty("PERIOD", "CLK1:MCLK", item->side, conditions);
    case kFail: return Report(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
    case kDetect: RequestClockReferenceDetect(); return 0;
    case kMeasure: RequestClockFromInput(); return 0;
    default: return 0;
  }
}

ExState ConnectorHandler::CheckItem(TransActionItem* item, ConditionList& conditions) {
  // Logged before the verdict, so a refused item still shows that it was checked.
  log.push_back("check " + std::to_string(item->subCode));
  if (item->opCode == kTestOpCode && item->subCode == kRefuse)
    return Report(conditions, "KESS_INVALID_HANDLE");
  if (item->opCode == kTestOpCode && item->subCode == kAfterFailure) return 2;
  return 0;
}

ExState ConnectorHandler::QueryCommand(int, int subCode, DataParcel& input, DataParcel&,
                                       DataParcel& output, ConditionList& conditions) {
  const ExState state =
      subCode == kPeriod
          ? GetProperty("PERIOD", "CLK1:MCLK", output, conditions)
          : GetProperty(subCode == kHighLevel ? "HIL" : "LOL", Pin(input), output, conditions);
  // The value goes out as it is, without the format letters its tag might hold.
  if (output.length() != 0) output[0].ClearTag();
  return state;
}

int ConnectorHandler::FindPropertyRow(const Dstring& property, int, int, const Dstring&) const {
  if (property == "HIL") return kHighLevel;
  if (property == "LOL") return kLowLevel;
  // 99 matches none of the sub codes, which differs from -1, the answer for a property without a
  // row.
  if (property == "DATA_MODE" && rowWithoutCommand) return 99;
  return -1;
}
