// tracefunctor_test.cpp - counter and bool subjects tracing their notifications through the
// trace server (in a child process: tracing is decided once per process)
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "com/activation.h"
#include "com/server.h"
#include "qzSubject.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"

namespace NqzTools {
namespace {

// The trace sink server library of this build tree.
std::string TraceSinkLibrary() { return VyrBuildTreePath("lib/libplatform_tracesink.so"); }

// A data counter batched behind a gatekeeper and changed three times, then a running flag set.
bool NotifyThreeCachedUpdates() {
  CqzGatekeeper keeper;
  CqzSimpleSubject<std::uint32_t, 0, CqzUITraceFunctr> newData(0,
                                                               CqzUITraceFunctr("DataMgr::New Data"));
  CqzSimpleSubject<bool, 0, CqzBoolTraceFunctr> running(false);
  newData.AttachGate(keeper.GetGate());
  keeper.Lock();
  for (int i = 0; i < 3; ++i) newData.SetValue(newData.Value() + 1);
  keeper.Unlock(true);
  running.SetValue(true);
  return newData.Value() == 0;
}

TEST(TraceFunctorTest, CounterSubjectTracesTheCollectedCountOncePerNotification) {
  GTEST_FLAG_SET(death_test_style, "fast");
  registry::ScopedRegistryRoot root;
  std::string file = root.Directory() + "/trace.txt";
  setenv("VYRKESSTRACEFILE", file.c_str(), 1);
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::CurrentUser, "Software\\Corvanth\\Logging", key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteNumber("Master Switch", 1), registry::Status::Ok);
  ASSERT_EQ(com::RegisterServerLibrary(TraceSinkLibrary(), false), S_OK);

  EXPECT_EXIT(
      {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        _exit(NotifyThreeCachedUpdates() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "11\tUIUpdateSubjects\tDataMgr::New Data cached updates = 3",
                       "11\tUIUpdateSubjects\ttrue"}));
  unsetenv("VYRKESSTRACEFILE");
}

}  // namespace
}  // namespace NqzTools
