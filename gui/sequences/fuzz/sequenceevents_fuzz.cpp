// sequenceevents_fuzz.cpp - libFuzzer target: any text read into the module event table; a
// table that was read writes a text that reads again to the same text
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "sequences/sequenceevents.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);
  ConditionList conditions;
  CSequence::CEventTable table;
  if (table.FromExpression(text, conditions) != 0) {
    for (unsigned long e = 0; e < CSequence::CEventTable::kEvents; ++e) {
      Check(table.GetName(e).length() == 0 && table.GetNumQualifiers(e) == 0);
    }
    return 0;
  }
  const Dstring written = table.AsExpression();
  CSequence::CEventTable again;
  Check(again.FromExpression(written, conditions) == 0);
  Check(again.AsExpression() == written);
  return 0;
}
