// driverfixture.cpp - the driver's interface keys and the library's reports in the driver tests
#include "driverfixture.h"

#include "registry/registry.h"
#include "vyrbuildtree.h"
#include "wexl/wexl.h"
#include "wexl/wexlconfig.h"
#include "wexl/wexlinterfaces.h"

std::vector<int> DriverTest::errors_;
std::vector<std::string> DriverTest::printed_;

void DriverTest::SetUp() {
  registry::Key drivers;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, std::string(wexl::kInterfacesPath) + "\\DRIVERS",
                                  drivers),
            registry::Status::Ok);
  ASSERT_EQ(drivers.WriteText("qxinst", VyrBuildTreePath("lib/liblanbridge.so")), registry::Status::Ok);
  errors_.clear();
  printed_.clear();
  wexl_onerror([](int, int error) { errors_.push_back(error); });
  wexl_onprint([](const char* text) { printed_.emplace_back(text); });
}

void DriverTest::TearDown() {
  for (const int session : sessions_) wexl_close(session);
  wexl_onerror(nullptr);
  wexl_onprint(nullptr);
}

void DriverTest::AddDriverInterface(const std::string& name, int unit) {
  ASSERT_GE(wexl::AddInterface({name, "qxinst", unit, 21, 0, "1"}), 0);
}

int DriverTest::Open(const char* interfaceText) {
  const int session = wexl_open(interfaceText);
  EXPECT_NE(session, 0) << interfaceText;
  if (session != 0) sessions_.push_back(session);
  return session;
}

int DriverTest::Write(int session, const std::string& text) {
  unsigned long written = 0;
  const int error = wexl_write(session, text.data(), text.size(), 1, &written);
  if (error == kWexlOk) {
    EXPECT_EQ(written, text.size());
  }
  return error;
}

DriverTest::Reply DriverTest::Read(int session, unsigned long max) {
  std::string buffer(max, '\0');
  int reason = -1;
  unsigned long got = 0;
  const int error = wexl_read(session, buffer.data(), max, &reason, &got);
  buffer.resize(got);
  return {error, buffer, reason};
}
