// pluginstart_test.cpp - a plug-in that cannot reach the utility's library tells so and ends
#include <gtest/gtest.h>

#include <cstdio>

#include "display/headless.h"
#include "lansetup/lansetup.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

TEST(LansetupStartDeathTest, WithoutTheUtilitysLibraryThePluginEndsTheProcessWithOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The utility's window layer runs; its library cannot be found.
        display::HeadlessBackend backend;
        winlite::Startup(backend);
        // The plug-in ends the process with exit, which destroys static objects and no others:
        // the registry's folder goes with the process.
        static registry::ScopedRegistryRoot registryRoot;
        registry::Key key;
        registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Merrowe-Castell\\WEXL\\CurrentVersion", key);
        key.WriteText("BaseDir", "/nonexistent");
        winlite::SetMessageBoxHandler([](const winlite::MessageBoxRequest& request) {
          std::fprintf(stderr, "box %s: %s\n", request.caption.c_str(), request.text.c_str());
          return winlite::IDOK;
        });
        get_driver_name();
        get_entry_points(nullptr);
      },
      ::testing::ExitedWithCode(1), "box FATAL ERROR: Unable to load ioknit dll");
}

}  // namespace
