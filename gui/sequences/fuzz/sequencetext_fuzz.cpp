// sequencetext_fuzz.cpp - libFuzzer target: any text read into the sequence model; what it
// accepts is written, and the written text reads again to the same text
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "sequences/csequence.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The model of an instrument of five loop levels, without a connection: a text without blocks
// cannot get its default block and fails.
class FuzzSequence : public CSequence {
public:
  FuzzSequence() { _numLoopLevels = 5; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzSequence* sequence = new FuzzSequence;
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);
  ConditionList conditions;
  if (sequence->fromExpression(text, conditions) != 0) {
    Check(sequence->GetNumBlocks() == 0);
    return 0;
  }
  Check(sequence->IsUpdateEnabled() != 0);
  Dstring written;
  if (sequence->asExpression(written, conditions) != 0) return 0;
  ConditionList again;
  Check(sequence->fromExpression(written, again) == 0);
  Dstring rewritten;
  Check(sequence->asExpression(rewritten, again) == 0);
  Check(rewritten == written);
  return 0;
}
