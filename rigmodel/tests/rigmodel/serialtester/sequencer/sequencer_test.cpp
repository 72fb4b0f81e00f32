// sequencer_test.cpp - the sequencers: roll-out, program choice, download description, detect word
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "modulebus/module_bus.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/sequencer/sequencer.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

using Strings = std::vector<std::string>;

// Records each builder call ("GenMemoryProgram 3 2 1") and emits its name as the program.
class RecordingPrograms : public LumiProgramSource {
public:
  explicit RecordingPrograms(Strings& log) : log_(log) {}
  void BuildInitialProgram(Dstring& o, int s) override { Put(o, "BuildInitialProgram", {s}); }
  void GenPrbsProgram(Dstring& o, int s) override { Put(o, "GenPrbsProgram", {s}); }
  void GenMemoryProgram(Dstring& o, std::uint32_t n, int g, int t) override {
    Put(o, "GenMemoryProgram", {static_cast<long>(n), g, t});
  }
  void GenAlternateProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    Put(o, "GenAlternateProgram", {t, static_cast<long>(n), a, b});
  }
  void GenSwitchedByCommandProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    Put(o, "GenSwitchedByCommandProgram", {t, static_cast<long>(n), a, b});
  }
  void GenSwitchedByAuxProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    Put(o, "GenSwitchedByAuxProgram", {t, static_cast<long>(n), a, b});
  }
  void GenAuxLevelProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    Put(o, "GenAuxLevelProgram", {t, static_cast<long>(n), a, b});
  }
  void AnaPrbsProgram(Dstring& o, int a, int b) override { Put(o, "AnaPrbsProgram", {a, b}); }
  void AnaPrbsBurstProgram(Dstring& o, int a, int b) override { Put(o, "AnaPrbsBurstProgram", {a, b}); }
  void AnaMemoryProgram(Dstring& o, std::uint32_t n, int g, int s) override {
    Put(o, "AnaMemoryProgram", {static_cast<long>(n), g, s});
  }
  void AnaMemoryBurstProgram(Dstring& o, std::uint32_t n, int g, int s) override {
    Put(o, "AnaMemoryBurstProgram", {static_cast<long>(n), g, s});
  }
  void Dump(int program, int module, const Dstring&) override {
    log_.push_back("Dump " + std::to_string(program) + " " + std::to_string(module));
  }

private:
  void Put(Dstring& out, const char* name, std::initializer_list<long> values) {
    std::string line = name;
    for (long v : values) line += " " + std::to_string(v);
    log_.push_back(line);
    out = name;
  }
  Strings& log_;
};

class LumiSequencerTest : public LumiFixture {
protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override {
    generator.reset();
    analyzer.reset();
    lumi.reset();
  }

  void MakeSequencers() {
    generator = std::make_unique<LumiSequencerGenerator>(lumi.get(), 9, std::make_unique<RecordingPrograms>(calls));
    analyzer = std::make_unique<LumiSequencerAnalyzer>(lumi.get(), 9, std::make_unique<RecordingPrograms>(calls));
    ConditionList conditions;
    ASSERT_LT(generator->Init(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    ASSERT_LT(analyzer->Init(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    calls.clear();
  }

  void SetProperty(const Dstring& name, const char* port, unsigned long value) {
    ConditionList conditions;
    EXPECT_LT(lumi->FirmwareAccess().SetPropertyItemCommitted(name, port, DataItem(value), conditions), 2)
        << name.c_str() << " " << ::testing::PrintToString(Tokens(conditions));
  }
  unsigned long Property(const Dstring& name, const char* port) {
    ConditionList conditions;
    unsigned long value = 0;
    EXPECT_LT(lumi->FirmwareAccess().GetPropertyUInt(name, port, value, conditions), 2) << name.c_str();
    return value;
  }
  // Stores a one-bit-a-word pattern segment from "0110..." text.
  void StorePattern(const char* name, const std::string& bits) {
    KESS_DBInterface& db = lumi->Database();
    STSegment* segment = nullptr;
    ASSERT_TRUE(db.GetObject(name, "S275XA", segment, 1, 0));
    segment->Clear();
    segment->SetWidth(1);
    segment->SetSemantic(1);
    segment->SetCoding(SegCoding01);
    segment->SetLength(static_cast<unsigned>(bits.size()));
    std::vector<std::uint8_t> data((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (bits[i] == '1') data[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
    segment->GetByteStream().put(data.data(), data.size());
    ConditionList conditions;
    ASSERT_LT(db.SaveObject(segment, conditions, 1), 2);
    db.PassBack(segment);
  }
  // Selects a pattern on one port as a client does: a memory pattern's length first, since its
  // trigger period follows that length and a zero period is refused.
  void SelectPattern(const char* port, unsigned long select, unsigned long memoryLength) {
    SetProperty(prNameLUMI_PATTERN_MEMORY_LENGTH, port, memoryLength);
    SetProperty(prNameLUMI_PATTERN_SELECT, port, select);
  }
  // Both modules select the pattern, of memoryLength bits, and hold bits as their pattern segment.
  void SelectOnBoth(unsigned long select, const std::string& bits, unsigned long memoryLength) {
    SelectPattern("PG Data Out", select, memoryLength);
    SelectPattern("ED Data In", select, memoryLength);
    StorePattern("GEN_PATA", bits);
    StorePattern("ANA_PATA", bits);
  }
  // A stored segment's length and its bits as text ("01" codings) or 2-bit words.
  std::string SegmentBits(const char* name, unsigned& length) {
    KESS_DBInterface& db = lumi->Database();
    STSegment* segment = nullptr;
    if (!db.GetObject(name, "S275XA", segment, 2, 0)) return "missing";
    length = segment->GetLength();
    const std::uint64_t bits = std::uint64_t{length} * segment->GetCoding_bitsUsed();
    std::vector<std::uint8_t> data((bits + 7) / 8);
    segment->GetByteStream().setPointer(STByteStream::kRead, 0);
    segment->GetByteStream().get(data.data(), data.size());
    db.PassBack(segment);
    std::string text;
    for (std::uint64_t i = 0; i < bits; ++i) text += (data[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
    return text;
  }
  ExState Generate(LumiSequencer& sequencer, ConditionList& conditions) {
    const ExState state = sequencer.Generate(1, conditions);
    sequencer.ReleaseSegments();
    return state;
  }
  std::string DescriptionText(const LumiSequencer& sequencer) {
    std::string text;
    const DataParcel& d = sequencer.Description();
    for (unsigned long i = 0; i < d.length(); ++i) {
      Dstring s;
      unsigned long u = 0;
      if (d[i].GetValue(s) == 0) text += std::string(s.c_str()) + " ";
      else if (d[i].GetValue(u) == 0) text += std::to_string(u) + " ";
    }
    return text;
  }

  Strings calls;
  std::unique_ptr<LumiSequencerGenerator> generator;
  std::unique_ptr<LumiSequencerAnalyzer> analyzer;
};

TEST_F(LumiSequencerTest, InitWritesTheInitialProgramAndItsNames) {
  generator = std::make_unique<LumiSequencerGenerator>(lumi.get(), 9, std::make_unique<RecordingPrograms>(calls));
  ConditionList conditions;
  EXPECT_LT(generator->Init(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(calls, (Strings{"BuildInitialProgram 0", "Dump 0 0"}));
  EXPECT_FALSE(generator->Regenerating());
  EXPECT_GT(generator->Multiplexer(), 0) << "read from the module";
  EXPECT_TRUE(lumi->Database().ObjectExists("_Prbs", "S275XA", 1));
  EXPECT_TRUE(lumi->Database().ObjectExists("_PrbsN_GENERATOR", "S275XA", 1));
}

TEST(LumiSequencerClass, PatternClassComesFromThePatternSelect) {
  const struct {
    int select, cls;
  } cases[] = {{0, 2}, {5, 2}, {6, 1}, {35, 1}, {36, 0}, {62, 0}};
  for (const auto& c : cases) EXPECT_EQ(LumiSequencer::ClassOfPattern(c.select), c.cls) << c.select;
}

TEST_F(LumiSequencerTest, HardwarePatternBuildsThePrbsProgramWithoutRollOut) {
  MakeSequencers();
  SelectOnBoth(5, "1011", 4);
  ConditionList conditions;
  EXPECT_LT(generator->Generate(1, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  EXPECT_LT(analyzer->Generate(1, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(calls, (Strings{"GenPrbsProgram 0", "Dump 1 0", "AnaPrbsProgram 3 0", "Dump 1 1"}));
  const std::string m = std::to_string(generator->Multiplexer());
  EXPECT_EQ(DescriptionText(*generator),
            "S275XA _PrbsN 1 1 1 " + m + " 0 1 1 0 0 _PrbsN_GENERATOR _Prbs 1 1 1 " + m +
                " 0 1 0 0 0 _Prbs GEN_PATA 1 1 1 " + m + " 0 1 0 0 1 GEN_PATA ");
  EXPECT_EQ(DescriptionText(*analyzer),
            "S275XA _PrbsN 1 1 1 " + m + " 0 1 4 0 0 _PrbsN_ANALYZER _Prbs 1 1 1 " + m +
                " 0 1 0 0 0 _Prbs ANA_PATA 1 1 1 " + m + " 0 1 0 0 1 ANA_PATA ANA_COMP 1 1 1 " + m +
                " 0 1 1 0 0 ANA_COMP ");
  // The program, a name count and the names in eight bytes each.
  const Dstring& program = analyzer->Program();
  const std::string expected = std::string("AnaPrbsProgram") + std::string("\0\0\0\4", 4) +
                               std::string("_PrbsN\0\0", 8) + std::string("_Prbs\0\0\0", 8) +
                               std::string("_Prbs\0\0\0", 8) + std::string("ANA_COMP", 8);
  EXPECT_EQ(std::string(program.c_str(), program.length()), expected);
  generator->ReleaseSegments();
  analyzer->ReleaseSegments();
  unsigned length = 0;
  EXPECT_EQ(SegmentBits("GEN_ATAR", length), "missing") << "no target fetched";
}

TEST_F(LumiSequencerTest, UserPatternRollsOutToTheMultiplexer) {
  MakeSequencers();
  SelectPattern("PG Data Out", 36, 3);
  StorePattern("GEN_PATA", "101");
  ConditionList conditions;
  ASSERT_LT(Generate(*generator, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  const long m = generator->Multiplexer();
  const unsigned long rollOut = 3 * m / (m % 3 == 0 ? 3 : 1);
  unsigned length = 0;
  std::string expected;
  while (expected.size() < rollOut) expected += "101";
  EXPECT_EQ(SegmentBits("GEN_ATAR", length), expected);
  EXPECT_EQ(length, rollOut);
  EXPECT_EQ(Property(prNameLUMI_PATTERN_MEMORY_LENGTH_OUTROLLED, "PG Data Out"), rollOut);
  EXPECT_EQ(calls.front(), "GenMemoryProgram " + std::to_string(rollOut / m) + " 2 1");
  const Dstring& program = generator->Program();
  EXPECT_EQ(std::string(program.c_str(), program.length()),
            std::string("GenMemoryProgram") + std::string("\0\0\0\3", 4) + std::string("_PrbsN\0\0", 8) +
                std::string("_Prbs\0\0\0", 8) + std::string("GEN_ATAR", 8));
}

TEST_F(LumiSequencerTest, EmptyPatternIsRefusedWithTheRollOutCondition) {
  MakeSequencers();
  // Selected while the pattern had bits; its segment has been emptied since.
  SelectOnBoth(36, "", 3);
  for (LumiSequencer* sequencer : {static_cast<LumiSequencer*>(generator.get()), static_cast<LumiSequencer*>(analyzer.get())}) {
    ConditionList conditions;
    EXPECT_EQ(Generate(*sequencer, conditions), 2);
    EXPECT_EQ(Tokens(conditions), Strings{"LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"});
    EXPECT_EQ(sequencer->Program().length(), 0u);
  }
}

TEST_F(LumiSequencerTest, AlternateSettingsChooseTheGeneratorProgram) {
  MakeSequencers();
  SelectPattern("PG Data Out", 36, 4);
  SetProperty(prNameLUMI_PATTERN_ALTERNATE_FLAG, "PG Data Out", 1);
  StorePattern("GEN_PATA", "1100");
  StorePattern("GEN_PATB", "1010");
  struct Case {
    unsigned long mode, source, select;
    std::string call;  // "" builds nothing
    std::string lastName;
  };
  const Case cases[] = {
      {1, 0, 0, "GenSwitchedByAuxProgram", "GEN_BTAR"},
      {3, 1, 0, "GenSwitchedByCommandProgram", "GEN_BTAR"},
      {0, 0, 0, "GenAuxLevelProgram", "GEN_BTAR"},
      {2, 1, 0, "GenMemoryProgram", "GEN_ATAR"},
      {0, 2, 1, "GenMemoryProgram", "GEN_BTAR"},
      {0, 1, 2, "GenAlternateProgram", "GEN_BTAR"},
      {0, 1, 3, "", ""},
      {4, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SetProperty(prNameLUMI_PATTERN_APCHANGE_MODE, "PG Data Out", c.mode);
    SetProperty(prNameLUMI_PATTERN_APCHANGE_SOURCE, "PG Data Out", c.source);
    SetProperty(prNameLUMI_PATTERN_APCHANGE_SELECT, "PG Data Out", c.select);
    calls.clear();
    ConditionList conditions;
    EXPECT_LT(Generate(*generator, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    const std::string first = calls.empty() ? "" : calls.front().substr(0, calls.front().find(' '));
    EXPECT_EQ(first, c.call == "" ? std::string() : c.call) << c.mode << " " << c.source << " " << c.select;
    const Dstring& program = generator->Program();
    const std::string text(program.c_str(), program.length());
    if (!c.lastName.empty()) {
      EXPECT_EQ(text.substr(text.size() - 8), c.lastName) << c.mode << " " << c.source << " " << c.select;
    }
  }
}

TEST_F(LumiSequencerTest, AnalyzerFindsTheDetectWordAndRotatesThePattern) {
  MakeSequencers();
  // Two copies of a 64-bit pattern and a distinct tail: the first unique word starts late.
  std::string half;
  for (int i = 0; i < 64; ++i) half += (i * 7 % 11) < 5 ? '1' : '0';
  const std::string pattern = half + half + "0000000000111111111100000";
  SelectPattern("ED Data In", 36, pattern.size());
  StorePattern("ANA_PATA", pattern);
  ConditionList conditions;
  ASSERT_LT(Generate(*analyzer, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  const LumiDetectWord& search = analyzer->Search();
  EXPECT_EQ(search.occurrences, 1u);
  EXPECT_GT(search.offset, 0u);
  unsigned length = 0;
  const std::string rotated = SegmentBits("ANA_PATA", length);
  EXPECT_EQ(rotated, pattern.substr(search.offset) + pattern.substr(0, search.offset));
  ASSERT_EQ(analyzer->DetectWord().length(), 4u);
  unsigned long high = 0, low = 0;
  analyzer->DetectWord()[0].GetValue(high);
  analyzer->DetectWord()[1].GetValue(low);
  EXPECT_EQ(high, std::stoul(rotated.substr(0, 16), nullptr, 2));
  EXPECT_EQ(low, std::stoul(rotated.substr(16, 32), nullptr, 2));
  EXPECT_EQ(Property(prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET, "ED Data In"), search.offset);
  EXPECT_EQ(Property(prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, "ED Data In"), 1u);
}

TEST_F(LumiSequencerTest, ExpectedDataReplacesThePatternInSingleBitAndBlockModes) {
  MakeSequencers();
  const std::string pattern = "1101000111";  // shorter than a word: no rotation
  SelectPattern("ED Data In", 36, pattern.size());
  // The mode follows the user's block selection: 0 the whole pattern, 3 a bit address, 2 a block.
  struct Case {
    unsigned long block, mode, address, start, length;
    std::string words;  // one 2-bit word per pattern bit, first period only
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, "1101000111"},
      {3, 1, 3, 0, 1, "10101011101010101010"},
      {2, 2, 0, 8, 4, "11111010101010101111"},
      {2, 2, 0, 2, 0, "10100010101010101010"},  // a zero block length is kept as one bit
  };
  for (const Case& c : cases) {
    StorePattern("ANA_PATA", pattern);
    SetProperty(prNameLUMI_ERRORDETECT_BLOCK, "ED Data In", c.block);
    EXPECT_EQ(Property(prNameLUMI_ERRORDETECT_MODE, "ED Data In"), c.mode) << "block " << c.block;
    SetProperty(prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS, "ED Data In", c.address);
    SetProperty(prNameLUMI_ERRORDETECT_BLOCK_START, "ED Data In", c.start);
    SetProperty(prNameLUMI_ERRORDETECT_BLOCK_BLENGTH, "ED Data In", c.length);
    ConditionList conditions;
    ASSERT_LT(Generate(*analyzer, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
    unsigned length = 0;
    const std::string target = SegmentBits("ANA_ATAR", length);
    EXPECT_EQ(target.substr(0, c.words.size()), c.words) << "mode " << c.mode;
  }
}

// The stored pattern stays rotated to its detect word; a later regeneration without a new
// load, forced or after a recall, must still count the error address and the detect word's
// offset (SENSe:SYNChronizat:DWORd:OFFSet? and its property) from the user's start.
TEST_F(LumiSequencerTest, ARotatedPatternRegeneratedKeepsTheUsersBitAndDetectWordOffset) {
  MakeSequencers();
  std::string half;
  for (int i = 0; i < 64; ++i) half += (i * 7 % 11) < 5 ? '1' : '0';
  const std::string pattern = half + half + "0000000000111111111100000";
  const std::size_t n = pattern.size();
  constexpr unsigned long kAddress = 5;
  SelectPattern("ED Data In", 36, n);
  StorePattern("ANA_PATA", pattern);
  SetProperty(prNameLUMI_ERRORDETECT_BLOCK, "ED Data In", 3);
  SetProperty(prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS, "ED Data In", kAddress);
  // The one marked word of the first period: its position in the stored pattern and its value.
  const auto marked = [&](std::size_t& position) {
    unsigned length = 0;
    const std::string target = SegmentBits("ANA_ATAR", length);
    std::string word = "none";
    for (std::size_t i = 0; i < n && 2 * i + 2 <= target.size(); ++i) {
      if (target.compare(2 * i, 2, "10") == 0) continue;
      EXPECT_EQ(word, "none") << "a second marked word at " << i;
      position = i;
      word = target.substr(2 * i, 2);
    }
    return word;
  };
  // The offset as DWORd:OFFSet? answers it and as its property holds it.
  const auto offsetAnswered = [&] {
    LumiTransActionItem item;
    item.subCode = 108;
    DataParcel answer;
    ConditionList conditions;
    EXPECT_EQ(analyzer->Query(item, answer, conditions), 0);
    unsigned long value = 0;
    if (answer.length() == 1) answer[0].GetValue(value);
    EXPECT_EQ(Property(prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET, "ED Data In"), value);
    return static_cast<std::size_t>(value);
  };
  ConditionList conditions;
  ASSERT_LT(Generate(*analyzer, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  const std::size_t offset = analyzer->Search().offset;
  EXPECT_EQ(offsetAnswered(), offset);
  ASSERT_GT(offset, kAddress) << "the detect word must lie behind the address";
  const std::size_t expected = (kAddress + n - offset) % n;
  const std::string value = pattern[kAddress] == '1' ? "11" : "00";
  std::size_t position = n;
  EXPECT_EQ(marked(position), value);
  EXPECT_EQ(position, expected) << "first generation";

  ASSERT_LT(Generate(*analyzer, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  position = n;
  EXPECT_EQ(marked(position), value);
  EXPECT_EQ(position, expected) << "regenerated without a new load";
  EXPECT_EQ(offsetAnswered(), offset) << "regenerated without a new load";

  STSetting stored;
  ASSERT_LT(analyzer->Store(&stored, conditions), 2);
  analyzer->ClearRegenerate();
  ASSERT_LT(analyzer->Recall(&stored, conditions), 2);
  ASSERT_TRUE(analyzer->Regenerating());
  ASSERT_LT(analyzer->Generate(0, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  analyzer->ReleaseSegments();
  position = n;
  EXPECT_EQ(marked(position), value);
  EXPECT_EQ(position, expected) << "regenerated after a recall";
  EXPECT_EQ(offsetAnswered(), offset) << "regenerated after a recall";

  // A new load of the same user pattern starts the rotation again from its start.
  StorePattern("ANA_PATA", pattern);
  ASSERT_LT(Generate(*analyzer, conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  position = n;
  EXPECT_EQ(marked(position), value);
  EXPECT_EQ(position, expected) << "loaded anew";
  EXPECT_EQ(offsetAnswered(), offset) << "loaded anew";
}

TEST_F(LumiSequencerTest, DetectWordTimeOutTakesValuesBelowOneDay) {
  MakeSequencers();
  const struct {
    unsigned long value, stored;
  } cases[] = {{86399999, 86399999}, {86400000, 86399999}, {0, 86399999}, {1, 1}};
  for (const auto& c : cases) {
    LumiTransActionItem item;
    item.subCode = 101;
    item.parameters.append(DataItem(c.value));
    ConditionList conditions;
    ASSERT_LT(lumi->FirmwareAccess().BeginTransaction(conditions), 2);
    EXPECT_EQ(analyzer->Check(item, conditions), 0);
    ASSERT_LT(lumi->FirmwareAccess().EndTransaction(conditions), 2);
    DataParcel answer;
    LumiTransActionItem query;
    query.subCode = 101;
    EXPECT_EQ(analyzer->Query(query, answer, conditions), 0);
    ASSERT_EQ(answer.length(), 1u);
    unsigned long value = 0;
    answer[0].GetValue(value);
    EXPECT_EQ(value, c.stored) << c.value;
  }
}

TEST_F(LumiSequencerTest, RecallNeedsTheEntryOfTheSameSystemKind) {
  MakeSequencers();
  STSetting stored;
  ConditionList conditions;
  ASSERT_LT(generator->Store(&stored, conditions), 2);
  ASSERT_LT(analyzer->Store(&stored, conditions), 2);
  EXPECT_LT(generator->Recall(&stored, conditions), 2);
  EXPECT_TRUE(generator->Regenerating());
  EXPECT_LT(analyzer->Recall(&stored, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{});
  LumiSequencerGenerator otherKind(lumi.get(), 10, std::make_unique<RecordingPrograms>(calls));
  EXPECT_EQ(otherKind.Recall(&stored, conditions), 2);
  STSetting empty;
  EXPECT_EQ(analyzer->Recall(&empty, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"LUMI_APP_WORKER_SEQ__SETTING_FILE", "LUMI_APP_WORKER_SEQ__SETTING_FILE"}));
}

}  // namespace

namespace {

// Both modules on the simulated module bus, identifying as the serial tester's generator (5)
// and analyzer (6).
class LumiSequencerBusTest : public LumiFixture {
protected:
  void SetUp() override {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    bus.Reset();
    AddIdentifiedSerialModule(5, "S2346A", "FE_S2346A_LUMI");
    AddIdentifiedSerialModule(6, "S2349A", "FE_S2349A_LUMI");
    ASSERT_TRUE(Start("S2758A_GEN S2758A_ANA",
                      "INSTRUMENT S2758A_GEN = S2346A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 5 } }\n"
                      "INSTRUMENT S2758A_ANA = S2349A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 6 } }\n"));
  }
  void TearDown() override {
    lumi.reset();
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }
  // The complex writes of one module since the log was cleared, as "command:data".
  std::vector<std::pair<unsigned long, std::string>> ComplexWrites(unsigned long address) {
    std::vector<std::pair<unsigned long, std::string>> writes;
    for (const modulebus::Call& call : bus.Log())
      if (call.op == modulebus::Op::WriteComplex && call.address == address)
        writes.emplace_back(call.reg, std::string(call.data.begin(), call.data.end()));
    return writes;
  }
  static std::string Names(std::initializer_list<std::string> names) {
    std::string text{'\0', '\0', '\0', static_cast<char>(names.size())};
    for (const std::string& name : names) text += name + std::string(8 - name.size(), '\0');
    return text;
  }

  modulebus::Bus& bus = modulebus::Bus::Shared();
};

// The segment download (command 96) and then the program with its name list (command 100)
// reach the module whose pattern changed, and only that one.
TEST_F(LumiSequencerBusTest, APatternChangeWritesDownloadAndProgramToItsModule) {
  constexpr unsigned long kDownload = 96, kProgram = 100;
  const struct {
    const char* command;
    unsigned long changed, unchanged;
    std::string names;
  } cases[] = {
      {":_A:SOUR:PATT PRBS7", 5, 6, Names({"_PrbsN", "_Prbs", "_Prbs"})},
      {":_A:SENS:PATT PRBS15", 6, 5, Names({"_PrbsN", "_Prbs", "_Prbs", "ANA_COMP"})},
  };
  // Tracking (on after a reset) would carry each change to the other module as well.
  ASSERT_EQ(Call(kA, ":_A:SENS:PATT:TRAC OFF"), 0) << ::testing::PrintToString(TakeErrors(kA));
  for (const auto& c : cases) {
    bus.ClearLog();
    ASSERT_EQ(Call(kA, c.command), 0) << ::testing::PrintToString(TakeErrors(kA));
    const auto writes = ComplexWrites(c.changed);
    ASSERT_EQ(writes.size(), 2u) << c.command;
    EXPECT_EQ(writes[0].first, kDownload) << c.command;
    EXPECT_EQ(writes[1].first, kProgram) << c.command;
    const std::string& program = writes[1].second;
    ASSERT_GE(program.size(), c.names.size() + 8);
    EXPECT_EQ(program.substr(0, 8), "87654322") << "the code generator's program image";
    EXPECT_EQ(program.substr(program.size() - c.names.size()), c.names) << c.command;
    EXPECT_TRUE(ComplexWrites(c.unchanged).empty()) << c.command;

    bus.ClearLog();
    ASSERT_EQ(Call(kA, c.command), 0);
    EXPECT_TRUE(ComplexWrites(c.changed).empty()) << c.command << " again changes nothing";
  }
}

}  // namespace
