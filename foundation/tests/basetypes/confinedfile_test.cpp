// confinedfile_test.cpp - client-named files opened beneath their folder, no link ever followed
#include "basetypes/confinedfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "../../basetypes/confined/confinedwalk.h"
#include "plantedlinks.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// instead of throwing.
std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The planted folders, with relative links and a FIFO besides.
class ConfinedFileTest : public PlantedLinksTest {
protected:
  // PlantLinks has to come first, since the additions below go into the folder it prepares. The
  // relative targets resolve against the folder holding the link, so both stay inside and yet must
  // be refused like the others.
  void SetUp() override {
    PlantLinks("confinedfile");
    fs::create_symlink("kept.txt", inside / "torelativefile");
    fs::create_directory_symlink("sub", inside / "torelativefolder");
    ASSERT_EQ(mkfifo((inside / "fifo").c_str(), 0600), 0);
  }

  // Nothing outside changed: its one file as it was and nothing new beside it.
  void ExpectOutsideUntouched() const {
    // The content check catches a write through a link to the existing file; the entry count
    // catches a file newly created through a dangling link or a link to the folder.
    EXPECT_EQ(Text(outside / "existing.txt"), "outside");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  }

  // The stream must be handed over exactly when the result is kOpened. The caller owns it then and
  // closes it; on any other result the pointer has to stay null.
  Confined Read(const std::string& name) const {
    std::FILE* file = nullptr;
    const Confined result = OpenConfinedRead(inside, name, file);
    if (file != nullptr) std::fclose(file);
    EXPECT_EQ(file != nullptr, result == Confined::kOpened) << name;
    return result;
  }
  // Runs the whole sequence of Open, Stream, Close and Commit. The && lets Commit run only after
  // Close succeeded, and only a commit puts the new content under the name.
  Confined Write(const std::string& name) const {
    ConfinedWrite file;
    const Confined result = file.Open(inside, name);
    if (result == Confined::kOpened) {
      std::fputs("written", file.Stream());
      EXPECT_TRUE(file.Close() && file.Commit()) << name;
    }
    return result;
  }
  // Nothing is written, so an existing file keeps its content, but a missing one is created by the
  // opening alone.
  Confined Append(const std::string& name) const {
    std::FILE* file = nullptr;
    const Confined result = OpenConfinedAppend(inside, name, file);
    if (file != nullptr) std::fclose(file);
    return result;
  }
  Confined Stat(const std::string& name) const {
    struct stat status{};
    return StatConfined(inside, name, status);
  }
  Confined List(const std::string& name) const {
    DIR* listing = nullptr;
    const Confined result = OpenConfinedListing(inside, name, listing);
    if (listing != nullptr) closedir(listing);
    return result;
  }
};

constexpr Confined kOpened = Confined::kOpened, kRefused = Confined::kRefused, kFailed = Confined::kFailed;

// kRefused is the answer for a name that leaves the folder or meets a link, kFailed for an
// acceptable name that the operation cannot serve, such as reading the folder sub as a file. Even
// sub/../kept.txt, which would end up inside again, is refused for its dot-dot part.
TEST_F(ConfinedFileTest, EveryUseOfANameRefusesALinkOnItsWayAndEveryNameLeavingTheFolder) {
  // The length is given because construction from a plain C string would stop at the NUL and leave
  // the valid name kept.txt. All 36 bytes must arrive for the name to be refused.
  const std::string withNul("kept.txt\0/../../outside/existing.txt", 36);
  struct Case {
    std::string name;
    Confined read, write, append, stat;
  } const cases[] = {
      {"kept.txt", kOpened, kOpened, kOpened, kOpened},
      {"./sub//new.txt", kFailed, kOpened, kOpened, kFailed},
      {"missing/new.txt", kFailed, kFailed, kFailed, kFailed},
      {"kept.txt/new.txt", kFailed, kFailed, kFailed, kFailed},  // a file is no folder
      {"sub", kFailed, kFailed, kFailed, kOpened},
      {"fifo", kFailed, kFailed, kFailed, kOpened},  // without a reader: not waited for
      {"dangling", kRefused, kRefused, kRefused, kRefused},       // would create the outside file
      {"tofile", kRefused, kRefused, kRefused, kRefused},
      {"tofolder/existing.txt", kRefused, kRefused, kRefused, kRefused},
      {"tofolder/new.txt", kRefused, kRefused, kRefused, kRefused},
      {"tonofolder/new.txt", kRefused, kRefused, kRefused, kRefused},
      {"toinsidefile", kRefused, kRefused, kRefused, kRefused},  // no link is followed at all
      {"torelativefile", kRefused, kRefused, kRefused, kRefused},
      {"toinsidefolder/kept2.txt", kRefused, kRefused, kRefused, kRefused},
      {"torelativefolder/kept2.txt", kRefused, kRefused, kRefused, kRefused},
      {"../outside/existing.txt", kRefused, kRefused, kRefused, kRefused},
      {"sub/../kept.txt", kRefused, kRefused, kRefused, kRefused},
      {(outside / "existing.txt").string(), kRefused, kRefused, kRefused, kRefused},
      {(inside / "kept.txt").string(), kRefused, kRefused, kRefused, kRefused},
      {"", kRefused, kRefused, kRefused, kOpened},  // the folder's own status
      {withNul, kRefused, kRefused, kRefused, kRefused},
  };
  // The order matters: Read and Stat must see ./sub//new.txt as missing before Append creates it.
  // Write comes last because it replaces the content, which for kept.txt is checked after the
  // loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.name), c.read);
    EXPECT_EQ(Stat(c.name), c.stat);
    EXPECT_EQ(Append(c.name), c.append);
    EXPECT_EQ(Write(c.name), c.write);
  }
  EXPECT_EQ(fs::status(inside / "fifo").type(), fs::file_type::fifo) << "never replaced";
  ExpectOutsideUntouched();
  // symlink_status looks at the link itself. The link must still be there, neither replaced by a
  // written file nor followed.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(inside / "dangling")));
  EXPECT_EQ(Text(inside / "kept.txt"), "written");
}

// A trailing slash normally makes the system follow a link in last place, so tofolder/ is tried
// besides tofolder. The slash alone is no reason to refuse, as sub/ shows.
TEST_F(ConfinedFileTest, AListingOpensOnlyFoldersBeneathWithoutALinkOnTheWay) {
  const struct {
    const char* name;
    Confined listed;
  } cases[] = {{"", kOpened},          {"sub", kOpened},          {"sub/", kOpened},
               {"tofolder", kRefused}, {"toinsidefolder", kRefused}, {"tofolder/", kRefused},
               {"tonofolder", kRefused}, {"..", kRefused},        {"kept.txt", kFailed},
               {"missing", kFailed}};
  for (const auto& c : cases) EXPECT_EQ(List(c.name), c.listed) << c.name;
}

// The walk one part at a time stands in where the kernel has no openat2: both refuse the same.
TEST_F(ConfinedFileTest, TheWalkPartByPartRefusesWhatOpenat2Refuses) {
  // Both ways of opening start from this one descriptor, so they resolve the parts against the
  // same folder.
  const int folder = open(inside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  // An empty list of parts means the folder itself. In the row with toinsidefolder and x, the
  // refusal must come from the link on the way, before it could matter whether x exists.
  const struct {
    std::vector<std::string> parts;
    int flags;
    bool opens, refused;
  } cases[] = {
      {{"kept.txt"}, O_RDONLY, true, false},
      {{"sub"}, O_RDONLY | O_DIRECTORY, true, false},
      {{}, O_RDONLY | O_DIRECTORY, true, false},
      {{"sub", "missing"}, O_RDONLY, false, false},
      {{"dangling"}, O_RDONLY, false, true},
      {{"tofile"}, O_RDONLY, false, true},
      {{"tofolder"}, O_RDONLY | O_DIRECTORY, false, true},
      {{"tofolder", "existing.txt"}, O_RDONLY, false, true},
      {{"tonofolder", "new.txt"}, O_RDONLY, false, true},
      {{"toinsidefolder", "x"}, O_RDONLY, false, true},
      {{"torelativefile"}, O_RDONLY, false, true},
  };
  for (const auto& c : cases) {
    // front() must not be called on an empty vector, so the row without parts gets a label of its
    // own.
    const std::string name = c.parts.empty() ? "(folder)" : c.parts.front() + "/...";
    for (const bool walk : {false, true}) {
      SCOPED_TRACE(name + (walk ? " walked" : " openat2"));
      // Starts as the opposite of what is expected, so a call that never sets it fails the check
      // below. For kept.txt it starts true and must come back false.
      bool refused = !c.refused;
      const OwnedDescriptor opened = walk ? WalkBeneath(folder, c.parts, c.flags, refused)
                                          : OpenBeneath(folder, c.parts, c.flags, refused);
      EXPECT_EQ(opened.Get() >= 0, c.opens);
      EXPECT_EQ(refused, c.refused);
    }
  }
  close(folder);
}

// Follows one name through a commit, an explicit Abandon and a destruction without commit. Only
// the commit may change what stands under the name.
TEST_F(ConfinedFileTest, ANewFileAppearsUnderItsNameWholeOnlyWhenCommitted) {
  ConfinedWrite file;
  ASSERT_EQ(file.Open(inside, "kept.txt", ConfinedWrite::kKeepFormerAsBackup), kOpened);
  EXPECT_FALSE(fs::exists(inside / "kept.txt")) << "the former file is the backup at once";
  EXPECT_EQ(Text(inside / "kept.txt.bak"), "inside");
  std::fputs("new", file.Stream());
  // A link planted at the freed name is replaced by the file, not written through.
  fs::create_symlink(outside / "planted.txt", inside / "kept.txt");
  // Close ends the writing and Commit then puts the file under its name. Had the data gone through
  // the planted link, planted.txt would now exist outside and the entry count at the end would be
  // 2.
  ASSERT_TRUE(file.Close());
  ASSERT_TRUE(file.Commit());
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(inside / "kept.txt")));
  EXPECT_EQ(Text(inside / "kept.txt"), "new");

  // Opened without the backup option, so the former file stays under its name while the new text
  // is written elsewhere. That is why kept.txt still reads "new" after the abandoning.
  ConfinedWrite abandoned;
  ASSERT_EQ(abandoned.Open(inside, "kept.txt"), kOpened);
  std::fputs("half", abandoned.Stream());
  abandoned.Abandon();
  EXPECT_EQ(Text(inside / "kept.txt"), "new");
  {
    // The inner block ends the object's life before the check that follows it.
    ConfinedWrite dropped;  // going without a commit abandons too
    ASSERT_EQ(dropped.Open(inside, "sub/dropped.txt"), kOpened);
  }
  EXPECT_FALSE(fs::exists(inside / "sub" / "dropped.txt"));
  // No temporary stays behind.
  for (const fs::path& folder : {inside, inside / "sub"})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  ExpectOutsideUntouched();
}

// A device under the name (here one that takes every byte) is the system's: written, never replaced.
TEST_F(ConfinedFileTest, ADeviceUnderTheNameIsWrittenInPlace) {
  // Making a device node normally takes special privileges, so the test is skipped, not failed,
  // where mknod is turned down.
  if (mknod((inside / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "no mknod here";
  ConfinedWrite file;
  // The backup option has no effect on a device: the node keeps its name and type and no null.bak
  // appears.
  ASSERT_EQ(file.Open(inside, "null", ConfinedWrite::kKeepFormerAsBackup), kOpened);
  std::fputs("written", file.Stream());
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(fs::status(inside / "null").type(), fs::file_type::character);
  EXPECT_FALSE(fs::exists(inside / "null.bak"));
}

TEST_F(ConfinedFileTest, TemporariesAlreadyThereArePassedOverNeverOpened) {
  // The first three temporary names are occupied in three ways: by a link to a missing file, a
  // link to an existing file and a plain file. Opening the first for writing could create
  // absent.txt outside, the second could overwrite existing.txt, and the third would destroy
  // "planted". Open has to go on to a free name.
  fs::create_symlink(outside / "absent.txt", inside / "sub" / ConfinedWrite::TemporaryName("new.txt", 0));
  fs::create_symlink(outside / "existing.txt", inside / "sub" / ConfinedWrite::TemporaryName("new.txt", 1));
  std::ofstream(inside / "sub" / ConfinedWrite::TemporaryName("new.txt", 2)) << "planted";
  ConfinedWrite file;
  ASSERT_EQ(file.Open(inside, "sub/new.txt"), kOpened);
  std::fputs("written", file.Stream());
  ASSERT_TRUE(file.Close() && file.Commit());
  EXPECT_EQ(Text(inside / "sub" / "new.txt"), "written");
  // The plain file must survive the commit too, since it was not made by this writer.
  EXPECT_EQ(Text(inside / "sub" / ConfinedWrite::TemporaryName("new.txt", 2)), "planted");
  ExpectOutsideUntouched();
}

}  // namespace
