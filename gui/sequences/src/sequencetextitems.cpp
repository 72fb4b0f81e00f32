// sequencetextitems.cpp - the pieces the sequence and events texts are read and written with
#include "sequencetextitems.h"

#include <cstring>

#include "basetypes/dataitem.h"
#include "parser/lisplist.h"

namespace {

const char* const kPseudoWords[] = {nullptr, "PAUSE", "PAUSE0", "PAUSE1", "ACQUIRE", "EXPECTED0", "EXPECTED1",
                                    "DONTCARE"};
constexpr int kPseudoCount = sizeof(kPseudoWords) / sizeof(kPseudoWords[0]);

}  // namespace

const char* PseudoWord(int type) { return type > 0 && type < kPseudoCount ? kPseudoWords[type] : nullptr; }

SeqSegType PseudoType(const Dstring& word) {
  for (int type = 1; type < kPseudoCount; ++type) {
    if (std::strcmp(word.c_str(), kPseudoWords[type]) == 0) return static_cast<SeqSegType>(type);
  }
  return SeqSegNamed;
}

bool IsText(const LispListElement& element) {
  return element.isAtom() && element.getDI().ValueType() == DIstringT;
}

bool IsWhole(const LispListElement& element, unsigned long& value) {
  if (!element.isAtom() || element.getDI().ValueType() != DIintT) return false;
  // The model's numbers are unsigned 32-bit: a negative or larger one is none.
  if (element.getDI().i() < 0 || element.getDI().i() > 0xFFFFFFFFL) return false;
  value = static_cast<unsigned long>(element.getDI().i());
  return true;
}

long SegmentTag(const DataItem& item) {
  long tag = 0;
  return item.GetTag(tag) == 0 ? tag : 0;
}
