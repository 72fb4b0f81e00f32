// portinfo_test.cpp - terminal records of a port: pins, connected count and widths
#include <gtest/gtest.h>

#include <vector>

#include "rigmodel/sequences/portinfo.h"

namespace {

// One terminal of a case: its pin ("" for none) and width.
struct Terminal {
  const char* pin;
  int width;
};

PortInfo PortOf(const std::vector<Terminal>& terminals) {
  PortInfo port(static_cast<unsigned>(terminals.size()), "OUTPUT_PORT");
  for (unsigned t = 0; t < terminals.size(); ++t) {
    port.SetTerminalPin(t, terminals[t].pin);
    port.SetTerminalWidth(t, terminals[t].width);
  }
  return port;
}

TEST(PortInfo, RecordsStartUnconnectedAndReadTheirPins) {
  PortInfo port(2, "INPUT_PORT");
  EXPECT_EQ(port.GetTypeText(), "INPUT_PORT");
  int group = 0, module = 0, connector = 0;
  port.GetPinNumbers(0, group, module, connector);
  EXPECT_EQ(group, PortInfo::kNotConnected);
  EXPECT_EQ(module, 0);
  EXPECT_EQ(connector, 0);
  EXPECT_EQ(port.GetWidth(0), 0);
  EXPECT_FALSE(port.IsConnected(0));

  port.SetTerminalPin(1, "0203017");
  port.GetPinNumbers(1, group, module, connector);
  EXPECT_TRUE(port.IsConnected(1));
  EXPECT_EQ(group, 2);
  EXPECT_EQ(module, 3);
  EXPECT_EQ(connector, 17);
  port.SetTerminalPin(1, "");
  EXPECT_FALSE(port.IsConnected(1)) << "an empty pin disconnects";
  port.SetTerminalPin(1, "pin");
  EXPECT_FALSE(port.IsConnected(1)) << "a pin that does not read leaves the terminal open";
  port.SetTerminalPin(5, "0101001");
  EXPECT_FALSE(port.IsConnected(5)) << "past the port nothing is written";
  EXPECT_EQ(port.TerminalCount(), 2u);
}

TEST(PortInfo, ConnectedCountAndWidthsAsTable) {
  const struct {
    std::vector<Terminal> terminals;
    unsigned connected;
    unsigned total;
    int uniform;
  } cases[] = {
      {{{"0101001", 2}, {"", 0}, {"", 0}}, 1, 2, 2},
      {{{"0101001", 2}, {"", 0}, {"0101003", 2}}, 3, 5, 6},
      {{{"0101001", 1}, {"0101002", 2}}, 2, 3, -1},
      {{{"", 0}, {"", 0}}, 0, 0, 0},
      {{{"", 0}, {"0102004", 4}}, 2, 5, 8},
      {{}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const PortInfo port = PortOf(c.terminals);
    EXPECT_EQ(port.ConnectedCount(), c.connected) << c.terminals.size();
    EXPECT_EQ(port.TotalWidth(), c.total) << c.terminals.size();
    EXPECT_EQ(port.UniformWidthProduct(), c.uniform) << c.terminals.size();
    EXPECT_EQ(port.UniformWidthProduct(), c.uniform) << "asked again";
    EXPECT_EQ(port.TotalWidth(), c.total) << "asked again";
  }
}

TEST(PortInfo, AChangedTerminalIsCountedAgain) {
  PortInfo port = PortOf({{"0101001", 2}, {"0101002", 2}});
  EXPECT_EQ(port.TotalWidth(), 4u);
  EXPECT_EQ(port.UniformWidthProduct(), 4);
  port.SetTerminalWidth(1, 4);
  EXPECT_EQ(port.TotalWidth(), 6u);
  EXPECT_EQ(port.UniformWidthProduct(), -1);
  port.SetTerminalPin(1, "");
  EXPECT_EQ(port.TotalWidth(), 2u);
  EXPECT_EQ(port.UniformWidthProduct(), 2);
}

}  // namespace
