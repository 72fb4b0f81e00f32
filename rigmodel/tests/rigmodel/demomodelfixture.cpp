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
  Describe(DemoDescription("vyrsys.txt"), DemoDescription("vyrits.txt"));
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
}

std::string DemoModelFixture::DemoDescription(const char* file) const {
  return DemoDescriptionFile(file);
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

void DemoModelFixture::FitDemoPins() {
  const struct {
    const char* pin;
    const char* product;
    int type;
  } pins[] = {{"0102001", "R2316A", 2},
              {"0102002", "R2316A", 2},
              {"0103001", "R2319A", 1},
              {"0103002", "R2319A", 1}};
  for (const auto& p : pins)
    Answer(std::string(":_GEN:DIAG:PROP:STR \"PRODNO\",\"") + p.pin + "\",\"" + p.product +
           "\";:_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"" + p.pin + "\"," + std::to_string(p.type));
}
