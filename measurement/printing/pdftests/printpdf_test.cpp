// printpdf_test.cpp - two objects printed into PDF files on Qt's offscreen platform: one page
// each, the title above the frame, the job named by the first 31 characters of the title
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "mfclite/cexception.h"
#include "pdfreading.h"
#include "printing/qzPrintMgr.h"
#include "qtonce.h"
#include "testprintable.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

namespace fs = std::filesystem;

TEST(PrintPdfTest, EachObjectPrintsOnePageWithItsTitleAboveItsFrame) {
  std::string error;
  display::Backend* qt = QtOnce(error);
  ASSERT_NE(qt, nullptr) << error;
  winlite::Startup(*qt);
  mfclite::AfxSetAppName("Velmora 38605 Measurements");
  const fs::path folder = fs::temp_directory_path() / ("printpdf-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::string next;
  winlite::SetFileDialogHandler([&next](const winlite::FileDialogRequest&, std::string& path) {
    path = next;
    return true;
  });
  std::vector<std::string> boxes;
  winlite::SetMessageBoxHandler([&boxes](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request.text);
    return winlite::IDOK;
  });
  CqzPrintMgr::Create();
  CqzPrintMgr& manager = *CqzPrintMgr::Get();
  const std::string longTitle = "Spectral jitter of the long line 1";
  ASSERT_GE(longTitle.size(), 32u);
  TestPrintable jitter("Jitter1"), longer(longTitle);
  manager.AddPrintable(&jitter);
  manager.AddPrintable(&longer);
  struct {
    TestPrintable* object;
    const char* file;
    std::string title;
    std::string jobName;
  } cases[] = {{&jitter, "jitter.pdf", "Jitter1", "Jitter1"}, {&longer, "long.pdf", longTitle, longTitle.substr(0, 31)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    next = (folder / c.file).string();
    ASSERT_TRUE(manager.SelectPrintable(c.object));
    ASSERT_EQ(manager.Print(TRUE), 1);
    const std::string info = Output("pdfinfo '" + next + "' 2>&1");
    EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
    EXPECT_EQ(InfoField(info, "Title"), c.jobName) << info;
    const std::string text = Output("pdftotext -layout '" + next + "' - 2>&1");
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    // The title's words lie above the frame's top edge at 60 points.
    const double bottom = WordBottom(next, c.title.substr(0, c.title.find(' ')));
    EXPECT_GE(bottom, 0.0);
    EXPECT_LE(bottom, 60.0);
  }
  EXPECT_TRUE(boxes.empty());
  manager.RemovePrintable(&jitter);
  manager.RemovePrintable(&longer);
  // The manager stays for the process, as in the program: a destroyed one never comes back, and
  // the program's other tests print through it too.
  winlite::SetFileDialogHandler(nullptr);
  winlite::SetMessageBoxHandler(nullptr);
  winlite::Shutdown();
  fs::remove_all(folder);
}

}  // namespace
