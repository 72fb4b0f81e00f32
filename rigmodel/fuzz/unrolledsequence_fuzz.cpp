// unrolledsequence_fuzz.cpp - libFuzzer target: sequence text unrolled for a port and a range
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "parser/lisplist.h"
#include "rigmodel/sequences/unrolledsequence.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "unrolledsequence_fuzz: %s\n", what);
  std::abort();
}

// The pieces never hold more vectors than the range asked for.
std::uint64_t PieceVectors(const LispList& list) {
  if (list.length() == 4 && list[0].isAtom() && list[0].getDI().ValueType() == DIstringT &&
      list[0].getDI().s() == "NAME")
    return list[3].getDI().u();
  std::uint64_t sum = 0;
  for (unsigned long i = 0; i < list.length(); ++i) {
    if (!list[i].isList()) continue;
    const LispList& sub = *list[i].getList();
    const bool loop = sub.length() == 3 && sub[0].isAtom() && sub[0].getDI().ValueType() == DIstringT &&
                      sub[0].getDI().s() == "LOOP";
    sum += loop ? sub[1].getDI().u() * PieceVectors(*sub[2].getList()) : PieceVectors(sub);
  }
  return sum;
}

}  // namespace

// The first four bytes choose the port, the data kind and the range; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  static const char* const modes[] = {"", "ECO", "ECAP", "CCAP", "CAPT", "WAV"};
  UnrollPort port;
  port.count = 1 + data[0] % 3;
  port.index = data[0] / 3 % 3;
  port.receiveMode = modes[data[1] % 6];
  const auto kind = static_cast<UnrolledDataKind>(data[1] / 6 % 5);
  const double first = data[2];
  const double last = first + data[3] * 4.0;
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data + 4), size - 4);
  ConditionList conditions;
  LispList pieces;
  double total = 0;
  const ExState state =
      UnrollSequenceText(text, port, kind, first, last, total, pieces, conditions);
  Check(state == 0 || state == 2, "another state");
  Check(state == 0 || conditions.length() > 0, "a refusal without a condition");
  if (state == 0 && total < 1e15)
    Check(PieceVectors(pieces) <= static_cast<std::uint64_t>(last - first + 1), "more vectors than asked");
  double length = 0;
  ConditionList lengthConditions;
  const ExState measured = SequenceTextPortLength(text, port, length, lengthConditions);
  Check(measured == 0 || measured == 2, "another length state");
  return 0;
}
