// mnemoniclist.cpp - enumeration word lists
#include "parser/mnemoniclist.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Calls take(word, length) for every blank-separated word of text.
template <class Take>
void ForEachWord(const char* text, Take take) {
  if (!text) return;
  const char* p = text;
  while (*p) {
    while (IsBlank(*p)) ++p;
    const char* start = p;
    while (*p && !IsBlank(*p)) ++p;
    if (p > start) take(start, static_cast<std::size_t>(p - start));
  }
}

}  // namespace

bool ProgramMnemonicListElement::isEqual(const RWCollectable* other) const {
  const auto* element = dynamic_cast<const ProgramMnemonicListElement*>(other);
  return element && std::strcmp(mnemonic_.Name(), element->mnemonic_.Name()) == 0;
}

UniqueProgramMnemonicList::UniqueProgramMnemonicList(const char* words) : words_(0) {
  ForEachWord(words, [this](const char* word, std::size_t length) {
    char definition[ProgramMnemonic::kMaxLength + 1];
    const std::size_t kept = length < ProgramMnemonic::kMaxLength ? length : ProgramMnemonic::kMaxLength;
    std::memcpy(definition, word, kept);
    definition[kept] = 0;
    words_.append(new ProgramMnemonicListElement(definition));
  });
}

UniqueProgramMnemonicList::~UniqueProgramMnemonicList() { words_.clearAndDestroy(); }

const ProgramMnemonic& UniqueProgramMnemonicList::Word(unsigned long index) const {
  return static_cast<const ProgramMnemonicListElement*>(words_[index])->Mnemonic();
}

unsigned long UniqueProgramMnemonicList::Entries() const { return words_.entries(); }

int UniqueProgramMnemonicList::IndexOf(const char* text) const {
  for (unsigned long i = 0; i < Entries(); ++i)
    if (Word(i).Matches(text)) return static_cast<int>(i);
  return -1;
}

const char* UniqueProgramMnemonicList::WordAt(unsigned long index) const {
  return index < Entries() ? Word(index).ShortForm() : nullptr;
}

Dstring UniqueProgramMnemonicList::AsText() const {
  Dstring text("(");
  for (unsigned long i = 0; i < Entries(); ++i) {
    if (i > 0) text += ',';
    text += Word(i).ShortForm();
  }
  text += ')';
  return text;
}

bool UniqueProgramMnemonicList::isEqual(const RWCollectable* other) const {
  const auto* list = dynamic_cast<const UniqueProgramMnemonicList*>(other);
  if (!list || list->Entries() != Entries()) return false;
  for (unsigned long i = 0; i < Entries(); ++i)
    if (!words_[i]->isEqual(list->words_[i])) return false;
  return true;
}

int WordCount(const char* text) {
  int count = 0;
  ForEachWord(text, [&count](const char*, std::size_t) { ++count; });
  return count;
}
