// exportdestination_test.cpp - the export dialog's checks of a file: an existing file keeps its
// bytes, a file made for the check goes again, a missing folder is shown, the free-space check
// asks for the file's folder
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "com/bstr.h"
#include "qzframework/pages/qzMeasExportDestination.h"
#include "winlite/msgbox.h"

namespace {

// Runs the export file checks on a temporary folder of its own, with the disk-space check and the
// message boxes replaced by recorders. After a call, roots tells whether and for which folder
// space was asked, and boxes tells what the user was shown. SetUp keeps the earlier message box
// handler and TearDown puts it back, because the one installed here captures the fixture.
class ExportDestinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/exportdestXXXXXX";
    // canonical resolves links, so folder_ is the real path even where /tmp is a link.
    folder_ = std::filesystem::canonical(::mkdtemp(pattern)).string();
    previous_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes.push_back(request);
      return winlite::IDOK;
    });
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(previous_);
    std::filesystem::remove_all(folder_);
  }
  // A check that records the root it was asked for and answers as told.
  QzDiskSpaceCheck Check(HRESULT result, VARIANT_BOOL enough) {
    // result and enough are copied into the lambda, but it also holds this, so it must not outlive
    // the fixture.
    return [this, result, enough](BSTR root, double*, double*, VARIANT_BOOL* room) {
      roots.push_back(com::Utf8FromBstr(root));
      *room = enough;
      return result;
    };
  }

  std::string folder_;
  std::vector<winlite::MessageBoxRequest> boxes;
  std::vector<std::string> roots;

 private:
  winlite::MessageBoxHandler previous_;
};

TEST_F(ExportDestinationTest, AnExistingFileKeepsItsBytesAndANewOneGoesAgain) {
  const std::string existing = folder_ + "/results.txt";
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the check opens it.
  std::ofstream(existing) << "earlier export";
  EXPECT_TRUE(QzExportFileAccepted(existing, Check(S_OK, VARIANT_TRUE), nullptr));
  std::stringstream text;
  text << std::ifstream(existing).rdbuf();
  EXPECT_EQ(text.str(), "earlier export");

  const std::string fresh = folder_ + "/new.txt";
  EXPECT_TRUE(QzExportFileAccepted(fresh, Check(S_OK, VARIANT_TRUE), nullptr));
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_EQ(roots, (std::vector<std::string>{folder_ + "/", folder_ + "/"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportDestinationTest, TheFreeSpaceAnswerDecides) {
  // The result is weighed before the flag: E_NOTIMPL accepts the file although the flag says there
  // is no room, while E_FAIL refuses it although the flag says there is.
  struct Case {
    HRESULT result;
    VARIANT_BOOL enough;
    bool accepted;
  } cases[] = {{S_OK, VARIANT_TRUE, true}, {S_OK, VARIANT_FALSE, false}, {E_NOTIMPL, VARIANT_FALSE, true},
               {E_FAIL, VARIANT_TRUE, false}};
  for (const Case& c : cases)
    EXPECT_EQ(QzExportFileAccepted(folder_ + "/export.txt", Check(c.result, c.enough), nullptr), c.accepted)
        << std::hex << c.result;
}

TEST_F(ExportDestinationTest, AMissingFolderShowsTheFileErrorAndAsksNoCheck) {
  EXPECT_FALSE(QzExportFileAccepted(folder_ + "/missing/export.txt", Check(S_OK, VARIANT_TRUE), nullptr));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, folder_ + "/missing/export.txt: No such file or directory");
  EXPECT_EQ(boxes[0].type, winlite::MB_OK | winlite::MB_ICONWARNING);
  // The file is tried first, and its failure ends the call before space is asked for.
  EXPECT_TRUE(roots.empty());
}

TEST_F(ExportDestinationTest, ABareNameGoesIntoTheComponentsFolder) {
  struct Case {
    const char* name;
    const char* helpPath;
    const char* path;
  } cases[] = {
      {"Export.txt", "/opt/Velmora/Components/irisgauge.chm", "/opt/Velmora/Components/Export.txt"},
      {"/data/Export.txt", "/opt/Velmora/Components/irisgauge.chm", "/data/Export.txt"},
      {"Export.txt", "irisgauge.chm", "Export.txt"},
  };
  // A bare name takes the folder of the help path, a name with a folder stays as it is, and a help
  // path without a folder adds nothing.
  for (const Case& c : cases) EXPECT_EQ(QzExportFileInDefaultFolder(c.name, c.helpPath), c.path);
}

}  // namespace
