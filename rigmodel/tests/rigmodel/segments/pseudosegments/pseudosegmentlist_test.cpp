// pseudosegmentlist_test.cpp - which analyzer and unrolled pseudo segments exist for the ports
#include <string>
#include <vector>

#include "../../frameworkfixture.h"
#include "basetypes/dstringlist.h"
#include "capturescript.h"
#include "parser/chanlist.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/vectorparser.h"
#include "segments/pseudosegments/pseudosegmentpaths.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"

namespace {

using Strings = std::vector<std::string>;

// The DEMO system with a port scheme of its own: data port 1 a generator port on 0102001,
// ports 2 to 4 analyzer ports; port 2 on 0103001, port 3 with an unconnected first terminal
// before 0103002, port 4 on nothing. The receive mode is one per analyzer module.
class PseudoSegmentListTest : public FrameworkFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    app.context.schemeHandler = &scheme;
    app.context.segmentEditor = &editor;
    KessAdmTransActionHdlg::SetCurrent(&app.context);
    ASSERT_EQ(scheme.AppendPort(1, "INPUT_PORT", "TX", 1, 0, conditions), 0);
    for (const char* name : {"RX", "RY", "RZ"})
      ASSERT_EQ(scheme.AppendPort(1, "OUTPUT_PORT", name, 2, 0, conditions), 0);
    Connect(1, 1, "0102001");
    Connect(2, 1, "0103001");
    Connect(3, 2, "0103002");
  }
  void Connect(unsigned port, unsigned terminal, const char* pin) {
    ChanList pins;
    pins.Append(pin, nullptr);
    ASSERT_EQ(scheme.RecordPinList(pins, 0, port, terminal, conditions), 0);
  }
  // A waveform takes its seven parameters first: the sampled pin, two thresholds, mode word,
  // samples, a second mode word and the threshold side. The demo analyzer's multiplexer is
  // above what its own pin samples, so the neighbouring input is sampled.
  void Mode(const char* pin, const char* mode) {
    if (std::string(mode) == "WAV") {
      DataParcel wave;
      wave.append(DataItem(Dstring("(@0103002)")));
      wave.append(DataItem(-0.1f));
      wave.append(DataItem(0.1f));
      for (unsigned long word : {1ul, 4ul, 1ul, 1ul}) wave.append(DataItem(word));
      ASSERT_EQ(Commit("KESS_REC_WAVE_PARS", pin, wave), 0)
          << testing::PrintToString(ConditionTokens());
    }
    ASSERT_EQ(Commit("KESS_REC_MODE", pin, One(Dstring(mode))), 0)
        << mode << testing::PrintToString(ConditionTokens());
  }
  Strings Listed(bool unrolled) {
    DstringList names;
    const ExState state = unrolled ? editor.ListUnrolledSegments(names, conditions)
                                   : editor.ListAnalyzerSegments(names, conditions);
    EXPECT_EQ(state, 0);
    Strings texts;
    for (unsigned long i = 0; i < names.length(); ++i) texts.emplace_back(names[i].c_str());
    return texts;
  }
  std::string Classified(const char* path) {
    PseudoSegmentPath classified;
    conditions.remove();
    const bool unrolled = path[0] == 'U';
    const ExState state = unrolled ? ClassifyUnrolledPath(path, classified, conditions)
                                   : ClassifyAnalyzerPath(path, classified, conditions);
    if (state >= 2) return ConditionTokens().empty() ? "failed" : ConditionTokens().front();
    return classified.exists ? "kind " + std::to_string(static_cast<int>(classified.kind)) +
                                   " port " + std::to_string(classified.port)
                             : "none";
  }

  KessSchemeGeneral scheme;
  KessSegEditAdmin editor{0};
};

TEST_F(PseudoSegmentListTest, ListsFollowTheReceiveModeOfEachPortsFirstConnector) {
  struct Case {
    const char* mode;
    Strings analyzer;
    Strings unrolled;
  };
  const Case cases[] = {
      {"CAPT", {"Capture.2", "Capture.3"}, {"Generated.1", "Capture.2", "Capture.3"}},
      {"ECO", {}, {"Generated.1", "Expected.2", "Expected.3"}},
      {"ECAP",
       {"Capture.2", "ErrMem.2", "Compare.2", "Capture.3", "ErrMem.3", "Compare.3"},
       {"Generated.1", "Capture.2", "Compare.2", "ErrMem.2", "Expected.2", "Capture.3",
        "Compare.3", "ErrMem.3", "Expected.3"}},
      {"CCAP", {"Capture.2", "ErrMem.2", "Compare.2", "Capture.3", "ErrMem.3", "Compare.3"},
       {"Generated.1", "Capture.2", "Compare.2", "ErrMem.2", "Expected.2", "Capture.3",
        "Compare.3", "ErrMem.3", "Expected.3"}},
      {"WAV", {}, {"Generated.1"}},
  };
  for (const Case& c : cases) {
    Mode("0103001", c.mode);
    EXPECT_EQ(Listed(false), c.analyzer) << c.mode;
    EXPECT_EQ(Listed(true), c.unrolled) << c.mode;
  }
  Mode("0103001", "ECAP");
  app.context.memorySwitch = 1;
  EXPECT_EQ(Listed(false), Strings{});
  EXPECT_EQ(Listed(true), (Strings{"Generated.1", "Expected.2", "Expected.3"}));
}

TEST_F(PseudoSegmentListTest, PathsNameAKindAndABoundedPort) {
  Mode("0103001", "CAPT");
  const struct {
    const char* path;
    const char* answer;
  } cases[] = {
      {"Analyzer/Capture.2", "kind 2 port 2"},
      {"Analyzer\\Capture.3", "kind 2 port 3"},
      {"Analyzer/ErrMem.2", "none"},
      {"Analyzer/Compare.3", "none"},
      {"Analyzer/Capture.4", "none"},
      {"Analyzer/Capture.1", "none"},
      {"Analyzer/Capture.", "none"},
      {"Analyzer/Capture.2x", "VECTOR_EDITOR_INVALID_PORT"},
      {"Analyzer/Capture.4294967296", "VECTOR_EDITOR_INVALID_PORT"},
      {"Analyzer/Capture.99999999999999999999999", "VECTOR_EDITOR_INVALID_PORT"},
      {"Analyzer/Generated.1", "VECTOR_EDITOR_UNKNOWN_ANALYSER_OP"},
      {"LocalSegments/Capture.2", "none"},
      {"Unrolled/Generated.1", "kind 0 port 1"},
      {"Unrolled/Generated.2", "none"},
      {"Unrolled/Expected.2", "none"},
      {"Unrolled/ErrMem.3", "none"},
      {"Unrolled/Capture.2", "kind 2 port 2"},
      {"Unrolled/Sampled.2", "VECTOR_EDITOR_UNKNOWN_UNROLLED_OP"},
  };
  for (const auto& c : cases) EXPECT_EQ(Classified(c.path), c.answer) << c.path;
  Mode("0103001", "ECAP");
  EXPECT_EQ(Classified("Unrolled/Expected.3"), "kind 1 port 3");
  EXPECT_EQ(Classified("Analyzer/Compare.3"), "kind 3 port 3");
  app.context.memorySwitch = 1;
  EXPECT_EQ(Classified("Analyzer/Capture.2"), "none");
  EXPECT_EQ(Classified("Unrolled/ErrMem.2"), "none");
  EXPECT_EQ(Classified("Unrolled/Expected.3"), "kind 1 port 3");
}

// The captured data goes out as vector text under the name with "_" for ".", from a scratch
// segment that the export builds; names that are no analyzer segment now are refused.
TEST_F(PseudoSegmentListTest, AnalyzerSegmentsExportFromTheCapturedData) {
  CaptureScript script;
  Mode("0103001", "CAPT");
  script.captured["0103001"] = {4, 1, std::string("\x90", 1)};
  STLibClientMgr manager{Dstring(":memory:")};
  KESS_DBInterface database{&manager};
  ASSERT_EQ(database.InitDsrIntf("SYS", conditions), 0);
  Dstring text;
  ASSERT_EQ(VectorParser().ExportVectors("", conditions, &database, text, 1, &editor, "ANALYZER",
                                         "capture.2"),
            0);
  EXPECT_NE(std::string(text.c_str()).find(":name: Capture_2"), std::string::npos) << text.c_str();
  // Trace 1 (no connector) at the left, trace 0 at the right.
  EXPECT_NE(std::string(text.c_str()).find(":vectors: { 01 00 00 01 }"), std::string::npos)
      << text.c_str();
  Dstring folder;
  ASSERT_EQ(VectorParser().ExportVectors("", conditions, &database, folder, 1, &editor,
                                         "Analyzer", ""),
            0);
  EXPECT_NE(std::string(folder.c_str()).find(":name: Capture_3"), std::string::npos);
  conditions.remove();
  EXPECT_EQ(VectorParser().ExportVectors("", conditions, &database, text, 1, &editor, "Analyzer",
                                         "Compare.2"),
            2);
  EXPECT_EQ(ConditionTokens(), Strings{"KESS_MMEM_DATABASE_OBJECT_DOES_NOT_EXIST"});
}

}  // namespace
