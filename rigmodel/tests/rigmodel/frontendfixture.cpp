// frontendfixture.cpp - test helper: an instrument application on a described system of front ends
#include "frontendfixture.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"

void FrontEndFixture::StartSystem(const std::string& components, const std::string& instruments) {
  setenv("VYRKESSNOCHECKS", "1", 1);
  Describe("SYSTEM S { COMPONENTS { " + components + " } }\n", instruments);
  ASSERT_TRUE(ReadSystems(firmware));
  kess = std::make_unique<VyrInstKess>(kClient, &firmware, &parser, &clientManager);
  kess->SetHandler(KessHandlerGroup::Configuration, &configuration);
  int state = 0;
  ConditionList conditions;
  ASSERT_LT(kess->Startup(kClient, "_T", "KESS", "S", &state, conditions), 2)
      << testing::PrintToString(Tokens(conditions));
}

void FrontEndFixture::TearDown() {
  if (kess != nullptr) {
    ConditionList conditions;
    kess->ReleaseHandle(kClient, "_T", conditions);
    kess.reset();
  }
  unsetenv("VYRKESSNOCHECKS");
}

int FrontEndFixture::Call(const char* message) {
  Dstring text;
  const int status = parser.Call(kClient, message, text);
  response.assign(text.c_str(), text.length());
  return status;
}

std::vector<std::string> FrontEndFixture::Errors() {
  const std::vector<std::string> tokens = Tokens(*kess->ClientErrors(kClient));
  *kess->ClientErrors(kClient) = ConditionList();
  return tokens;
}
