// demomodelfixture.cpp - test helper: the offline demo system behind the handle _GEN
#include "demomodelfixture.h"

#include <fstream>
#include <sstream>

namespace {

std::string DemoDescriptionFile(const char* name) {
  std::ifstream in(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void DemoModelFixture::SetUp() {
  Describe(DemoDescriptionFile("vyrsys.txt"), DemoDescriptionFile("vyrits.txt"));
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
}

std::string DemoModelFixture::Answer(const std::string& message) {
  const int status = Run(message.c_str());
  const std::string text = answer;
  EXPECT_EQ(status, 0) << message << ": " << testing::PrintToString(ErrorTokens("_GEN"));
  return text;
}

std::vector<std::string> DemoModelFixture::Refused(const std::string& message) {
  EXPECT_EQ(Run(message.c_str()), 1) << message;
  return ErrorTokens("_GEN");
}
