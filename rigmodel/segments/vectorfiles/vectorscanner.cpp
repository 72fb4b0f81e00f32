// vectorscanner.cpp - tokens of vector file text, read with the lexical contexts of the format
#include "segments/vectorfiles/vectorscanner.h"

#include <algorithm>
#include <cstring>

#include "segments/vectorfiles/vectorcharwords.h"
#include "segments/vectorfiles/vectorfilebuilder.h"

namespace {

constexpr std::size_t kVectorScanBlock = std::size_t{1} << 16;
constexpr std::size_t kVectorTokenLimit = 8191;
constexpr std::size_t kVectorIdentifierLimit = 32;
constexpr unsigned long kVectorIntegerLimit = 2147483647;

struct VectorKeywordText {
  const char* text;
  VectorToken kind;
};

constexpr VectorKeywordText kVectorKeywords[] = {
    {":vectorVariablesDefinitions:", VectorToken::kVariablesDefinitions},
    {":paraPatternVar:", VectorToken::kPatternVar},
    {":base:", VectorToken::kBase},
    {":stateSet:", VectorToken::kStateSet},
    {":vectorWidth:", VectorToken::kVectorWidth},
    {":parameters:", VectorToken::kParameters},
    {":name:", VectorToken::kName},
    {":vectors:", VectorToken::kVectors},
    {":statePar:", VectorToken::kStatePar},
};

// Character classes of the format, ASCII whatever the locale says: every row character
// passes here, so a run is read with one table look-up per character.
enum VectorCharClass : unsigned {
  kVectorLetter = 1,
  kVectorDigit = 2,
  kVectorUnderscore = 4,
  kVectorNameMark = 8,  // '.', '^' and '-', which names may hold besides
  kVectorBlank = 16,    // blanks and line ends between tokens
};
constexpr unsigned kVectorAlnum = kVectorLetter | kVectorDigit;
constexpr unsigned kVectorEntryNameChar = kVectorAlnum | kVectorUnderscore;
constexpr unsigned kVectorNameChar = kVectorEntryNameChar | kVectorNameMark;

struct VectorCharClasses {
  constexpr VectorCharClasses() : of() {
    for (unsigned c = 'A'; c <= 'Z'; ++c) of[c] = kVectorLetter;
    for (unsigned c = 'a'; c <= 'z'; ++c) of[c] = kVectorLetter;
    for (unsigned c = '0'; c <= '9'; ++c) of[c] = kVectorDigit;
    of[static_cast<unsigned char>('_')] = kVectorUnderscore;
    for (const char c : {'.', '^', '-'}) of[static_cast<unsigned char>(c)] = kVectorNameMark;
    for (const char c : {' ', '\t', '\r', '\n'}) of[static_cast<unsigned char>(c)] = kVectorBlank;
  }
  unsigned char of[256];
};
constexpr VectorCharClasses kVectorCharClasses;

// Where the run of member characters from position on ends, at limit at the latest; letters
// and digits are taken sixteen at a time where the classes hold both, and the character that
// ends them is then judged alone.
std::size_t VectorRunEnd(const unsigned char* data, std::size_t position, std::size_t limit,
                         unsigned classes) {
  std::size_t end = position;
  if ((classes & kVectorAlnum) == kVectorAlnum) {
    while (end + 16 <= limit) {
      const std::size_t taken = vectorchars::LeadingLettersOrDigits(data + end);
      end += taken;
      if (taken < 16) break;
    }
  }
  while (end < limit && (kVectorCharClasses.of[data[end]] & classes) != 0) ++end;
  return end;
}

// The position of the first character from from on that is no blank or line end, size when
// there is none; the line ends passed are added to lines.
std::size_t SkipVectorBlanks(const unsigned char* data, std::size_t from, std::size_t size, long& lines) {
  for (; from < size && (kVectorCharClasses.of[data[from]] & kVectorBlank) != 0; ++from)
    lines += data[from] == '\n' ? 1 : 0;
  return from;
}

// c is a character (0 to 255) or EOF.
bool VectorCharIs(int c, unsigned classes) {
  return c >= 0 && (kVectorCharClasses.of[c] & classes) != 0;
}
bool VectorLetter(int c) { return VectorCharIs(c, kVectorLetter); }
bool VectorDigit(int c) { return VectorCharIs(c, kVectorDigit); }
bool VectorAlnum(int c) { return VectorCharIs(c, kVectorAlnum); }

}  // namespace

bool IsVectorKeyword(VectorToken kind) { return kind <= VectorToken::kStatePar; }

void VectorScanner::SetText(const std::string& text) {
  buffer_.assign(text.begin(), text.end());
  size_ = text.size();
  file_ = nullptr;
  position_ = 0;
}

void VectorScanner::SetFile(std::FILE* file) {
  size_ = 0;
  file_ = file;
  position_ = 0;
}

// Keeps the unread part of the buffer and appends blocks of the file until it holds the
// character ahead of the position, or the file ends.
void VectorScanner::Refill(std::size_t ahead) {
  if (file_ == nullptr) return;
  std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(position_),
            buffer_.begin() + static_cast<std::ptrdiff_t>(size_), buffer_.begin());
  size_ -= position_;
  position_ = 0;
  while (ahead >= size_) {
    if (buffer_.size() < size_ + kVectorScanBlock) buffer_.resize(size_ + kVectorScanBlock);
    const std::size_t got = std::fread(buffer_.data() + size_, 1, kVectorScanBlock, file_);
    size_ += got;
    if (got == 0) break;
  }
}

void VectorScanner::SkipBlanksAndComments() {
  for (;;) {
    const int c = Peek();
    if (c == '\n') {
      ++line_;
      ++position_;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++position_;
    } else if (c == '#') {
      while (Peek() != EOF && Peek() != '\n') ++position_;
    } else {
      return;
    }
  }
}

// Reads a run of member characters, at most one past the token limit so that an endless run
// does not fill the memory.
void VectorScanner::ReadRun(unsigned classes) {
  // Whole stretches of the buffer at once; no member character is a line end.
  while (text_.size() <= kVectorTokenLimit && Peek() != EOF) {
    const std::size_t room = kVectorTokenLimit + 1 - text_.size();
    const std::size_t limit = std::min(size_, position_ + room);
    const std::size_t end =
        VectorRunEnd(reinterpret_cast<const unsigned char*>(buffer_.data()), position_, limit, classes);
    text_.append(buffer_.data() + position_, end - position_);
    position_ = end;
    if (end < size_) return;
  }
}

bool VectorScanner::ReadKeyword() {
  for (const VectorKeywordText& keyword : kVectorKeywords) {
    const std::size_t length = std::strlen(keyword.text);
    std::size_t i = 0;
    while (i < length && Peek(i) == static_cast<unsigned char>(keyword.text[i])) ++i;
    if (i != length) continue;
    for (i = 0; i < length; ++i) Take();
    kind_ = keyword.kind;
    text_ = keyword.text;
    return true;
  }
  return false;
}

// "(" up to the matching ")"; an expression that is not closed runs to the end of the input.
// A parameter's text cannot hold a NUL byte: an expression with one is no value.
void VectorScanner::ReadExpression() {
  int depth = 0;
  bool nul = false;
  for (int c = Peek(); c != EOF; c = Peek()) {
    text_.push_back(static_cast<char>(Take()));
    nul = nul || c == '\0';
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) break;
  }
  kind_ = nul ? VectorToken::kOther : VectorToken::kExpression;
}

// A double-quoted run of letters, digits and blanks; a quote without that form is a single
// other character.
void VectorScanner::ReadQuoted() {
  std::size_t i = 1;
  while (VectorAlnum(Peek(i)) || Peek(i) == ' ') {
    if (i > kVectorTokenLimit + 1) break;
    ++i;
  }
  if (Peek(i) != '"') {
    text_.push_back(static_cast<char>(Take()));
    kind_ = VectorToken::kOther;
    return;
  }
  Take();
  for (std::size_t j = 1; j < i; ++j) text_.push_back(static_cast<char>(Take()));
  Take();
  kind_ = VectorToken::kString;
}

// -?digits(.digits)?[UFL]? not followed by a letter or digit.
bool VectorScanner::ReadNumber() {
  std::size_t i = Peek() == '-' ? 1 : 0;
  const std::size_t digitsStart = i;
  while (VectorDigit(Peek(i)) && i <= kVectorTokenLimit) ++i;
  if (i == digitsStart) return false;
  if (Peek(i) == '.' && VectorDigit(Peek(i + 1))) {
    ++i;
    while (VectorDigit(Peek(i)) && i <= kVectorTokenLimit) ++i;
  }
  if (Peek(i) == 'U' || Peek(i) == 'F' || Peek(i) == 'L') ++i;
  if (VectorAlnum(Peek(i)) || Peek(i) == '.') return false;
  for (std::size_t j = 0; j < i; ++j) text_.push_back(static_cast<char>(Take()));
  kind_ = VectorToken::kNumber;
  return true;
}

// A run of letters and digits (and the name characters where the context reads names).
void VectorScanner::ClassifyRun() {
  const bool letter = VectorLetter(Peek());
  if (context_ == Context::kName && letter) {
    ReadRun(kVectorNameChar);
    kind_ = VectorToken::kIdentifier;
  } else if (context_ == Context::kEntryStart && letter) {
    ReadRun(kVectorEntryNameChar);
    kind_ = VectorToken::kIdentifier;
  } else if (context_ == Context::kEntryCoding) {
    ReadRun(kVectorAlnum);
    kind_ = VectorToken::kString;
  } else if (context_ == Context::kValue && ReadNumber()) {
    return;
  } else {
    ReadRun(kVectorAlnum);
    kind_ = VectorToken::kWord;
    if (context_ == Context::kWidth &&
        text_.find_first_not_of("0123456789") == std::string::npos) {
      kind_ = VectorToken::kInteger;
    }
  }
}

void VectorScanner::CheckLength() {
  if (kind_ != VectorToken::kExpression && text_.size() > kVectorTokenLimit) {
    builder_.ReportError("DB_VECTOR_PARSE_NONSYNTAX", tokenLine_,
                         "a token is longer than 8191 characters");
    fatal_ = true;
    kind_ = VectorToken::kEnd;
    return;
  }
  if (kind_ == VectorToken::kIdentifier && text_.size() > kVectorIdentifierLimit) {
    builder_.ReportError("DB_PARSER_IDENT_TOO_LONG", tokenLine_);
  }
  if (kind_ == VectorToken::kInteger) {
    integer_ = 0;
    for (const char digit : text_) {
      integer_ = integer_ * 10 + static_cast<unsigned long>(digit - '0');
      if (integer_ > kVectorIntegerLimit) break;
    }
    if (integer_ > kVectorIntegerLimit) {
      builder_.ReportError("DB_PARSER_INTEGER_RANGE", tokenLine_);
      integer_ = kVectorIntegerLimit;
    }
  }
}

void VectorScanner::TakeWordInBuffer(std::size_t start, std::size_t end, long lines) {
  word_ = std::string_view(buffer_.data() + start, end - start);
  wordInBuffer_ = true;
  position_ = end;
  line_ += lines;
  tokenLine_ = line_;
}

bool VectorScanner::AdvanceToNextWord() {
  if (kind_ != VectorToken::kWord || context_ != Context::kGeneral) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(buffer_.data());
  const std::size_t size = size_;
  long lines = 0;
  const std::size_t start = SkipVectorBlanks(data, position_, size, lines);
  if (start == size || !VectorAlnum(data[start])) return false;
  const std::size_t limit = std::min(size, start + kVectorTokenLimit + 1);
  const std::size_t end = VectorRunEnd(data, start, limit, kVectorAlnum);
  // A run that reaches the buffer's end may go on in the file; one over the limit is an error.
  if (end == size || end - start > kVectorTokenLimit) return false;
  TakeWordInBuffer(start, end, lines);
  return true;
}

// The builder's check of every character makes each a letter or digit, so that only the
// character after the row is left to show that the word ends there.
void VectorScanner::PassHexRows() {
  if (kind_ != VectorToken::kWord || context_ != Context::kGeneral) return;
  const std::size_t length = builder_.HexRowChars();
  if (length == 0) return;
  const auto* data = reinterpret_cast<const unsigned char*>(buffer_.data());
  const std::size_t size = size_;
  std::size_t end = position_;
  std::size_t start = end;
  long lines = 0;
  for (;;) {
    long blankLines = 0;
    const std::size_t next = SkipVectorBlanks(data, end, size, blankLines);
    if (size - next <= length || VectorAlnum(data[next + length]) || !builder_.TakeHexRow(data + next))
      break;
    start = next;
    end = next + length;
    lines += blankLines;
  }
  if (end != position_) TakeWordInBuffer(start, end, lines);
}

void VectorScanner::Advance() {
  text_.clear();
  wordInBuffer_ = false;
  kind_ = VectorToken::kOther;
  if (fatal_) {
    kind_ = VectorToken::kEnd;
    return;
  }
  SkipBlanksAndComments();
  tokenLine_ = line_;
  const int c = Peek();
  const Context before = context_;
  context_ = Context::kGeneral;
  if (c == EOF) {
    kind_ = VectorToken::kEnd;
    return;
  }
  if (c == ':' && ReadKeyword()) {
    if (kind_ == VectorToken::kVectorWidth) context_ = Context::kWidth;
    if (kind_ == VectorToken::kName || kind_ == VectorToken::kBase || kind_ == VectorToken::kStateSet)
      context_ = Context::kName;
    if (kind_ == VectorToken::kStatePar) context_ = Context::kStateParameters;
    return;
  }
  context_ = before;
  if (c == '{' || c == '}') {
    text_.push_back(static_cast<char>(Take()));
    kind_ = c == '{' ? VectorToken::kOpen : VectorToken::kClose;
    if (c == '{' && before == Context::kStateParameters) context_ = Context::kStateList;
    else if (c == '{' && before == Context::kStateList) context_ = Context::kEntryStart;
    else if (c == '}' && before == Context::kEntryEnd) context_ = Context::kStateList;
    else context_ = Context::kGeneral;
    return;
  }
  if (c == '(') {
    ReadExpression();
  } else if (c == '_' && VectorLetter(Peek(1))) {
    text_.push_back(static_cast<char>(Take()));
    ReadRun(kVectorLetter);
    kind_ = VectorToken::kParameterName;
  } else if (c == '"' && before == Context::kEntryCoding) {
    ReadQuoted();
  } else if (VectorAlnum(c) || (c == '-' && before == Context::kValue && ReadNumber())) {
    if (text_.empty()) ClassifyRun();
  } else {
    text_.push_back(static_cast<char>(Take()));
    kind_ = VectorToken::kOther;
  }
  CheckLength();
  if (kind_ == VectorToken::kIdentifier && before == Context::kEntryStart) context_ = Context::kEntryCoding;
  else if (kind_ == VectorToken::kString) context_ = Context::kEntryEnd;
  else if (kind_ == VectorToken::kParameterName) context_ = Context::kValue;
  else context_ = Context::kGeneral;
}
