// programmnemonic.h - header keyword with long and short form, and its matching rules
#pragma once

#include <cstddef>

// A header keyword split once for matching: the stem, its trailing decimal
// digits and their value (1 when there are none).
struct HeaderKeyword {
  explicit HeaderKeyword(const char* text);

  const char* text;
  std::size_t length;
  std::size_t stemLength;  // length without the trailing digits
  unsigned long suffix;    // saturates at 4294967295

  bool HasDigits() const { return stemLength < length; }
};

// The decimal value of the trailing digits of a header keyword, 1 when it has
// none; values beyond 32 bits saturate at 4294967295.
unsigned long SuffixValue(const char* text);

// A keyword defined by a text whose upper-case head is the short form:
//   ProgramMnemonic system("SYSTem");   // long form SYSTEM, short form SYST
//   system.Matches("SYST");             // 1; "SYSTE" and "SY" give 0
// Only the first 12 characters of the definition count.
class ProgramMnemonic {
public:
  static constexpr std::size_t kMaxLength = 12;

  explicit ProgramMnemonic(const char* definition);
  virtual ~ProgramMnemonic() = default;

  // 1 when the upper-case text is exactly the short or the long form.
  virtual int Matches(const char* text) const;
  // "SYSTem": the short form upper case, the rest lower case. The result
  // lives in a buffer of the calling thread until the next call.
  virtual const char* DisplayForm() const;
  // "SYST", in a buffer of the calling thread until the next call.
  virtual const char* ShortForm() const;

  const char* Name() const { return name_; }
  int ShortLength() const { return shortLength_; }

protected:
  // The plain match applied to the first length bytes of text.
  int MatchesStem(const char* text, std::size_t length) const;

private:
  int shortLength_;
  char name_[kMaxLength + 1];
};

// The keyword of a command-tree node, which may take a numeric suffix
// ("OUTPut" takes OUTP3); a suffix of exactly 1 is accepted on every node.
class ProgramMnemonicWithSuffix : public ProgramMnemonic {
public:
  ProgramMnemonicWithSuffix(const char* definition, int suffix);

  int Matches(const char* text) const override;
  int Matches(const HeaderKeyword& keyword) const;
  int TakesSuffix() const { return suffix_; }

  // Ordering against a keyword for the binary search of a children index:
  // negative when the name sorts first, 0 on the long or the short form.
  // Unlike Matches, digits are removed only when the node takes a suffix.
  int CompareToText(const HeaderKeyword& keyword) const;

private:
  int suffix_;
};
