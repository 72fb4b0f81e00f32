// mnemoniclist.h - enumeration words of a character-data format
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"
#include "parser/programmnemonic.h"

// One enumeration word.
class ProgramMnemonicListElement : public RWCollectable {
public:
  explicit ProgramMnemonicListElement(const char* definition) : mnemonic_(definition) {}

  // Equal when the upper-case names are equal.
  bool isEqual(const RWCollectable* other) const override;
  const ProgramMnemonic& Mnemonic() const { return mnemonic_; }

private:
  ProgramMnemonic mnemonic_;
};

// The words of a character-data format, in definition order:
//   UniqueProgramMnemonicList words("FALSe TRUE");
//   words.IndexOf("TRUE");   // 1
//   words.AsText();          // "(FALS,TRUE)"
class UniqueProgramMnemonicList : public RWCollectable {
public:
  // Words separated by blanks, each defined like a keyword; null gives no words.
  explicit UniqueProgramMnemonicList(const char* words);
  ~UniqueProgramMnemonicList() override;
  UniqueProgramMnemonicList(const UniqueProgramMnemonicList&) = delete;
  UniqueProgramMnemonicList& operator=(const UniqueProgramMnemonicList&) = delete;

  // Index of the first word that the upper-case text matches, -1 when none.
  int IndexOf(const char* text) const;
  // Short form of the word at index (a buffer of the calling thread), null
  // when the index is out of range.
  const char* WordAt(unsigned long index) const;
  // "(" short forms separated by "," ")".
  Dstring AsText() const;
  unsigned long Entries() const;

  // Equal elements in the same order.
  bool isEqual(const RWCollectable* other) const override;

private:
  const ProgramMnemonic& Word(unsigned long index) const;

  RWOrdered words_;
};

// Number of blank-separated words of a text; 0 for null.
int WordCount(const char* text);
