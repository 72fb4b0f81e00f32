// systemsfileparser.cpp - the grammar and actions of the systems file "vyrsys.txt"
#include "core/descriptions/descriptionparser.h"

#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/systemdescription.h"

#include <memory>
#include <string>

namespace {

constexpr std::string_view kSystemKeywords[] = {"SYSTEM", "COMPONENTS", "DEVICE_UNDER_TEST"};

class SystemsFileParser : public DescriptionParser {
public:
  SystemsFileParser(std::string_view text, DescriptionPool& pool, ConditionList& conditions)
      : DescriptionParser(text, false, "FW_CFG_SYS_SYNTAX", kSystemKeywords, conditions),
        pool_(pool) {}

  ExState Parse();

private:
  bool ParseSystem();

  DescriptionPool& pool_;
};

ExState SystemsFileParser::Parse() {
  for (bool first = true; !AtEnd(); first = false) {
    if (!AtKeyword("SYSTEM")) {
      // Only the file's first token is named when it is a brace.
      if (first) FailAtBrace("SYSTEM statement expected");
      else Fail("SYSTEM statement expected");
      break;
    }
    Advance();
    if (!ParseSystem()) break;
  }
  return Result();
}

bool SystemsFileParser::ParseSystem() {
  if (!AtIdentifier()) return FailAtBrace("Bad system name");
  auto system = std::make_unique<SystemDescription>(std::string(Token().text).c_str());
  Advance();
  if (!Expect('{')) return false;
  if (!AtKeyword("COMPONENTS")) return FailAtBrace("COMPONENTS statement expected");
  Advance();
  if (!Expect('{')) return false;
  while (!AtMark('}')) {
    if (!AtIdentifier()) return FailAtOpeningBrace("Bad component name");
    system->AddComponent(std::string(Token().text).c_str());
    Advance();
  }
  Advance();
  // The file of the simulated device under test, when the system names one.
  if (AtKeyword("DEVICE_UNDER_TEST")) {
    Advance();
    if (Token().kind != DescriptionTokenKind::String) return Fail("File name expected");
    system->SetDeviceUnderTest(std::string(Token().text).c_str());
    Advance();
  }
  if (!Expect('}')) return false;
  pool_.AddSystem(system.release());
  return true;
}

}  // namespace

ExState ParseSystemsFile(std::string_view text, DescriptionPool& pool, ConditionList& conditions) {
  SystemsFileParser parser(text, pool, conditions);
  return parser.Parse();
}
