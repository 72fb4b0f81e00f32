// descriptionparser.h - the two description-file parsers and their common ground
#pragma once

#include "core/descriptions/descriptionscanner.h"

#include "basetypes/exstate.h"

#include <span>
#include <string_view>

class ConditionList;
class DescriptionPool;

// Parses the instruments file "vyrits.txt" and adds one instrument record per statement to the
// pool; 0, or 2 after a syntax error (FW_CFG_ITS_SYNTAX, the rest of the file ignored).
ExState ParseInstrumentsFile(std::string_view text, DescriptionPool& pool,
                             ConditionList& conditions);
// Parses the systems file "vyrsys.txt" and adds one system description per statement to the
// pool; 0, or 2 after a syntax error (FW_CFG_SYS_SYNTAX, the rest of the file ignored).
ExState ParseSystemsFile(std::string_view text, DescriptionPool& pool, ConditionList& conditions);

// What both parsers share: the current token, keyword tests and the one syntax condition,
// which carries the message and the line of the token at which the error was found.
class DescriptionParser {
protected:
  DescriptionParser(std::string_view text, bool instrumentsFile, const char* syntaxToken,
                    std::span<const std::string_view> keywords, ConditionList& conditions);

  void Advance() { token_ = scanner_.Next(); }
  const DescriptionToken& Token() const { return token_; }
  bool AtEnd() const { return token_.kind == DescriptionTokenKind::End; }
  bool AtMark(char mark) const;
  bool AtKeyword(std::string_view keyword) const;
  // A word that is none of this file's keywords.
  bool AtIdentifier() const;

  // Each reports the syntax error and returns false.
  bool Fail(const char* message);
  // "Unexpected '}'" or "Unexpected '{'" at a brace, else the message.
  bool FailAtBrace(const char* message);
  // "Unexpected '{'" at "{", else the message.
  bool FailAtOpeningBrace(const char* message);
  // Steps over the mark, or fails with "'<mark>' expected".
  bool Expect(char mark);

  ExState Result() const { return failed_ ? 2 : 0; }

private:
  DescriptionScanner scanner_;
  DescriptionToken token_;
  const char* syntaxToken_;
  std::span<const std::string_view> keywords_;  // static tables of the parsers
  ConditionList& conditions_;
  bool failed_ = false;
};
