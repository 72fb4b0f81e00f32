// scannerbase.h - reading state and lexical rules shared by the SCPI scanners
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionListLoader;

// Turns a SCPI text into tokens. The base holds the text (read in place, not
// copied: the caller keeps its Dstring alive and unchanged while scanning),
// the read position and the value of the last token; the four scanners
// (scanners.h) differ only in which byte starts which token.
//   ScannerCommand scanner(text, loader);
//   ScannerBase::Token token;
//   while (scanner.gettoken(token) < 2 && token != ScannerBase::PROGRAM_MESSAGE_TERMINATOR) ...
// Lexical errors are reported through the caller's loader; the scanner keeps
// no error state of its own.
class ScannerBase {
public:
  // Token codes; generated command-tree tables use the numbers.
  enum Token {
    PROGRAM_MESSAGE_TERMINATOR = 0,  // LF or end of text
    ARBITARY_BLOCK_PROGRAM_DATA = 1,
    WHITE_SPACE = 2,
    STRING_PROGRAM_DATA = 3,
    NON_DECIMAL_NUMERIC_PROGRAM_DATA = 4,
    DECIMAL_NUMERIC_PROGRAM_DATA = 5,  // any decimal number (command scanner)
    ASTERISK_PROGRAM_MNEMONIC = 6,
    QUESTION = 7,
    COLON = 8,
    COMMA = 9,
    SEMICOLONE = 10,
    PROGRAM_MNEMONIC = 11,
    EXPRESSION_PROGRAM_DATA = 12,  // parenthesised text (command and output scanners)
    UNDERLINE_PROGRAM_MNEMONIC = 13,
    AT = 14,
    DECIMAL_NUMERIC_NR1 = 15,  // no point, no exponent
    DECIMAL_NUMERIC_NR2 = 16,  // a point, no exponent
    DECIMAL_NUMERIC_NR3 = 17,  // an exponent
    PAR_OPEN = 18,
    PAR_CLOSE = 19,
    PIN_NAME = 20  // a run of digits (channel lists)
  };

  static constexpr unsigned long kMnemonicLength = 12;
  static constexpr unsigned long kNumberBufferLength = 99;

  virtual ~ScannerBase();
  ScannerBase(const ScannerBase&) = delete;
  ScannerBase& operator=(const ScannerBase&) = delete;

  // Reads another text from column 0; the saved context stays. Inline: every message starts
  // here.
  void adoptString(const Dstring& text) {
    text_ = text.c_str();
    length_ = text.length();
    column_ = 0;
  }

  double getDouble() const { return number_; }
  unsigned long getUint32() const { return unsignedValue_; }
  // Contents of the last string, block, expression or pin name (any bytes).
  Dstring getDstring() const { return data_; }
  // The last mnemonic, upper case, at most 12 characters.
  const char* getMnemonic() const { return mnemonic_; }
  unsigned long getMnemonicLength() const { return mnemonicLength_; }
  // The same mnemonic as it was written: handle names differ in case.
  const char* getMnemonicAsTyped() const { return typedMnemonic_; }
  unsigned long getColumn() const { return column_; }

  // The token's name; "UNKNOWN" outside the table.
  static Dstring getTokenString(Token token);
  // Error context: "..." when more than n bytes precede the column, the last
  // n bytes before it, "..." when bytes follow it.
  Dstring getStringBeforeColumn(unsigned long n) const;

  // The last number with a range check; on failure PARSER_RANGE_OVERFLOW,
  // state 2, and the value clamped into what the result type can hold.
  long getDoubleAsInt32(ExState& state);           // rounded half away from zero
  unsigned long getDoubleAsUint32(ExState& state);  // plus 0.5, truncated
  float getDoubleAsFloat(ExState& state);          // NaN passes

  // Reports PARSER_UNEXPECTED_TOKEN for a token out of place, with the
  // token's name, the column and the 20 bytes before it; gives 2.
  ExState reportUnexpectedToken(Token token);

  // Replaces the data text, read as pairs of hexadecimal digits, by the bytes
  // they spell; PARSER_HEX_STRING_NOT_VALID leaves it unchanged.
  ExState convertHexBin();

  // One level of saved reading state (text and column).
  void SaveContext();
  void RestoreContext();

protected:
  // Which byte starts which token; each scanner has one table of rules.
  struct Rules {
    enum Numbers { NUMBER_ANY_DECIMAL, NUMBER_KIND, NUMBER_PIN_NAME };
    enum Parenthesis { PARENTHESIS_EXPRESSION, PARENTHESIS_TOKENS };
    bool letters;      // mnemonics starting with a letter
    bool marked;       // mnemonics starting with '*' or '_'
    bool question;
    bool semicolon;
    bool colon;
    bool at;
    bool programData;  // signs, points, '#' data, quotes and whitespace
    Numbers numbers;
    Parenthesis parenthesis;
  };

  ScannerBase(const Dstring& text, ConditionListLoader& loader);

  // One token by the given rules.
  ExState scanToken(const Rules& rules, Token& token);

  // The next byte 0..255, -1 at the end; the column advances in both cases.
  // Inline: every byte of a message passes here.
  int input() {
    if (column_ < length_) return static_cast<unsigned char>(text_[column_++]);
    ++column_;
    return -1;
  }
  void unput(int) {
    if (column_ > 0) --column_;
  }
  // Every control character and the blank except LF; NUL too.
  static bool is_scpi_whitespace(int c) { return c >= 0 && c <= 32 && c != '\n'; }
  void ProgramMnemonic(int first);
  ExState DecimalNumericProgramData(int first, Token& token);
  ExState NonDecimalNumericProgramData(int letter);
  ExState ArbitaryBlockProgramData(int digit);
  ExState StringProgramData(int quote);
  ExState ExpressionProgramData();

private:
  // scanToken's tokens past the ends and the separators; c is the byte read.
  [[gnu::noinline]] ExState scanLonger(const Rules& rules, int c, Token& token);
  ExState unexpectedCharacter(Token& token);
  ExState hashData(Token& token);
  ExState definiteBlock(int digitCount);
  ExState indefiniteBlock();
  void pinName(int first);
  void whiteSpace();
  // Reports token with the column as its one argument.
  void reportAtColumn(const char* token);

  double number_;
  unsigned long unsignedValue_;
  Dstring data_;
  char mnemonic_[kMnemonicLength + 1];
  char typedMnemonic_[kMnemonicLength + 1];
  unsigned long mnemonicLength_;
  const char* text_;
  unsigned long length_;
  unsigned long column_;
  const char* savedText_;
  unsigned long savedLength_;
  unsigned long savedColumn_;
  ConditionListLoader* loader_;
};
