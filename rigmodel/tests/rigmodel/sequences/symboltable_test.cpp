// symboltable_test.cpp - symbols of the data module infos: filing, memory check, data download and small-segment expansion
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"
#include "infofixture.h"
#include "sequencerules.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stbytestream.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;
using Handler = KessAdmTransActionHdlg;

// An R2396A of n connectors, port groups split at s, without firmware reads; the test sets
// what the firmware would give.
class BareR2396a : public R2396aInfo {
public:
  BareR2396a(unsigned n, unsigned s) : R2396aInfo("0102001", 0, 1, n, s) {}
  void SetMemory(unsigned group, unsigned words) { groups_[group].memory = words; }
  void SetReceiveMode(unsigned connector, const char* mode) { connectors_[connector].receiveMode = mode; }
  void SetFormat(unsigned connector, unsigned format) { connectors_[connector].format = format; }
};

// One block: every connector of the list plays the segment name with the trace index given.
void PlaySymbolBlock(R23x8aInfo& module, unsigned words, const std::vector<unsigned>& connectors,
               const char* name, int trace = 0, int attach = 0) {
  module.BeginBlock(words);
  for (unsigned c : connectors)
    module.SetConnectorEntry(c, 1, trace, 4, 0, attach, name, nullptr, "");
}

std::string EntryText(const SeqConnectorEntry& entry) {
  return std::to_string(entry.fill) + " " + entry.name.c_str() + " " + entry.state.c_str();
}

TEST(SymbolTable, SymbolNamesByIndexAndStreaming) {
  SymbolTableEntry memory, streamed;
  streamed.streamed = 1;
  const struct {
    const SymbolTableEntry* symbol;
    unsigned index;
    const char* name;
  } cases[] = {{&memory, 0, "_Prbs"},    {&memory, 1, "_PrbsN"},     {&streamed, 2, "_Prbs"},
               {&memory, 2, "Sym_0002"}, {&memory, 9999, "Sym_9999"}, {&memory, 10000, "Sym_10000"}};
  for (const auto& c : cases) EXPECT_EQ(SymbolName(*c.symbol, c.index), c.name) << c.index;
}

TEST(SymbolTable, TheFixedSymbolsFollowTheReceiveMode) {
  BareR2396a module(4, 2);
  module.SetFormat(1, 2);
  module.SetReceiveMode(2, "CAPT");
  module.SetReceiveMode(3, "ECAP");
  module.InitSymbols();
  for (unsigned g = 0; g < 2; ++g) ASSERT_EQ(module.Symbols(g).size(), 2u) << g;
  EXPECT_EQ(EntryText(module.Symbols(0)[0].entries[0]), "1 _Prbs ");
  EXPECT_EQ(module.Symbols(0)[0].length, 0u);
  const Strings defaults = {EntryText(module.Symbols(0)[1].entries[0]),
                            EntryText(module.Symbols(0)[1].entries[1]),
                            EntryText(module.Symbols(1)[1].entries[2]),
                            EntryText(module.Symbols(1)[1].entries[3])};
  EXPECT_EQ(defaults, (Strings{"1 __NULL__ ", "2 __NULL__ ", "1 __NULL__ CAPTNOCAPT", "4 __NULL__ "}));
  // A block's defaults leave the capture name empty.
  module.BeginBlock(8);
  EXPECT_EQ(EntryText(module.CurrentSymbol(1).entries[2]), "1  CAPTNOCAPT");
}

TEST(SymbolTable, EqualBlocksShareASymbolOfTheLongerLength) {
  BareR2396a module(4, 2);
  module.InitSymbols();
  const int memory[2] = {1, 1};
  PlaySymbolBlock(module, 40, {0, 1}, "A", 0);
  module.FileSymbols(memory);
  EXPECT_EQ(module.CurrentSymbolIndex(0), 2u);
  PlaySymbolBlock(module, 64, {0, 1}, "A", 3);  // other trace indexes only
  module.FileSymbols(memory);
  EXPECT_EQ(module.CurrentSymbolIndex(0), 2u);
  EXPECT_EQ(module.Symbols(0)[2].length, 64u);
  PlaySymbolBlock(module, 8, {0, 1}, "B");
  module.FileSymbols(memory);
  EXPECT_EQ(module.CurrentSymbolIndex(0), 3u);
  EXPECT_EQ(module.CurrentSymbolIndex(1), 1u) << "group 1 played its defaults";
  EXPECT_EQ(module.Symbols(1).size(), 2u);
  // The same small segment with other counts is a symbol of its own.
  for (unsigned long vectors : {3ul, 5ul, 3ul}) {
    PlaySymbolBlock(module, 8, {0}, "S");
    module.MarkSmallSegment(0, kFillSmallSegment, 1, vectors, 4);
    module.FileSymbols(memory);
  }
  EXPECT_EQ(module.Symbols(0).size(), 6u) << "after a near match the first one is not reused";
}

TEST(SymbolTable, StreamedPatternsKeepOneSymbolAndTheOtherGroupGetsTheClearPattern) {
  BareR2396a module(4, 2);
  module.InitSymbols();
  const int streamed[2] = {2, 3};
  for (int block = 0; block < 2; ++block) {
    PlaySymbolBlock(module, 127, {0}, "PRBS7");
    module.FileSymbols(streamed);
    EXPECT_EQ(module.CurrentSymbolIndex(0), 0u);
  }
  EXPECT_EQ(module.Symbols(0).size(), 3u) << "the streamed symbol filed once";
  module.FinishSymbols();
  EXPECT_EQ(module.Symbols(0).size(), 3u) << "no clear pattern after a streamed one";
  EXPECT_EQ(module.ReservedWords(0), 0u);
  ASSERT_EQ(module.Symbols(1).size(), 3u);
  EXPECT_EQ(EntryText(module.Symbols(1)[2].entries[2]), "1 __PCLR__ ");
  EXPECT_EQ(module.Symbols(1)[2].streamed, 1);
  EXPECT_EQ(module.ReservedWords(1), 31u);
}

TEST(SymbolTable, TheHardwarePrbsSymbolPlaysTheSavedEntries) {
  BareR2396a module(4, 4);
  module.InitSymbols();
  SeqConnectorEntry saved;
  saved.name = "HW23";
  saved.fill = 1;
  module.SaveHardwarePrbsEntry(2, saved);
  saved.name = "ignored";
  module.SaveHardwarePrbsEntry(2, saved);
  module.FinishSymbols();
  const SymbolTableEntry& hardware = module.Symbols(0).back();
  EXPECT_EQ(hardware.hardwarePrbs, 1);
  EXPECT_EQ(hardware.streamed, 1);
  for (unsigned c = 0; c < 4; ++c) EXPECT_EQ(hardware.entries[c].name, "HW23") << c;
  module.FinishSymbols();
  EXPECT_EQ(module.Symbols(0).back().hardwarePrbs, 1) << "the saved entries were released";
  EXPECT_EQ(module.Symbols(0).size(), 4u);
}

TEST(SymbolTable, MemoryOverflowIsGivenInBitsOfTheSystem) {
  BareR2396a module(2, 1);
  module.SetMemory(0, 1000);
  module.SetMemory(1, 1020);  // its defaults play as long as the longest block, 989 words
  module.InitSymbols();  // lengths 0 and 1
  const int memory[2] = {1, 1};
  PlaySymbolBlock(module, 989, {0}, "A");
  module.FileSymbols(memory);
  module.FinishSymbols();  // 31 reserved words for the clear pattern
  ConditionList conditions;
  EXPECT_EQ(module.CheckMemory(4, conditions), 2);
  ASSERT_EQ(Tokens(conditions), Strings{"SEQ_DATA_MEMORY_OVERFLOW"});
  EXPECT_STREQ(conditions[0].message.c_str(),
               "The sequence needs 84 bits more than the data memory of clock group 1, module 2 holds");
  module.SetMemory(0, 1021);
  ConditionList fits;
  EXPECT_EQ(module.CheckMemory(4, fits), 0) << (fits.length() ? fits[0].message.c_str() : "");
}

// The demo's modules with analyzer inputs in receive mode ECAP.
class SymbolDownloadTest : public InfoFixture {
protected:
  void SetUp() override {
    InfoFixture::SetUp();
    RebuildWithEcapInputs({});
    ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
                return parser->ModuleSet(0).ReadSetupAll(4, 10, false, false, fw, conditions);
              }),
              0);
  }
  R23x8aInfo& Module(unsigned m) { return dynamic_cast<R23x8aInfo&>(parser->ModuleSet(0).At(m)); }
};

Strings ItemTexts(const DataParcel& value) {
  Strings texts;
  for (unsigned long i = 0; i < value.length(); ++i) {
    Dstring text;
    double number = 0;
    if (value[i].GetValue(text) == 0) texts.push_back(text.c_str());
    else if (NumberAt(value, i, number)) texts.push_back(std::to_string(static_cast<long>(number)));
  }
  return texts;
}

TEST_F(SymbolDownloadTest, DataSendsTheClearPatternThenTheDefaultsButNeverSymbolZero) {
  R23x8aInfo& analyzer = Module(2);
  analyzer.InitSymbols();
  analyzer.FinishSymbols();
  // The download's own pass, with the pseudo segments that the data names.
  ASSERT_EQ(parser->Download(conditions), 0) << testing::PrintToString(Tokens(conditions));
  DataParcel data;
  ASSERT_EQ(Handler::GetProperty(prNameR23x8_DATA, "0103001", data, conditions), 0);
  Strings expected = {Handler::GetSettingName().c_str()};
  for (unsigned c = 0; c < 2; ++c) {
    const std::string pin = std::to_string(analyzer.BiosPin(c));
    const std::string mux = std::to_string(analyzer.GetConnectorMux(c));
    for (const Strings& symbol : {Strings{"_Prbs", "0", "1", pin, mux, "0", "1", "1", "0", "0", "__PCLR__"},
                                  Strings{"_PrbsN", "1", "1", pin, mux, "0", "1", "4", "0", "0", "__NULL__"}})
      expected.insert(expected.end(), symbol.begin(), symbol.end());
  }
  EXPECT_EQ(ItemTexts(data), expected);
  DataParcel enable;
  ASSERT_EQ(Handler::GetProperty(prNameR2308_DETECT_ENABLE, "0103002", enable, conditions), 0);
  EXPECT_EQ(ItemTexts(enable), Strings{"0"}) << "a receiver without detect words";
}

TEST_F(SymbolDownloadTest, TheProgramCarriesTheSymbolNamesInEightBytes) {
  R23x8aInfo& generator = Module(1);
  generator.Reset();
  generator.BeginSequence(0);
  generator.InitSymbols();
  const int memory[2] = {1, 1};
  PlaySymbolBlock(generator, 80, {0, 1}, "A");
  generator.FileSymbols(memory);
  generator.CloseBlock();
  SeqBlockEmission block;
  block.blockWords = 80;
  ASSERT_EQ(generator.EmitBlock(block, conditions), 0);
  generator.FinishSymbols();  // the clear pattern, streamed: "_Prbs"
  ASSERT_EQ(generator.EndSequence(SeqSequenceEnd{}, conditions), 0);
  ASSERT_EQ(generator.Symbols(0).size(), 4u);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return generator.DownloadProgram(0, R23x8aInfo::kNoWaveConnector, 0, 1e-6f, 0.2f, fw,
                                               conditions);
            }),
            0)
      << testing::PrintToString(Tokens(conditions));
  DataParcel value;
  Dstring image;
  ASSERT_EQ(Handler::GetProperty(prNameR23XX_SEQ_COMPACT, "0102001", value, conditions), 0);
  ASSERT_EQ(value[0].GetValue(image), 0);
  ASSERT_GT(image.length(), 36u);
  const std::string tail(image.c_str() + image.length() - 36, 36);
  EXPECT_EQ(tail, std::string("\0\0\0\4_Prbs\0\0\0_PrbsN\0\0Sym_0002_Prbs\0\0\0", 36));
}

TEST_F(SymbolDownloadTest, MoreSymbolsThanEightByteNamesHoldAreRefused) {
  R23x8aInfo& generator = Module(1);
  generator.Reset();
  generator.BeginSequence(0);
  generator.InitSymbols();
  const int memory[2] = {1, 1};
  for (int block = 0; block < 9999; ++block) {
    PlaySymbolBlock(generator, 1, {0}, "A", 0, block);
    generator.FileSymbols(memory);
  }
  ASSERT_EQ(generator.Symbols(0).size(), 10001u);
  Answer(":_GEN:DIAG:PROP:STR \"SEQUENCE_COMPACT\",\"0102001\",\"kept\"");
  EXPECT_EQ(InTransaction([&](SeqFirmware fw) {
              return generator.DownloadProgram(0, R23x8aInfo::kNoWaveConnector, 0, 1e-6f, 0.2f, fw,
                                               conditions);
            }),
            2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_TOO_MANY_SYMBOLS"});
  DataParcel value;
  Dstring image;
  ASSERT_EQ(Handler::GetProperty(prNameR23XX_SEQ_COMPACT, "0102001", value, conditions), 0);
  value[0].GetValue(image);
  EXPECT_EQ(image, "kept");
}

// Expansion: the segment S of the given shape in the module's first symbol after the fixed
// ones, played with v vectors r times.
class ExpansionTest : public SequenceFixture {
protected:
  ExState Expand(STSegment& segment, unsigned long v, unsigned long r, const char* folder = nullptr) {
    module.InitSymbols();
    module.BeginBlock(8);
    module.SetConnectorEntry(0, 1, 0, 1, 0, 0, "S", &segment, "");
    module.MarkSmallSegment(0, kFillSmallSegment, 1, v, r);
    const int memory[2] = {1, 1};
    module.FileSymbols(memory);
    const Dstring setting = folder != nullptr ? Dstring(folder) : Handler::GetSettingName();
    const ExState state = module.ExpandSmallSegments(*Handler::GetDbInterface(), setting, opened, conditions);
    return state;
  }
  void TearDown() override {
    for (STSegment* segment : opened) Handler::GetDbInterface()->PassBack(segment);
    SequenceFixture::TearDown();
  }
  static Bytes Data(STSegment& segment) {
    Bytes bytes(segment.GetByteStream().length());
    segment.GetByteStream().setPointer(STByteStream::kRead, 0);
    segment.GetByteStream().get(bytes.data(), bytes.size());
    return bytes;
  }
  BareR2396a module{2, 1};
  std::vector<STSegment*> opened;
  ConditionList conditions;
};

void ShapeSmallSegment(STSegment& segment, unsigned width, unsigned length, const Bytes& bytes) {
  segment.SetCoding(STCString(SegCoding01));
  segment.SetSemantic(1);
  segment.SetWidth(width);
  segment.SetLength(length);
  segment.GetByteStream().put(bytes.data(), bytes.size());
}

TEST_F(ExpansionTest, TheFirstVectorsOfEachTraceRepeat) {
  const struct {
    const char* what;
    unsigned width, length;
    Bytes input;
    unsigned long v, r;
    Bytes output;
  } cases[] = {
      {"8 vectors, 3 used 4 times", 1, 8, {0xA7}, 3, 4, {0xB6, 0xD0}},
      {"two traces of 3 vectors 3 times", 2, 3, {0xA0, 0x60}, 3, 3, {0xB6, 0x80, 0x6D, 0x80}},
  };
  for (const auto& c : cases) {
    STSegment segment;
    ShapeSmallSegment(segment, c.width, c.length, c.input);
    ASSERT_EQ(Expand(segment, c.v, c.r), 0) << c.what << testing::PrintToString(Tokens(conditions));
    const SeqConnectorEntry& entry = module.Symbols(0)[2].entries[0];
    EXPECT_EQ(entry.name, Dstring("S___EXPANDED_SmallSEGment_VEC") + std::to_string(c.v).c_str() +
                              "_REP" + std::to_string(c.r).c_str());
    ASSERT_NE(entry.segment, nullptr);
    EXPECT_EQ(entry.segment->GetLength(), c.v * c.r) << c.what;
    EXPECT_EQ(entry.segment->GetWidth(), c.width) << c.what;
    EXPECT_EQ(Data(*entry.segment), c.output) << c.what;
    module.Reset();
  }
  EXPECT_EQ(opened.size(), 2u) << "each hand-out goes back to the caller";
}

const std::string kOverlongFolderName(300, 'F');
const char* const kOverlongFolder = kOverlongFolderName.c_str();

TEST_F(ExpansionTest, CountsThatMakeNoSegmentAreRefusedAndNothingIsUsed) {
  const struct {
    const char* what;
    unsigned width, length;
    unsigned long v, r;
    const char* folder;
    const char* token;
  } cases[] = {
      {"more vectors than the segment has", 1, 8, 9, 2, nullptr, "SEQ_SMALL_SEGMENT_TOO_LARGE"},
      {"no vectors", 1, 8, 0, 2, nullptr, "SEQ_SMALL_SEGMENT_TOO_LARGE"},
      {"a length beyond 32 bits", 1, 8, 8, 1ul << 30, nullptr, "SEQ_SMALL_SEGMENT_TOO_LARGE"},
      {"rows beyond the database's stream", 17, 8, 8, 1ul << 28, nullptr, "SEQ_SMALL_SEGMENT_TOO_LARGE"},
      {"a folder the database refuses", 1, 8, 3, 4, kOverlongFolder, "SEQ_SMALL_SEGMENT_NOT_CREATED"},
  };
  for (const auto& c : cases) {
    STSegment segment;
    ShapeSmallSegment(segment, c.width, c.length, Bytes(c.width, 0xFF));
    conditions = ConditionList();
    EXPECT_EQ(Expand(segment, c.v, c.r, c.folder), 2) << c.what;
    EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.what;
    EXPECT_EQ(module.Symbols(0)[2].entries[0].segment, &segment) << c.what;
    EXPECT_EQ(module.Symbols(0)[2].entries[0].name, "S") << c.what;
    module.Reset();
  }
  EXPECT_TRUE(opened.empty());
}

TEST(PrbsPeriod, ReceiversCollectTheMemoryPrbsPeriod) {
  BareR2396a module(2, 1);
  module.SetReceiveMode(0, "ECAP");
  auto segment = [](int type, long degree, const char* kind) {
    auto s = std::make_unique<STSegment>();
    SegSetType(s.get(), type);
    char polynom[32];
    std::snprintf(polynom, sizeof polynom, "('2^%ld-1')", degree);
    s->SetParameter(SegPolynomS, polynom);
    s->SetParameter(SegPRxSTypeS, kind);
    return s;
  };
  const struct {
    const char* what;
    unsigned connector;
    int type;
    long degree;
    const char* kind;
    unsigned periodBefore;
    int typeAfter;
    unsigned periodAfter;
  } cases[] = {
      {"memory", 0, 1, 0, "(PURE)", 0, 1, 0},
      {"hardware PRBS", 0, 2, 7, "(PURE)", 0, 0, 0},
      {"PRBS with errors", 0, 2, 7, "(ERRORED)", 0, 0, 127},
      {"PRWS, same period", 0, 3, 7, "(DENSITY)", 127, 0, 127},
      {"another period", 0, 2, 9, "(DENSITY)", 127, 0, 1},
      {"stays mixed", 0, 2, 9, "(DENSITY)", 1, 0, 1},
      {"degree above 15", 0, 2, 23, "(DENSITY)", 0, 0, 0},
      {"no receive mode", 1, 1, 0, "(PURE)", 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto s = segment(c.type, c.degree, c.kind);
    int type = 0;
    unsigned period = c.periodBefore;
    module.CheckPrbsPeriod(c.connector, *s, type, period);
    EXPECT_EQ(type, c.typeAfter) << c.what;
    EXPECT_EQ(period, c.periodAfter) << c.what;
  }
}

}  // namespace
