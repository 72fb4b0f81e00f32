// selftestruns.cpp - the self test runs: the test command, the queued results into the page's
// HTML report, error summary and log text; the waiting page, jumps from error to error,
// printing the report and saving the log
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "basetypes/conditionlist.h"
#include "basetypes/lorvodebug.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndfileask.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "../overwritequestion.h"
#include "resultwin/selftestwin.h"
#include "selftestfiles.h"
#include "selftestpages.h"
#include "selftesttexts.h"

namespace {

// The product title that begins every report title and log text.
const char kProductTitle[] = "Velmora 38605 ";

// Block names of each page's Start handler and run.
const char* const kStartNames[] = {"SelftestSelfTest::HitPButSystemStart", "SelftestSelfTest::HitPButModuleStart",
                                   "SelftestSelfTest::HitPButPostStart", "SelftestSelfTest::HitPButBIOSStart"};
const char* const kRunNames[] = {"SelftestSelfTest::DoSystemTests", "SelftestSelfTest::DoModuleTests",
                                 "SelftestSelfTest::DoPostTests", "SelftestSelfTest::DoBIOSTests"};
// String list entries of each page: title, report file, error summaries with and without failures.
const int kTitleEntry[] = {8, 9, 23, 31};
const int kReportEntry[] = {24, 25, 26, 32};
const int kFailedEntry[] = {6, 6, 6, 29};
const int kPassedEntry[] = {7, 7, 7, 30};

NDColor& SummaryColor(bool failed) {
  static NDColor red(NDColor::Stock("Red"));
  static NDColor black(NDColor::Stock("Black"));
  return failed ? red : black;
}

// The test command of a page at a level, for all modules or one.
Dstring TestCommand(SELFTEST_MODE mode, const Dstring& level, unsigned short clockgroup, unsigned short module) {
  static const char* const kWithout[] = {":%s:SYST:TEST:GLOB %s", ":%s:SYST:TEST:MOD %s", ":%s:SYST:PON %s",
                                         ":%s:SYST:TEST:MOD:SREV %s"};
  static const char* const kWith[] = {nullptr, ":%s:SYST:TEST:MOD %s,%d,%d", ":%s:SYST:PON %s,%d,%d",
                                      ":%s:SYST:TEST:MOD:SREV %s,%d,%d"};
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring command;
  if ((clockgroup != 0 || module != 0) && kWith[mode] != nullptr)
    command.sprintf(kWith[mode], handle.c_str(), level.c_str(), int(clockgroup), int(module));
  else
    command.sprintf(kWithout[mode], handle.c_str(), level.c_str());
  return command;
}

Dstring OnHandle(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

void ShowOpenError(const std::string& path) {
  Dstring text;
  text.sprintf("Error opening temporary HTML file %s", path.c_str());
  NDAlrtW::ShowInfo(text.c_str());
}

}  // namespace

void SelftestSelfTest::HitPButStart(SELFTEST_MODE mode) {
  ConditionList conditions;
  FWBlocker blocker(kStartNames[mode], conditions);
  if (int result = blocker.Block()) {
    if (result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
    return;
  }
  if (NDWgt* start = Widget<NDWgt>(mode, selftest::kStart)) start->Disable();
  if (NDWgt* errors = Widget<NDWgt>(mode, selftest::kErrors)) errors->SetLabel("");
  if (NDWgt* gotoErr = Widget<NDWgt>(mode, selftest::kGotoErr)) {
    gotoErr->Hide();
    if (mode != SELFTEST_SYSTEM) gotoErr->SetLabel(selftest::Entry(5).c_str());
  }
  MakeWaitHTM(mode);
  if (auto* web = Widget<NDWebW>(mode, selftest::kWeb)) web->Load(mWaitUrl.c_str());
  NDEvent::ProcessPending();
  NDMsw::SetWaitCursor(1);
  const int result = RunPage(mode, conditions);
  NDMsw::SetWaitCursor(0);
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

int SelftestSelfTest::RunPage(SELFTEST_MODE mode, ConditionList& conditions) {
  switch (mode) {
    case SELFTEST_MODULE: return DoModuleTests(conditions);
    case SELFTEST_POWERON: return DoPostTests(conditions);
    case SELFTEST_BIOS: return DoBIOSTests(conditions);
    default: return DoSystemTests(conditions);
  }
}

int SelftestSelfTest::DoSystemTests(ConditionList& conditions) { return RunTests(SELFTEST_SYSTEM, conditions); }
int SelftestSelfTest::DoModuleTests(ConditionList& conditions) { return RunTests(SELFTEST_MODULE, conditions); }
int SelftestSelfTest::DoPostTests(ConditionList& conditions) { return RunTests(SELFTEST_POWERON, conditions); }
int SelftestSelfTest::DoBIOSTests(ConditionList& conditions) { return RunTests(SELFTEST_BIOS, conditions); }

int SelftestSelfTest::RunTests(SELFTEST_MODE mode, ConditionList& conditions) {
  FWBlocker blocker(kRunNames[mode], conditions);
  if (int result = blocker.Block()) return result;
  if (mode != SELFTEST_SYSTEM) MakeWaitHTM(mode);
  Page& page = mPages[mode];
  page.failed = 0;
  Dstring title;
  Dstring level;
  MakeTitle(mode, title, level);
  unsigned short clockgroup = 0;
  unsigned short module = 0;
  if (mode != SELFTEST_SYSTEM && page.chosenName != NDStrR::Load("selftest", "StrRAll").c_str()) {
    const auto* box = Widget<NDCBox>(mode, selftest::kBox);
    const auto* entry = box != nullptr && box->GetCurElt() != ND_NOT_FOUND
                            ? static_cast<const SelfTestModule*>(box->GetEltClientData(box->GetCurElt()))
                            : nullptr;
    if (entry != nullptr) {
      clockgroup = entry->clockgroup;
      module = entry->module;
    }
  }
  Dstring body;
  if (int result = GetModuleInfo(mode, body, level, conditions, clockgroup, module)) return result;
  if (mode != SELFTEST_SYSTEM) body += "<hr>";
  CreateHtmlFile(mode, title, body);
  ShowAfterRun(mode);
  return 0;
}

void SelftestSelfTest::ShowAfterRun(SELFTEST_MODE mode) {
  Page& page = mPages[mode];
  if (NDWgt* start = Widget<NDWgt>(mode, selftest::kStart)) start->Enable();
  if (NDWgt* gotoErr = Widget<NDWgt>(mode, selftest::kGotoErr)) {
    if (page.errorsFound) gotoErr->Show();
    else gotoErr->Hide();
  }
  if (NDWgt* errors = Widget<NDWgt>(mode, selftest::kErrors)) {
    errors->SetLabel(selftest::Entry(page.errorsFound ? kFailedEntry[mode] : kPassedEntry[mode]).c_str());
    errors->SetFgColor(&SummaryColor(page.errorsFound));
  }
  page.nextError = 1;
}

void SelftestSelfTest::MakeTitle(SELFTEST_MODE mode, Dstring& title, Dstring& level) {
  Page& page = mPages[mode];
  title = kProductTitle;
  title += selftest::Entry(kTitleEntry[mode]);
  page.log = title;
  const auto* user = Widget<NDRBut>(mode, selftest::kUser);
  const bool userLevel = user == nullptr || user->GetState() != 0;
  const Dstring addition = selftest::Entry(userLevel ? 10 : 11);
  level = userLevel ? "SHOR" : "DET";
  title += addition;
  page.log += addition;
  page.log += selftest::kLogRule;
}

int SelftestSelfTest::GetModuleInfo(SELFTEST_MODE mode, Dstring& body, const Dstring& level, ConditionList& conditions,
                                    unsigned short clockgroup, unsigned short module) {
  FWBlocker blocker("SelftestSelfTest::GetModuleInfo", conditions);
  const Dstring command = TestCommand(mode, level, clockgroup, module);
  Page& page = mPages[mode];
  page.errorsFound = false;
  if (int result = blocker.Block()) return result;
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  if (int result = FrontdeskInst::Call(OnHandle(":SYST:MQU:LENG?"), answer, conditions)) return result;
  const unsigned long count = std::strtoul(answer.c_str(), nullptr, 10);
  for (unsigned long i = 0; i < count; ++i) {
    if (int result = FrontdeskInst::Call(OnHandle(":SYST:MQU?"), answer, conditions)) return result;
    CTestData data;
    if (int result = ParseTestData(answer, &data, conditions)) return result;
    ToHtml(data.texts[2]);
    ToHtml(data.texts[3]);
    const bool failed = selftest::IsFailedVerdict(data.texts[1]);
    if (failed) {
      page.errorsFound = true;
      if (NDWgt* gotoErr = Widget<NDWgt>(mode, selftest::kGotoErr)) gotoErr->Show();
      ++page.failed;
    }
    body += selftest::ResultBlock(data, failed, page.failed);
    page.log += selftest::ResultLog(data);
  }
  return 0;
}

int SelftestSelfTest::MakeWaitHTM(SELFTEST_MODE mode) {
  ConditionList conditions;
  FWBlocker blocker("SelftestSelfTest::MakeWaitHTM", conditions);
  const std::string folder = selftest::ReportFolder();
  const std::string path = folder + "/" + selftest::Entry(27).c_str();
  mWaitUrl = ("file://" + path).c_str();
  const int content = mode == SELFTEST_POWERON ? 33 : mode == SELFTEST_BIOS ? 28 : 34;
  if (!folder.empty() && selftest::WritePrivateFile(path, selftest::Entry(content).c_str())) return 0;
  if (blocker.Block() == 0) ShowOpenError(path);
  return 1;
}

int SelftestSelfTest::CreateHtmlFile(unsigned short mode, const Dstring& title, const Dstring& body) {
  ConditionList conditions;
  FWBlocker blocker("SelftestSelfTest::CreateHtmlFile", conditions);
  Page& page = mPages[mode];
  const std::string folder = selftest::ReportFolder();
  const std::string path = folder + "/" + selftest::Entry(kReportEntry[mode]).c_str();
  page.reportUrl = ("file://" + path).c_str();
  std::string report = selftest::Entry(1).c_str();
  report += std::string("<h1 align=center>\n") + title.c_str() + "\n</h1></p>\n";
  report += body.c_str();
  report += selftest::Entry(2).c_str();
  if (folder.empty() || !selftest::WritePrivateFile(path, report)) {
    if (blocker.Block() == 0) ShowOpenError(path);
    return 1;
  }
  if (auto* web = Widget<NDWebW>(SELFTEST_MODE(mode), selftest::kWeb)) web->Load(page.reportUrl.c_str());
  return 0;
}

void SelftestSelfTest::HitPButGotoErr(SELFTEST_MODE mode) {
  Page& page = mPages[mode];
  Dstring address;
  address.sprintf("%s#Error%d", page.reportUrl.c_str(), int(page.nextError));
  if (auto* web = Widget<NDWebW>(mode, selftest::kWeb)) web->Load(address.c_str());
  NDWgt* gotoErr = Widget<NDWgt>(mode, selftest::kGotoErr);
  if (page.nextError < page.failed) {
    ++page.nextError;
    if (gotoErr != nullptr) gotoErr->SetLabel(selftest::Entry(4).c_str());
  } else {
    page.nextError = 1;
    if (gotoErr != nullptr) gotoErr->SetLabel(selftest::Entry(5).c_str());
  }
}

void SelftestSelfTest::HitPButPrint(SELFTEST_MODE mode) { PrintReport(Widget<NDWebW>(mode, selftest::kWeb)); }

void SelftestSelfTest::PrintReport(NDWebW* viewer) {
  ConditionList conditions;
  FWBlocker blocker("SelftestSelfTest::PrintReport", conditions);
  if (blocker.Block() != 0 || viewer == nullptr) return;
  if (viewer->GetAddress().empty()) {
    NDAlrtW::ShowInfo(NDStrR::Load("selftest", "StrRNoPrint").c_str());
    return;
  }
  // The wait cursor shows while the job runs.
  NDMsw::SetWaitCursor(1);
  viewer->Print(selftest::Entry(3).c_str());
  NDMsw::SetWaitCursor(0);
}

void SelftestSelfTest::HitPButLogfile(SELFTEST_MODE mode) { SaveLogfile(mPages[mode].log); }

void SelftestSelfTest::SaveLogfile(Dstring& log) {
  LorvoDebug trace("SelftestSelfTest::SaveLogfile ", "selftest");
  if (trace.Active()) trace.o("%s\n", log.c_str());
  ConditionList conditions;
  FWBlocker blocker("SelftestSelfTest::SaveLogfile", conditions);
  if (blocker.Block() != 0) return;
  NDFileRequest request;
  request.mode = 1;
  request.filters = {{"*.txt", "Log File (*.txt)", "TEXT"}};
  request.folder = ".";
  request.prompt = selftest::Entry(18).c_str();
  request.okLabel = selftest::Entry(19).c_str();
  request.defaultName = selftest::Entry(20).c_str();
  const NDFileAnswer answer = NDFileAsk::Run(request);
  if (answer.error != nd_file_error::kNone) {
    NDAlrtW::ShowInfo(NDFileAsk::ErrorText(answer.error).c_str());
    return;
  }
  if (!answer.chosen) return;
  struct stat st {};
  if (stat(answer.path.c_str(), &st) == 0 && !resultwin::OverwriteAllowed(answer.path + selftest::Entry(21).c_str())) return;
  std::FILE* file = std::fopen(answer.path.c_str(), "w");
  if (file == nullptr) {
    NDAlrtW::ShowInfo((selftest::Entry(22).c_str() + answer.path).c_str());
    return;
  }
  FormatLogStr(log, 80);
  std::fputs(log.c_str(), file);
  std::fputc('\n', file);
  std::fclose(file);
}
