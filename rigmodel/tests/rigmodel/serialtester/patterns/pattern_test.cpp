// pattern_test.cpp - the pattern workers behind the PATTern commands, files and segments
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../fixture.h"
#include "../../linkswapper.h"
#include "../../plantedlinks.h"
#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "registry/registry.h"
#include "seqbank/userpattern.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/settings/settingmgr.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"
#include "vyrbuildtree.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Both pattern workers in the module slots, a user pattern folder and the factory files of
// the polynomials the tests play.
class LumiPatternTest : public LumiFixture {
protected:
  // The registry entry and the factory files have to be in place before the application and the
  // workers start, because Init already creates the user patterns in the configured folder.
  void SetUp() override {
    userFolder = directory + "/patterns/";
    dataFolder = directory + "/data/";
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
    key.WriteText("UserPatternPath", userFolder);
    fs::create_directories(dataFolder);
    // The end of each name is the mark density: 1-2 is the normal half, while 2-8 and 1-8 are what
    // MDEN 0.25 and 0.125 load.
    for (const char* name : {"PRBS7_1-2.ptrn", "PRBS10_1-2.ptrn", "PRBS7_1-8.ptrn",
                             "PRBS7_2-8.ptrn"})
      fs::copy_file(fs::path(VyrBuildTreePath("data")) / name, dataFolder + name);
    ASSERT_TRUE(Start());
    generator = std::make_unique<LumiPattern>(lumi.get(), LumiPattern::kGeneratorKind);
    analyzer = std::make_unique<LumiPattern>(lumi.get(), LumiPattern::kAnalyzerKind);
    ConditionList conditions;
    ASSERT_LT(generator->Init(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    ASSERT_LT(analyzer->Init(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    // Each worker has to know the other, since with tracking on the generator's pattern goes over
    // to the analyzer. The partners and the slots hold plain pointers; the fixture owns both
    // workers.
    generator->SetPartner(analyzer.get());
    analyzer->SetPartner(generator.get());
    lumi->PlugWorker(LumiApplication::kGeneratorSlot, generator.get());
    lumi->PlugWorker(LumiApplication::kAnalyzerSlot, analyzer.get());
  }
  void TearDown() override { lumi.reset(); }

  // Runs a command that must pass.
  void Run(const std::string& command) {
    // The text after << is evaluated only when the check fails, so a passing command leaves the
    // error queue as it is.
    EXPECT_EQ(Call(kA, ":_A:" + command), 0) << command << " " << ::testing::PrintToString(TakeErrors(kA));
  }
  // Runs a command that must fail with one condition.
  void Refuse(const std::string& command, const std::string& token) {
    Call(kA, ":_A:" + command);
    // The list must be exactly this one token, so a second condition raised on the way out of a
    // failure is noticed too.
    EXPECT_EQ(TakeErrors(kA), Strings{token}) << command;
  }
  // The query goes through Run, so one that fails is reported here and does not pass for an odd
  // answer.
  std::string Ask(const std::string& query) {
    Run(query);
    return answer;
  }
  unsigned long Property(const Dstring& name, const char* port = "PG Data Out") {
    ConditionList conditions;
    unsigned long value = 0;
    EXPECT_LT(lumi->FirmwareAccess().GetPropertyUInt(name, port, value, conditions), 2);
    return value;
  }
  // A user pattern file's data in format 1 and its pattern count.
  std::string FileBits(const std::string& path, int track = 0) {
    UserPattern pattern;
    pattern.openPattern(path.c_str());
    std::uint32_t length = 0;
    pattern.getPatternLength(length);
    // Format 1 is one character per bit. The extra character leaves room for a terminating zero,
    // and the resize below cuts it off again.
    std::string text(length + 1, '\0');
    pattern.getData(track, 0, 1, length, text.data());
    text.resize(length);
    return text;
  }
  // The segment's type, length and (memory segments) bits, or its polynomial.
  std::string Segment(const char* name) {
    STSegment* segment = nullptr;
    // From here on the segment is on loan from the database, and PassBack has to return it at the
    // end. The early return needs none, because nothing was handed out.
    if (!lumi->Database().GetObject(name, "S275XA", segment, 2, 0)) return "missing";
    std::string text = std::to_string(SegGetType(segment)) + ":";
    if (SegGetType(segment) == SegTypePrbs) {
      STCString polynomial;
      segment->GetParameter(SegPolynomS, polynomial);
      text += polynomial.c_str();
    } else {
      std::vector<std::uint8_t> bytes(segment->GetByteStream().length());
      // Reading starts from the stream's own position, so it is set to the beginning first.
      segment->GetByteStream().setPointer(STByteStream::kRead, 0);
      segment->GetByteStream().get(bytes.data(), bytes.size());
      // Bits are packed with the highest one first: bit 10 is in byte 1, shifted by 7 - 2 = 5. The
      // loop runs to the length in bits, so the padding in the last byte stays out.
      for (unsigned i = 0; i < segment->GetLength(); ++i) text += (bytes[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
    }
    lumi->Database().PassBack(segment);
    return text;
  }

  std::string userFolder, dataFolder;
  std::unique_ptr<LumiPattern> generator, analyzer;
};

TEST_F(LumiPatternTest, AFirstStartCreatesTheTwelveUserPatternsAndKeepsExistingOnes) {
  for (int k = 1; k <= 12; ++k) {
    const std::string file = userFolder + "UPAT" + std::to_string(k) + ".ptrn";
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(FileBits(file), FileBits(dataFolder + "DefaultPattern.ptrn"));
  }
  // In the block #141001 the 1 says that the length has one digit, the 4 is the length, and 1001
  // is the data.
  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT4:DATA #141001");
  // A second worker starts over the same folder, where UPAT4 now differs from the default. If Init
  // rewrote existing files, the 1001 would be lost.
  LumiPattern again(lumi.get(), LumiPattern::kGeneratorKind);
  ConditionList conditions;
  EXPECT_LT(again.Init(conditions), 2);
  EXPECT_EQ(FileBits(userFolder + "UPAT4.ptrn"), "1001");
  EXPECT_FALSE(fs::exists(userFolder + "UPAT0.ptrn"));
  EXPECT_FALSE(fs::exists(userFolder + "UPAT13.ptrn"));
}

TEST_F(LumiPatternTest, TheLibraryErrorCodesHaveTheirConditions) {
  const char* const tokens[] = {
      "LUMI_PATTERN_OPEN_FAIL", "LUMI_PATTERN_INVALID_PATTERN_FORMAT", "LUMI_PATTERN_POINTER_ERROR",
      "LUMI_PATTERN_OPEN_FAILED", "LUMI_PATTERN_INVALID_TAG", "LUMI_PATTERN_SET_BUFFER_FAILED",
      "LUMI_PATTERN_UNREADABLE_DATA", "LUMI_PATTERN_WRITE_DATA_FAILED", "LUMI_PATTERN_INVALID_ARG",
      "LUMI_PATTERN_OUT_OF_MEMORY", "LUMI_PATTERN_DATA_CREATION", "LUMI_PATTERN_INSERT_DATA_FAILED",
      "LUMI_PATTERN_SET_REPEAT_DATA_FAILED", "LUMI_PATTERN_INVERT_DATA_FAILED",
      "LUMI_PATTERN_REVERSE_DATA_FAILED", "LUMI_PATTERN_SET_DATA_FAILED"};
  // The range goes one past the table at both ends: 0 and 17 must get the mapping condition. The
  // result is 2 in each case, so reporting a pattern error never looks like success.
  for (int code = 0; code <= 17; ++code) {
    ConditionList conditions;
    EXPECT_EQ(LumiPattern::ReportPatternError(code, conditions), 2);
    const std::string expected = code >= 1 && code <= 16 ? tokens[code - 1] : "LUMI_INVALID_ERROR_CODE_MAPPING";
    EXPECT_EQ(Tokens(conditions), Strings{expected}) << code;
  }
}

TEST_F(LumiPatternTest, SelectingTheSelectedPrbsSetsNothingWhileUserPatternsAlwaysReload) {
  EXPECT_EQ(Ask("SOUR:PATT?"), "PRBS23");
  ConditionList removed;
  // Without its segment, any loading of the generator's pattern becomes visible, as it would put
  // GEN_PATA back.
  ASSERT_LT(lumi->Database().RemoveObject("GEN_PATA", "S275XA", removed), 2);
  Run("SOUR:PATT PRBS23");
  EXPECT_EQ(Segment("GEN_PATA"), "missing") << "nothing loaded";
  Run("SOUR:PATT PRBS7");
  EXPECT_EQ(Segment("GEN_PATA"), "2:2^7-1");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_SELECT), 0u);

  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT3:DATA #3011" "10110011100");
  Run("SOUR:PATT UPAT3");
  EXPECT_EQ(Segment("GEN_PATA"), "1:10110011100");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_MEMORY_LENGTH), 11u);
  UserPattern edited;
  edited.openPattern((userFolder + "UPAT3.ptrn").c_str());
  // Replaces the first three bits of the file behind the worker's back: 10110011100 becomes
  // 01010011100. Only a new load can bring that into the segment.
  edited.setData(0, 0, 1, 3, "010");
  edited.savePattern((userFolder + "UPAT3.ptrn").c_str());
  Run("SOUR:PATT UPAT3");
  EXPECT_EQ(Segment("GEN_PATA"), "1:01010011100") << "selected again, loaded again";
}

TEST_F(LumiPatternTest, LongSpellingsAreStoredShortAndUserPatternsAnswerUpat) {
  // The ending is in mixed case on purpose; the file is selected below under exactly this
  // spelling.
  std::ofstream(userFolder + "Mine.PtRn").close();
  UserPattern mine;
  mine.putPatternLength(4);
  mine.savePattern((userFolder + "Mine.PtRn").c_str());
  Run("SOUR:PATT:ZSUB:ZRUN 12");
  struct Case {
    const char* word;
    unsigned long stored;
    const char* answered;
  };
  // User patterns are stored as 36 plus their number, so UPATTERN5 gives 41 and UPAT alone 36,
  // while a named file gives 62. The query answers UPAT for all three, so the stored number is
  // needed to tell them apart.
  const Case cases[] = {{"MDENSITY7", 24, "MDEN7"},
                        {"UPATTERN5", 41, "UPAT"},      {"UPAT", 36, "UPAT"},
                        {"FIL,\"Mine.PtRn\"", 62, "UPAT"}, {"PRBN10", 7, "PRBN10"}};
  for (const Case& c : cases) {
    Run(std::string("SOUR:PATT ") + c.word);
    EXPECT_EQ(Property(prNameLUMI_PATTERN_SELECT), c.stored) << c.word;
    EXPECT_EQ(Ask("SOUR:PATT?"), c.answered) << c.word;
  }
  // PRBN10 was the last case. It is played from memory with the bits of the factory file, unlike
  // PRBS7, whose segment holds a polynomial.
  EXPECT_EQ(Segment("GEN_PATA"), "1:" + FileBits(dataFolder + "PRBS10_1-2.ptrn"));
}

// Two different refusals are at work. A name with .ptrn anywhere but once at its end, or no name
// at all, fails on the ending; a proper ending with a path that leaves the folder fails on
// opening.
TEST_F(LumiPatternTest, FileNamesMustEndInPtrnAndStayInTheUserFolder) {
  Refuse("SOUR:PATT FIL,\"a.ptrn.txt\"", "LUMI_PATTERN__NO_PTRN_ENDING");
  Refuse("SOUR:PATT FIL,\"a.ptrn.ptrn\"", "LUMI_PATTERN__NO_PTRN_ENDING");
  Refuse("SOUR:PATT FIL", "LUMI_PATTERN__NO_PTRN_ENDING");
  Refuse("SOUR:PATT FIL,\"../UPAT1.ptrn\"", "LUMI_PATTERN_OPEN_FAIL");
  Refuse("SOUR:PATT FIL,\"" + userFolder + "UPAT1.ptrn\"", "LUMI_PATTERN_OPEN_FAIL");
  Refuse("SOUR:PATT:UFIL:LENG \"../../outside.ptrn\",8", "LUMI_PATTERN_OPEN_FAIL");
  Refuse("SOUR:PATT:UFIL:DATA A,\"../outside.ptrn\",#11F", "LUMI_PATTERN_OPEN_FAIL");
  EXPECT_FALSE(fs::exists(directory + "/outside.ptrn"));
  // A link inside the folder that leads out of it leads nowhere.
  fs::create_directories(directory + "/elsewhere");
  fs::create_directory_symlink(directory + "/elsewhere", userFolder + "out");
  Refuse("SOUR:PATT:UFIL:DATA A,\"out/linked.ptrn\",#11F", "LUMI_PATTERN_OPEN_FAIL");
  // Puts a real file behind the link, so the refusal that follows cannot be put down to a missing
  // file. That name uses a backslash, which has to be handled like a slash.
  fs::copy_file(userFolder + "UPAT1.ptrn", directory + "/elsewhere/there.ptrn");
  Refuse("SOUR:PATT FIL,\"out\\there.ptrn\"", "LUMI_PATTERN_OPEN_FAIL");
  EXPECT_FALSE(fs::exists(directory + "/elsewhere/linked.ptrn"));
  // 4 is the stored number of PRBS23, the selection after the start, so none of the refused names
  // changed it.
  EXPECT_EQ(Property(prNameLUMI_PATTERN_SELECT), 4u) << "nothing was selected";
  // The counterpart to the refusals: a plain name inside the folder is accepted.
  Run("SOUR:PATT FIL,\"UPAT2.ptrn\"");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_SELECT), 62u);
}

TEST_F(LumiPatternTest, LinksPlantedInTheUserFolderLeadNoPatternFileOut) {
  const PlantedLinks links(userFolder, ".ptrn");
  for (const std::string& name : links.Names())
    Refuse("SOUR:PATT:UFIL:DATA A,\"" + name + "\",#11F", "LUMI_PATTERN_OPEN_FAIL");
  // The refusals alone would not show a write that happened before the condition was raised, so
  // the link targets are checked as well.
  EXPECT_TRUE(links.OutsideUntouched());
}

TEST_F(LumiPatternTest, ALinkPlantedAtTheTemporaryNameLeadsNoPatternFileOut) {
  const std::string outside = directory + "/outside.txt";
  std::ofstream(outside) << "outside\n";
  // The link sits at the final name plus .part, where the new contents would go before they get
  // their final name. Writing through it would change outside.txt.
  fs::create_symlink(outside, userFolder + "new.ptrn.part");
  Run("SOUR:PATT:FORM PACK,4;:_A:SOUR:PATT:UFIL:DATA \"new.ptrn\",#14A5F0");
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside\n");
  // symlink_status looks at the entry itself without following it, so a link left at the final
  // name would fail here.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(userFolder + "new.ptrn")));
  EXPECT_EQ(FileBits(userFolder + "new.ptrn"), "1010010111110000");
}

// A second thread keeps swapping a pattern file's name, and the folder it lies in, with links out
// of the user pattern folder while the file commands write, read and select it: nothing outside
// is written, and no answer or selection ever shows the outside file (16 bits, "outside"; the
// inside one has 8 bits or, once written, 4).
TEST_F(LumiPatternTest, FileCommandsRacingLinksSwappedInStayInTheUserFolder) {
  // Lets the pattern library build a real file outside the user folder and returns its bytes,
  // which the swapper uses as contents. Description and length differ, so either one tells which
  // file a command read.
  const auto text = [&](const char* description, std::uint32_t bits) {
    UserPattern pattern;
    pattern.putPatternLength(bits);
    pattern.putDescription(description);
    const std::string path = directory + "/" + description + ".ptrn";
    pattern.savePattern(path.c_str());
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  LinkSwapper swapper(userFolder, "race.ptrn", "sub", text("inside", 8), text("outside", 16));
  int outsideSeen = 0;
  for (int i = 0; i < 4000 && swapper.Running(); ++i) {
    const std::string name = i % 2 == 0 ? "\"race.ptrn\"" : "\"sub/race.ptrn\"";
    // Dividing by 2 gives each command both names in turn, so ten rounds cover all ten
    // combinations.
    switch (i / 2 % 5) {
      case 0: Call(kA, ":_A:SOUR:PATT:UFIL:DATA A," + name + ",#11F"); break;
      case 1: Call(kA, ":_A:SOUR:PATT:UFIL:LAB " + name + ",\"inside\""); break;
      case 2: Call(kA, ":_A:SOUR:PATT:UFIL:LAB? " + name); outsideSeen += answer == "outside"; break;
      case 3: Call(kA, ":_A:SOUR:PATT:UFIL:LENG? " + name); outsideSeen += answer == "16"; break;
      case 4:
        Call(kA, ":_A:SOUR:PATT FIL," + name);
        // The memory length tells which file was loaded: 16 can only come from the outside one.
        outsideSeen += Property(prNameLUMI_PATTERN_MEMORY_LENGTH) == 16;
        break;
    }
    // Commands may well fail while the name is a link, so conditions are taken and dropped here.
    // Only what was read or written counts.
    TakeErrors(kA);
  }
  // The swapping must end before the checks, and the last two commands need a file that stays in
  // place.
  swapper.Stop();
  EXPECT_TRUE(swapper.OutsideUntouched());
  EXPECT_EQ(outsideSeen, 0);
  // The commands still work on the file once it stays put.
  Run("SOUR:PATT:UFIL:LAB \"sub/race.ptrn\",\"settled\"");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:LAB? \"sub/race.ptrn\""), "settled");
}

TEST_F(LumiPatternTest, FormatZeroRunAndMarkDensityValues) {
  Run("SOUR:PATT:FORM PACK,8");
  // The property holds a code and not the width: PACK,8 is stored as 2, while the query still
  // answers 8. The refused PACK,2 must leave that code as it was.
  EXPECT_EQ(Property(prNameLUMI_PATTERN_PACKED_FORMAT), 2u);
  EXPECT_EQ(Ask("SOUR:PATT:FORM?"), "8");
  Refuse("SOUR:PATT:FORM PACK,2", "LUMI_PATTERN_BAD_PACKED_VALUE");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_PACKED_FORMAT), 2u);

  // The run is kept in 32 bits, so numbers beyond 4294967295 are limited and not wrapped:
  // 4294967296 would otherwise become 0.
  for (auto [value, stored] : {std::pair{"MAX", 4294967295UL}, {"5E9", 4294967294UL}, {"MIN", 0UL},
                               {"4294967296", 4294967295UL}, {"17", 17UL}}) {
    Run(std::string("SOUR:PATT:ZSUB:ZRUN ") + value);
    EXPECT_EQ(Property(prNameLUMI_PATTERN_ZERO_RUN), stored) << value;
  }
  EXPECT_EQ(Ask("SOUR:PATT:ZSUB?"), "17");

  Run("SOUR:PATT:MDEN 0.25");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_MARK_DENSITY), 1u);
  Refuse("SOUR:PATT:MDEN 0.3", "LUMI_PATTERN_MARK_DENISITY_RG_ERR");
  Run("SOUR:PATT MDEN7");
  EXPECT_EQ(Segment("GEN_PATA"), "1:" + FileBits(dataFolder + "PRBS7_2-8.ptrn"));
  // Changing the density while a mark density pattern is selected has to load the matching file at
  // once, without a new selection.
  Run("SOUR:PATT:MDEN 0.125");
  EXPECT_EQ(Segment("GEN_PATA"), "1:" + FileBits(dataFolder + "PRBS7_1-8.ptrn")) << "reloaded";
}

TEST_F(LumiPatternTest, UserPatternNumbersAndTheCurrentPattern) {
  Refuse("SOUR:PATT:UPAT13:LENG 5", "LUMI_UPAT_FILE_NAME_ERROR");
  // UPAT0 means the current pattern. PRBS23 is still selected here, so there is no current user
  // pattern whose data could be set.
  Refuse("SOUR:PATT:UPAT0:DATA #11F", "LUMI_A_UPAT_IS_NOT_A_CURRENT_PATTERN_ERROR");
  Run("SOUR:PATT:UPAT1:LENG 20");
  EXPECT_EQ(Ask("SOUR:PATT:UPAT:LENG?"), "20") << "without a suffix: user pattern 1";

  Run("SOUR:PATT FIL,\"UPAT2.ptrn\"");
  // With a named file selected, the length of the current pattern can be changed but its data
  // cannot, as the refusal below shows. The change goes to the worker's pattern object.
  Run("SOUR:PATT:UPAT0:LENG 9");
  std::uint32_t length = 0;
  generator->PatternObject()->getPatternLength(length);
  EXPECT_EQ(length, 9u) << "the pattern object changed";
  EXPECT_EQ(Property(prNameLUMI_PATTERN_UPAT0_FLAG), 1u);
  Refuse("SOUR:PATT:UPAT0:DATA #11F", "LUMI_A_UPAT_IS_NOT_A_CURRENT_PATTERN_ERROR");

  Run("SOUR:PATT UPAT6");
  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT0:DATA #15" "11011");
  EXPECT_EQ(Segment("GEN_PATA"), "1:11011") << "the current pattern goes to the module";
  // Answers always use a nine digit length: #9, then 000000005, then the five bits.
  EXPECT_EQ(Ask("SOUR:PATT:UPAT0:DATA?"), "#9000000005" "11011");
  Run("SOUR:PATT:UPAT0:LAB \"edited\"");
  EXPECT_EQ(Ask("SOUR:PATT:UPAT0:LAB?"), "edited");
  // Edits through UPAT0 change the pattern in use and the module, while UPAT6.ptrn keeps its own
  // label.
  EXPECT_NE(Ask("SOUR:PATT:UPAT6:LAB?"), "edited") << "the file itself is untouched";
}

// The steps share f.ptrn, so each expectation depends on the ones before. With PACK,4 each
// character holds four bits, and A5F0 gives 16.
TEST_F(LumiPatternTest, DataRoundTripsTrackBAndAnswerSizes) {
  Run("SOUR:PATT:FORM PACK,4;:_A:SOUR:PATT:UFIL:DATA \"f.ptrn\",#14A5F0");
  EXPECT_EQ(FileBits(userFolder + "f.ptrn"), "1010010111110000") << "a new file made by DATA";
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:DATA? \"f.ptrn\""), "#9000000004A5F0");
  Run("SOUR:PATT:FORM PACK,1");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:IDAT? A,\"f.ptrn\",4,4"), "#90000000040101");
  // Start bit and length are both 4, so only the second group changes: 1010 0101 becomes 1010 1111
  // and the rest stays.
  Run("SOUR:PATT:UFIL:IDAT A,\"f.ptrn\",4,4,#141111");
  EXPECT_EQ(FileBits(userFolder + "f.ptrn"), "1010111111110000");

  EXPECT_EQ(Ask("SOUR:PATT:UPAT3:USE?"), "STR");
  Run("SOUR:PATT:UPAT3:DATA B,#14" "0110");
  EXPECT_EQ(Ask("SOUR:PATT:UPAT3:USE?"), "APAT") << "track B raised the count";
  EXPECT_EQ(FileBits(userFolder + "UPAT3.ptrn", 1), "0110");
  Run("SOUR:PATT:UPAT3:USE STR");
  EXPECT_EQ(Ask("SOUR:PATT:UPAT3:USE?"), "STR");

  // Leaves the bits 1010111111. In groups of four the last one is filled up with zeros, 1100,
  // which makes AFC.
  Run("SOUR:PATT:UFIL:LENG \"f.ptrn\",10");
  Run("SOUR:PATT:FORM PACK,4");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:DATA? \"f.ptrn\""), "#9000000003AFC") << "10 bits: 3 characters";
  Run("SOUR:PATT:FORM PACK,8");
  // The header takes 11 characters: #, the digit 9 and nine digits of length.
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:DATA? \"f.ptrn\"").size(), 11u + 2u) << "10 bits: 2 bytes";
  Run("SOUR:PATT:UFIL:LENG \"f.ptrn\",0");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:DATA? \"f.ptrn\""), "#9000000000") << "0 bits: an empty block";

  Run("SOUR:PATT:UFIL:LENG \"f.ptrn\",16");
  // Start plus length would wrap to 1 in 32 bits and then seem to fit, so the start has to be
  // checked by itself.
  Refuse("SOUR:PATT:UFIL:IDAT A,\"f.ptrn\",4294967295,2,#11F", "LUMI_PATTERN_BAD_START_BIT");
  // The start 8 lies within the 16 bits, but 8 + 9 = 17 does not, so the length is to blame here.
  Refuse("SOUR:PATT:UFIL:IDAT A,\"f.ptrn\",8,9,#11F", "LUMI_PATTERN_BAD_LENGTH");
  // LENG needs an existing file, unlike DATA, which created f.ptrn above.
  Refuse("SOUR:PATT:UFIL:LENG \"nothere.ptrn\",16", "LUMI_PATTERN_OPEN_FAIL");
  Run("SOUR:PATT:UFIL:LAB \"f.ptrn\",\"sixteen\"");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:LAB? \"f.ptrn\""), "sixteen");
  EXPECT_EQ(Ask("SOUR:PATT:UFIL:LENG? \"f.ptrn\""), "16");
}

TEST_F(LumiPatternTest, TrackingCopiesTheGeneratorSegmentToTheAnalyzer) {
  // The command goes to the analyzer, yet the setting must show at both ports, because it is the
  // generator that has to pass its pattern on.
  Run("SENS:PATT:TRAC ON");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_TRACK), 1u);
  EXPECT_EQ(Property(prNameLUMI_PATTERN_TRACK, "ED Data In"), 1u);
  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT7:DATA #16" "111000");
  Run("SOUR:PATT UPAT7");
  EXPECT_EQ(Segment("ANA_PATA"), "1:111000");
  std::uint32_t length = 0;
  analyzer->PatternObject()->getPatternLength(length);
  EXPECT_EQ(length, 6u) << "the analyzer took over the generator's pattern";
  // A PRBS is copied as its polynomial and not as bits, so the analyzer's segment changes its type
  // along with the generator's.
  Run("SOUR:PATT PRBS15");
  EXPECT_EQ(Segment("ANA_PATA"), "2:2^15-1");
}

// The zero substitution plays the shipped file of its polynomial with the file's run of n
// zeros stretched to the zero run; a file without such a run is refused.
TEST_F(LumiPatternTest, ZeroSubstitutionStretchesTheRunOfTheShippedFile) {
  const std::string file = FileBits(dataFolder + "PRBS7_1-2.ptrn");
  const std::size_t run = file.find(std::string(7, '0'));
  ASSERT_NE(run, std::string::npos) << "the shipped file holds seven zeros in a row";
  // Makes sure that the 13 bits compared below, twelve zeros and the closing 1, fit behind the
  // start of the run.
  ASSERT_LE(run + 13, file.size());
  Run("SOUR:PATT:ZSUB:ZRUN 12");
  Run("SOUR:PATT ZSUBSTITUT7");
  EXPECT_EQ(Ask("SOUR:PATT?"), "ZSUB7");
  // Cuts off the type and the colon, so positions in the text match those in the file.
  const std::string bits = Segment("GEN_PATA").substr(2);
  EXPECT_EQ(bits.size(), 128u);
  EXPECT_EQ(bits.substr(run, 13), std::string(12, '0') + "1");
  // The run has to be exactly 12 long, and no longer one may appear elsewhere in the pattern.
  EXPECT_EQ(bits.find(std::string(13, '0')), std::string::npos);

  // While a zero substitution pattern is selected the firmware keeps the run within n and
  // 2^n - 1: a run of 3 becomes 7, the file's own run, and the file is played as it is.
  Run("SOUR:PATT:ZSUB:ZRUN 3");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_ZERO_RUN), 7u);
  EXPECT_EQ(Segment("GEN_PATA").substr(2), file);
  Run("SOUR:PATT:ZSUB:ZRUN 1000");
  EXPECT_EQ(Property(prNameLUMI_PATTERN_ZERO_RUN), 127u);

  UserPattern withoutRun;
  withoutRun.openPattern((dataFolder + "PRBS7_1-2.ptrn").c_str());
  // A 1 in the middle splits the seven zeros into three and three, so the file no longer holds a
  // run to stretch. The next zero run command has to load it again and fails.
  withoutRun.setData(0, static_cast<std::uint32_t>(run + 3), 1, 1, "1");
  withoutRun.savePattern((dataFolder + "PRBS7_1-2.ptrn").c_str());
  Refuse("SOUR:PATT:ZSUB:ZRUN 12", "LUMI_PATTERN__UPDATE_INTERNAL_SEGMENT");
}

TEST_F(LumiPatternTest, ResetStoreAndRecall) {
  Run("SOUR:PATT UPAT2");
  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT0:DATA #13" "101");
  ConditionList conditions;
  // The store request is set before Store and again before Recall. The second Store below comes
  // without a new one and must still succeed.
  generator->SetStoreRequest(1);
  EXPECT_LT(generator->Store(nullptr, conditions), 2);
  EXPECT_EQ(FileBits(dataFolder + "UPAT0_PG.ptrn"), "101");
  EXPECT_LT(generator->Store(nullptr, conditions), 2);

  // Reset puts the default pattern into the worker's object, so the 3 bits found after Recall can
  // only come from the stored file.
  EXPECT_LT(generator->Reset(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(Segment("GEN_PATA"), "2:2^23-1");
  std::uint32_t length = 0;
  generator->PatternObject()->getPatternLength(length);
  EXPECT_EQ(length, 127u) << "the default pattern";

  generator->SetStoreRequest(1);
  EXPECT_LT(generator->Recall(nullptr, conditions), 2);
  generator->PatternObject()->getPatternLength(length);
  EXPECT_EQ(length, 3u) << "the saved current pattern is back";
}

TEST_F(LumiPatternTest, ThePatternWorkersTakePartInTheSettingsCommands) {
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  // Keeps the saved settings inside the test's own directory.
  key.WriteText("UserSettingPath", directory + "/settings");
  Run("SOUR:PATT UPAT2");
  Run("SOUR:PATT:FORM PACK,1;:_A:SOUR:PATT:UPAT0:DATA #13" "101");
  Run("*SAV 1");
  EXPECT_FALSE(fs::exists(dataFolder + "UPAT0_PG.ptrn")) << "a slot save asks for no pattern store";
  ConditionList conditions;
  // The same current pattern is written on release, though not by the slot save before. The file
  // therefore comes from the store request that goes with a release.
  EXPECT_LT(lumi->Settings().SaveOnRelease(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(FileBits(dataFolder + "UPAT0_PG.ptrn"), "101");
  Run("*RST");
  EXPECT_EQ(Segment("GEN_PATA"), "2:2^23-1");
  std::uint32_t length = 0;
  generator->PatternObject()->getPatternLength(length);
  EXPECT_EQ(length, 127u) << "the default pattern";
}

}  // namespace
