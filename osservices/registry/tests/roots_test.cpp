// roots_test.cpp - the store's folders come from the environment
#include <cstdlib>
#include <fstream>
#include <string>

#include "registrytestsupport.h"

namespace registry {
namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) saved_ = old;
    hadValue_ = old != nullptr;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (hadValue_)
      setenv(name_, saved_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string saved_;
  bool hadValue_ = false;
};

TEST_F(RegistryTest, StoreFollowsVariablesOfTheMoment) {
  MakeKey("First");
  EXPECT_EQ(CountRecords(root_.PersistentRoot()), 1);
  {
    ScopedRegistryRoot other;
    Key key;
    EXPECT_EQ(Key::Open(Hive::LocalMachine, "First", key), Status::NotFound);
  }
  Key key;
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "First", key), Status::Ok);
}

TEST_F(RegistryTest, AScopedRootKeepsTheAutostartFolderToo) {
  ScopedVariable configHome("XDG_CONFIG_HOME", "/home/someone/.config");
  {
    ScopedRegistryRoot scoped;
    ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), scoped.Directory() + "/config");
  }
  EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), "/home/someone/.config");
}

TEST_F(RegistryTest, DefaultRootsLieInUserFolders) {
  const std::string base = root_.Directory();
  struct Case {
    const char* configHome;  // XDG_CONFIG_HOME, relative to the test directory
    const char* home;        // HOME, relative to the test directory
    const char* expected;    // folder of the persistent tree
  } cases[] = {
      {"config", "home", "config/vyrkess/registry"},
      {nullptr, "home", "home/.config/vyrkess/registry"},
  };
  for (const Case& c : cases) {
    std::string configHome = c.configHome ? base + "/" + c.configHome : "";
    std::string home = base + "/" + c.home;
    ScopedVariable unsetRoot("VYRKESSREGISTRY", nullptr);
    ScopedVariable unsetRuntime("VYRKESSREGISTRYRUNTIME", nullptr);
    ScopedVariable runtimeDir("XDG_RUNTIME_DIR", (base + "/xdgruntime").c_str());
    ScopedVariable config("XDG_CONFIG_HOME", c.configHome ? configHome.c_str() : nullptr);
    ScopedVariable homeDir("HOME", home.c_str());

    MakeKey("Software", Persistence::Persistent);
    MakeKey("Volatile", Persistence::Volatile);
    EXPECT_EQ(CountRecords(base + "/" + c.expected), 1) << c.expected;
    EXPECT_EQ(CountRecords(base + "/xdgruntime/vyrkess-registry"), 1);
    std::filesystem::remove_all(base + "/xdgruntime");
  }
}

TEST_F(RegistryTest, NoRootAtAllIsIoError) {
  ScopedVariable unsetRoot("VYRKESSREGISTRY", nullptr);
  ScopedVariable config("XDG_CONFIG_HOME", nullptr);
  ScopedVariable home("HOME", nullptr);
  Key key;
  EXPECT_EQ(Key::Create(Hive::LocalMachine, "Software", key), Status::IoError);
}

TEST_F(RegistryTest, UnwritableRootIsIoError) {
  std::string file = root_.Directory() + "/plainfile";
  std::ofstream(file) << "x";
  ScopedVariable root("VYRKESSREGISTRY", (file + "/store").c_str());
  Key key;
  EXPECT_EQ(Key::Create(Hive::LocalMachine, "Software", key), Status::IoError);
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Software", key), Status::IoError);
}

}  // namespace
}  // namespace registry
