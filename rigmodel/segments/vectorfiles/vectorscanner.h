// vectorscanner.h - tokens of vector file text, read with the lexical contexts of the format
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class VectorFileBuilder;

enum class VectorToken {
  kVariablesDefinitions,  // ":vectorVariablesDefinitions:"
  kPatternVar,            // ":paraPatternVar:"
  kBase,
  kStateSet,
  kVectorWidth,
  kParameters,
  kName,
  kVectors,
  kStatePar,
  kOpen,
  kClose,
  kInteger,
  kIdentifier,
  kString,
  kWord,
  kParameterName,
  kExpression,
  kNumber,  // a parameter's numeric value as the writer prints it: 5U, -3, 1.5F, 2.0L
  kOther,
  kEnd,
};

// True for the nine keywords.
bool IsVectorKeyword(VectorToken kind);

// Splits vector file text into tokens. The kind of a digit or letter run depends on the tokens
// before it (the scanner's context): an integer right after ":vectorWidth:", an identifier
// after ":name:", ":base:", ":stateSet:" and at the start of a state-set entry, a coding string
// inside an entry, else a word. Reads a file in blocks, or text held in memory. Errors of a
// token (too long, out of range) go to the builder; a token over 8191 characters ends the
// input (Fatal()).
//   VectorScanner scanner(builder);
//   scanner.SetText(text);
//   for (scanner.Advance(); scanner.Kind() != VectorToken::kEnd; scanner.Advance()) ...
class VectorScanner {
public:
  explicit VectorScanner(VectorFileBuilder& builder) : builder_(builder) {}

  void SetText(const std::string& text);
  void SetFile(std::FILE* file);

  // Reads the next token.
  void Advance();
  // After a word, reads the next token as Advance does when it is another word that ends
  // inside the buffer and only blanks and line ends stand between: the rows of a vectors
  // section, read without the general path. False, with nothing read, otherwise.
  bool AdvanceToNextWord();
  // After a word, hands the builder the rows that follow as long as each is a word of as many
  // characters as it packs at once (VectorFileBuilder::TakeHexRow) and it takes the word: the
  // rows of a long section of one width, read without a token each. The word that stops it is
  // left to be read as usual.
  void PassHexRows();
  VectorToken Kind() const { return kind_; }
  // The token's characters, valid until the next read.
  std::string_view Text() const { return wordInBuffer_ ? word_ : std::string_view(text_); }
  unsigned long Integer() const { return integer_; }
  long Line() const { return tokenLine_; }
  long CurrentLine() const { return line_; }
  bool Fatal() const { return fatal_; }

private:
  enum class Context { kGeneral, kWidth, kName, kStateParameters, kStateList, kEntryStart,
                       kEntryCoding, kEntryEnd, kValue };

  // The character ahead of the position, or EOF. Inline: it runs for nearly every character.
  int Peek(std::size_t ahead = 0) {
    if (position_ + ahead >= size_) Refill(ahead);
    if (position_ + ahead >= size_) return EOF;
    return static_cast<unsigned char>(buffer_[position_ + ahead]);
  }
  int Take() {
    const int c = Peek();
    if (c == EOF) return EOF;
    ++position_;
    if (c == '\n') ++line_;
    return c;
  }
  void Refill(std::size_t ahead);
  void SkipBlanksAndComments();
  // classes: a mask of the character classes that belong to the run.
  void ReadRun(unsigned classes);
  bool ReadKeyword();
  void ReadExpression();
  void ReadQuoted();
  bool ReadNumber();
  void ClassifyRun();
  void CheckLength();
  // The word from start to end in the buffer becomes the token, lines after the last one.
  void TakeWordInBuffer(std::size_t start, std::size_t end, long lines);

  VectorFileBuilder& builder_;
  std::FILE* file_ = nullptr;
  // The input read so far and not yet passed: size_ bytes of buffer_, which only grows, so that
  // a block is read into it without its bytes being cleared first.
  std::vector<char> buffer_;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
  long line_ = 1;
  Context context_ = Context::kGeneral;
  VectorToken kind_ = VectorToken::kEnd;
  std::string text_;
  std::string_view word_;     // a word read by AdvanceToNextWord, in the buffer
  bool wordInBuffer_ = false;  // Text() is word_ rather than text_
  unsigned long integer_ = 0;
  long tokenLine_ = 1;
  bool fatal_ = false;
};
