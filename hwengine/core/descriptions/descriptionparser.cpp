// descriptionparser.cpp - token tests and the syntax condition of the description-file parsers
#include "core/descriptions/descriptionparser.h"

#include "basetypes/conditionreport.h"

#include <algorithm>

DescriptionParser::DescriptionParser(std::string_view text, bool instrumentsFile,
                                     const char* syntaxToken,
                                     std::span<const std::string_view> keywords,
                                     ConditionList& conditions)
    : scanner_(text, instrumentsFile),
      syntaxToken_(syntaxToken),
      keywords_(keywords),
      conditions_(conditions) {
  Advance();
}

bool DescriptionParser::AtMark(char mark) const {
  return token_.kind == DescriptionTokenKind::Mark && token_.text[0] == mark;
}

bool DescriptionParser::AtKeyword(std::string_view keyword) const {
  return token_.kind == DescriptionTokenKind::Word && token_.text == keyword;
}

bool DescriptionParser::AtIdentifier() const {
  return token_.kind == DescriptionTokenKind::Word &&
         std::find(keywords_.begin(), keywords_.end(), token_.text) == keywords_.end();
}

bool DescriptionParser::Fail(const char* message) {
  failed_ = true;
  Report(conditions_, 2, syntaxToken_, message, token_.line);
  return false;
}

bool DescriptionParser::FailAtBrace(const char* message) {
  if (AtMark('}')) return Fail("Unexpected '}'");
  return FailAtOpeningBrace(message);
}

bool DescriptionParser::FailAtOpeningBrace(const char* message) {
  if (AtMark('{')) return Fail("Unexpected '{'");
  return Fail(message);
}

bool DescriptionParser::Expect(char mark) {
  if (!AtMark(mark)) {
    switch (mark) {
      case '{': return Fail("'{' expected");
      case '}': return Fail("'}' expected");
      default: return Fail("'=' expected");
    }
  }
  Advance();
  return true;
}
