// descriptionscanner.h - the tokens of the system and instrument description files
#pragma once

#include <string>
#include <string_view>

enum class DescriptionTokenKind {
  End,      // the end of the file
  Word,     // a letter followed by letters, digits and "_" (keywords included)
  Number,   // decimal digits (instruments file only)
  String,   // the text between double quotes, without them
  Option,   // "#" followed by digits (instruments file only)
  Mark,     // any other single character
  TooLong   // a word, number, string or option longer than the scanner takes
};

struct DescriptionToken {
  DescriptionTokenKind kind = DescriptionTokenKind::End;
  std::string_view text;
  int line = 1;  // the line on which the token begins
};

// Splits the text of one description file into tokens. Blanks, TAB, CR and newline separate
// tokens; "//" comments run to the end of the line, "/*" comments to the next "*/" (or the end
// of the file). Numbers, strings and options exist only in the instruments file; in the
// systems file their first character is a mark of its own.
//   DescriptionScanner scanner(text, true);
//   for (auto t = scanner.Next(); t.kind != DescriptionTokenKind::End; t = scanner.Next()) ...
// The scanner refers to `text`, which must outlive it.
class DescriptionScanner {
public:
  static constexpr std::size_t kMaxTokenLength = 8191;

  DescriptionScanner(std::string_view text, bool instrumentsFile);

  DescriptionToken Next();
  // The line the scanner has reached (the last line at the end of the file).
  int Line() const { return line_; }

private:
  void SkipBlanksAndComments();
  DescriptionToken Finish(DescriptionTokenKind kind, std::size_t begin, std::size_t end,
                          int line);

  std::string_view text_;
  bool instrumentsFile_;
  std::size_t pos_ = 0;
  int line_ = 1;
};
