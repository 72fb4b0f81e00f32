// errorcounts.cpp - error counts and error flags of data ports and their terminals
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/chanlistv2.h"
#include "portcodes.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

// The counts of one group of an EXTENDED_ERROR_RATE answer: pin text, compared bits, then
// the errors of rate modes 2, 0 and 1.
constexpr unsigned long kErrorGroupSize = 5;
// FetchErrorCounts starts from this rate mode and keeps it when the reference analyzer gives no
// number for its rate mode or is in an accepted mode other than ECO.
constexpr unsigned long kAllFailuresMode = 2;
constexpr double kTwoToThe32 = 4294967296.0;

// A selected terminal's pin and counts; -1 until read, 0 for an unconnected terminal.
struct PinCounts {
  // The parameter hides the member of the same name, so the length tested is that of the argument.
  // The constructor also lets a vector of pin texts be turned into a vector of PinCounts in one
  // step.
  explicit PinCounts(const Dstring& pin)
      : pin(pin), firstCount(pin.length() != 0 ? -1.0 : 0.0), errorCount(firstCount) {}
  Dstring pin;
  // Must stay declared before errorCount, because members are initialised in declaration order and
  // errorCount copies this value. A negative value marks a pin still to be read, which works
  // because a real count is not below zero.
  double firstCount;
  double errorCount;
};

// Thirteen decimals give 14 significant digits, so 1500 becomes 1.5000000000000e+03, and a count
// with more than 14 digits is rounded in the text.
Dstring CountText(double count) {
  Dstring text;
  text.sprintf("%1.13e", count);
  return text;
}

Dstring CountPair(double first, double second) {
  Dstring text = CountText(first);
  text += ",";
  text += CountText(second);
  return text;
}

ExState WrongResponse(ConditionList& conditions) {
  return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
}

// Returns false and leaves the number untouched for an item that is not numeric; a numeric text is
// refused as well, since no conversion is tried.
bool NumberInItem(const DataItem& item, double& number) {
  switch (item.ValueType()) {
    case DIintT: number = static_cast<double>(item.i()); return true;
    case DIuintT: number = static_cast<double>(item.u()); return true;
    case DIfloatT: number = item.f(); return true;
    case DIdoubleT: number = item.d(); return true;
    default: return false;
  }
}

// Spreads one EXTENDED_ERROR_RATE answer over the selected pins from `from` on. The answer is
// checked whole first: groups of five items, a pin text and four numbers each.
ExState SpreadErrorGroups(const DataParcel& answer, unsigned long rateMode,
                          std::vector<PinCounts>& pins, std::size_t from,
                          ConditionList& conditions) {
  // With a length that is a multiple of five, the offsets g to g + 4 used below stay inside the
  // answer.
  if (answer.length() % kErrorGroupSize != 0) return WrongResponse(conditions);
  for (unsigned long g = 0; g < answer.length(); g += kErrorGroupSize) {
    double counts[4];
    if (answer[g].ValueType() != DIstringT) return WrongResponse(conditions);
    for (int k = 0; k < 4; ++k)
      if (!NumberInItem(answer[g + 1 + static_cast<unsigned long>(k)], counts[k]))
        return WrongResponse(conditions);
  }
  // This second pass writes to the pins only after the first pass has accepted every group, so a
  // malformed answer leaves no pin half updated. The return value of NumberInItem can be ignored
  // here for the same reason.
  for (unsigned long g = 0; g < answer.length(); g += kErrorGroupSize) {
    Dstring pin;
    answer[g].GetValue(pin);
    double counts[4] = {};
    for (int k = 0; k < 4; ++k)
      NumberInItem(answer[g + 1 + static_cast<unsigned long>(k)], counts[k]);
    // Groups give the errors of rate modes 2, 0 and 1, in that order.
    const double errors = rateMode == 2 ? counts[1] : rateMode == 0 ? counts[2]
                        : rateMode == 1 ? counts[3] : 0.0;
    // The search doesn't stop at the first match, so a pin that was selected twice gets its counts
    // in both places. For rate mode 0, a group with the numbers 1000, 7, 4, 3 gives a first count
    // of 1000 and an error count of 4. A rate mode other than 0, 1 or 2 gives 0 errors.
    for (std::size_t k = from; k < pins.size(); ++k)
      if (pins[k].pin == pin) {
        pins[k].firstCount = counts[0];
        pins[k].errorCount = errors;
      }
  }
  return 0;
}

}  // namespace

// Finds the pin whose analyzer settings stand for the whole port in FetchErrorCounts. The sequence
// parser's own pin wins; otherwise the configuration is searched in order. An empty text comes
// back when nothing is found or a property check fails.
Dstring KessSchemeGeneral::ReferenceAnalyzerPin(ConditionList& conditions) {
  if (SequenceParser* sequenceParser = GetSequenceParser())
    return sequenceParser->SyncAnalyzerPin();
  // Without a sequence parser the first connector with a receive recorder serves.
  KessConfiguration* configuration = GetConfiguration();
  // The null test sits in the loop condition, so a scheme without a configuration falls through to
  // the empty result.
  for (unsigned g = 0; configuration != nullptr && g < configuration->GetEntryCount(); ++g)
    for (unsigned m = 0; m < configuration->GetEntryData(g); ++m)
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m); ++c) {
        Dstring pin;
        // Pin texts count from 1 while the loops count from 0: g = 0, m = 1, c = 2 gives 0102003.
        pin.sprintf("%02u%02u%03u", g + 1, m + 1, c + 1);
        int exists = 0;
        if (ExistProperty(prNameR2322_KESS_REC_MODE, pin, exists, conditions) >= 2) return {};
        if (exists != 0) return pin;
      }
  return {};
}

// Turns a channel list of terminal numbers into the pins of those terminals, in list order. An
// unconnected terminal adds an empty pin, which PinCounts later treats as zero counts. After a
// refusal the vector may already hold the pins found before the undefined number.
ExState KessPort::SelectTerminals(const DataParcel& input, std::vector<Dstring>& pins,
                                  ConditionList& conditions) const {
  ChanListV2 list;
  ExState state = list.Expression(input[0].s(), conditions);
  for (list.Reset(); !list.IsDone() && state < 2; list.Next()) {
    const Dstring entry = list.CurrentItem();
    // An entry that doesn't start with a number reads as 0, and TerminalAt has no terminal 0, so
    // it ends in the refusal below.
    const unsigned long number = std::strtoul(entry.c_str(), nullptr, 10);
    const KessTerminal* terminal = TerminalAt(number);
    if (terminal == nullptr)
      return Refuse(conditions, "KESS_TERMINAL_NOT_DEFINED_IN_THIS_PORT", double(number));
    pins.push_back(terminal->GetPin());
  }
  return state;
}

// Works in three steps: choose the pins, check the mode of the reference analyzer, then read the
// counts pin by pin. A failure while choosing pins returns with the answer untouched; a later
// failure still assigns what was gathered, so callers must look at the state first.
ExState KessPort::FetchErrorCounts(DataParcel& input, Dstring& answer, int otherModes,
                                   ConditionList& conditions) {
  std::vector<Dstring> selected;
  bool sums = false;
  ExState worst = 0;
  // No input gives one pair for each terminal, and a word argument gives a single pair of sums
  // over all terminals. Other input is read as a channel list. Two terminals with 100,1 and 200,2
  // give four numbers in the first case and the pair 300,3 in the second.
  if (input.length() == 0 || (input[0].ValueType() == DIuintT && IsWordArgument(input, 0))) {
    sums = input.length() != 0;
    for (const auto& terminal : terminals_) selected.push_back(terminal->GetPin());
  } else {
    Raise(worst, SelectTerminals(input, selected, conditions));
    if (worst >= 2) return worst;
  }
  std::vector<PinCounts> pins(selected.begin(), selected.end());

  double firstSum = 0.0;
  double errorSum = 0.0;
  Dstring counts;
  unsigned long rateMode = kAllFailuresMode;
  const Dstring reference = GetSchemeHandler()->ReferenceAnalyzerPin(conditions);
  DataParcel mode;
  if (Raise(worst, GetProperty(prNameR2322_KESS_REC_MODE, reference, mode, conditions)) < 2) {
    Dstring modeText;
    FirstText(mode, modeText);
    // ECO is accepted at once and brings its own rate mode. A non-zero otherModes also lets other
    // modes through, except CAPT and WAVE, and the counting then uses kAllFailuresMode.
    if (!(modeText == paramKessRecModeEco)) {
      if (otherModes == 0 || modeText == paramKessRecModeCapt || modeText == paramKessRecModeWave)
        Raise(worst, Refuse(conditions, "KESS_WRONG_ANALYZER_MODE_FOR_ERROR_BIT_REQUEST"));
    } else {
      DataParcel rate;
      if (Raise(worst, GetProperty(prNameERR_RATE_MODE, reference, rate, conditions)) < 2) {
        double value = 0.0;
        if (FirstNumber(rate, value)) rateMode = static_cast<unsigned long>(value);
      }
    }
  }
  for (std::size_t k = 0; k < pins.size() && worst < 2; ++k) {
    // One answer may hold groups for several pins, so a pin filled by an earlier request is not
    // asked again. Unconnected terminals start at 0 and never reach the instrument.
    if (pins[k].firstCount < 0.0) {
      DataParcel groups;
      if (Raise(worst, GetProperty(prNameR2322_EXT_ERR_RATE, pins[k].pin, groups, conditions)) >=
              2 ||
          Raise(worst, SpreadErrorGroups(groups, rateMode, pins, k, conditions)) >= 2)
        break;
    }
    // The pair is written right after its pin is known, so pins before k are finished; this is why
    // SpreadErrorGroups only has to fill from k on.
    if (k != 0) counts += ",";
    counts += CountPair(pins[k].firstCount, pins[k].errorCount);
    firstSum += pins[k].firstCount;
    errorSum += pins[k].errorCount;
  }
  answer = sums ? CountPair(firstSum, errorSum) : counts;
  return worst;
}

// The refusal reports how many terminals the port has, whereas SelectTerminals reports the number
// that was asked for. The answer is written only when both counts were read, first count before
// errors.
ExState KessPort::FetchTerminalErrorCounts(unsigned long suffix, Dstring& answer,
                                           ConditionList& conditions) {
  KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr)
    return Refuse(conditions, "KESS_TERMINAL_NOT_DEFINED_IN_THIS_PORT",
                  double(GetTerminalCount()));
  Dstring first;
  Dstring second;
  const ExState state = terminal->ReadErrorCounts(first, second, conditions);
  if (state < 2) {
    answer = first;
    answer += ",";
    answer += second;
  }
  return state;
}

// Without input all terminals are reset, otherwise those of the channel list. Numbers are checked
// one at a time while resetting, so terminals listed before an undefined number have already been
// reset when the refusal is returned.
ExState KessPort::ResetErrorCounts(DataParcel& input, ConditionList& conditions) {
  if (terminals_.empty())
    return Refuse(conditions, "KESS_TERMINAL_NOT_DEFINED_IN_THIS_PORT", 0.0);
  ExState worst = 0;
  if (input.length() == 0) {
    for (std::size_t k = 0; k < terminals_.size() && worst < 2; ++k)
      Raise(worst, terminals_[k]->ResetErrorCounts(conditions));
    return worst;
  }
  ChanListV2 list;
  Raise(worst, list.Expression(input[0].s(), conditions));
  for (list.Reset(); !list.IsDone() && worst < 2; list.Next()) {
    const unsigned long number = std::strtoul(list.CurrentItem().c_str(), nullptr, 10);
    KessTerminal* terminal = TerminalAt(number);
    if (terminal == nullptr)
      return Refuse(conditions, "KESS_TERMINAL_NOT_DEFINED_IN_THIS_PORT", double(number));
    Raise(worst, terminal->ResetErrorCounts(conditions));
  }
  return worst;
}

// Stops at the first terminal with an error, so later terminals are not queried. With no terminals
// the flag is not written at all, so the caller has to set it to 0 first, as AnyDataPortError and
// AnswerErrorCountQuery do.
ExState KessPort::AnyTerminalError(unsigned long& flag, ConditionList& conditions) {
  ExState state = 0;
  for (const auto& terminal : terminals_) {
    state = terminal->ReadErrorFlag(flag, conditions);
    if (flag != 0) break;
  }
  return state;
}

ExState KessPort::FetchTerminalErrorFlag(unsigned long suffix, unsigned long& flag,
                                         ConditionList& conditions) {
  KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr)
    return Refuse(conditions, "KESS_TERMINAL_NOT_DEFINED_IN_THIS_PORT",
                  double(GetTerminalCount()));
  return terminal->ReadErrorFlag(flag, conditions);
}

// ERROR_RATE: compared bits and errors as high and low 32-bit words each.
ExState KessTerminal::ReadErrorCounts(Dstring& first, Dstring& second,
                                      ConditionList& conditions) const {
  // An unconnected terminal has no analyzer to ask and counts as zero compared bits and zero
  // errors, in the same text format as a real reading.
  if (pin_.length() == 0) {
    first = CountText(0.0);
    second = CountText(0.0);
    return 0;
  }
  DataParcel mode;
  ExState state = GetProperty(prNameR2322_KESS_REC_MODE, pin_, mode, conditions);
  if (state >= 2) return state;
  Dstring modeText;
  FirstText(mode, modeText);
  // The mode is read from the terminal's own pin here, not from the reference analyzer as in
  // FetchErrorCounts, and only ECO is accepted.
  if (!(modeText == paramKessRecModeEco))
    return Refuse(conditions, "KESS_WRONG_ANALYZER_MODE_FOR_ERROR_BIT_REQUEST");
  DataParcel rate;
  if (Raise(state, GetProperty(prNameR2322_ERR_RATE, pin_, rate, conditions)) >= 2) return state;
  double words[4];
  // The length is tested before the items are read, and a negative word is refused because the
  // words are halves of unsigned counts.
  if (rate.length() != 4) return WrongResponse(conditions);
  for (unsigned long k = 0; k < 4; ++k)
    if (!NumberInItem(rate[k], words[k]) || words[k] < 0.0) return WrongResponse(conditions);
  // The high word comes first in each pair: words 1 and 5 give 1 * 4294967296 + 5 = 4294967301.
  // The sum is formed in double, which holds whole numbers exactly up to 2 to the power 53.
  first = CountText(words[0] * kTwoToThe32 + words[1]);
  second = CountText(words[2] * kTwoToThe32 + words[3]);
  return state;
}

ExState KessTerminal::ResetErrorCounts(ConditionList& conditions) const {
  // An unconnected terminal counts as reset, so a reset of the whole port isn't stopped by it.
  if (pin_.length() == 0) return 0;
  DataParcel zero = UnsignedParcel(0);
  return SetProperty(prNameR2322_ERR_RATE_RESET, pin_, zero, conditions);
}

ExState KessTerminal::ReadErrorFlag(unsigned long& flag, ConditionList& conditions) const {
  // Cleared before anything can return, so an unconnected terminal, a failed read or an answer
  // without a number all leave the flag at 0; the state tells a failed read apart from no error.
  flag = 0;
  if (pin_.length() == 0) return 0;
  DataParcel value;
  const ExState state = GetProperty(prNameR2322_REC_ERR_FLAG, pin_, value, conditions);
  double number = 0.0;
  if (state < 2 && FirstNumber(value, number)) flag = static_cast<unsigned long>(number);
  return state;
}

ExState KessSchemeGeneral::FetchDataPortErrorCounts(unsigned long port, DataParcel& input,
                                                    Dstring& answer, int otherModes,
                                                    ConditionList& conditions) {
  KessPort* target = PortAt(0, port);
  if (target == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  // A port of another type succeeds with the answer left as the caller passed it, so the caller
  // should hand in an empty text.
  if (!(target->GetType() == kOutputPort)) return 0;
  return target->FetchErrorCounts(input, answer, otherModes, conditions);
}

// Ports of other types are skipped. The search ends at the first error found or the first failure,
// so a flag of 0 covers all output ports only if the state is below 2.
ExState KessSchemeGeneral::AnyDataPortError(unsigned long& flag, ConditionList& conditions) {
  flag = 0;
  ExState worst = 0;
  for (const auto& port : ports_[0]) {
    if (!(port->GetType() == kOutputPort)) continue;
    Raise(worst, port->AnyTerminalError(flag, conditions));
    if (flag != 0 || worst >= 2) break;
  }
  return worst;
}

// Queries 222 to 225 of a data port; a port that is not an output port answers an empty text
// or no error.
ExState KessSchemeGeneral::AnswerErrorCountQuery(int subCode, DataParcel& input,
                                                 DataParcel& side, DataParcel& output,
                                                 ConditionList& conditions) {
  const unsigned long number = SuffixAt(input, 1);
  KessPort* port = PortAt(0, number);
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  const bool counted = port->GetType() == kOutputPort;
  Dstring text;
  unsigned long flag = 0;
  ExState state = 0;
  switch (subCode) {
    case 222:
      // This case needs no test of its own for an output port, because FetchDataPortErrorCounts
      // makes it. The 0 for otherModes means that only ECO is accepted.
      state = FetchDataPortErrorCounts(number, side, text, 0, conditions);
      break;
    case 223:
      if (counted) state = port->AnyTerminalError(flag, conditions);
      break;
    case 224:
      if (counted) state = port->FetchTerminalErrorCounts(SuffixAt(input, 2), text, conditions);
      break;
    default:
      if (counted) state = port->FetchTerminalErrorFlag(SuffixAt(input, 2), flag, conditions);
      break;
  }
  // Nothing is appended to the output after a failure, so a partly built text never reaches it.
  if (state >= 2) return state;
  if (subCode == 222 || subCode == 224)
    output.append(DataItem(text));
  else
    output.append(DataItem(flag != 0 ? 1ul : 0ul));
  return state;
}
