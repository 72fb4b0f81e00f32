// sequencemainroad_test.cpp - a segment made by editor commands reaches the modules through FORCe
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "../deskewbusfixture.h"
#include "infofixture.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

constexpr unsigned kVectors = 512;
const char* const kAnalyzer = "0103002";

// The committed value of a firmware property; an empty parcel when it cannot be read.
DataParcel Committed(const char* property, const Dstring& signal) {
  DataParcel value;
  ConditionList conditions;
  if (Handler::GetProperty(property, signal, value, conditions) != 0) return DataParcel();
  return value;
}

std::string CommittedBytes(const char* property, const Dstring& signal) {
  const DataParcel value = Committed(property, signal);
  Dstring text;
  if (value.length() == 0 || value[0].GetValue(text) != 0) return {};
  return std::string(text.c_str(), text.length());
}

// The texts among a parcel's items.
Strings ParcelTexts(const DataParcel& value) {
  Strings texts;
  for (unsigned long i = 0; i < value.length(); ++i) {
    Dstring text;
    if (value[i].ValueType() == DIstringT && value[i].GetValue(text) == 0)
      texts.emplace_back(text.c_str());
  }
  return texts;
}

// kVectors pseudo-random vectors in hexadecimal: no 48-bit window of them repeats.
std::string PatternHex() {
  std::string hex;
  unsigned state = 0xACE1u;
  for (unsigned byte = 0; byte < kVectors / 8; ++byte) {
    unsigned value = 0;
    for (int bit = 0; bit < 8; ++bit) {
      state = (state >> 1) ^ ((state & 1u) != 0 ? 0xB400u : 0u);
      value = (value << 1) | (state & 1u);
    }
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", value);
    hex += digits;
  }
  return hex;
}

// The demo system with GEN1 and ANA1 on the simulated module bus: an analyzer port on ANA1's
// receiver (receive mode ECO, delay sweep available) and the local memory segment "M" of one
// trace and kVectors vectors, rotating, made, written and saved by editor commands. (No
// system of the tests offers a generator port: the front-end tables give no connector a
// generator type before the port scheme is built.)
class SequenceMainRoadTest : public DeskewBusFixture {
protected:
  void SetUp() override {
    DeskewBusFixture::SetUp();
    Send(":_GEN:SGEN:GLOB:SEQ:LLEV?");
    parser = KessAdmTransActionHdlg::GetSequenceParser();
    ASSERT_NE(parser, nullptr);
    SetProperty("STR", "KESS_REC_MODE", kAnalyzer, "\"ECO\"");
    SetProperty("UNS", "REC_DEL_SWEEP_AVA", kAnalyzer, "1");
    // The module sets built again see the receiver the fixture typed.
    ConditionList conditions;
    ASSERT_EQ(parser->BuildModuleSets(conditions), 0) << testing::PrintToString(Tokens(conditions));
    Send(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1");
    Send(std::string(":_GEN:SGEN:CONN:PDAT1:TERM1 (@") + kAnalyzer + ")");
    Send(":_GEN:EDIT:SEGM:CRE? \"LocalSegments/M\",MEM");
    Send(":_GEN:EDIT:SEGM1:PATT:COD \"01\";:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,1;"
         ":_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF," + std::to_string(kVectors));
    Send(":_GEN:EDIT:SEGM1:PATT:DATA 0,0,0," + std::to_string(kVectors - 1) + ",\"" +
         PatternHex() + "\"");
    Send(":_GEN:EDIT:SEGM1:PARA \"_Rotating\",(1)");
    Send(":_GEN:EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS");
  }
  void Send(const std::string& message) {
    const std::string reply = Ask(message);
    EXPECT_NE(reply.rfind("status ", 0), 0u) << message << ": " << reply;
  }
  static std::string Text(const std::string& options) {
    return "(3.0,'A',(LOOP5,0,INF,'00',(BLOCK,0," + std::to_string(kVectors) + ",0,'00'," +
           options + ",'M',0,0)))";
  }
  void Force(const std::string& text) {
    Send(":_GEN:SGEN:GLOB:SEQ " + text);
    Send(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  }
  const R23x8aInfo& Info(unsigned module) const {
    return dynamic_cast<const R23x8aInfo&>(parser->ModuleSet(0).At(module));
  }
  // The SEQUENCE_COMPACT tail of a port group: its symbol count and eight-byte names.
  static std::string SymbolTail(const R23x8aInfo& info, unsigned group) {
    const auto& symbols = info.Symbols(group);
    std::string tail(4, '\0');
    tail[3] = static_cast<char>(symbols.size());
    for (unsigned i = 0; i < symbols.size(); ++i) {
      std::string name = SymbolName(symbols[i], i).c_str();
      name.resize(8, '\0');
      tail += name;
    }
    return tail;
  }
  SequenceParser* parser = nullptr;
};

// Without synchronisation: the programs with their symbol tables, the analyzer module's
// data naming the segment it expects, and no detect word.
TEST_F(SequenceMainRoadTest, TheCompiledSequenceReachesEveryModule) {
  const std::filesystem::path dumps = std::filesystem::path(directory) / "dumps";
  std::filesystem::create_directories(dumps);
  setenv("VYRKESSSEQFILE", (dumps / "seq").c_str(), 1);
  Force(Text("()"));
  unsetenv("VYRKESSSEQFILE");

  EXPECT_FALSE(CommittedBytes(prNameR23XX_SEQ_COMPACT, parser->ModuleSet(0).At(0).Name()).empty())
      << "the clock module's program";
  for (unsigned module : {1u, 2u}) {
    const R23x8aInfo& info = Info(module);
    ASSERT_GE(info.Symbols(0).size(), 2u) << "the start symbols";
    const std::string image = CommittedBytes(prNameR23XX_SEQ_COMPACT, info.Name());
    const std::string tail = SymbolTail(info, 0);
    ASSERT_GT(image.size(), tail.size()) << module;
    EXPECT_EQ(image.substr(image.size() - tail.size()), tail) << "the symbol table behind the image";
  }
  const auto& symbols = Info(2).Symbols(1);
  const auto played = std::find_if(symbols.begin(), symbols.end(),
                                   [](const SymbolTableEntry& s) { return s.entries[1].name == "M"; });
  ASSERT_NE(played, symbols.end()) << "the block's symbol plays the segment on the receiver";
  EXPECT_EQ(played->length, kVectors / parser->MuxFactor())
      << "a rotating segment's symbol holds the block's words";
  const std::string image = CommittedBytes(prNameR23XX_SEQ_COMPACT, kAnalyzer);
  const std::string tail = SymbolTail(Info(2), 1);
  ASSERT_GT(image.size(), tail.size());
  EXPECT_EQ(image.substr(image.size() - tail.size()), tail) << "the receiver's own program";
  const Strings data = ParcelTexts(Committed(prNameR23x8_DATA, "0103001"));
  EXPECT_NE(std::find(data.begin(), data.end(), "M"), data.end()) << testing::PrintToString(data);
  EXPECT_EQ(ParcelNumbers(Committed(prNameR2308_DETECT_ENABLE, kAnalyzer)), std::vector<double>{0});
  for (const char* file : {"seq_1_1_1.txt", "seq_1_2_1.txt", "seq_1_3_1.txt"})
    EXPECT_TRUE(std::filesystem::exists(dumps / file)) << file;

}

// A synchronised block: the analyzer gets its detect word, enabled, and the synchronisation
// parameters of its group (mode 3 without a hardware PRBS: mode code 3).
TEST_F(SequenceMainRoadTest, ASynchronisedBlockSendsDetectWordsAndSyncParameters) {
  Force(Text("SYNC"));
  EXPECT_EQ(ParcelNumbers(Committed(prNameR2308_DETECT_ENABLE, kAnalyzer)), std::vector<double>{1});
  const std::vector<double> words = ParcelNumbers(Committed(prNameR2308_DETECT_WORDS, kAnalyzer));
  ASSERT_EQ(words.size(), 4u) << "value bits 0-15 and 16-47, mask bits alike";
  EXPECT_EQ(words[2], 0xFFFF) << "every bit of a one-bit coding counts";
  EXPECT_EQ(words[3], 0xFFFFFFFF);

  // The module's parameters go to its first connector.
  const std::vector<double> sync = ParcelNumbers(Committed(prName_UniBackSyncParams, "0103001"));
  ASSERT_EQ(sync.size(), 12u + 11u) << "the header and one group's block";
  EXPECT_EQ(std::vector<double>(sync.begin(), sync.begin() + 4), (std::vector<double>{0, 3, 2, 1}));
  EXPECT_FLOAT_EQ(sync[4], 1e-6f);
  EXPECT_EQ(sync[15], 1) << "one connector";
  EXPECT_EQ(sync[21], 3) << "bit synchronisation with phase alignment";
  EXPECT_TRUE(Committed(prName_UniBackSyncParams, "0102001").length() == 0)
      << "the generator does not synchronise";

}

// A rotating segment longer than the module's data memory is refused by the memory check,
// and nothing of it is downloaded.
TEST_F(SequenceMainRoadTest, AMemoryOverflowIsRefused) {
  Force(Text("()"));
  const std::string before = CommittedBytes(prNameR23XX_SEQ_COMPACT, kAnalyzer);
  const unsigned words = 131073;
  Send(":_GEN:EDIT:SEGM:OPEN? \"LocalSegments/M\"");
  Send(":_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF," +
       std::to_string(words * parser->MuxFactor() - kVectors));
  Send(":_GEN:EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS");
  const std::string text = "(3.0,'A',(LOOP5,0,INF,'00',(BLOCK,0," +
                           std::to_string(words * parser->MuxFactor()) +
                           ",0,'00',(),'M',0,0)))";
  Send(":_GEN:SGEN:GLOB:SEQ " + text);
  EXPECT_EQ(Ask(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), "status 1: SEQ_DATA_MEMORY_OVERFLOW");
  EXPECT_EQ(CommittedBytes(prNameR23XX_SEQ_COMPACT, kAnalyzer), before);
}

}  // namespace
