// schemequeries.cpp - the port scheme's queries: routing and the list queries it answers itself
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "kessport.h"
#include "kessterminal.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "schemecodes.h"
#include "sessions/instrument/opcodegroups.h"
#include "sessions/instrument/propertyvalues.h"

#include <string>

namespace {

// Query sub codes that the scheme answers.
enum SchemeQuery : int {
  // Lower bound of the range that QueryCommand passes on to AnswerSchemeQuery; kLastSchemeQuery is
  // the upper one. A new code outside these two is refused before it reaches the switches.
  kClassNames = 212,
  kPortNames = 213,
  kPortCount = 214,
  kPortName = 215,
  kPortUidQuery = 216,
  kTerminalInvolvedQuery = 217,
  kPortByUid = 218,
  kPortType = 219,
  kPortSpecies = 220,
  kAllowedTypes = 221,
  // The codes from here to kLastCountQuery are handled as one range by AnswerErrorCountQuery, so
  // no unrelated code may be placed between them.
  kFirstCountQuery = 222,
  kLastCountQuery = 225,
  kRecorderQuery = 226,
  kTerminalNames = 227,
  kTerminalCount = 228,
  kTerminalName = 229,
  kTerminalUidQuery = 230,
  kTerminalByUid = 231,
  kTerminalType = 232,
  kTerminalModule = 233,
  // AnswerSchemeQuery sends this code and the ones above it to AnswerConnectionQuery.
  kFirstConnectionQuery = 234,
  kLastSchemeQuery = 236,
};

// MTYPe? answers quoted text: an unsigned measurement type in decimal, a text as it is.
ExState MeasTypeText(const DataItem& type, Dstring& text, ConditionList& conditions) {
  // A text passes unchanged and an unsigned 12 becomes "12". Other value types are refused and
  // leave the text as it was.
  if (type.ValueType() == DIstringT) text = type.s();
  else if (type.ValueType() == DIuintT) text = Dstring(std::to_string(type.u()).c_str());
  else return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  return 0;
}

Dstring QuotedList(const DstringList& names) {
  Dstring text;
  KessAdmTransActionHdlg::JoinQuotedList(names, text);
  return text;
}

}  // namespace

// Routes by op code first. Codes 3 and 4 address a terminal, with the port number in input[1] and
// the terminal number in input[2], and go to the port's property reader whatever the sub code is.
// For 1 and 2, sub codes up to kLastAttributeSub go to the port and the rest are scheme queries.
ExState KessSchemeGeneral::QueryCommand(int opCode, int subCode, DataParcel& input,
                                        DataParcel& side, DataParcel& output,
                                        ConditionList& conditions) {
  if (opCode < 1 || opCode > 4) return Refuse(conditions, "KESS_SCHEME_UNSUPPORTED_PORT_CLASS");
  const int listIndex = ListIndexOfClass(opCode);
  // Both routes in this branch need an existing port. Scheme queries are left out because some of
  // them, such as the port count, must work on an empty list.
  if (opCode >= 3 || subCode <= kLastAttributeSub) {
    KessPort* port = PortAt(listIndex, SuffixAt(input, 1));
    if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
    if (opCode >= 3)
      return port->ReadTerminalProperty(SuffixAt(input, 2), side, subCode, output, conditions);
    return port->QueryCommand(opCode, subCode, input, side, output, conditions);
  }
  if (subCode < kClassNames || subCode > kLastSchemeQuery)
    return Refuse(conditions, "KESS_INVALID_FUNTION_SUB_OP_CODE");
  return AnswerSchemeQuery(opCode, subCode, input, side, output, conditions);
}

// Answers in three stages, each asking for more: first queries on the whole class, then those
// needing a port from input[1], then those needing a terminal from input[2]. A new query belongs
// in the stage whose lookups it needs; placed later, it would be refused for a suffix it does not
// use.
ExState KessSchemeGeneral::AnswerSchemeQuery(int opCode, int subCode, DataParcel& input,
                                             DataParcel& side, DataParcel& output,
                                             ConditionList& conditions) {
  const int listIndex = ListIndexOfClass(opCode);
  DstringList names;
  switch (subCode) {
    case kClassNames:
      names.append(Dstring("DATA"));
      names.append(Dstring("PULSE"));
      output.append(DataItem(QuotedList(names)));
      return 0;
    case kPortNames:
      for (const auto& port : ports_[listIndex]) names.append(port->GetName());
      output.append(DataItem(QuotedList(names)));
      return 0;
    case kPortCount:
      output.append(DataItem(static_cast<unsigned long>(GetPortCount(listIndex))));
      return 0;
    case kAllowedTypes:
      // Op codes 3 and 4 do not get here through QueryCommand, which has already sent them to the
      // port.
      if (opCode > 2) return Refuse(conditions, "KESS_SCHEME_UNKNOWN_PORT_CLASS");
      AllowedPortTypes(opCode, names);
      output.append(DataItem(QuotedList(names)));
      return 0;
    default:
      break;
  }
  if (subCode == kRecorderQuery) return QueryRecorder(output, conditions);
  // These groups are handed over before the port lookup, so their handlers receive the parcels
  // with no suffix checked here.
  if (subCode >= kFirstCountQuery && subCode <= kLastCountQuery)
    return AnswerErrorCountQuery(subCode, input, side, output, conditions);
  // There is no upper limit in this test; it relies on the range check in QueryCommand.
  if (subCode >= kFirstConnectionQuery)
    return AnswerConnectionQuery(opCode, subCode, input, side, output, conditions);
  KessPort* port = PortAt(listIndex, SuffixAt(input, 1));
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  switch (subCode) {
    case kPortName: output.append(DataItem(port->GetName())); return 0;
    case kPortUidQuery: output.append(DataItem(port->GetUid())); return 0;
    case kPortType: output.append(DataItem(port->GetType())); return 0;
    case kPortSpecies:
      output.append(DataItem(static_cast<unsigned long>(port->GetSpecies())));
      return 0;
    case kPortByUid:
      // Searches only the class of the op code and answers with the port's number from 1, not its
      // index. The identifier sought is in side[0].
      for (unsigned long p = 1; p <= GetPortCount(listIndex); ++p)
        if (PortAt(listIndex, p)->GetUid() == SuffixAt(side, 0)) {
          output.append(DataItem(p));
          return 0;
        }
      return Refuse(conditions, "KESS_SCHEME_INVALID_UID");
    case kTerminalNames:
      port->GetTerminalNames(names);
      output.append(DataItem(QuotedList(names)));
      return 0;
    case kTerminalCount:
      output.append(DataItem(static_cast<unsigned long>(port->GetTerminalCount())));
      return 0;
    case kTerminalByUid: {
      DataItem suffix;
      const ExState state = port->FindTerminalByUid(SuffixAt(side, 0), suffix, conditions);
      // The suffix is appended only when found, so a failed search adds nothing to the output.
      if (state < 2) output.append(suffix);
      return state;
    }
    default:
      break;
  }
  const unsigned long suffix = SuffixAt(input, 2);
  const KessTerminal* terminal = port->TerminalAt(suffix);
  // From here on the terminal exists, which the cases below rely on when they use the pointer.
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  ExState state = 0;
  switch (subCode) {
    case kTerminalInvolvedQuery:
      output.append(DataItem(port->GetTerminalInvolved(suffix)));
      return 0;
    case kTerminalName: {
      Dstring name;
      state = port->GetTerminalName(suffix, name, conditions);
      output.append(DataItem(name));
      return state;
    }
    case kTerminalUidQuery: {
      DataItem uid;
      state = port->GetTerminalUid(suffix, uid, conditions);
      output.append(uid);
      return state;
    }
    case kTerminalType: output.append(DataItem(terminal->GetPortType())); return 0;
    case kTerminalModule: {
      DataItem type;
      Dstring text;
      state = port->GetTerminalMeasType(suffix, type, conditions);
      // The measurement type is read and then turned into text; output is added only if both steps
      // succeed.
      if (state < 2) Raise(state, MeasTypeText(type, text, conditions));
      if (state < 2) output.append(DataItem(text));
      return state;
    }
    default:
      // No sub code let through by QueryCommand ends here, since each one from 212 to 236 has a
      // case or range above. One added to the range without a case would.
      return Refuse(conditions, "KESS_INVALID_FUNTION_SUB_OP_CODE");
  }
}
