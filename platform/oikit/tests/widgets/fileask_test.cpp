// fileask_test.cpp - the file-dialog service: a responder answers requests, the kit's dialog
// refuses a missing name that must exist, and the extended error texts
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "oikit/ndfileask.h"
#include "oikit/ndfiledlg.h"
#include "oikit/ndwin.h"
#include "wgtfixture.h"

namespace {

namespace fs = std::filesystem;

class FileAsk : public WgtTest {
protected:
  void SetUp() override {
    WgtTest::SetUp();
    root = fs::path(::testing::TempDir()) / ("oikit_fileask_" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "kept.txt") << "x";
  }
  void TearDown() override {
    NDFileAsk::SetResponder(nullptr);
    fs::remove_all(root);
    WgtTest::TearDown();
  }
  fs::path root;
};

TEST_F(FileAsk, AResponderSeesTheWholeRequestAndGivesTheAnswer) {
  NDFileRequest seen;
  NDFileAsk::SetResponder([&seen](const NDFileRequest& request) {
    seen = request;
    return NDFileAnswer{1, "/data/log.txt", 0};
  });
  NDFileRequest request{"Save log", 1, {{"*.txt", "Log File (*.txt)", "TEXT"}}, "/data/", true, "Log file", "Save", "log.txt"};
  const NDFileAnswer answer = NDFileAsk::Run(request);
  EXPECT_EQ(1, answer.chosen);
  EXPECT_EQ("/data/log.txt", answer.path);
  EXPECT_EQ("Save log", seen.title);
  EXPECT_EQ(1, seen.mode);
  ASSERT_EQ(1u, seen.filters.size());
  EXPECT_EQ("Log File (*.txt)", seen.filters[0].description);
  EXPECT_EQ("TEXT", seen.filters[0].type);
  EXPECT_EQ("/data/", seen.folder);  // the folder keeps its "/"
  EXPECT_TRUE(seen.mustExist);
  EXPECT_EQ("Log file", seen.prompt);
  EXPECT_EQ("Save", seen.okLabel);
  EXPECT_EQ("log.txt", seen.defaultName);
}

TEST_F(FileAsk, TheKitDialogRefusesAMissingNameWhenItMustExist) {
  NDFileDlg dialog("Open", "Open", root.string(), {{"*", "", ""}}, "missing.txt");
  dialog.SetMustExist(true);
  const int id = dialog.GetWin()->GetId();
  Click(id, 260, 300);  // OK on a name that is not there
  Click(id, 360, 300);  // Cancel
  std::string path;
  EXPECT_EQ(0, dialog.Run(path));
  EXPECT_NE(std::string::npos, dialog.GetError().find("Cannot find")) << dialog.GetError();
}

TEST_F(FileAsk, AnInvalidDefaultNameIsAFailureWithItsText) {
  NDFileRequest request;
  request.folder = root.string();
  request.defaultName = std::string(300, 'n');
  const NDFileAnswer answer = NDFileAsk::Run(request);
  EXPECT_EQ(0, answer.chosen);
  EXPECT_EQ(nd_file_error::kInvalidName, answer.error);
  EXPECT_EQ("The file name is not valid.", NDFileAsk::ErrorText(answer.error));
  EXPECT_EQ("", NDFileAsk::ErrorText(nd_file_error::kNone));
  EXPECT_EQ("The file dialog could not be shown.", NDFileAsk::ErrorText(nd_file_error::kDialogFailure));
  EXPECT_EQ("The file dialog failed (error 12).", NDFileAsk::ErrorText(12));
}

}  // namespace
