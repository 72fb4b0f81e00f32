// demohandlefixture.cpp - test helper: the demo instrument's handle with analyzer pins and modes
#include "demohandlefixture.h"

std::string DemoHandleFixture::Ask(const std::string& query) {
  const int status = Run((":_GEN" + query).c_str());
  if (status == 0) return answer;
  std::string failed = "status " + std::to_string(status) + ":";
  for (const std::string& token : ErrorTokens("_GEN")) failed += " " + token;
  return failed;
}

void DemoHandleFixture::FitAnalyzerPins(std::initializer_list<const char*> pins) {
  for (const char* pin : pins)
    ASSERT_EQ(Ask(std::string(":DIAG:PROP:STR \"PRODNO\",\"") + pin +
                  "\",\"R2319A\";:_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin + "\",1"),
              "");
}

void DemoHandleFixture::Mode(const char* mode) {
  ASSERT_EQ(Ask(std::string(":DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"") + mode + "\""), "");
}
