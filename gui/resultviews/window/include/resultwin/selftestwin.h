// selftestwin.h - the self test window: four notebook pages (system, module, power-on and BIOS
// revision) that run the instrument's self tests into HTML reports with an error summary,
// jumps from error to error, printing and log files; and the start-up switch of the tests.
// Run modally through LoadProcess ("SelfTest"."SelfTest").
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "resultviews/selftestmodulebox.h"

class ConditionList;
class NDCBox;
class NDWebW;

// The page, and the kind of test it runs.
enum SELFTEST_MODE : unsigned short { SELFTEST_SYSTEM = 0, SELFTEST_MODULE = 1, SELFTEST_POWERON = 2, SELFTEST_BIOS = 3 };

// What the window is opened with: the module to choose, the page and whether its test runs at once.
class SelfTestData {
public:
  unsigned short GetClockgroup() const { return mClockgroup; }
  void SetClockgroup(unsigned short clockgroup) {
    mClockgroup = clockgroup;
    mInitialized = true;
  }
  unsigned short GetModule() const { return mModule; }
  void SetModule(unsigned short module) {
    mModule = module;
    mInitialized = true;
  }
  bool IsInitialized() const { return mInitialized; }
  unsigned short GetMode() const { return mMode; }
  void SetMode(unsigned short mode) { mMode = mode; }
  bool GetRunOnOpen() const { return mRunOnOpen; }
  void SetRunOnOpen(bool run) { mRunOnOpen = run; }

private:
  unsigned short mClockgroup = 0;
  unsigned short mModule = 0;
  bool mInitialized = false;
  unsigned short mMode = SELFTEST_SYSTEM;
  bool mRunOnOpen = false;
};

// One result of the server's message queue: clock group, module and two further numbers; the
// model, the verdict and two detail texts.
struct CTestData {
  int numbers[4] = {0, 0, 0, 0};
  Dstring texts[4];
};

class SelftestSelfTest : public NDWin {
public:
  explicit SelftestSelfTest(const char* module = "SelfTest", const char* name = "SelfTest");
  ~SelftestSelfTest() override;

  // Opens the window modally, running the data's test at once when asked; 1 after Close.
  static int LoadProcess(SelfTestData* data);
  // Whether the start-up self test is switched off (the registry value "NoAutoSelftests" is
  // "1"); 0 or the registry error.
  static int OmitSelftestsOnStartup(unsigned& omit, ConditionList& conditions);
  // The start-up's neighbour entries and the module boxes' class.
  static void Register();
  // The window while it is open.
  static SelftestSelfTest* self;

  // The data the window opens with (LoadProcess gives it); the window keeps the pointer.
  void SetData(SelfTestData* data) { mData = data; }

  // The window's state of one page.
  struct Page {
    Dstring chosenName;
    Dstring chosenModel;
    int chosenIndex = 0;
    bool firstFill = true;
    bool errorsFound = false;
    unsigned short failed = 0;
    unsigned short nextError = 1;
    Dstring log;
    Dstring reportUrl;
  };
  const Page& GetPage(SELFTEST_MODE mode) const { return mPages[mode]; }
  const std::vector<SelfTestModule>& GetModules() const { return mModules; }
  const Dstring& GetWaitUrl() const { return mWaitUrl; }

  // The page's buttons.
  void HitPButStart(SELFTEST_MODE mode);
  void HitPButGotoErr(SELFTEST_MODE mode);
  void HitPButPrint(SELFTEST_MODE mode);
  void HitPButLogfile(SELFTEST_MODE mode);
  void HitPButHelp();
  void HitPButClose();
  void HitCButOmitOnStartup();
  // A module chosen in the page's box.
  void EltSelectedCBoxModules(SELFTEST_MODE mode);

  // One run of a page; 0 or the error result.
  int DoSystemTests(ConditionList& conditions);
  int DoModuleTests(ConditionList& conditions);
  int DoPostTests(ConditionList& conditions);
  int DoBIOSTests(ConditionList& conditions);
  // Sends the page's test and reads the queued results into the body and the page's log.
  int GetModuleInfo(SELFTEST_MODE mode, Dstring& body, const Dstring& level, ConditionList& conditions,
                    unsigned short clockgroup, unsigned short module);
  void MakeTitle(SELFTEST_MODE mode, Dstring& title, Dstring& level);
  // Writes the waiting page, and the page's report (which the page's viewer then shows).
  int MakeWaitHTM(SELFTEST_MODE mode);
  int CreateHtmlFile(unsigned short mode, const Dstring& title, const Dstring& body);
  // Asks for a file and writes the log text into it, wrapped at 80 columns.
  void SaveLogfile(Dstring& log);
  void PrintReport(NDWebW* viewer);

  // One queue answer; 0 or the parse error.
  static int ParseTestData(const Dstring& answer, CTestData* data, ConditionList& conditions);
  // "<" and ">" as "&lt;" and "&gt;".
  static void ToHtml(Dstring& text);
  // Breaks lines longer than width at blanks.
  static void FormatLogStr(Dstring& text, int width);

  void NfyInit() override;
  void NfyEnd() override;

private:
  template <class W>
  W* Widget(SELFTEST_MODE mode, int column) const;
  int GetModuleData(ConditionList& conditions);
  void FillCBoxModules(SELFTEST_MODE mode);
  void ShowAfterRun(SELFTEST_MODE mode);
  int RunPage(SELFTEST_MODE mode, ConditionList& conditions);
  // One run of the page: the DoXTests of its mode.
  int RunTests(SELFTEST_MODE mode, ConditionList& conditions);
  void HideOmitButton();

  std::vector<SelfTestModule> mModules;
  Page mPages[4];
  Dstring mWaitUrl;
  SelfTestData* mData = nullptr;
};
