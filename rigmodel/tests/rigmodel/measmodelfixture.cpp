// measmodelfixture.cpp - the demonstration system, its handles and measurements for the tests
#include "measmodelfixture.h"

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty text and no error here, so it would show only in the
// steps of SetUp that follow.
std::string DemoFile(const char* name) {
  std::ifstream in(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void MeasModelTest::SetUp() {
  Describe(DemoFile("vyrsys.txt"), DemoFile("vyrits.txt"));
  ASSERT_EQ(Connect(), 0);
  // Needs the described and connected system, and CreateMeasurement sends this name for kClient.
  handle = CreateHandle("D1");
  ASSERT_FALSE(handle.empty());
}

std::string MeasModelTest::CreateHandle(const char* name, int client) {
  const std::string message = std::string(":VYR:INST:HAND:CRE? ") + name + ",\"KESS\",\"DEMO\"";
  return Run(message.c_str(), client) == 0 ? answer : std::string();
}

int MeasModelTest::CreateMeasurement(int client) {
  // The fixture holds a handle for kClient only; other clients send NONE.
  const std::string own = client == kClient ? handle : std::string();
  const std::string message = "MEAS:BER:CRE? " + (own.empty() ? "NONE" : own);
  return Run(message.c_str(), client) == 0 ? std::stoi(answer) : -1;
}

// Status 2, for example, becomes "failed 2", so one comparison covers both the status and the
// answer.
std::string MeasModelTest::Ask(const std::string& query, int client) {
  const int status = Run(query.c_str(), client);
  return status == 0 ? answer : "failed " + std::to_string(status);
}
