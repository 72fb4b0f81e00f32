// instrumentsfileparser.cpp - the grammar and actions of the instruments file "vyrits.txt"
#include "core/descriptions/descriptionparser.h"

#include "basetypes/dstringlist.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"

#include <memory>
#include <string>

namespace {

constexpr std::string_view kInstrumentKeywords[] = {
    "INSTRUMENT",        "CONNECT",         "vxi_rb_direct", "qxib_mb_primary",
    "qxib_mb_secondary", "r8251_mb_secondary", "r8251_rb_encapsulated", "offline",
    "INTERFACE",         "VXI_LA",          "FRAME",         "ACCESS32",
    "ACCESS16",          "QXIB",            "QXIB_SADDR",    "FRONTENDS_offline"};

// The I/O path keywords and the path kinds they give.
struct PathKeyword {
  std::string_view keyword;
  int kind;
};
constexpr PathKeyword kPaths[] = {{"vxi_rb_direct", IoPathVxiRbDirect},
                                  {"offline", IoPathOffline},
                                  {"qxib_mb_primary", IoPathUndefined},
                                  {"qxib_mb_secondary", IoPathUndefined},
                                  {"r8251_mb_secondary", IoPathUndefined},
                                  {"r8251_rb_encapsulated", IoPathUndefined}};

class InstrumentsFileParser : public DescriptionParser {
public:
  InstrumentsFileParser(std::string_view text, DescriptionPool& pool, ConditionList& conditions)
      : DescriptionParser(text, true, "FW_CFG_ITS_SYNTAX", kInstrumentKeywords, conditions),
        pool_(pool) {}

  ExState Parse();

private:
  bool ParseInstrument();
  bool ParsePath();
  bool ParseIoParameters();
  bool ParseIoParameter();
  // "=" number; the number must fit an int.
  bool ParseNumberSetting(int& value);
  bool ParseFrontEnds();
  bool TakeFrontEnd();

  DescriptionPool& pool_;
  std::unique_ptr<Instrument> scratch_;
};

ExState InstrumentsFileParser::Parse() {
  for (bool first = true; !AtEnd(); first = false) {
    if (!AtKeyword("INSTRUMENT")) {
      // Only the file's first token is named when it is a brace.
      if (first) FailAtBrace("INSTRUMENT statement expected");
      else Fail("INSTRUMENT statement expected");
      break;
    }
    Advance();
    if (!ParseInstrument()) break;
  }
  return Result();
}

bool InstrumentsFileParser::ParseInstrument() {
  if (!AtIdentifier()) return FailAtBrace("Bad instrument name");
  scratch_ = std::make_unique<Instrument>(std::string(Token().text).c_str());
  Advance();
  if (!Expect('=')) return false;
  if (!AtIdentifier()) return FailAtBrace("Bad product number");
  scratch_->SetType(std::string(Token().text).c_str(), 0);
  Advance();

  DstringList options;
  while (Token().kind == DescriptionTokenKind::Option) {
    options.append(Dstring(std::string(Token().text).c_str()));
    Advance();
  }
  if (AtMark('#')) return Fail("Bad option");
  if (options.length() != 0) scratch_->SetOptions(options);

  if (!Expect('{')) return false;
  if (!AtKeyword("CONNECT")) return FailAtBrace("CONNECT statement expected");
  Advance();
  if (!ParsePath() || !Expect('{') || !ParseIoParameters() || !Expect('}')) return false;
  pool_.AddInstrument(scratch_.release());
  return true;
}

bool InstrumentsFileParser::ParsePath() {
  for (const PathKeyword& path : kPaths) {
    if (AtKeyword(path.keyword)) {
      scratch_->SetIoPathToken(path.kind, 0);
      Advance();
      return true;
    }
  }
  return FailAtBrace("Invalid I/O path");
}

bool InstrumentsFileParser::ParseIoParameters() {
  while (!AtMark('}')) {
    if (!ParseIoParameter()) return false;
  }
  Advance();
  return true;
}

bool InstrumentsFileParser::ParseIoParameter() {
  int number = 0;
  if (AtKeyword("INTERFACE")) {
    Advance();
    if (!Expect('=')) return false;
    if (Token().kind != DescriptionTokenKind::String) return Fail("Bad string");
    scratch_->SetInterface(std::string(Token().text).c_str(), 0);
    Advance();
  } else if (AtKeyword("VXI_LA")) {
    Advance();
    if (!ParseNumberSetting(number)) return false;
    scratch_->SetLogicalAddress(number, 0);
  } else if (AtKeyword("FRAME")) {
    Advance();
    if (!ParseNumberSetting(number)) return false;
    scratch_->SetFrame(static_cast<unsigned>(number));
  } else if (AtKeyword("QXIB") || AtKeyword("QXIB_SADDR")) {
    Advance();
    if (!ParseNumberSetting(number)) return false;  // read and ignored
  } else if (AtKeyword("ACCESS32") || AtKeyword("ACCESS16")) {
    scratch_->SetAccessMode(AtKeyword("ACCESS32") ? 32 : 16, 0);
    Advance();
  } else if (AtKeyword("FRONTENDS_offline")) {
    Advance();
    if (!Expect('=') || !Expect('{')) return false;
    return ParseFrontEnds();
  } else {
    return FailAtOpeningBrace("Invalid I/O parameter");
  }
  return true;
}

bool InstrumentsFileParser::ParseNumberSetting(int& value) {
  if (!Expect('=')) return false;
  if (Token().kind != DescriptionTokenKind::Number) return Fail("Number expected");
  // A number too large for the record is no number the description can mean.
  long long parsed = 0;
  for (char digit : Token().text) {
    parsed = parsed * 10 + (digit - '0');
    if (parsed > 0x7FFFFFFF) return Fail("Number expected");
  }
  value = static_cast<int>(parsed);
  Advance();
  return true;
}

bool InstrumentsFileParser::ParseFrontEnds() {
  int count = 0;
  for (;;) {
    if (!TakeFrontEnd()) return false;
    ++count;
    if (count == 4) break;
    if (AtMark(',')) {
      Advance();
      continue;
    }
    if (AtMark('}')) {
      if (count == 3) return Fail("Unexpected '}', only 1, 2 or 4 frontends allowed in the list");
      break;
    }
    return Fail("Items in the list must be comma-separated");
  }
  return Expect('}');
}

bool InstrumentsFileParser::TakeFrontEnd() {
  if (AtMark('*')) {
    scratch_->AddFrontEnd("0");
  } else if (AtIdentifier()) {
    // A product with the suffix A names its front-end family ("R2316A" gives "R2316").
    std::string type(Token().text);
    if (type.size() >= 6 && (type[5] == 'A' || type[5] == 'a')) type.resize(5);
    scratch_->AddFrontEnd(type.c_str());
  } else {
    return FailAtOpeningBrace("Bad frontend");
  }
  Advance();
  return true;
}

}  // namespace

ExState ParseInstrumentsFile(std::string_view text, DescriptionPool& pool,
                             ConditionList& conditions) {
  InstrumentsFileParser parser(text, pool, conditions);
  return parser.Parse();
}
