// response_fuzz.cpp - libFuzzer target: response units and channel lists over any bytes
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/chanlist.h"
#include "parser/chanlistv2.h"
#include "parser/parseroutput.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A list that was read writes back as text that reads to the same entries.
void CheckChannelList(ChanListBase& list, ChanListBase& again, const Dstring& text,
                      Dstring (*write)(const ChanListBase&)) {
  ConditionList conditions;
  const ExState state = list.Expression(text, conditions);
  Check(list.Length() <= ChanListBase::kMaxEntries);
  if (state >= 2) return;
  const Dstring written = write(list);
  Check(again.Expression(written, conditions) == 0);
  Check(again.Length() == list.Length());
  list.Reset();
  for (again.Reset(); !again.IsDone(); again.Next(), list.Next())
    Check(again.CurrentItem() == list.CurrentItem());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);

  ConditionList conditions;
  ParserOutput reader(text, conditions);
  DataParcel unit;
  for (unsigned long calls = 0;; ++calls) {
    Check(calls <= size + 1);  // every unit reads at least one byte or ends the text
    const int result = reader.Parse(unit);
    Check(result >= -1 && result <= 1);
    Check(unit.length() <= size + 1);
    if (result != 0) break;
  }

  ChanList pins;
  ChanList pinsAgain;
  CheckChannelList(pins, pinsAgain, text, [](const ChanListBase& list) {
    return static_cast<const ChanList&>(list).asExpression();
  });
  ChanListV2 numbers;
  ChanListV2 numbersAgain;
  CheckChannelList(numbers, numbersAgain, text, [](const ChanListBase& list) {
    return static_cast<const ChanListV2&>(list).asExpression();
  });
  return 0;
}
