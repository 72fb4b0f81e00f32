// blockhandover_test.cpp - each compiled block reaches the module infos: begin, entries, close, label
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "compilerun.h"
#include "conditiontokens.h"
#include "recordinginfo.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "sequencefixture.h"
#include "sequencerules.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

using Strings = std::vector<std::string>;

// A data module that writes down every block step it is handed.
class LoggingInfo : public RecordingInfo {
public:
  // The info keeps only a reference to the list and its owner stays the fixture, so the list has
  // to exist whenever a block is handed over to this module.
  explicit LoggingInfo(Strings& log) : RecordingInfo(kKindR2318a, "0199001", 0, 98), log_(log) {}
  void BeginBlock(unsigned words) override { log_.push_back("begin " + std::to_string(words)); }
  void SetConnectorEntry(unsigned connector, int port, int trace, int width, int fill, int attach,
                         const Dstring& name, STSegment* segment, const Dstring& keyword) override {
    // The line is cut at 159 characters rather than overrun. A segment shows only as present or
    // "none", and the keyword comes last, so an empty keyword leaves a trailing space that the
    // expected strings must keep.
    char line[160];
    std::snprintf(line, sizeof line, "entry %u %d %d %d %d %d '%s' %s %s", connector, port, trace,
                  width, fill, attach, name.c_str(), segment != nullptr ? "segment" : "none",
                  keyword.c_str());
    log_.push_back(line);
  }
  // Connectors count from 0 here but from 1 in the pin names, so index 2 is the one a pin ending
  // in "003" reaches.
  bool SupportsSfi5(unsigned connector) const override { return connector == 2; }
  unsigned GetConnectorMux(unsigned) const override { return mux; }
  void MarkSmallSegment(unsigned connector, int fill, int flag, unsigned long used,
                        unsigned long repeats) override {
    log_.push_back("small " + std::to_string(connector) + " " + std::to_string(fill) + " " +
                   std::to_string(flag) + " " + std::to_string(used) + " " +
                   std::to_string(repeats));
  }
  // Public and writable so that a test can change the factor between two hand-overs without
  // building a new module.
  unsigned mux = 16;
  void CloseBlock() override { log_.push_back("close"); }
  void RecordBlockLabel(const Dstring& label, int reacts) override {
    log_.push_back("label " + std::string(label.c_str()) + " " + std::to_string(reacts));
  }

private:
  Strings& log_;
};

// Gives the text of one BLOCK of the wanted length in vectors. Lengths that divide by 16 give
// whole words in these tests: 80 is logged as 5 words and 160 as 10.
std::string BlockOf(int length) {
  return "(BLOCK,0," + std::to_string(length) + ",0,'00',())";
}

// Adds a logging module to the system of the base fixture, then drives it either through sequence
// commands (Compile) or by calling the parser directly. Both ways end in the same log, which the
// tests compare line by line.
class BlockHandOverTest : public SequenceFixture {
protected:
  // The base set-up comes first because it provides the parser. The logging module goes into a
  // module set appended at the end, so the set count is also its group number, and the tests build
  // their pin names from that.
  void SetUp() override {
    SequenceFixture::SetUp();
    parser->AppendModuleSet().Append(std::make_unique<LoggingInfo>(log));
  }
  // Clearing first means the log describes this sequence alone. The first command passes the
  // sequence text, and the forced one after it brings the blocks to the modules.
  void Compile(const std::string& text) {
    log.clear();
    Answer(":_GEN:SGEN:GLOB:SEQ " + text);
    Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
  }
  Strings log;
};

// The demo system has a central clock module: its blocks react to events, except the later
// blocks of a repeating LOOP1 body.
TEST_F(BlockHandOverTest, EveryBlockBeginsClosesAndRecordsItsLabelInOrder) {
  Compile("(3.0,'A',(LOOP5,0,INF,'00',(SEQ," + BlockOf(80) + ",'B'," + BlockOf(160) + ")))");
  EXPECT_EQ(log, (Strings{"begin 5", "close", "label A 1", "begin 10", "close", "label B 1"}));
  // Both blocks now sit in the body of LOOP1. Only B comes later in that body, so its label is
  // logged with 0 while A keeps its 1.
  Compile("(3.0,'A',(LOOP5,0,INF,'00',(LOOP1,0,3,'00',(SEQ," + BlockOf(80) + ",'B'," +
          BlockOf(80) + "))))");
  EXPECT_EQ(log, (Strings{"begin 5", "close", "label A 1", "begin 5", "close", "label B 0"}));
}

// Entries of a segment and of a keyword go to the info of the terminals' module, connector by
// connector with the port's running trace index and width.
TEST_F(BlockHandOverTest, ConnectorEntriesGoToTheTerminalsModuleInPortOrder) {
  char prefix[8];
  // A pin name is two digits of group, "01", and three digits of connector. With a set count of 5
  // the prefix would be "0501" and connector 3 "0501003".
  std::snprintf(prefix, sizeof prefix, "%02u01", parser->ModuleSetCount());
  const std::string group(prefix);
  PortInfo first(3, "INPUT_PORT");
  // Terminal 1 is deliberately left open between two connected ones, to show how an open terminal
  // affects the numbering of the traces.
  first.SetTerminalPin(0, (group + "003").c_str());
  first.SetTerminalWidth(0, 2);
  first.SetTerminalPin(2, (group + "006").c_str());
  first.SetTerminalWidth(2, 1);
  PortInfo second(1, "OUTPUT_PORT");
  second.SetTerminalPin(0, (group + "001").c_str());
  second.SetTerminalWidth(0, 1);

  // Neither port carries a segment: the first has just a name and the second just a keyword. The
  // entries hold the port's place in this list counted from 1, so these become ports 1 and 2.
  std::vector<SequenceParser::PortEntry> ports(2);
  ports[0].port = &first;
  ports[0].name = "S";
  ports[0].fill = 1;
  ports[1].port = &second;
  ports[1].keyword = "PAUSE";
  ConditionList conditions;
  SequenceParser::BlockRuleInput rule;
  const SequenceParser::SmallSegmentBlock small;
  ASSERT_EQ(parser->HandOverBlock(ports, 7, 1, 0, small, rule, conditions), 0);
  // Terminal 0 puts trace 0 on connector 2 and trace 1 on the connector below it, 1. The open
  // terminal makes no entry but still takes trace 2, so terminal 2 enters trace 3 on connector 5,
  // and the port's width is 2 + 1 + 1 = 4.
  EXPECT_EQ(log, (Strings{"begin 7", "entry 2 1 0 4 1 0 'S' none ", "entry 1 1 1 4 1 0 'S' none ",
                          "entry 5 1 3 4 1 0 'S' none ", "entry 0 2 0 1 0 0 '' none PAUSE"}));
  EXPECT_FALSE(rule.memory) << "a module without connectors files no period";
}

// Only connector 3 of the logging module plays SFI-5.
TEST_F(BlockHandOverTest, AnSfi5SegmentNeedsEveryConnectedTerminalToPlayIt) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02u01", parser->ModuleSetCount());
  const std::string group(prefix);
  // Open terminals have no say: "003" passes with or without one beside it. One connected terminal
  // that cannot play the segment is enough to refuse the port, even when another can, as in the
  // last case.
  const struct {
    std::vector<std::string> connectors;  // "" for an open terminal
    bool refused;
  } cases[] = {
      {{"003"}, false},
      {{"003", ""}, false},
      {{"004"}, true},
      {{"003", "", "002"}, true},
  };
  for (const auto& c : cases) {
    PortInfo port(static_cast<unsigned>(c.connectors.size()), "INPUT_PORT");
    for (unsigned t = 0; t < c.connectors.size(); ++t)
      if (!c.connectors[t].empty()) port.SetTerminalPin(t, (group + c.connectors[t]).c_str());
    ConditionList conditions;
    const ExState state = parser->CheckSfi5Terminals(port, "F", 2, 1, conditions);
    EXPECT_EQ(state, c.refused ? 2 : 0) << c.connectors.size();
    EXPECT_EQ(Tokens(conditions),
              c.refused ? Strings{"SEQ_SFI5_SEGMENT_NOT_POSSIBLE_ON_TERMINAL"} : Strings{})
        << c.connectors.size();
  }
}

// A real data module info of four receiving connectors in front ends of two that writes down
// what the hand-over marks, asks and enters.
class RecordingDataInfo : public R2396aInfo {
public:
  // The group counts from 1 in pin names but the base class takes it from 0. PinOf is static, so
  // it can be called here before the object is built.
  RecordingDataInfo(unsigned group, Strings& log)
      : R2396aInfo(PinOf(group), group - 1, 0, 4, 2), log_(log) {
    // Every connector is made a receiver, which lets a memory segment mark the block's memory in
    // the tests below.
    for (auto& connector : connectors_) {
      connector.receiveMode = "ECO";
      connector.type = kReceivingType;
      connector.frontEndSize = 2;
    }
  }
  void BeginBlock(unsigned words) override {
    R2396aInfo::BeginBlock(words);
    log_.push_back("begin " + std::to_string(words));
  }
  void SetConnectorUsed(unsigned connector) override {
    R2396aInfo::SetConnectorUsed(connector);
    log_.push_back("used " + std::to_string(connector));
  }
  // The base class fills in type and period, so it must run before the line is logged. Appending
  // from a const method works because log_ is a reference.
  void CheckPrbsPeriod(unsigned connector, STSegment& segment, int& type,
                       unsigned& period) const override {
    R2396aInfo::CheckPrbsPeriod(connector, segment, type, period);
    log_.push_back("period " + std::to_string(connector) + " " + std::to_string(type) + " " +
                   std::to_string(period));
  }
  void SetConnectorEntry(unsigned connector, int port, int trace, int width, int fill, int attach,
                         const Dstring& name, STSegment* segment, const Dstring& state) override {
    R2396aInfo::SetConnectorEntry(connector, port, trace, width, fill, attach, name, segment, state);
    log_.push_back("entry " + std::to_string(connector) + " " + std::to_string(trace));
  }
  static Dstring PinOf(unsigned group) {
    char pin[8];
    // Seven characters and the closing null fill the buffer exactly, as long as the group has at
    // most two digits.
    std::snprintf(pin, sizeof pin, "%02u01001", group);
    return Dstring(pin);
  }

private:
  Strings& log_;
};

// The polynomial and the density type are set only when a polynomial is given. The caller must
// hold on to the returned pointer, since the port entries take a raw one.
std::shared_ptr<STSegment> Segment(int type, const char* polynom = nullptr) {
  auto segment = std::make_shared<STSegment>();
  SegSetType(segment.get(), type);
  segment->SetSemantic(type == SegTypeMemory ? 1 : 2);
  if (polynom != nullptr) {
    segment->SetParameter(SegPolynomS, polynom);
    segment->SetParameter(SegPRxSTypeS, "(DENSITY)");
  }
  return segment;
}

// Places the recording module behind the logging one, so a single hand-over reaches both: `data`
// shows what the real info was asked, `log` what the logging module saw.
class DataHandOverTest : public BlockHandOverTest {
protected:
  void SetUp() override {
    BlockHandOverTest::SetUp();
    // The count is read before the append, so the new set's group is one higher. The prefix is
    // then taken from the module's own pin name.
    const unsigned group = parser->ModuleSetCount() + 1;
    parser->AppendModuleSet().Append(std::make_unique<RecordingDataInfo>(group, data));
    prefix = std::string(RecordingDataInfo::PinOf(group).c_str()).substr(0, 4);
  }
  // A port whose terminals play on the recording module's connectors (from 1) with the trace
  // counts given.
  PortInfo Port(const std::vector<std::pair<int, int>>& terminals) const {
    PortInfo port(static_cast<unsigned>(terminals.size()), "OUTPUT_PORT");
    for (unsigned t = 0; t < terminals.size(); ++t) {
      char pin[8];
      std::snprintf(pin, sizeof pin, "%s%03d", prefix.c_str(), terminals[t].first);
      port.SetTerminalPin(t, pin);
      port.SetTerminalWidth(t, terminals[t].second);
    }
    return port;
  }
  // Hands over one block with a single port. With a segment the entry gets a name, without one the
  // keyword PAUSE. Only `data` and the conditions start afresh; the rule belongs to the caller, so
  // the tests pass a new one each time.
  ExState HandOver(const PortInfo& port, STSegment* segment, Strings& tokens,
                   SequenceParser::BlockRuleInput& rule,
                   const SequenceParser::SmallSegmentBlock& small = {}) {
    std::vector<SequenceParser::PortEntry> ports(1);
    ports[0].port = &port;
    ports[0].segment = segment;
    (segment != nullptr ? ports[0].name : ports[0].keyword) = segment != nullptr ? "S" : "PAUSE";
    ConditionList conditions;
    data.clear();
    const ExState state = parser->HandOverBlock(ports, 7, 3, 0, small, rule, conditions);
    tokens = Tokens(conditions);
    return state;
  }
  Strings data;
  std::string prefix;
};

// Each connected terminal marks its connector used and, with a segment, files the segment's
// period before its entries are made; a memory segment on a receiver marks the block's memory.
// The traces of a terminal step by the connector-group size the info keeps (2 here).
TEST_F(DataHandOverTest, DataModulesMarkTheirConnectorsAndFileThePeriods) {
  const PortInfo port = Port({{4, 2}, {1, 1}});
  Strings tokens;
  SequenceParser::BlockRuleInput rule;
  auto memory = Segment(SegTypeMemory);
  ASSERT_EQ(HandOver(port, memory.get(), tokens, rule), 0) << testing::PrintToString(tokens);
  // Terminal 0 sits on connector 4, index 3, and its second trace lands two lower, on index 1.
  // Terminal 1 then enters trace 2 on index 0. All the marks and periods come before the first
  // entry.
  EXPECT_EQ(data, (Strings{"begin 7", "used 3", "period 3 1 0", "used 0", "period 0 1 0",
                           "entry 3 0", "entry 1 1", "entry 0 2"}));
  EXPECT_TRUE(rule.memory);

  SequenceParser::BlockRuleInput prbsRule;
  // 2^7 - 1 gives the period of 127 that is both logged and kept in the rule, while the rule's
  // memory flag stays unset.
  auto prbs = Segment(SegTypePrbs, "('2^7-1')");
  ASSERT_EQ(HandOver(port, prbs.get(), tokens, prbsRule), 0);
  EXPECT_EQ(data[2], "period 3 0 127") << "a PRBS of density marks is played from memory";
  EXPECT_EQ(prbsRule.memoryPrbsPeriod, 127u);
  EXPECT_FALSE(prbsRule.memory);

  SequenceParser::BlockRuleInput keywordRule;
  ASSERT_EQ(HandOver(port, nullptr, tokens, keywordRule), 0);
  EXPECT_EQ(data, (Strings{"begin 7", "used 3", "used 0", "entry 3 0", "entry 1 1", "entry 0 2"}))
      << "a keyword files no period";
}

// The block has begun on every module before a PRWS port of uneven terminals or a trace
// before the module's first connector refuses it; nothing is entered.
TEST_F(DataHandOverTest, ConnectorRefusalsComeAfterTheBlockBegan) {
  auto prws = Segment(SegTypePrws);
  // The first case has terminals of 1 and 2 traces. In the other two, a terminal on index 0 has
  // two traces, and a step of 2 puts the second at -2. That is refused for a keyword as well as
  // for PRWS.
  const struct {
    std::vector<std::pair<int, int>> terminals;
    std::shared_ptr<STSegment> segment;
    const char* token;
  } cases[] = {
      {{{2, 1}, {4, 2}}, prws, "SEQ_PRWS_CAC_CONFLICT"},
      {{{1, 2}}, nullptr, "SEQ_CONNECTOR_INDEX_BEYOND_MODULE"},
      {{{1, 2}}, prws, "SEQ_CONNECTOR_INDEX_BEYOND_MODULE"},
  };
  for (const auto& c : cases) {
    const PortInfo port = Port(c.terminals);
    Strings tokens;
    SequenceParser::BlockRuleInput rule;
    EXPECT_EQ(HandOver(port, c.segment.get(), tokens, rule), 2) << c.token;
    EXPECT_EQ(tokens, Strings{c.token});
    EXPECT_EQ(data, Strings{"begin 7"}) << c.token;
    EXPECT_EQ(log.front(), "begin 7") << "every module began the block";
  }
}

// In an expanded block each entry of a memory segment is followed by its used vectors: the
// block's 100 vectors at the connector's factor over the system's 16, repeated 400 / 100 times.
TEST_F(BlockHandOverTest, ExpandedMemoryEntriesGetTheirUsedVectors) {
  char pin[8];
  std::snprintf(pin, sizeof pin, "%02u01003", parser->ModuleSetCount());
  PortInfo port(1, "INPUT_PORT");
  port.SetTerminalPin(0, pin);
  port.SetTerminalWidth(0, 1);
  auto memory = std::make_shared<STSegment>();
  SegSetType(memory.get(), SegTypeMemory);
  std::vector<SequenceParser::PortEntry> ports(1);
  ports[0].port = &port;
  ports[0].segment = memory.get();
  ports[0].name = "S";
  SequenceParser::SmallSegmentBlock small;
  small.expand = true;
  small.length = 100;
  small.expanded = 400;
  parser->SetSmallSegments(true);
  parser->SetMuxFactor(16);
  // The cast holds because this fixture appends the logging module last, as the only info of its
  // set.
  auto& logging = static_cast<LoggingInfo&>(parser->ModuleSet(parser->ModuleSetCount() - 1).At(0));
  // Used vectors are 100 * 16 / 16 = 100 and 100 * 32 / 16 = 200. A factor of 3 gives 18.75, which
  // is refused, and the log then ends with the entry because the entry is made before its used
  // vectors are worked out.
  const struct {
    unsigned mux;
    Strings tokens;
    const char* last;
  } cases[] = {
      {16, {}, "small 2 5 1 100 4"},
      {32, {}, "small 2 5 1 200 4"},
      {3, {"SMALL_SEGMENTS__USED_VECTORS_NOT_INTEGER", "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"},
       "entry 2 1 0 1 0 0 'S' segment "},
  };
  for (const auto& c : cases) {
    logging.mux = c.mux;
    log.clear();
    ConditionList conditions;
    SequenceParser::BlockRuleInput rule;
    EXPECT_EQ(parser->HandOverBlock(ports, 25, 1, 0, small, rule, conditions),
              c.tokens.empty() ? 0 : 2);
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.mux;
    EXPECT_EQ(log.back(), c.last) << c.mux;
  }
}

// Small-segments mode through FORCe: a block of 100 vectors (factor 16) directly in the
// endless loop is expanded to 400 vectors, 25 words; elsewhere it is refused with the hint.
TEST_F(BlockHandOverTest, SmallSegmentsModeExpandsTheBlockOrRefusesIt) {
  Answer(":_GEN:SGEN:GLOB:SEQ:SSEG ON");
  // 100 vectors do not fill whole words of 16. The expanded length of 400 is the smallest common
  // multiple of the two, and 400 / 16 = 25 words.
  Compile("(3.0,'A',(LOOP5,0,INF,'00'," + BlockOf(100) + "))");
  EXPECT_EQ(log, (Strings{"begin 25", "close", "label A 1"}));
  // Each reason is followed by its own hint, so the second sequence, which breaks two rules,
  // yields four tokens. The last length is 2^20 + 1 and odd, so a common multiple with 16 needs 16
  // repeats, which makes 1048577 words.
  const struct {
    std::string text;
    Strings tokens;
  } cases[] = {
      {"(3.0,'A',(LOOP5,0,INF,'00',(LOOP4,0,2,'00'," + BlockOf(100) + ")))",
       {"SMALL_SEGMENTS__EXPANSION_CONDITION_NOT_MET", "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
      {"(3.0,'A',(LOOP5,0,INF,'00',(SEQ,(LOOP4,0,2,'00'," + BlockOf(80) + "),''," + BlockOf(100) +
           ")))",
       {"SMALL_SEGMENTS__NO_EXPANSION_ON_LOOPS_EXCEEDING_ONE_BLOCK",
        "SMALL_SEGMENTS__ERROR_RESOLVING_HINT", "SMALL_SEGMENTS__NO_EXPANSION_ON_NESTED_LOOPS",
        "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
      {"(3.0,'A',(LOOP5,0,INF,'00'," + BlockOf(1048577) + "))",
       {"SMALL_SEGMENTS__SEQUENCER_COUNTER_EXPIRED", "SMALL_SEGMENTS__ERROR_RESOLVING_HINT"}},
  };
  // The sequence text is sent on its own first; the refusal is expected from the forced command
  // that follows.
  for (const auto& c : cases) {
    Answer(":_GEN:SGEN:GLOB:SEQ " + c.text);
    EXPECT_EQ(Refused(":_GEN:SGEN:GLOB:SEQ:FORC HARD"), c.tokens) << c.text;
  }
  Answer(":_GEN:SGEN:GLOB:SEQ:SSEG OFF");
}

}  // namespace
