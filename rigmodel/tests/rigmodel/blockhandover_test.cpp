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
#include "sequencefixture.h"
#include "sequencerules.h"

namespace {

using Strings = std::vector<std::string>;

// A data module that writes down every block step it is handed.
class LoggingInfo : public RecordingInfo {
public:
  explicit LoggingInfo(Strings& log) : RecordingInfo(kKindR2318a, "0199001", 0, 98), log_(log) {}
  void BeginBlock(unsigned words) override { log_.push_back("begin " + std::to_string(words)); }
  void SetConnectorEntry(unsigned connector, int port, int trace, int width, int fill, int attach,
                         const Dstring& name, STSegment* segment, const Dstring& keyword) override {
    char line[160];
    std::snprintf(line, sizeof line, "entry %u %d %d %d %d %d '%s' %s %s", connector, port, trace,
                  width, fill, attach, name.c_str(), segment != nullptr ? "segment" : "none",
                  keyword.c_str());
    log_.push_back(line);
  }
  bool SupportsSfi5(unsigned connector) const override { return connector == 2; }
  void CloseBlock() override { log_.push_back("close"); }
  void RecordBlockLabel(const Dstring& label, int reacts) override {
    log_.push_back("label " + std::string(label.c_str()) + " " + std::to_string(reacts));
  }

private:
  Strings& log_;
};

std::string Block(int length) {
  return "(BLOCK,0," + std::to_string(length) + ",0,'00',())";
}

class BlockHandOverTest : public SequenceFixture {
protected:
  void SetUp() override {
    SequenceFixture::SetUp();
    parser->AppendModuleSet().Append(std::make_unique<LoggingInfo>(log));
  }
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
  Compile("(3.0,'A',(LOOP5,0,INF,'00',(SEQ," + Block(80) + ",'B'," + Block(160) + ")))");
  EXPECT_EQ(log, (Strings{"begin 5", "close", "label A 1", "begin 10", "close", "label B 1"}));
  Compile("(3.0,'A',(LOOP5,0,INF,'00',(LOOP1,0,3,'00',(SEQ," + Block(80) + ",'B'," +
          Block(80) + "))))");
  EXPECT_EQ(log, (Strings{"begin 5", "close", "label A 1", "begin 5", "close", "label B 0"}));
}

// Entries of a segment and of a keyword go to the info of the terminals' module, connector by
// connector with the port's running trace index and width.
TEST_F(BlockHandOverTest, ConnectorEntriesGoToTheTerminalsModuleInPortOrder) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02u01", parser->ModuleSetCount());
  const std::string group(prefix);
  PortInfo first(3, "INPUT_PORT");
  first.SetTerminalPin(0, (group + "003").c_str());
  first.SetTerminalWidth(0, 2);
  first.SetTerminalPin(2, (group + "006").c_str());
  first.SetTerminalWidth(2, 1);
  PortInfo second(1, "OUTPUT_PORT");
  second.SetTerminalPin(0, (group + "001").c_str());
  second.SetTerminalWidth(0, 1);

  std::vector<SequenceParser::PortEntry> ports(2);
  ports[0].port = &first;
  ports[0].name = "S";
  ports[0].fill = 1;
  ports[1].port = &second;
  ports[1].keyword = "PAUSE";
  ConditionList conditions;
  const auto groupSize = [](unsigned, unsigned, unsigned) { return 1u; };
  ASSERT_EQ(SequenceParser::AssignConnectors(first, 1, false, groupSize, 1, ports[0].connectors,
                                             conditions), 0);
  ASSERT_EQ(SequenceParser::AssignConnectors(second, 2, false, groupSize, 1, ports[1].connectors,
                                             conditions), 0);
  SequenceParser::BlockRuleInput rule;
  parser->HandOverBlock(ports, 7, rule);
  EXPECT_EQ(log, (Strings{"begin 7", "entry 2 1 0 4 1 0 'S' none ", "entry 1 1 1 4 1 0 'S' none ",
                          "entry 5 1 3 4 1 0 'S' none ", "entry 0 2 0 1 0 0 '' none PAUSE"}));
  EXPECT_FALSE(rule.memory) << "a module without connectors files no period";
}

// Only connector 3 of the logging module plays SFI-5.
TEST_F(BlockHandOverTest, AnSfi5SegmentNeedsEveryConnectedTerminalToPlayIt) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02u01", parser->ModuleSetCount());
  const std::string group(prefix);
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

}  // namespace
