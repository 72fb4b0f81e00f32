// measurementroad_test.cpp - the road of a measurement on the desktop, for bit error ratio and
// eye opening: made by the menu, run to its end, its results read from the grid's export, its
// graph drawn, its print preview opened and closed, and its workspace saved, closed and opened
// again through the file dialogs
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktopfixture.h"

namespace {

// Rows of the menus, from the popup's top.
constexpr int kPrintPreviewY = 215;  // File
constexpr int kExitY = 286;          // File, with one recent file
constexpr int kExportResultY = 154;                                               // Measurement
// In the BER sheet: the Parameters tab and its "Number of Compared Bits" stop criterion: its check
// box, and a point of its field's text.
constexpr int kComparedBitsBoxX = 30, kComparedBitsBoxY = 142;
constexpr int kComparedBitsTextX = 195;
// Its View tab, and the spin buttons of its two time fields (Time and Measurement Period).
constexpr int kViewTabX = 271, kSpinX = 364, kTimeSpinY = 97, kPeriodSpinY = 193;
// The preview's Close button on the toolbar that takes the menu bar's place.
constexpr int kPreviewCloseX = 453, kPreviewBarY = 13;

// The grey the preview shows around its pages.
bool PreviewGround(int r, int g, int b) { return r == 208 && g == 208 && b == 208; }

// Whether any process has the file open: a program writing an export holds it until the last byte.
bool HeldOpen(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  if (error) return false;
  // Processes come and go while the list is read: an entry that has gone is passed over.
  for (fs::directory_iterator process("/proc", error), end; !error && process != end; process.increment(error)) {
    std::error_code gone;
    for (fs::directory_iterator fd(process->path() / "fd", gone); !gone && fd != end; fd.increment(gone))
      if (fs::read_symlink(fd->path(), gone) == file) return true;
  }
  return false;
}

std::string WholeFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The storages and streams of a compound file as python3-olefile lists them, one path a line
// ("QZ Measurement Control/..."), after a line "ISSUES <n>" with the structure errors it found.
std::string OleEntries(const std::string& path) {
  const std::string command =
      "/usr/bin/python3 -c \"import sys, olefile\n"
      "ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
      "print('ISSUES', len(ole.parsing_issues))\n"
      "for p in ole.listdir(streams=True, storages=True): print('/'.join(p))\" '" +
      path + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  return fields;
}

// The values of the named column of an exported table: the rows after its header line.
std::vector<double> ExportedColumn(const std::string& text, const std::string& header, const std::string& column) {
  std::vector<double> values;
  std::stringstream in(text);
  int at = -1;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = Split(line, ',');
    if (at < 0) {
      if (line.rfind(header, 0) != 0) continue;
      for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k] == column) at = int(k);
      continue;
    }
    if (std::size_t(at) >= fields.size()) break;
    char* end = nullptr;
    const double value = std::strtod(fields[std::size_t(at)].c_str(), &end);
    if (end == fields[std::size_t(at)].c_str()) break;
    values.push_back(value);
  }
  return values;
}

class GaugedeskMeasurementRoad : public GaugedeskBerRoad {
protected:
  void SetUp() override {
    GaugedeskBerRoad::SetUp();
    folder_ = (std::filesystem::temp_directory_path() / ("gaugedesk-road-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string File(const std::string& name) const { return folder_ + "/" + name; }

  // Run on the toolbar: the workspace commands grey while it runs and come back once it has
  // ended by itself, with no error reported.
  ::testing::AssertionResult RunsToItsEnd(const std::string& kind) {
    const bool ran = GaugedeskDesktop::RunsToItsEnd();
    session_.Shot(kind + "Run");
    if (session_.X().FindWindow("gaugedesk Error") != 0) return ::testing::AssertionFailure() << "an error was reported";
    if (!ran) return ::testing::AssertionFailure() << "no run to its end";
    return ::testing::AssertionSuccess();
  }
  // The pixels of the main window's client area for which the test holds, on a fresh shot.
  int MainPixels(const std::string& shotName, bool (*counts)(int, int, int)) const {
    display::Image shot;
    return ShotOf(shotName, shot) ? CountPixels(shot, session_.X().Geometry(main_), counts) : -1;
  }
  // File > Print Preview... shows a page on the preview's grey ground; its Close gives the
  // measurement window back.
  void PreviewShowsAPageAndCloses(const std::string& kind) {
    ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kPrintPreviewY));
    int ground = 0;
    EXPECT_TRUE(WaitUntil([&] { return (ground = MainPixels(kind + "Preview", PreviewGround)) > 50000; }, 30))
        << ground << "\n" << session_.Output();
    EXPECT_GT(MainPixels(kind + "Preview", White), 100000) << "the page";
    ClickIn(main_, kPreviewCloseX, kPreviewBarY);
    EXPECT_TRUE(WaitUntil([&] { return MainPixels(kind + "PreviewClosed", PreviewGround) < 1000; }, 30));
  }
  // Measurement > Export Result Data... into the file: its text, empty when none was written.
  std::string Exported(const std::string& path) {
    if (!ChooseMenuItem(kMeasurementTitleX, kExportResultY) || session_.WaitForWindow("Export", 20) == 0) return {};
    EnterText(path);
    // Read once the program has written the file whole and closed it.
    WaitUntil([&] {
      return std::filesystem::exists(path) && session_.X().FindWindow("Export") == 0 && !HeldOpen(path);
    }, 20);
    return WholeFile(path);
  }
  // File > Save Workspace As..., File > Close Workspace (saving the measurement and then the
  // workspace as asked), and
  // File > Open Workspace... of the saved file, until its name is the main window's again: the
  // step that failed, empty when none did.
  std::string SavedClosedAndOpenedAgain(const std::string& kind, const std::string& measurementFile) {
    const std::string workspace = File("bench.mws");
    const auto titled = [&](bool bench) { return (session_.X().Title(main_).rfind("bench", 0) == 0) == bench; };
    if (!ChooseMenuItem(kFileTitleX, kSaveWorkspaceAsY) || session_.WaitForWindow("Save Workspace", 20) == 0)
      return "Save Workspace As";
    EnterText(workspace);
    if (!WaitUntil([&] { return titled(true); }, 20)) return "the saved workspace's name";
    if (!ChooseMenuItem(kFileTitleX, kCloseWorkspaceY) || session_.WaitForWindow("gaugedesk", 20) == 0)
      return "Close Workspace's question";
    session_.Shot(kind + "SaveQuestion");
    session_.X().Keys("Return");  // Yes, save the measurement
    if (session_.WaitForWindow("Save Measurement", 20) == 0) return "Save Measurement";
    EnterText(File(measurementFile));
    // The workspace, now naming the measurement's file, is asked for again.
    if (session_.WaitForWindow("gaugedesk", 20) == 0) return "the second question";
    session_.X().Keys("Return");
    const bool closed = WaitUntil([&] { return titled(false); }, 20);
    session_.Shot(kind + "Closed");
    if (!closed) return "the closed workspace";
    if (!ChooseMenuItem(kFileTitleX, kSecondItemY) || session_.WaitForWindow("Open", 20) == 0) return "Open Workspace";
    session_.Shot(kind + "OpenWorkspace");
    EnterText(workspace);
    const bool opened =
        WaitUntil([&] { return session_.X().FindWindow("Open Workspace") == 0 && titled(true); }, 30);
    return opened ? "" : "the opened workspace's name";
  }
  // The measurement window's graph: drawn colours rather than the grey of its placeholder.
  int GraphColours(const std::string& shotName) const {
    display::Image shot;
    return ShotOf(shotName, shot) ? ColouredPixels(shot, session_.X().Geometry(main_)) : -1;
  }
  // The texts of the BER grid's value cells (right of the row names, below the headers).
  int BerGridTexts(const std::string& shotName) const {
    display::Image shot;
    if (!ShotOf(shotName, shot)) return -1;
    const XSession::Box frame = session_.X().Geometry(main_);
    return DarkPixels(shot, {frame.x + 300, frame.y + 150, frame.w - 320, 60});
  }

  // A new bit error ratio measurement's sheet showing its Parameters page; 0 when none opened.
  unsigned long NewBerOnParameters() {
    const unsigned long sheet = NewBerMeasurement();
    if (sheet == 0) return 0;
    ClickIn(sheet, kParametersTabX, kTabY);
    WaitUntil([] { return false; }, 1);
    return sheet;
  }

  // The highlighted pixels of the sheet's compared bits field, on a fresh shot.
  int ComparedBitsHighlight(unsigned long sheet, const std::string& shotName) const {
    const XSession::Box client = session_.X().Geometry(sheet);
    const XSession::Box field{client.x + kComparedBitsTextX - 25, client.y + kComparedBitsBoxY - 7, 110, 14};
    display::Image shot;
    return ShotOf(shotName, shot) ? CountPixels(shot, field, Highlight) : -1;
  }

  std::string folder_;
};

// Bit error ratio: a single run stopped by its compared bits ends by itself; the grid shows the
// values and the export holds an interval's bit error ratio of about 1e-6 (the demonstration
// cable's); the preview shows the page; the workspace saved with the measurement comes back
// with its results.
TEST_F(GaugedeskMeasurementRoad, BitErrorRatio) {
  const unsigned long sheet = NewBerMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string sheetTitle = session_.X().Title(sheet);
  ClickIn(sheet, kPortsTabX, kTabY);
  EXPECT_TRUE(WaitUntil([&] { return PortMark(sheet, "RoadBerPorts") > 30; }, 20)) << "the cabled port is involved";
  ClickIn(sheet, kParametersTabX, kTabY);
  WaitUntil([] { return false; }, 1);
  ClickIn(sheet, kComparedBitsBoxX, kComparedBitsBoxY);
  session_.Shot("RoadBerParameters");
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(sheetTitle) == 0; }, 20));
  ASSERT_TRUE(RunsToItsEnd("RoadBer")) << session_.Output();
  EXPECT_GT(BerGridTexts("RoadBerRun"), 100) << "the grid's values";

  const std::string text = Exported(File("ber.txt"));
  EXPECT_NE(text.find("Type:,Bit Error Rate"), std::string::npos) << text;
  const std::vector<double> ratios = ExportedColumn(text, "Interval Number", "BER(All)");
  ASSERT_FALSE(ratios.empty()) << text;
  EXPECT_GT(ratios.back(), 5e-7) << text;
  EXPECT_LT(ratios.back(), 2e-6) << text;

  PreviewShowsAPageAndCloses("RoadBer");
  ASSERT_EQ(SavedClosedAndOpenedAgain("RoadBer", "ber.mcp"), "") << session_.X().Title(main_) << "\n" << session_.Output();
  EXPECT_TRUE(WaitUntil([&] { return BerGridTexts("RoadBerReopened") > 100; }, 30)) << "the results came back";

  // Both files are compound files another reader takes without complaint: the workspace with its
  // version, information, items and main frame streams, the measurement with its control.
  const std::string workspace = OleEntries(File("bench.mws"));
  EXPECT_EQ(workspace.rfind("ISSUES 0\n", 0), 0u) << workspace;
  for (const char* stream : {"QZ File Version", "QZ File Information", "MDI COLLECTION ITEMS", "QZ MainFrame"})
    EXPECT_NE(workspace.find(std::string("\n") + stream + "\n"), std::string::npos) << stream << "\n" << workspace;
  const std::string measurement = OleEntries(File("ber.mcp"));
  EXPECT_EQ(measurement.rfind("ISSUES 0\n", 0), 0u) << measurement;
  EXPECT_NE(measurement.find("\nQZ Measurement Control"), std::string::npos) << measurement;
}

// A measurement reopened with its workspace and run again, or changed in its property sheet, is
// changed as a new one is: Close Workspace asks to save it (and the save rewrites its file), and
// so does File > Exit.
TEST_F(GaugedeskMeasurementRoad, AReopenedMeasurementRunOrChangedAsksToBeSaved) {
  const unsigned long sheet = NewBerOnParameters();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string sheetTitle = session_.X().Title(sheet);
  ClickIn(sheet, kComparedBitsBoxX, kComparedBitsBoxY);  // a run that ends by itself
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(sheetTitle) == 0; }, 20));
  ASSERT_EQ(SavedClosedAndOpenedAgain("Reopen", "ber.mcp"), "") << session_.X().Title(main_) << "\n" << session_.Output();
  const std::filesystem::file_time_type saved = std::filesystem::last_write_time(File("ber.mcp"));
  const auto benchOpen = [&] { return session_.X().Title(main_).rfind("bench", 0) == 0; };
  const auto openBench = [&] {
    if (!ChooseMenuItem(kFileTitleX, kSecondItemY) || session_.WaitForWindow("Open", 20) == 0) return false;
    EnterText(File("bench.mws"));
    return WaitUntil(benchOpen, 30);
  };

  // Unchanged, it closes without a question.
  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kCloseWorkspaceY));
  EXPECT_TRUE(WaitUntil([&] { return !benchOpen(); }, 20));
  EXPECT_EQ(session_.X().FindWindow("gaugedesk"), 0u) << "no question";
  ASSERT_TRUE(openBench());

  ASSERT_TRUE(RunsToItsEnd("ReopenedBer")) << session_.Output();
  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kCloseWorkspaceY));
  ASSERT_NE(session_.WaitForWindow("gaugedesk", 20), 0u) << "the question to save the run's results";
  session_.Shot("ReopenedRunQuestion");
  session_.X().Keys("Return");  // Yes: the measurement is saved to its file
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::last_write_time(File("ber.mcp")) != saved; }, 20));
  ASSERT_NE(session_.WaitForWindow("gaugedesk", 20), 0u) << "the workspace's question";
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return !benchOpen(); }, 20));

  // Opened again, a setting changed (the compared bits criterion off) and confirmed.
  ASSERT_TRUE(openBench());
  ASSERT_TRUE(ChooseMenuItem(kMeasurementTitleX, kPropertiesY));
  const unsigned long reopened = session_.WaitForWindow("ber Properties", 20);
  ASSERT_NE(reopened, 0u) << session_.Output();
  ClickIn(reopened, kParametersTabX, kTabY);
  WaitUntil([] { return false; }, 1);
  ClickIn(reopened, kComparedBitsBoxX, kComparedBitsBoxY);
  ASSERT_TRUE(ConfirmedSheetCloses(reopened));
  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kExitY));
  EXPECT_NE(session_.WaitForWindow("gaugedesk", 20), 0u) << "the question to save the changed setting";
  session_.Shot("ReopenedExitQuestion");
  session_.X().Keys("Escape");  // Cancel: the program stays
}

// A change not yet applied stays while the sheet is open: the compared bits criterion ticked on
// the Parameters page is still ticked after the View page and back, the time fields keep their
// spin buttons, and OK then applies it (the run stopped by it ends by itself).
TEST_F(GaugedeskMeasurementRoad, AnUnappliedTickSurvivesASwitchToAnotherPageAndBack) {
  const unsigned long sheet = NewBerOnParameters();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string sheetTitle = session_.X().Title(sheet);
  const auto pixels = [&](const std::string& shotName, int x, int y) {
    display::Image shot;
    if (!ShotOf(shotName, shot)) return -1;
    const XSession::Box client = session_.X().Geometry(sheet);
    return DarkPixels(shot, {client.x + x - 8, client.y + y - 9, 16, 18});
  };
  const int spins = pixels("SwitchParameters", kSpinX, kTimeSpinY) + pixels("SwitchParameters", kSpinX, kPeriodSpinY);
  const int unticked = pixels("SwitchParameters", kComparedBitsBoxX, kComparedBitsBoxY);
  ClickIn(sheet, kComparedBitsBoxX, kComparedBitsBoxY);
  int ticked = unticked;
  ASSERT_TRUE(WaitUntil([&] { return (ticked = pixels("SwitchTicked", kComparedBitsBoxX, kComparedBitsBoxY)) > unticked; }, 10));
  ClickIn(sheet, kViewTabX, kTabY);
  WaitUntil([] { return false; }, 1);
  session_.Shot("SwitchView");
  ClickIn(sheet, kParametersTabX, kTabY);
  WaitUntil([] { return false; }, 1);
  EXPECT_EQ(pixels("SwitchBack", kComparedBitsBoxX, kComparedBitsBoxY), ticked) << "the tick is kept";
  EXPECT_EQ(pixels("SwitchBack", kSpinX, kTimeSpinY) + pixels("SwitchBack", kSpinX, kPeriodSpinY), spins)
      << "the spin buttons stay";
  EXPECT_GT(spins, 20);
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(sheetTitle) == 0; }, 20));
  ASSERT_TRUE(RunsToItsEnd("SwitchBer")) << session_.Output();
}

// The compared bits field, switched on, edited as a person does: a click places the caret and selects
// nothing, a double-click selects the number, SHIFT+Home from its end selects it, typing replaces
// the selection, a long entry scrolls, CTRL+A selects all; the run stopped by the typed value
// (not by an appended one, which would take ages) ends by itself.
TEST_F(GaugedeskMeasurementRoad, TheComparedBitsFieldIsEditedAsAPersonExpects) {
  const unsigned long sheet = NewBerOnParameters();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string sheetTitle = session_.X().Title(sheet);
  const auto highlighted = [&](const std::string& shotName) { return ComparedBitsHighlight(sheet, shotName); };
  ClickIn(sheet, kComparedBitsBoxX, kComparedBitsBoxY);  // the criterion on
  // The single click lands away from the double-click's place, so that however soon the
  // double-click follows, its first click never pairs with this one.
  ClickIn(sheet, kComparedBitsTextX + 30, kComparedBitsBoxY);
  EXPECT_EQ(highlighted("FieldClicked"), 0) << "a click selects nothing";
  const XSession::Box client = session_.X().Geometry(sheet);
  session_.X().Run({"xdotool", "mousemove", std::to_string(client.x + kComparedBitsTextX),
                    std::to_string(client.y + kComparedBitsBoxY)});
  session_.X().Run({"xdotool", "click", "--repeat", "2", "--delay", "60", "1"});
  EXPECT_TRUE(WaitUntil([&] { return highlighted("FieldDoubleClicked") > 100; }, 10)) << "the number selected";
  session_.X().Keys("End");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("FieldEnd") == 0; }, 10));
  session_.X().Keys("shift+Home");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("FieldShiftHome") > 100; }, 10)) << "SHIFT+Home selects";
  session_.X().Type("2000000");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("FieldTyped") == 0; }, 10));
  // Typed past the box's right edge: the line scrolls, the end of the entry stays in view.
  session_.X().Type("1234567890123456789");
  session_.Shot("FieldScrolled");
  session_.X().Keys("ctrl+a");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("FieldAllSelected") > 100; }, 10)) << "CTRL+A selects all";
  session_.X().Type("2000000");
  session_.Shot("FieldReplaced");
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(sheetTitle) == 0; }, 20));
  ASSERT_TRUE(RunsToItsEnd("FieldBer")) << session_.Output();
}

// Tab inside the Properties sheet's page: from the compared bits check box, switched on by a
// click, Tab goes to the page's next field, the compared bits, with its number selected, so
// that the typed value replaces it; the run stopped by that value ends by itself.
TEST_F(GaugedeskMeasurementRoad, TabGoesToThePagesNextFieldWithItsTextSelected) {
  const unsigned long sheet = NewBerOnParameters();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string sheetTitle = session_.X().Title(sheet);
  const auto highlighted = [&](const std::string& shotName) { return ComparedBitsHighlight(sheet, shotName); };
  ClickIn(sheet, kComparedBitsBoxX, kComparedBitsBoxY);  // the criterion on, the box focused
  EXPECT_EQ(highlighted("TabFromBox"), 0);
  session_.X().Keys("Tab");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("TabIntoField") > 100; }, 10)) << "the number selected";
  session_.X().Type("2000000");
  EXPECT_TRUE(WaitUntil([&] { return highlighted("TabFieldTyped") == 0; }, 10));
  session_.Shot("TabFieldReplaced");
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(sheetTitle) == 0; }, 20));
  ASSERT_TRUE(RunsToItsEnd("TabFieldBer")) << session_.Output();
}

// Eye opening: the run over the cabled port ends by itself; the graph shows the eye in its
// colours, the export holds the measured eye, the preview shows the page, and the workspace
// saved with the measurement comes back with its graph.
TEST_F(GaugedeskMeasurementRoad, EyeOpening) {
  const unsigned long sheet = NewEyeMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ClickIn(sheet, kPortsTabX, kTabY);
  EXPECT_TRUE(WaitUntil([&] { return PortMark(sheet, "RoadEyePorts") > 30; }, 20)) << "the cabled port is involved";
  ASSERT_TRUE(ConfirmedSheetCloses(sheet));
  const int before = GraphColours("RoadEyeNew");
  ASSERT_TRUE(RunsToItsEnd("RoadEye")) << session_.Output();
  EXPECT_GT(GraphColours("RoadEyeRun"), before) << "the eye's colours over the empty graph's";

  const std::string text = Exported(File("eye.txt"));
  EXPECT_NE(text.find("Type:,Eye Opening"), std::string::npos) << text;

  PreviewShowsAPageAndCloses("RoadEye");
  ASSERT_EQ(SavedClosedAndOpenedAgain("RoadEye", "eye.mcp"), "") << session_.X().Title(main_) << "\n" << session_.Output();
  EXPECT_TRUE(WaitUntil([&] { return GraphColours("RoadEyeReopened") > before; }, 30)) << "the eye came back";
}

// The keys of a measurement's file: CTRL+S saves the active measurement, asking for its file in
// a dialog over the main window whose name field CTRL+A selects whole; CTRL+O's Open Workspace
// dialog and Close Workspace's question about the changed workspace are dialogs over the main
// window as well.
TEST_F(GaugedeskMeasurementRoad, CtrlSSavesTheMeasurementAndTheFileDialogsAndQuestionsAreOverTheMainWindow) {
  const unsigned long sheet = NewEyeMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ASSERT_TRUE(ConfirmedSheetCloses(sheet));

  session_.X().Keys("ctrl+s");
  const unsigned long save = session_.WaitForWindow("Save Measurement", 20);
  ASSERT_NE(save, 0u) << session_.Output();
  EXPECT_EQ(session_.X().TransientFor(save), main_);
  // The proposed name, selected whole, gives way to the typed path.
  const std::string path = File("keys.mcp");
  session_.X().Keys("ctrl+a");
  session_.X().Type(path);
  session_.Shot("CtrlSSaveMeasurement");
  session_.X().Keys("Return");
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(path) && session_.X().FindWindow("Save Measurement") == 0; }, 20))
      << session_.Output();

  session_.X().Keys("ctrl+o");
  const unsigned long open = session_.WaitForWindow("Open Workspace", 20);
  ASSERT_NE(open, 0u) << session_.Output();
  EXPECT_EQ(session_.X().TransientFor(open), main_);
  session_.X().Keys("Escape");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow("Open Workspace") == 0; }, 20));

  ASSERT_TRUE(ChooseMenuItem(kFileTitleX, kCloseWorkspaceY));
  const unsigned long question = session_.WaitForWindow("gaugedesk", 20);
  ASSERT_NE(question, 0u) << session_.Output();
  EXPECT_EQ(session_.X().TransientFor(question), main_);
  session_.Shot("CloseWorkspaceQuestion");
  session_.X().Keys("Escape");  // Cancel: the workspace stays
}

}  // namespace
