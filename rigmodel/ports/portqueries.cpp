// portqueries.cpp - a port's property queries: terminal reads and the merged port answer
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/parserexpression.h"
#include "portcodes.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long kSelectForced = 5;
constexpr unsigned long kFirstNonLimitSelector = 4;
constexpr unsigned long kPlainQuery = ~0ul;
constexpr long kMixedNumber = 9999;
constexpr double kMixedReal = 9.91e37;

bool IsNumberKind(DataItemType kind) {
  return kind == DIintT || kind == DIuintT || kind == DIfloatT || kind == DIdoubleT;
}

double NumberOf(const DataItem& item) {
  double value = 0.0;
  item.GetValue(value);
  switch (item.ValueType()) {
    case DIintT: return static_cast<double>(item.i());
    case DIuintT: return static_cast<double>(item.u());
    case DIfloatT: return item.f();
    default: return item.d();
  }
}

// The marker that stands for differing answers of the terminals.
DataItem MixedMarker(const DataItem& like, int subCode) {
  switch (like.ValueType()) {
    case DIintT: return DataItem(kMixedNumber);
    case DIuintT:
      if (subCode == 3 || subCode == 70) return DataItem(1ul);
      if (subCode == 85) return DataItem(0ul);
      return DataItem(static_cast<unsigned long>(kMixedNumber));
    case DIstringT: return DataItem(Dstring("\a"));
    case DIfloatT: return DataItem(static_cast<float>(kMixedReal));
    default: return DataItem(kMixedReal);
  }
}

bool SameValue(const DataItem& a, const DataItem& b) {
  if (a.ValueType() != b.ValueType()) return false;
  switch (a.ValueType()) {
    case DIintT: return a.i() == b.i();
    case DIuintT: return a.u() == b.u();
    case DIstringT: return a.s() == b.s();
    case DIfloatT: return a.f() == b.f();
    case DIdoubleT: return a.d() == b.d();
    default: return true;
  }
}

// Limits keep the tightest value: the smallest high limit, the largest low limit.
void MergeLimit(unsigned long mode, const DataParcel& answer, DataParcel& output) {
  if (output.length() == 0) {
    output = answer;
    return;
  }
  const DataItem& next = answer[0];
  const DataItem& kept = output[0];
  if (!IsNumberKind(next.ValueType()) || next.ValueType() != kept.ValueType()) return;
  const bool high = mode == 0 || mode == 2;
  if (high ? NumberOf(next) < NumberOf(kept) : NumberOf(next) > NumberOf(kept)) output = answer;
}

void MergeValue(int subCode, const DataParcel& answer, const DataParcel& reference,
                DataParcel& output) {
  const unsigned long length = std::max(answer.length(), reference.length());
  for (unsigned long i = 0; i < length && i < output.length(); ++i)
    if (i >= answer.length() || i >= reference.length() || !SameValue(answer[i], reference[i]))
      output[i] = MixedMarker(output[i], subCode);
}

bool IsWholeNumber(const DataItem& item) {
  return item.ValueType() == DIintT || item.ValueType() == DIuintT;
}

long WholeNumberOf(const DataItem& item) {
  return item.ValueType() == DIintT ? item.i() : static_cast<long>(item.u());
}

// The attribute answer: a name, three integers and a real number, each checked for its kind;
// anything else is not an answer the port can render.
ExState FormatAttributeAnswer(const DataParcel& items, Dstring& text, ConditionList& conditions) {
  if (items.length() < 5 || items[0].ValueType() != DIstringT || !IsWholeNumber(items[1]) ||
      !IsWholeNumber(items[2]) || !IsWholeNumber(items[3]) ||
      (items[4].ValueType() != DIfloatT && items[4].ValueType() != DIdoubleT))
    return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
  text.sprintf("(\"%s\",%ld,%ld,%ld,%fd)", items[0].s().c_str(), WholeNumberOf(items[1]),
               WholeNumberOf(items[2]), WholeNumberOf(items[3]), NumberOf(items[4]));
  return 0;
}

}  // namespace

ExState KessPort::ReadTerminalProperty(unsigned long suffix, DataParcel& input, int subCode,
                                       DataParcel& output, ConditionList& conditions) const {
  const KessTerminal* terminal = TerminalAt(suffix);
  if (terminal == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  if (terminal->GetPin().length() == 0) return Refuse(conditions, "KESS_TERMINAL_NOT_CONNECTED");
  const bool attribute = subCode < 0 || subCode > kLastPropertySub;
  const int row = attribute ? subCode - kFirstAttributeSub : subCode;
  Dstring property;
  unsigned actions = 0;
  int kind = 0;
  GetPropertyRow(property, row, 0, actions, kind);
  Dstring signal = terminal->GetPin();
  AdjustPinName(row, signal, actions);
  if (attribute) {
    Dstring text;
    const ExState state = GetAttribute(property, signal, text, conditions);
    output.append(DataItem(text));
    return state;
  }
  unsigned long selector = kFirstNonLimitSelector;
  if (input.length() > 0) input[0].GetValue(selector);
  if (selector < kFirstNonLimitSelector)
    return GetPropertyLimit(property, signal, static_cast<int>(selector), output, conditions);
  return GetProperty(property, signal, output, conditions, selector == kSelectForced ? 1 : 0);
}

ExState KessPort::QueryCommand(int, int subCode, DataParcel&, DataParcel& side,
                               DataParcel& output, ConditionList& conditions) {
  if (subCode < 0 || subCode > kLastAttributeSub)
    return Refuse(conditions, "KESS_PORT_INVALID_FUNCTION_SUBCODE");
  return MergedQuery(subCode, side, output, conditions);
}

ExState KessPort::MergedQuery(int subCode, DataParcel& input, DataParcel& output,
                              ConditionList& conditions) {
  const bool attribute = subCode >= kFirstAttributeSub;
  unsigned long mode = kPlainQuery;
  if (input.length() > 0 && input[0].ValueType() != DInullT) input[0].GetValue(mode);
  const bool limit = mode < kFirstNonLimitSelector;
  DataParcel merged;
  DataParcel reference;
  ExState worst = 0;
  bool affected = false;
  for (unsigned long i = 1; i <= GetTerminalCount() && worst < 2; ++i) {
    int has = 0;
    Raise(worst, TerminalAt(i)->HasProperty(subCode, has, conditions));
    if (worst >= 2 || has == 0) continue;
    DataParcel answer;
    Raise(worst, ReadTerminalProperty(i, input, subCode, answer, conditions));
    affected = true;
    if (worst >= 2 || answer.length() == 0) continue;
    if (attribute) {
      const Dstring text = answer[0].s();
      if (text.length() == 0) continue;
      answer = DataParcel();
      ParserExpression reader(text, conditions);
      if (reader.Parse(answer) != 0) return Raise(worst, 2);
    }
    if (limit) {
      MergeLimit(mode, answer, merged);
    } else if (reference.length() == 0) {
      merged = answer;
      reference = answer;
    } else {
      MergeValue(subCode, answer, reference, merged);
    }
  }
  if (!affected) return Refuse(conditions, "KESS_NO_TERMINALS_AFFECTED");
  if (worst >= 2) return worst;
  if (attribute) {
    Dstring text;
    if (Raise(worst, FormatAttributeAnswer(merged, text, conditions)) >= 2) return worst;
    output.append(DataItem(text));
    return worst;
  }
  for (unsigned long i = 0; i < merged.length(); ++i) output.append(merged[i]);
  return worst;
}
