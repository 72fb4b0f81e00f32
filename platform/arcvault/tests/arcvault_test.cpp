// arcvault_test.cpp - archives written and read back, and the ways a read or a write fails
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "arcvault/arcvault.h"

namespace {

namespace fs = std::filesystem;
using namespace arcvault;

class ArcvaultTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/arcvaultXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    source = root + "/source";
    target = root + "/target";
    fs::create_directories(source);
    fs::create_directories(target);
    Write(source + "/Data", data);
    Write(source + "/Prop", prop);
    archive = root + "/slot.sett";
  }
  void TearDown() override { fs::remove_all(root); }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes an archive of the named members of the source folder; the close's result.
  int Create(const std::vector<std::string>& members) {
    int error = 0;
    const int handle = OpenArchive(kCreate, archive.c_str(), &error);
    EXPECT_NE(handle, 0);
    for (const std::string& name : members) AddFile(handle, source.c_str(), name.c_str(), 0, 0, 1024, &error);
    const int closed = CloseArchive(handle, &error);
    CleanMemory();
    return closed;
  }
  // Positions on member and extracts it into the target folder; the error code.
  int Extract(const char* member, std::uint64_t limit = 0) {
    int error = 0;
    const int handle = OpenArchive(kExtract, archive.c_str(), &error);
    if (handle == 0) return error;
    if (SetArchivePointer(handle, member, &error) != 0)
      ExtractNextFile(handle, target.c_str(), member, limit, &error);
    const int code = error;
    CloseArchive(handle, &error);
    return code;
  }
  // Tests the first two members as a slot recall does; the first failing code.
  int TestTwo() {
    int error = 0;
    const int handle = OpenArchive(kTest, archive.c_str(), &error);
    if (handle == 0) return error;
    int code = kNoError;
    for (int i = 0; i < 2 && code == kNoError; ++i)
      if (TestNextFile(handle, &error) == 0) code = error;
    CloseArchive(handle, &error);
    return code;
  }

  std::string root, source, target, archive;
  std::string data = std::string("setting data\0with a NUL", 23) + std::string(70000, 'x');
  std::string prop = "properties";
};

TEST_F(ArcvaultTest, MembersComeBackByteForByteInTheNamedFolder) {
  ASSERT_NE(Create({"Data", "Prop"}), 0);
  EXPECT_EQ(TestTwo(), kNoError);
  Write(target + "/Data", "older contents");
  EXPECT_EQ(Extract("Prop"), kNoError);
  EXPECT_EQ(Extract("Data"), kNoError);
  EXPECT_EQ(Read(target + "/Data"), data);
  EXPECT_EQ(Read(target + "/Prop"), prop);
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 2);
}

// The temporaries are named after the target, the process and the handle: links planted at those
// names lead neither the archive nor an extracted member out of their folders.
TEST_F(ArcvaultTest, LinksAtTheTemporaryNamesLeadNoWriteElsewhere) {
  const std::string outside = root + "/outside.txt";
  Write(outside, "outside\n");
  // The handles are counted: the next archive made takes the one after this probe's.
  ASSERT_NE(Create({"Prop"}), 0);
  int error = 0;
  const int probe = OpenArchive(kTest, archive.c_str(), &error);
  ASSERT_NE(probe, 0);
  CloseArchive(probe, &error);
  fs::create_symlink(outside, archive + ".partial" + std::to_string(::getpid()) + "-" + std::to_string(probe + 1));
  fs::create_symlink(outside, target + "/Data.partial" + std::to_string(::getpid()));
  ASSERT_NE(Create({"Data", "Prop"}), 0);
  EXPECT_EQ(Extract("Data"), kNoError);
  EXPECT_EQ(Read(outside), "outside\n");
  EXPECT_EQ(TestTwo(), kNoError);
  EXPECT_EQ(Read(target + "/Data"), data);
}

TEST_F(ArcvaultTest, ArchivesThatCannotBeReadAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::vector<std::string> members;
    // Changes the written archive before it is read.
    void (*spoil)(const std::string& path);
    int testCode;
    int extractDataCode;
  };
  const Case cases[] = {
      {"sound", {"Data", "Prop"}, [](const std::string&) {}, kNoError, kNoError},
      {"missing file", {"Data", "Prop"}, [](const std::string& p) { fs::remove(p); }, kOpenFailed, kOpenFailed},
      {"foreign file", {"Data", "Prop"}, [](const std::string& p) { Write(p, "PK\3\4 not ours"); }, kNotArchive,
       kNotArchive},
      {"empty file", {"Data", "Prop"}, [](const std::string& p) { Write(p, ""); }, kNotArchive, kNotArchive},
      {"one member", {"Data"}, [](const std::string&) {}, kNoMember, kNoError},
      {"other names", {"Prop", "Prop"}, [](const std::string&) {}, kNoError, kNoMember},
      {"cut short", {"Data", "Prop"},
       [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 3); }, kDamaged, kNoError},
      {"flipped byte", {"Data", "Prop"},
       [](const std::string& p) {
         std::string bytes = Read(p);
         bytes[bytes.size() / 2] ^= 0x10;
         Write(p, bytes);
       },
       kDamaged, kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(archive);
    fs::remove(target + "/Data");
    ASSERT_NE(Create(c.members), 0);
    c.spoil(archive);
    EXPECT_EQ(TestTwo(), c.testCode);
    EXPECT_EQ(Extract("Data"), c.extractDataCode);
    // A member that fails its check leaves no file behind, not even a partial one.
    const std::size_t expectedFiles = c.extractDataCode == kNoError ? 1 : 0;
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(target), fs::directory_iterator())),
              expectedFiles);
  }
}

TEST_F(ArcvaultTest, AMemberAboveTheLimitIsRefusedAndTheOldFileStays) {
  ASSERT_NE(Create({"Data", "Prop"}), 0);
  Write(target + "/Data", "kept");
  EXPECT_EQ(Extract("Data", data.size() - 1), kTooLarge);
  EXPECT_EQ(Read(target + "/Data"), "kept");
  EXPECT_EQ(Extract("Data", data.size()), kNoError);
  EXPECT_EQ(Read(target + "/Data"), data);
}

TEST_F(ArcvaultTest, AnArchiveWithAMemberThatCouldNotBeAddedIsNotPublished) {
  Write(archive, "previous slot");
  int error = 0;
  const int handle = OpenArchive(kCreate, archive.c_str(), &error);
  EXPECT_NE(AddFile(handle, source.c_str(), "Data", 0, 0, 1024, &error), 0);
  EXPECT_EQ(AddFile(handle, source.c_str(), "Absent", 0, 0, 1024, &error), 0);
  EXPECT_EQ(error, kOpenFailed);
  EXPECT_NE(AddFile(handle, source.c_str(), "Prop", 0, 0, 1024, &error), 0);
  EXPECT_EQ(CloseArchive(handle, &error), 0);
  EXPECT_EQ(error, kWriteFailed);
  EXPECT_EQ(Read(archive), "previous slot");
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 3);  // source, target, slot
}

TEST_F(ArcvaultTest, CallsOutsideTheirHandlesModeOrWithPathNamesFail) {
  ASSERT_NE(Create({"Data", "Prop"}), 0);
  int error = 0;
  const int reader = OpenArchive(kTest, archive.c_str(), &error);
  const int writer = OpenArchive(kCreate, (root + "/other.sett").c_str(), &error);
  struct Case {
    const char* name;
    std::function<int(int*)> call;
    int code;
  };
  const Case cases[] = {
      {"add to a reader", [&](int* e) { return AddFile(reader, source.c_str(), "Data", 0, 0, 1024, e); }, kBadHandle},
      {"test a writer", [&](int* e) { return TestNextFile(writer, e); }, kBadHandle},
      {"extract from no archive", [&](int* e) { return ExtractNextFile(9999, target.c_str(), "Data", 0, e); },
       kBadHandle},
      {"path as member", [&](int* e) { return SetArchivePointer(reader, "../Data", e); }, kBadName},
      {"path as target", [&](int* e) { return ExtractNextFile(reader, target.c_str(), "a/Data", 0, e); }, kBadName},
      {"dot dot added", [&](int* e) { return AddFile(writer, source.c_str(), "..", 0, 0, 1024, e); }, kBadName},
      {"unknown mode", [&](int* e) { return OpenArchive(4, archive.c_str(), e); }, kOpenFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int code = -1;
    EXPECT_EQ(c.call(&code), 0);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(Get_last_error(), c.code);
  }
  EXPECT_NE(CloseArchive(reader, &error), 0);
  EXPECT_EQ(CloseArchive(writer, &error), 0);
  EXPECT_EQ(CloseArchive(writer, &error), 0);
  EXPECT_EQ(error, kBadHandle);
  EXPECT_FALSE(fs::exists(target + "/Data"));
}

}  // namespace
