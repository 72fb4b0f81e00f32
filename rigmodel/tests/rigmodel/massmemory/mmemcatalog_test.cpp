// mmemcatalog_test.cpp - the :MMEMory catalog of the settings database and the segment commands
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../demohandlefixture.h"
#include "../linkswapper.h"
#include "../plantedlinks.h"
#include "basetypes/vyrenvironment.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A vector file of one pattern segment per name.
std::string VectorFile(const Strings& names) {
  // One definitions block with a pattern of the two vectors 10 and 01 for each name. The names are
  // all that differs, so a test can tell from a segment listing which file was loaded.
  std::string text = ":vectorVariablesDefinitions: {\n";
  for (const std::string& name : names)
    text += " :paraPatternVar: {\n  :name: " + name + "\n  :vectors: { 10 01 }\n }\n";
  return text + "}\n";
}

// The demo system behind _GEN with a C directory of its own. The current setting UNTITLED
// holds the segments LOC and BOTH, the global folder BOTH and GLOB.
class MmemCatalogTest : public DemoHandleFixture {
 protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    // Copied into strings of the fixture before SetEnv replaces the settings, so that TearDown can
    // put the former values back for later tests in the same process.
    savedCDirectory = VYREnvironment::GetEnv(VYRKESSCDIR).c_str();
    savedTmpDirectory = VYREnvironment::GetEnv(VYRKESSTMPFILE).c_str();
    cDirectory = fs::path(directory) / "c";
    fs::create_directories(cDirectory);
    fs::create_directories(fs::path(directory) / "tmp");
    // Both directories have to be set before the loads below, which name their files relative to
    // the C directory.
    VYREnvironment::SetEnv(VYRKESSCDIR, cDirectory.string().c_str());
    VYREnvironment::SetEnv(VYRKESSTMPFILE, (fs::path(directory) / "tmp").string().c_str());
    unsetenv("Unrolled");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the load command reads it.
    std::ofstream(cDirectory / "local.vec") << VectorFile({"LOC", "BOTH"});
    std::ofstream(cDirectory / "global.vec") << VectorFile({"BOTH", "GLOB"});
    // With a setting name the segments become local to that setting; the next load has none and
    // fills the global folder. BOTH thus exists on both sides, which the cases on hiding rely on.
    Answer(":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"UNTITLED\"");
    Answer(":_GEN:MMEM:SEGM:LOAD \"global.vec\"");
  }
  void TearDown() override {
    unsetenv("Unrolled");
    // The environment outlives the test, so the values saved in SetUp go back in.
    VYREnvironment::SetEnv(VYRKESSCDIR, savedCDirectory.c_str());
    VYREnvironment::SetEnv(VYRKESSTMPFILE, savedTmpDirectory.c_str());
  }
  // The name is taken relative to the C directory. A file that cannot be opened gives an empty
  // text, so a search for a segment name in it fails as it should.
  std::string FileText(const char* name) const {
    std::ifstream in(cDirectory / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path cDirectory;
  std::string savedCDirectory;
  std::string savedTmpDirectory;
};

TEST_F(MmemCatalogTest, ListShowsRootsDrivesAndDatabaseObjects) {
  Answer(":_GEN:MMEM:SETT:SAVE \"KEPT\"");
  // "Segments" merges both sides, the local ones first: BOTH and LOC, then GLOB. The global BOTH
  // is hidden by the local one and is not listed twice. A trailing separator after a root changes
  // nothing.
  const struct {
    const char* path;
    const char* answer;
  } cases[] = {
      {"", "(\"Settings\",\"Segments\",\"LocalSegments\",\"GlobalSegments\",\"Analyzer\",\"C:\")"},
      {"\"Settings\"", "(\"KEPT\")"},
      {"\"Segments\"", "(\"BOTH\",\"LOC\",\"GLOB\")"},
      {"\"LocalSegments\"", "(\"BOTH\",\"LOC\")"},
      {"\"GlobalSegments/\"", "(\"BOTH\",\"GLOB\")"},
  };
  for (const auto& c : cases) {
    // The empty path is sent as a pair of quotes, because leaving the argument out is a different
    // query with a different answer, checked after the loop.
    const std::string query = std::string(":_GEN:MMEM:LIST? ") + (*c.path ? c.path : "\"\"");
    EXPECT_EQ(Answer(query), c.answer) << query;
  }
  EXPECT_EQ(Answer(":_GEN:MMEM:LIST?"), "(\"\")") << "no path: the empty answer";
  // Set to an empty value: it is the presence of the variable that counts, not its content.
  setenv("Unrolled", "", 1);
  EXPECT_EQ(Answer(":_GEN:MMEM:LIST? \"\""),
            "(\"Settings\",\"Segments\",\"LocalSegments\",\"GlobalSegments\",\"Analyzer\","
            "\"Unrolled\",\"C:\")");
}

TEST_F(MmemCatalogTest, ListBelowAnObjectOrOfTheEditorListsIsRefused) {
  Answer(":_GEN:MMEM:SETT:SAVE \"KEPT\"");
  // The token tells whether the object was found. GLOB is global only, so below "Segments" it
  // exists but is no directory, while below "LocalSegments" it does not exist. Capture.1 is
  // missing because this test sets up no analyzer port.
  const struct {
    const char* path;
    const char* token;
  } cases[] = {
      {"Settings/KEPT", "KESS_MMEM_PATH_COMPONENT_IS_NOT_A_DIRECTORY"},
      {"Settings\\NONE", "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},
      {"LocalSegments/GLOB", "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},
      {"Segments/GLOB", "KESS_MMEM_PATH_COMPONENT_IS_NOT_A_DIRECTORY"},
      {"SettingsX", "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},  // a file system path
      {"Analyzer/Capture.1", "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Refused(std::string(":_GEN:MMEM:LIST? \"") + c.path + "\""), Strings{c.token})
        << c.path;
  }
}

TEST_F(MmemCatalogTest, InformationTellsKindsAndWhichSegmentHidesWhich) {
  Answer(":_GEN:MMEM:SETT:SAVE \"KEPT\"");
  // Through "Segments" the answer names the side a segment was found on, and BOTH resolves to the
  // local one. Through the other two roots it tells the relation instead: the local BOTH hides the
  // global one, the global BOTH is eclipsed, and LOC and GLOB, each on one side only, have nothing
  // to tell.
  const struct {
    const char* path;
    const char* answer;
  } cases[] = {
      {"Settings", "(\"DBROOT\",0,0,\"\",\"\")"},
      {"Analyzer", "(\"ANALYZERROOT\",0,0,\"\",\"\")"},
      {"Settings/KEPT", "(\"DBOBJECT\",0,0,\"\",\"Setting\")"},
      {"Segments/BOTH", "(\"DBOBJECT\",0,0,\"Local\",\"Segment\")"},
      {"Segments\\GLOB", "(\"DBOBJECT\",0,0,\"Global\",\"Segment\")"},
      {"LocalSegments/BOTH", "(\"DBOBJECT\",0,0,\"Hides Global\",\"Segment\")"},
      {"LocalSegments/LOC", "(\"DBOBJECT\",0,0,\"\",\"Segment\")"},
      {"GlobalSegments/BOTH", "(\"DBOBJECT\",0,0,\"Eclipsed\",\"Segment\")"},
      {"GlobalSegments/GLOB", "(\"DBOBJECT\",0,0,\"\",\"Segment\")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Answer(std::string(":_GEN:MMEM:INF? \"") + c.path + "\""), c.answer) << c.path;
  EXPECT_EQ(Answer(":_GEN:MMEM:INF?"), "(\"\",0,0,\"\",\"\")");
  // A missing object has a token of its own here, whereas LIST? reports a missing path component
  // for the same kind of path.
  for (const char* path :
       {"Settings/NONE", "LocalSegments/GLOB", "GlobalSegments/LOC", "Segments/NONE"})
    EXPECT_EQ(Refused(std::string(":_GEN:MMEM:INF? \"") + path + "\""),
              Strings{"KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST"})
        << path;
  // With the variable set the root itself is known, and what is missing below it is reported as an
  // unrolled segment and not as a database object.
  setenv("Unrolled", "1", 1);
  EXPECT_EQ(Answer(":_GEN:MMEM:INF? \"Unrolled\""), "(\"UNROLLEDROOT\",0,0,\"\",\"\")");
  EXPECT_EQ(Refused(":_GEN:MMEM:INF? \"Unrolled/X\""),
            Strings{"KESS_MMEM_UNROLLED_SEGMENT_DOES_NOT_EXIST"});
}

// Below the roots Analyzer and Unrolled the segment editor's pseudo segments of the moment:
// data port 1 an analyzer port on 0103001 and 0103002.
TEST_F(MmemCatalogTest, EditorRootsListThePseudoSegmentsOfTheReceiveMode) {
  EXPECT_EQ(Answer(":_GEN:MMEM:LIST? \"Analyzer\""), "()") << "no analyzer port yet";
  // The order matters: the connectors are fitted first, then the port is appended, and only then
  // can the connection command address it as port 1. The steps are asserted because the listings
  // below mean nothing without the port.
  FitAnalyzerPins({"0103001", "0103002"});
  ASSERT_EQ(Ask(":SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"RX\""), "");
  ASSERT_EQ(Ask(":SGEN:CONN:PDAT1:TERM1 (@0103001,0103002)"), "");
  setenv("Unrolled", "1", 1);
  // The two roots differ in content and order. ECO has an expected segment but nothing on the
  // analyzer side, so "Analyzer" is empty there. In ECAP "Unrolled" adds Expected.1 and is sorted
  // by name, while "Analyzer" puts ErrMem.1 before Compare.1.
  const struct {
    const char* mode;
    const char* analyzer;
    const char* unrolled;
  } cases[] = {
      {"CAPT", "(\"Capture.1\")", "(\"Capture.1\")"},
      {"ECO", "()", "(\"Expected.1\")"},
      {"ECAP", "(\"Capture.1\",\"ErrMem.1\",\"Compare.1\")",
       "(\"Capture.1\",\"Compare.1\",\"ErrMem.1\",\"Expected.1\")"},
  };
  // The last case leaves ECAP set, and the queries after the loop depend on it: ErrMem.1 is listed
  // in no other of these modes. A new case added at the end would have to keep that.
  for (const auto& c : cases) {
    Mode(c.mode);
    EXPECT_EQ(Answer(":_GEN:MMEM:LIST? \"Analyzer\""), c.analyzer) << c.mode;
    EXPECT_EQ(Answer(":_GEN:MMEM:LIST? \"Unrolled/\""), c.unrolled) << c.mode;
  }
  EXPECT_EQ(Answer(":_GEN:MMEM:INF? \"Analyzer/ErrMem.1\""),
            "(\"ANALYZEROBJECT\",0,0,\"\",\"Segment\")");
  EXPECT_EQ(Answer(":_GEN:MMEM:INF? \"Unrolled\\Expected.1\""),
            "(\"UNROLLEDOBJECT\",0,0,\"\",\"Segment\")");
  EXPECT_EQ(Refused(":_GEN:MMEM:INF? \"Analyzer/Capture.2\""),
            Strings{"KESS_MMEM_ANALYZER_SEGMENT_DOES_NOT_EXIST"});
  EXPECT_EQ(Refused(":_GEN:MMEM:INF? \"Unrolled/Generated.1\""),
            Strings{"KESS_MMEM_UNROLLED_SEGMENT_DOES_NOT_EXIST"});
  EXPECT_EQ(Refused(":_GEN:MMEM:LIST? \"Analyzer/Capture.1\""),
            Strings{"KESS_MMEM_PATH_COMPONENT_IS_NOT_A_DIRECTORY"});
}

TEST_F(MmemCatalogTest, SegmentNamesAndLoadArgumentsAreChecked) {
  // A name may neither begin with a digit nor hold a hyphen, and the only folder accepted in front
  // of the setting is "Settings". The setting may follow a number as third argument, in lower case
  // too, but not a second name. A save path that already names its segment takes no further
  // segment argument. The accepted loads go over segments that SetUp has already loaded.
  const struct {
    const char* command;
    const char* token;  // nullptr: accepted
  } cases[] = {
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"1ABC\"",
       "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"},
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"A-B\"",
       "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"},
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"Folder\\\\UNTITLED\"",
       "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"},
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"Settings\\\\UNTITLED\"", nullptr},
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",1,\"untitled\"", nullptr},
      {":_GEN:MMEM:SEGM:LOAD \"local.vec\",\"UNTITLED\",\"X\"",
       "KESS_INVALID_PARAMETER_COMBINATION"},
      {":_GEN:MMEM:SEGM:GET? \"9X\"", "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"},
      {":_GEN:MMEM:SEGM:SAVE \"x.vec\",\"UNTITLED/LOC\",\"LOC\"",
       "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID"},
  };
  for (const auto& c : cases) {
    if (c.token == nullptr)
      Answer(c.command);
    else
      EXPECT_EQ(Refused(c.command), Strings{c.token}) << c.command;
  }
}

TEST_F(MmemCatalogTest, SegmentTextIsReadAndVectorTextLoaded) {
  // Setting and segment are asked for in lower case and still found; the text carries the name as
  // it was stored, in upper case.
  const std::string text = Answer(":_GEN:MMEM:SEGM:GET? \"Settings\\\\untitled\",\"loc\"");
  // Asserted first, because front() and back() are undefined on an empty string.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.front(), '(');
  EXPECT_EQ(text.back(), ')');
  EXPECT_NE(text.find(":name: LOC"), std::string::npos) << text;
  // The text read back loads as a parenthesised vector text under a new setting folder.
  Answer(":_GEN:MMEM:SEGM:LOAD " + text + ",\"UNTITLED\"");
  // Loading the text and reading it again must give the same text to the last character, brackets
  // included.
  EXPECT_EQ(Answer(":_GEN:MMEM:SEGM:GET? \"UNTITLED\",\"LOC\""), text);
}

TEST_F(MmemCatalogTest, SaveWritesVectorFilesInsideTheCDirectoryOnly) {
  Answer(":_GEN:MMEM:SEGM:SAVE \"local.out\",\"LocalSegments/LOC\"");
  EXPECT_NE(FileText("local.out").find(":name: LOC"), std::string::npos);
  Answer(":_GEN:MMEM:SEGM:SAVE \"global.out\",\"GlobalSegments/GLOB\"");
  EXPECT_NE(FileText("global.out").find(":name: GLOB"), std::string::npos);
  // A bare setting name saves its local segments together in one file, hence the check for both
  // names.
  Answer(":_GEN:MMEM:SEGM:SAVE \"both.out\",\"UNTITLED\"");
  EXPECT_NE(FileText("both.out").find(":name: BOTH"), std::string::npos);
  EXPECT_NE(FileText("both.out").find(":name: LOC"), std::string::npos);

  fs::create_directories(fs::path(directory) / "outside");
  fs::create_symlink(fs::path(directory) / "outside", cDirectory / "link");
  // An absolute path. With the climb through ".." and the folder that is a link, it makes the
  // three ways out of the C directory tried below.
  const std::string outside = (fs::path(directory) / "outside" / "x.vec").string();
  for (const std::string& name : {std::string("../x.vec"), outside, std::string("link/x.vec")}) {
    EXPECT_EQ(Refused(":_GEN:MMEM:SEGM:SAVE \"" + name + "\",\"UNTITLED\""),
              Strings{"FW_FILE_OUTSIDE_DIRECTORY"})
        << name;
    // The file was never written, so this token also shows that a load is refused for where the
    // path leads and not for a missing file.
    EXPECT_EQ(Refused(":_GEN:MMEM:SEGM:LOAD \"" + name + "\""),
              Strings{"FW_FILE_OUTSIDE_DIRECTORY"})
        << name;
  }
  EXPECT_TRUE(fs::is_empty(fs::path(directory) / "outside"));
}

TEST_F(MmemCatalogTest, LinksPlantedInTheCDirectoryLeadNoSaveOut) {
  const PlantedLinks links(cDirectory);
  for (const std::string& name : links.Names()) {
    EXPECT_EQ(Refused(":_GEN:MMEM:SEGM:SAVE \"" + name + "\",\"LocalSegments/LOC\""),
              Strings{"FW_FILE_OUTSIDE_DIRECTORY"})
        << name;
  }
  // A refusal alone does not prove that nothing was written before it, so the targets of the links
  // are looked at as well.
  EXPECT_TRUE(links.OutsideUntouched());
}

TEST_F(MmemCatalogTest, ASaveOfAMissingSegmentLeavesTheFileAndItsBackup) {
  // The file and its backup start with different texts, so a refused save that had already moved
  // one over the other would show.
  std::ofstream(cDirectory / "keep.txt") << "kept\n";
  std::ofstream(cDirectory / "keep.txt.bak") << "older\n";
  // The same missing segment is saved twice in a row: if each refused save shifted the file to the
  // backup, the first would lose "older" and the second "kept". The last case fails with another
  // token, under a root that is not for local segments.
  const struct {
    const char* segment;
    const char* refusal;
  } missing[] = {{"LocalSegments/NOSUCHSEG", "DB_VECTOR_EXPORT_NO_SUCH_SEGMENT"},
                 {"LocalSegments/NOSUCHSEG", "DB_VECTOR_EXPORT_NO_SUCH_SEGMENT"},
                 {"ANALYZER/NOSUCHSEG", "KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST"}};
  for (const auto& [segment, refusal] : missing) {
    EXPECT_EQ(Refused(std::string(":_GEN:MMEM:SEGM:SAVE \"keep.txt\",\"") + segment + "\""),
              Strings{refusal})
        << segment;
    EXPECT_EQ(FileText("keep.txt"), "kept\n") << segment;
    EXPECT_EQ(FileText("keep.txt.bak"), "older\n") << segment;
  }
  // A save that finds its segment keeps the former file as the backup.
  Answer(":_GEN:MMEM:SEGM:SAVE \"keep.txt\",\"LocalSegments/LOC\"");
  EXPECT_NE(FileText("keep.txt").find(":name: LOC"), std::string::npos);
  // One backup is kept: "kept" has moved there and replaced "older".
  EXPECT_EQ(FileText("keep.txt.bak"), "kept\n");
}

TEST_F(MmemCatalogTest, ALongSaveFolderPathIsTakenWhole) {
  // Longer than 255 characters, first as the name of the segment and then, with one more
  // character, as the folder before it. LOC does exist in the current setting, so the second
  // refusal must come from the folder.
  const std::string name(300, 'Q');
  EXPECT_EQ(Refused(":_GEN:MMEM:SEGM:SAVE \"long.out\",\"LocalSegments/" + name + "\""),
            Strings{"DB_VECTOR_EXPORT_NO_SUCH_SEGMENT"});
  EXPECT_EQ(Refused(":_GEN:MMEM:SEGM:SAVE \"long.out\",\"" + name + "X\\LOC\""),
            Strings{"DB_VECTOR_EXPORT_NO_SUCH_SEGMENT"})
      << "the folder after 255 characters is not cut into the name";
}

// A second thread keeps swapping the file's name, and the folder it lies in, with links out of
// the C directory while the saves run: each save is written inside or refused, never outside.
TEST_F(MmemCatalogTest, SavesRacingLinksSwappedInWriteNothingOutside) {
  for (const char* file : {"race.txt", "race.vcd"}) {
    SCOPED_TRACE(file);
    // Hands back the status unjudged, because during the race a save may rightly succeed or be
    // refused.
    const auto save = [&](const std::string& name) {
      return Run((":_GEN:MMEM:SEGM:SAVE \"" + name + "\",\"LocalSegments/LOC\"").c_str());
    };
    LinkSwapper swapper(cDirectory, file, "sub", "inside\n", "outside\n");
    // Ends with the swapper or after 2000 saves, whichever comes first, so the test has a bound on
    // both sides.
    for (int i = 0; i < 2000 && swapper.Running(); ++i) {
      // Even rounds aim at the file name that is being swapped, odd rounds at the file in the
      // folder that is being swapped.
      save(i % 2 == 0 ? file : std::string("sub/") + file);
      // Refused saves leave errors in the client's queue; it is emptied in each round so that they
      // do not pile up.
      ErrorTokens("_GEN");
    }
    // Has to come before the checks: it ends the swapping and leaves both names as plain files
    // holding "inside\n". The save after it can therefore count on success, and the backup on that
    // text.
    swapper.Stop();
    EXPECT_TRUE(swapper.OutsideUntouched());
    EXPECT_EQ(save(std::string("sub/") + file), 0);
    EXPECT_EQ(FileText((std::string("sub/") + file + ".bak").c_str()), "inside\n");
  }
}

// The same race for loads and listings: nothing outside is read.
TEST_F(MmemCatalogTest, LoadsAndListingsRacingLinksSwappedInReadNothingOutside) {
  // The texts are vector files with different segment names, so the listing after the race tells
  // whether a load took the outside file.
  LinkSwapper swapper(cDirectory, "race.vec", "sub", VectorFile({"INSIDESEG"}), VectorFile({"OUTSIDESEG"}));
  bool listedOutside = false;
  for (int i = 0; i < 2000 && swapper.Running(); ++i) {
    Run((":_GEN:MMEM:SEGM:LOAD \"" + std::string(i % 2 == 0 ? "race.vec" : "sub/race.vec") + "\",\"UNTITLED\"").c_str());
    Run(":_GEN:MMEM:LIST? \"C:\\\\sub\"");
    // The next command overwrites answer, so a finding is kept in the flag. The name searched for
    // exists only in the outside folder.
    listedOutside = listedOutside || answer.find("outside-only") != std::string::npos;
    ErrorTokens("_GEN");
  }
  swapper.Stop();
  EXPECT_FALSE(listedOutside);
  EXPECT_EQ(Answer(":_GEN:MMEM:LIST? \"LocalSegments\"").find("OUTSIDESEG"), std::string::npos);
  // With the links gone the same load and listing must work. Otherwise the missing outside names
  // could simply mean that the commands do nothing at all.
  Answer(":_GEN:MMEM:SEGM:LOAD \"sub/race.vec\",\"UNTITLED\"");
  EXPECT_NE(Answer(":_GEN:MMEM:LIST? \"LocalSegments\"").find("INSIDESEG"), std::string::npos);
  EXPECT_NE(Answer(":_GEN:MMEM:LIST? \"C:\\\\sub\"").find("race.vec"), std::string::npos);
  EXPECT_TRUE(swapper.OutsideUntouched());
}

}  // namespace
