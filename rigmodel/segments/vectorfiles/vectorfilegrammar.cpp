// vectorfilegrammar.cpp - the grammar of vector files with its error recovery
#include "segments/vectorfiles/vectorfilegrammar.h"

#include "segments/vectorfiles/vectorfilebuilder.h"
#include "segments/vectorfiles/vectorscanner.h"

namespace {

// ItemsOfBlock hands exactly these keywords to Setting, whose default branch takes whatever is not
// a width, state set or base for ":statePar:". A keyword added here therefore needs its own case
// there.
bool IsVectorSettingKeyword(VectorToken kind) {
  return kind == VectorToken::kVectorWidth || kind == VectorToken::kStateSet ||
         kind == VectorToken::kBase || kind == VectorToken::kStatePar;
}

}  // namespace

// An abort counts as the end of the input, so setting aborted_ stops the loops below even though
// the scanner has tokens left.
bool VectorFileGrammar::AtEnd() const { return aborted_ || scanner_.Kind() == VectorToken::kEnd; }

// "{" is not a stopping place: a skip runs through opening braces and halts at the next keyword or
// "}".
bool VectorFileGrammar::AtSync() const {
  return AtEnd() || IsVectorKeyword(scanner_.Kind()) || scanner_.Kind() == VectorToken::kClose;
}

// The condition of the place with the offending token's line; at the end of the input the
// unexpected end instead, once.
void VectorFileGrammar::Report(const char* token) {
  if (aborted_) return;
  // The token passed in is ignored here. Nested blocks each report the end on their way out;
  // eofReported_ reduces that to one condition, and a fatal scanner gets none.
  if (scanner_.Kind() == VectorToken::kEnd) {
    if (!eofReported_ && !scanner_.Fatal())
      builder_.ReportError("DB_PARSER_UNEXPECTED_EOF", scanner_.CurrentLine());
    eofReported_ = true;
    return;
  }
  builder_.ReportError(token, scanner_.Line());
}

void VectorFileGrammar::SkipToSync() {
  while (!AtSync()) scanner_.Advance();
}

// Drops the offending token (unless it is a keyword or brace that starts or ends an element)
// and what follows it up to the next keyword, closing brace or the end.
void VectorFileGrammar::SkipElement() {
  if (!AtSync()) scanner_.Advance();
  SkipToSync();
}

// The first Advance loads the first token; from then on each method expects the scanner to stand
// on the token it is to examine.
void VectorFileGrammar::Parse() {
  bool anyBlock = false;
  scanner_.Advance();
  while (!AtEnd()) {
    if (scanner_.Kind() != VectorToken::kVariablesDefinitions) {
      // One condition covers a whole run of misplaced tokens: of three before the keyword, the
      // first is reported and the other two are dropped silently.
      Report("DB_PARSER_VARDEF_EXPECTED");
      scanner_.Advance();
      while (!AtEnd() && scanner_.Kind() != VectorToken::kVariablesDefinitions) scanner_.Advance();
      continue;
    }
    scanner_.Advance();
    builder_.BeginDefinitions();
    anyBlock = true;
    if (scanner_.Kind() == VectorToken::kOpen) {
      scanner_.Advance();
    } else {
      Report("DB_PARSER_BRACKET_OPEN_EXPECTED");
      SkipElement();
    }
    // False means the end or an abort. A block cut short by a new definition block gives true with
    // the scanner still on that keyword, so the loop starts the new block.
    if (!ItemsOfBlock(false)) break;
  }
  // Empty input never enters the loop and gets its condition here. Input of misplaced tokens alone
  // gets this one in addition to theirs.
  if (!anyBlock && !aborted_ && !scanner_.Fatal()) Report("DB_PARSER_UNEXPECTED_EOF");
}

// The items up to the block's "}"; false when the input ended inside the block.
bool VectorFileGrammar::ItemsOfBlock(bool pattern) {
  for (;;) {
    if (AtEnd()) {
      Report("DB_PARSER_UNEXPECTED_EOF");
      return false;
    }
    const VectorToken kind = scanner_.Kind();
    if (kind == VectorToken::kClose) {
      scanner_.Advance();
      return true;
    }
    if (IsVectorSettingKeyword(kind)) {
      Setting();
    } else if (kind == VectorToken::kPatternVar && !pattern) {
      PatternBlock();
    } else if (kind == VectorToken::kPatternVar) {
      // A pattern block cannot hold another: the import ends here.
      builder_.ReportError("DB_PARSER_BRACKET_CLOSE_EXPECTED", scanner_.Line());
      // Unwinds both levels: the false keeps PatternBlock from storing the segment, and the
      // aborted_ test after the branches ends the definition block.
      aborted_ = true;
      return false;
    } else if (pattern && kind == VectorToken::kVectors) {
      Vectors();
    } else if (pattern && kind == VectorToken::kParameters) {
      Parameters();
    } else if (kind == VectorToken::kVariablesDefinitions) {
      // A new definition block: this one lacked its "}". The definition block reports it.
      if (!pattern) Report("DB_PARSER_UNKNOWN_TAG");
      // The keyword is not consumed. From a pattern block, false leaves the segment unstored; the
      // enclosing call then meets the same keyword, reports it and returns true to Parse.
      return !pattern;
    } else {
      Report("DB_PARSER_UNKNOWN_TAG");
      // A misplaced keyword takes its braces with it: for "{ { } }" depth runs 1, 2, 1, 0.
      // Otherwise the first inner "}" would end the enclosing block.
      if (IsVectorKeyword(kind)) {
        scanner_.Advance();
        if (scanner_.Kind() == VectorToken::kOpen) {
          int depth = 0;
          do {
            if (scanner_.Kind() == VectorToken::kOpen) ++depth;
            if (scanner_.Kind() == VectorToken::kClose) --depth;
            scanner_.Advance();
          } while (depth > 0 && !AtEnd());
        }
      } else {
        SkipElement();
      }
    }
    if (aborted_) return false;
  }
}

// A value of the wrong kind leaves by return, past the final Advance, so a keyword or "}" standing
// in its place remains for ItemsOfBlock.
void VectorFileGrammar::Setting() {
  const VectorToken keyword = scanner_.Kind();
  scanner_.Advance();
  const VectorToken kind = AtEnd() ? VectorToken::kEnd : scanner_.Kind();
  const long line = scanner_.Line();
  switch (keyword) {
    case VectorToken::kVectorWidth:
      if (kind != VectorToken::kInteger) return Report("DB_PARSER_INVALID_VECTORWIDTH"), SkipElement();
      builder_.SetVectorWidth(scanner_.Integer(), line);
      break;
    case VectorToken::kStateSet:
      if (kind != VectorToken::kIdentifier) return Report("DB_PARSER_INVALID_IDENT"), SkipElement();
      builder_.SelectStateSet(std::string(scanner_.Text()), line);
      break;
    case VectorToken::kBase:
      if (kind != VectorToken::kIdentifier) return Report("DB_PARSER_INVALID_BASETYPE"), SkipElement();
      if (scanner_.Text() == "w" || scanner_.Text() == "h" || scanner_.Text() == "d")
        builder_.SetBase(scanner_.Text()[0]);
      else
        builder_.ReportError("DB_PARSER_INVALID_BASETYPE", line);
      break;
    default:  // ":statePar:"
      if (kind != VectorToken::kOpen) return Report("DB_PARSER_BRACKET_OPEN_EXPECTED"), SkipElement();
      scanner_.Advance();
      // EntryList has already consumed the list's "}"; the Advance below would drop the first
      // token of the next item.
      return EntryList(&VectorFileGrammar::StateEntry);
  }
  scanner_.Advance();
}

// One or more entries, each starting with "{", up to the list's "}".
void VectorFileGrammar::EntryList(void (VectorFileGrammar::*entry)()) {
  // Keeps an empty list from passing: a "}" straight after the list's "{" goes to the error
  // branch, as a missing "{".
  bool first = true;
  for (;;) {
    if (!AtEnd() && scanner_.Kind() == VectorToken::kOpen) {
      (this->*entry)();
    } else if (!first && !AtEnd() && scanner_.Kind() == VectorToken::kClose) {
      scanner_.Advance();
      return;
    } else {
      Report(first || AtEnd() ? "DB_PARSER_BRACKET_OPEN_EXPECTED" : "DB_PARSER_BRACKET_CLOSE_EXPECTED");
      SkipElement();
      // Taken as the list's own brace; left in place, it would end the enclosing block.
      if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
      return;
    }
    first = false;
    if (aborted_ || AtEnd()) {
      if (!aborted_) Report("DB_PARSER_UNEXPECTED_EOF");
      return;
    }
  }
}

// Starts on the entry's "{" and, after a failure too, consumes the "}" where recovery stops, so
// that EntryList finds the next "{" or the list's end.
void VectorFileGrammar::StateEntry() {
  scanner_.Advance();
  if (AtEnd() || scanner_.Kind() != VectorToken::kIdentifier) {
    Report("DB_PARSER_INVALID_IDENT");
    SkipElement();
    if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
    return;
  }
  const std::string name(scanner_.Text());
  scanner_.Advance();
  if (AtEnd() || scanner_.Kind() != VectorToken::kString) {
    // A brace right after the name is read where the coding belongs.
    Report("DB_PARSER_INVALID_CODING");
    if (!AtEnd() && scanner_.Kind() != VectorToken::kClose) SkipElement();
    if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
    return;
  }
  const std::string coding(scanner_.Text());
  scanner_.Advance();
  if (AtEnd() || scanner_.Kind() != VectorToken::kClose) {
    Report("DB_PARSER_BRACKET_CLOSE_EXPECTED");
    SkipElement();
    if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
    return;
  }
  scanner_.Advance();
  // Reached only after the closing brace, so an incomplete entry defines nothing.
  builder_.DefineStateSet(name, coding);
}

void VectorFileGrammar::PatternBlock() {
  scanner_.Advance();
  if (!AtEnd() && scanner_.Kind() == VectorToken::kOpen) {
    scanner_.Advance();
  } else {
    Report("DB_PARSER_BRACKET_OPEN_EXPECTED");
    SkipElement();
  }
  // Set before the name and items are read, even when the "{" is missing, so that the block's
  // settings do not land in the definition block's defaults.
  builder_.SetContext(1);
  if (!AtEnd() && scanner_.Kind() == VectorToken::kName) {
    scanner_.Advance();
    if (!AtEnd() && scanner_.Kind() == VectorToken::kIdentifier) {
      builder_.OpenSegment(std::string(scanner_.Text()));
      scanner_.Advance();
    } else {
      Report("DB_PARSER_INVALID_IDENT");
      SkipElement();
    }
  } else {
    Report("DB_PARSER_NAME_EXPECTED");
    SkipElement();
  }
  // A block that did not reach its "}" is not stored, but the context goes back to 0 either way.
  if (ItemsOfBlock(true)) builder_.StoreSegment();
  builder_.SetContext(0);
}

// One or more rows up to the section's "}".
void VectorFileGrammar::Vectors() {
  scanner_.Advance();
  if (AtEnd() || scanner_.Kind() != VectorToken::kOpen) {
    Report("DB_PARSER_BRACKET_OPEN_EXPECTED");
    return SkipElement();
  }
  scanner_.Advance();
  // Must precede the first AddVector; the first row is already the current token.
  builder_.BeginVectors();
  bool any = false;
  while (!AtEnd() && scanner_.Kind() == VectorToken::kWord) {
    // When AdvanceToNextWord gives false, the ordinary Advance reads the next token; if that is a
    // word after all, the outer loop carries on.
    do {
      builder_.AddVector(scanner_.Text(), scanner_.Line());
      scanner_.PassHexRows();
    } while (scanner_.AdvanceToNextWord());
    any = true;
    scanner_.Advance();
  }
  if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) {
    // Braces with no row between them are an error, though the section still ends normally through
    // EndVectors.
    if (!any) builder_.ReportError("DB_VECTOR_PARSE_SYNTAX", scanner_.Line());
    scanner_.Advance();
    builder_.EndVectors();
    return;
  }
  Report("DB_PARSER_BRACKET_CLOSE_EXPECTED");
  SkipElement();
  if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
}

void VectorFileGrammar::Parameters() {
  scanner_.Advance();
  if (AtEnd() || scanner_.Kind() != VectorToken::kOpen) {
    Report("DB_PARSER_BRACKET_OPEN_EXPECTED");
    return SkipElement();
  }
  scanner_.Advance();
  EntryList(&VectorFileGrammar::ParameterEntry);
}

// The checks stop at the first failure, so an entry yields at most one condition from here.
void VectorFileGrammar::ParameterEntry() {
  scanner_.Advance();
  const char* failure = nullptr;
  std::string name;
  std::string value;
  bool number = false;
  long line = 0;
  if (AtEnd() || scanner_.Kind() != VectorToken::kParameterName) {
    failure = "DB_PARSER_INVALID_PARAMETER_TYPE";
  } else {
    name = scanner_.Text();
    scanner_.Advance();
    if (AtEnd() || (scanner_.Kind() != VectorToken::kExpression && scanner_.Kind() != VectorToken::kNumber)) {
      failure = "DB_PARSER_EXPRESSION";
    } else {
      value = scanner_.Text();
      number = scanner_.Kind() == VectorToken::kNumber;
      // Taken before the Advance, as the "}" may stand on a later line than the value.
      line = scanner_.Line();
      scanner_.Advance();
      if (AtEnd() || scanner_.Kind() != VectorToken::kClose) failure = "DB_PARSER_BRACKET_CLOSE_EXPECTED";
    }
  }
  if (failure != nullptr) {
    Report(failure);
    SkipElement();
  } else {
    builder_.SetParameter(name, value, number, line);
  }
  // Serves both outcomes: after SetParameter the scanner still stands on the "}", after a failure
  // wherever SkipElement stopped.
  if (!AtEnd() && scanner_.Kind() == VectorToken::kClose) scanner_.Advance();
}
