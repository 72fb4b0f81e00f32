// selftestscripted_test.cpp - self test runs on a scripted peer: three failed results give a
// valid report with anchors Error1 to Error3 that the go-to-error button cycles through, escaped
// detail texts in report and log, an empty queue, an unreadable answer that ends the run
// without a report, the module table's models, and the log file saved through the file dialog
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndfileask.h"
#include "scriptedgui.h"
#include "selftestfixture.h"

namespace {

class ScriptedSelfTestSession : public ScriptedGuiTest {
protected:
  registry::ScopedRegistryRoot registry_;
};

class SelfTestScripted : public SelfTestKit<ScriptedSelfTestSession> {
protected:
  void SetUp() override {
    SelfTestKit::SetUp();
    Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN:SOUR:PULS:DEL", {{0, "2"}});
    Script(":_GUI:CGR1:MOD1:TYPE?", {{0, "\"R2350B\""}});
    Script(":_GUI:CGR1:MOD2:TYPE?", {{0, "\"X9999\""}});
  }
  void TearDown() override {
    NDFileAsk::SetResponder(nullptr);
    SelfTestKit::TearDown();
  }
  // The queue holds these results after the test command.
  void Queue(const std::vector<std::string>& results) {
    Script(":_GUI:SYST:MQU:LENG?", {{0, std::to_string(results.size())}});
    std::vector<Answer> answers;
    for (const std::string& result : results) answers.push_back({0, result});
    Script(":_GUI:SYST:MQU?", answers);
  }
  int CountOf(const std::string& command) const {
    int count = 0;
    for (const std::string& sent : Commands()) count += sent == command;
    return count;
  }
};

const std::vector<std::string> kThreeFailures = {
    "(1,1,0,0,'R2350B','Passed','BIOS 1.0','No error')",
    "(1,2,3,4,'R2318A','Failed','BIOS 2.0','DAC <x> broken')",
    "(1,2,5,6,'R2318A','Failed','BIOS 2.0','Clock lost')",
    "(1,2,7,8,'R2318A','Failed','BIOS 2.0','Level low')",
};

TEST_F(SelfTestScripted, ThreeFailuresGiveAValidReportWithThreeAnchorsThatTheJumpsCycle) {
  Queue(kThreeFailures);
  Open(SELFTEST_SYSTEM);
  ClearCommands();
  Press("SystemSelftest", "PButSystemStart");
  EXPECT_EQ(1, CountOf(":_GUI:SYST:TEST:GLOB SHOR"));
  EXPECT_EQ(1, CountOf(":_GUI:SYST:MQU:LENG?"));
  EXPECT_EQ(4, CountOf(":_GUI:SYST:MQU?"));

  const SelftestSelfTest::Page& page = win->GetPage(SELFTEST_SYSTEM);
  EXPECT_EQ(3, page.failed);
  EXPECT_TRUE(page.errorsFound);
  const std::string report = PathOf(page.reportUrl);
  int status = -1;
  EXPECT_EQ("3\n", Run("xmllint --html --xpath 'count(//a[starts-with(@name,\"Error\")])' '" + report + "' 2>/dev/null"));
  EXPECT_EQ("", Run("xmllint --html --noout '" + report + "' 2>&1", &status));
  EXPECT_EQ(0, status);
  const std::string html = FileText(report);
  EXPECT_NE(std::string::npos, html.find("DAC &lt;x&gt; broken")) << html;
  EXPECT_NE(std::string::npos, std::string(page.log.c_str()).find("DAC &lt;x&gt; broken"));
  EXPECT_NE(std::string::npos, html.find("<h1 align=center>\nVelmora 38605 " + Entry(8) + Entry(10) + "\n</h1></p>\n"));

  auto* web = Named<NDWebW>("SystemSelftest", "WebWidgetSystem");
  auto* gotoErr = Named<NDWgt>("SystemSelftest", "PButSysGotoErr");
  EXPECT_EQ(page.reportUrl.c_str(), web->GetAddress());
  EXPECT_TRUE(gotoErr->IsVisible());
  EXPECT_EQ(Entry(6), Named<NDWgt>("SystemSelftest", "TAreaSysErrors")->GetLabel());
  const struct {
    const char* anchor;
    int label;
  } jumps[] = {{"Error1", 4}, {"Error2", 4}, {"Error3", 5}, {"Error1", 4}};
  for (const auto& jump : jumps) {
    Press("SystemSelftest", "PButSysGotoErr");
    EXPECT_EQ(jump.anchor, web->GetAnchor());
    EXPECT_EQ(Entry(jump.label), gotoErr->GetLabel()) << jump.anchor;
  }
}

TEST_F(SelfTestScripted, AnEmptyQueueWritesAReportWithoutResultsAndTheNoErrorText) {
  Queue({});
  Open(SELFTEST_SYSTEM);
  Press("SystemSelftest", "PButSystemStart");
  const SelftestSelfTest::Page& page = win->GetPage(SELFTEST_SYSTEM);
  EXPECT_EQ(0, CountOf(":_GUI:SYST:MQU?"));
  EXPECT_FALSE(page.errorsFound);
  EXPECT_EQ(std::string::npos, FileText(PathOf(page.reportUrl)).find("<hr>"));
  EXPECT_FALSE(Named<NDWgt>("SystemSelftest", "PButSysGotoErr")->IsVisible());
  EXPECT_EQ(Entry(7), Named<NDWgt>("SystemSelftest", "TAreaSysErrors")->GetLabel());
  EXPECT_TRUE(Named<NDWgt>("SystemSelftest", "PButSystemStart")->IsEnabled());
}

TEST_F(SelfTestScripted, AnUnreadableAnswerEndsTheRunWithoutAReport) {
  Queue({kThreeFailures[1], "(1,2,'unclosed"});
  Open(SELFTEST_POWERON);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "", nd_answer::kOK);
  Press("PowerOnSelftest", "PButPostStart");
  const SelftestSelfTest::Page& page = win->GetPage(SELFTEST_POWERON);
  EXPECT_EQ(0u, page.reportUrl.length());  // no report written
  EXPECT_EQ(win->GetWaitUrl().c_str(), Named<NDWebW>("PowerOnSelftest", "WebWidgetPost")->GetAddress());
  EXPECT_FALSE(Named<NDWgt>("PowerOnSelftest", "PButPostStart")->IsEnabled());
  EXPECT_NE(std::string::npos, std::string(page.log.c_str()).find("DAC &lt;x&gt; broken"))
      << "the result read before the error stays in the log";
  EXPECT_EQ(Entry(33), FileText(PathOf(win->GetWaitUrl())));
}

TEST_F(SelfTestScripted, TheModuleTableNamesKnownAndUnknownModelsAndAllModulesComesFirst) {
  Open(SELFTEST_MODULE);
  const auto& modules = win->GetModules();
  ASSERT_EQ(3u, modules.size());
  EXPECT_EQ("icoAll", modules[0].icon);
  EXPECT_STREQ("CGR:1 MOD:1 R2350B", modules[1].name.c_str());
  EXPECT_EQ("icoCentral", modules[1].icon);
  EXPECT_STREQ("CGR:1 MOD:2 Unknown", modules[2].name.c_str());
  EXPECT_EQ("icoUnknown", modules[2].icon);
  auto* box = Named<NDCBox>("ModuleSelftest", "CBoxModules");
  ASSERT_EQ(3, box->GetMaxElts());
  EXPECT_EQ(0, box->GetCurElt());  // opened for clock group 0, module 0: the first element
  EXPECT_STREQ("All modules", win->GetPage(SELFTEST_MODULE).chosenName.c_str());

  // All modules: the test without numbers; a chosen module: its numbers; service level: DET.
  Queue({});
  Press("ModuleSelftest", "PButModuleStart");
  EXPECT_EQ(1, CountOf(":_GUI:SYST:TEST:MOD SHOR"));
  box->SelectElt(2);
  Named<NDRBut>("ModuleSelftest", "RButModuleService")->SetState(1);
  Press("ModuleSelftest", "PButModuleStart");
  EXPECT_EQ(1, CountOf(":_GUI:SYST:TEST:MOD DET,1,2"));
  EXPECT_STREQ("CGR:1 MOD:2 Unknown", win->GetPage(SELFTEST_MODULE).chosenName.c_str());
}

TEST_F(SelfTestScripted, TheLogIsSavedWrappedAfterTheOverwriteQuestion) {
  Queue(kThreeFailures);
  Open(SELFTEST_SYSTEM);
  Press("SystemSelftest", "PButSystemStart");
  const std::string path = ::testing::TempDir() + "selftest_log_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(path) << "old";
  NDFileRequest asked;
  NDFileAsk::SetResponder([&](const NDFileRequest& request) {
    asked = request;
    return NDFileAnswer{1, path, 0};
  });
  alerts_.Expect(NDAlrtRequest::Kind::Warning, Entry(21), nd_answer::kCancel);
  Press("SystemSelftest", "PButSystemLogfile");
  EXPECT_EQ("old", FileText(path));
  EXPECT_EQ("*.txt", asked.filters.at(0).pattern);
  EXPECT_EQ("Log File (*.txt)", asked.filters.at(0).description);
  EXPECT_EQ(Entry(18), asked.prompt);
  EXPECT_EQ(Entry(20), asked.defaultName);

  alerts_.Expect(NDAlrtRequest::Kind::Warning, Entry(21), nd_answer::kOK);
  Press("SystemSelftest", "PButSystemLogfile");
  const std::string saved = FileText(path);
  EXPECT_EQ(0u, saved.rfind("Velmora 38605 " + Entry(8) + Entry(10) + "\n----", 0)) << saved;
  EXPECT_EQ('\n', saved.back());
  EXPECT_NE(std::string::npos, saved.find("Level low"));
  std::remove(path.c_str());

  NDFileAsk::SetResponder([&](const NDFileRequest&) { return NDFileAnswer{1, "/nonexistent-folder/log.txt", 0}; });
  alerts_.Expect(NDAlrtRequest::Kind::Info, Entry(22) + "/nonexistent-folder/log.txt", nd_answer::kOK);
  Press("SystemSelftest", "PButSystemLogfile");
  NDFileAsk::SetResponder([&](const NDFileRequest&) { return NDFileAnswer{0, "", nd_file_error::kInvalidName}; });
  alerts_.Expect(NDAlrtRequest::Kind::Info, "The file name is not valid.", nd_answer::kOK);
  Press("SystemSelftest", "PButSystemLogfile");
  EXPECT_EQ(0u, alerts_.Pending());
}

TEST_F(SelfTestScripted, ReportsLieInAPrivateFolderAndAPlantedLinkIsNotFollowed) {
  Queue({});
  Open(SELFTEST_SYSTEM);
  Press("SystemSelftest", "PButSystemStart");
  const std::string report = PathOf(win->GetPage(SELFTEST_SYSTEM).reportUrl);
  const std::string folder = std::filesystem::path(report).parent_path().string();
  struct stat st {};
  ASSERT_EQ(0, lstat(folder.c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777u);
  ASSERT_EQ(0, lstat(report.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);

  // A link in place of the report is not written through.
  const std::string target = ::testing::TempDir() + "selftest_planted_" + std::to_string(::getpid());
  std::ofstream(target) << "kept";
  std::remove(report.c_str());
  ASSERT_EQ(0, symlink(target.c_str(), report.c_str()));
  alerts_.Expect(NDAlrtRequest::Kind::Info, "Error opening temporary HTML file " + report, nd_answer::kOK);
  Press("SystemSelftest", "PButSystemStart");
  EXPECT_EQ("kept", FileText(target));
  EXPECT_EQ(0u, alerts_.Pending());
  std::remove(report.c_str());
  std::remove(target.c_str());
}

}  // namespace
