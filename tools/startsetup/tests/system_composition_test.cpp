// system_composition_test.cpp - module groups and the systems written for them
#include "startsetup_test_support.h"

#include <map>

namespace startsetup_test {
namespace {

class CompositionTest : public BuilderTest {
protected:
  // Slots of one interface: model code, instrument model name and front ends per slot.
  struct Placed {
    int slot;
    int code;
    const char* model;
    std::vector<std::string> frontEnds;
  };
  void Place(const std::string& interface, const std::vector<Placed>& modules) {
    for (const Placed& m : modules)
      AddModule(interface, static_cast<unsigned long>(m.slot + 1), m.code, m.slot,
                IdString(m.model, "-", m.frontEnds));
  }
  static std::vector<std::string> Fronts(const char* name, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), std::string("<") + name + ">");
  }
  // Scans the interfaces and answers the hardware systems: name -> components.
  std::map<std::string, std::vector<std::string>> Systems(int interfaces = 1) {
    builder->Reset();
    builder->AllocateFrames(3 * interfaces);
    for (int n = 0; n < interfaces; ++n)
      EXPECT_EQ(builder->AddInterfaceContent(("VXI" + std::to_string(n)).c_str()),
                startsetup::BuildDone);
    DstringList lines;
    builder->BuildSystemLines(lines);
    std::map<std::string, std::vector<std::string>> systems;
    std::string current;
    for (const std::string& line : Lines(lines)) {
      if (line.rfind("SYSTEM DEMO_", 0) == 0) break;
      if (line.rfind("SYSTEM ", 0) == 0) {
        current = line.substr(7);
        order.push_back(current);
        systems[current];
      } else if (!current.empty() && line.rfind("  ", 0) == 0 && line != "  {" && line != "  }") {
        systems[current].push_back(line.substr(2));
      } else if (line == " }") {
        current.clear();
      }
    }
    return systems;
  }
  std::vector<std::string> order;
};

using Names = std::vector<std::string>;

TEST_F(CompositionTest, ClockDataModulesAndMultiplexerMakeOneThirteenASystem) {
  std::vector<Placed> frame{{1, 703, "R2353A", {}}};
  for (int slot = 2; slot <= 9; ++slot) frame.push_back({slot, 708, "R2318B", Fronts("R2316B", 2)});
  frame.push_back({10, 717, "R2313B", {}});
  Place("VXI0", frame);
  const auto systems = Systems();
  EXPECT_EQ(order, (Names{"KESSA_13A", "KESSA_13A_OFF"}));
  EXPECT_EQ(systems.at("KESSA_13A"),
            (Names{"R2353A_01", "R2318B_01", "R2318B_02", "R2318B_03", "R2318B_04", "R2318B_05",
                   "R2318B_06", "R2318B_07", "R2318B_08", "R2313B_09"}));
  EXPECT_EQ(systems.at("KESSA_13A_OFF").front(), "R2353A_01_OFF");
  ASSERT_EQ(builder->GroupCount(), 2);
  EXPECT_EQ(builder->Group(0).flags, 16);
  EXPECT_EQ(builder->Group(0).components, 9);
  EXPECT_EQ(builder->Group(1).flags, 8);
  EXPECT_TRUE(builder->Group(0).used && builder->Group(1).used);
}

TEST_F(CompositionTest, ALoneGroupKeepsTheSuffixTheGroupingLeft) {
  Place("VXI0", {{3, 717, "R2313B", {}}});
  Systems();
  EXPECT_EQ(order, (Names{"KESSA_13B", "KESSA_13B_OFF"}));
}

TEST_F(CompositionTest, TwoClockGroupsInOneFrameAreNeverJoined) {
  Place("VXI0", {{1, 698, "R2350B", {}}, {2, 688, "R2318A", Fronts("R2316A", 2)},
                 {3, 698, "R2350B", {}}, {4, 688, "R2318A", Fronts("R2319A", 2)}});
  const auto systems = Systems();
  EXPECT_EQ(order, (Names{"KESSA", "KESSA_OFF", "KESSB", "KESSB_OFF"}));
  EXPECT_EQ(systems.at("KESSA"), (Names{"R2350B_01", "R2318A_01"}));
  EXPECT_EQ(systems.at("KESSB"), (Names{"R2350B_02", "R2318A_02"}));
}

TEST_F(CompositionTest, ThreeFramesOfLikeGroupsAreJoinedFromEachStart) {
  for (int n = 0; n < 3; ++n)
    Place("VXI" + std::to_string(n), {{1, 698, "R2350B", {}}, {2, 688, "R2318A", {}}});
  const auto systems = Systems(3);
  EXPECT_EQ(order, (Names{"KESSA", "KESSA_OFF", "KESSB", "KESSB_OFF", "KESSC", "KESSC_OFF",
                          "KESSD", "KESSD_OFF", "KESSE", "KESSE_OFF"}));
  EXPECT_EQ(systems.at("KESSD"),
            (Names{"R2350B_01", "R2318A_01", "R2350B_02", "R2318A_02", "R2350B_03", "R2318A_03"}));
  EXPECT_EQ(systems.at("KESSE"), (Names{"R2350B_02", "R2318A_02", "R2350B_03", "R2318A_03"}));
  EXPECT_EQ(systems.at("KESSE_OFF").back(), "R2318A_03_OFF");
}

TEST_F(CompositionTest, DataGroupFlagsDecideWhichDataModulesJoinTheMultiplexer) {
  // Flags exactly 16: the R2318A modules stay out.
  std::vector<Placed> frame{{1, 703, "R2353A", {}}};
  for (int slot = 2; slot <= 9; ++slot) frame.push_back({slot, 708, "R2318B", Fronts("R2316B", 2)});
  frame.push_back({10, 688, "R2318A", Fronts("R2316A", 2)});
  frame.push_back({11, 717, "R2313B", {}});
  Place("VXI0", frame);
  auto systems = Systems();
  EXPECT_EQ(builder->Group(0).flags, 16);
  EXPECT_EQ(systems.at("KESSA_13A").size(), 10u);
  EXPECT_EQ(std::count(systems.at("KESSA_13A").begin(), systems.at("KESSA_13A").end(), "R2318A_09"), 0);

  // Flags 17 (sixteen of each kind): none stays out.
  bus.Reset();
  frame.resize(9);
  for (int slot = 10; slot <= 17; ++slot) frame.push_back({slot, 688, "R2318A", Fronts("R2316A", 2)});
  frame.push_back({18, 717, "R2313B", {}});
  Place("VXI0", frame);
  order.clear();
  systems = Systems();
  EXPECT_EQ(builder->Group(0).flags, 17);
  EXPECT_EQ(systems.at("KESSA_13A").size(), 18u);
}

TEST_F(CompositionTest, AMultiplexerWithoutPartnerIsUsedAndModulesBeforeAStarterAreLeftOut) {
  Place("VXI0", {{0, 698, "R2350B", {}}, {1, 688, "R2318A", {}}, {2, 703, "R2353A", {}},
                 {3, 688, "R2318A", Fronts("R2319A", 2)}, {5, 717, "R2313B", {}}});
  const auto systems = Systems();
  EXPECT_EQ(order, (Names{"KESSA", "KESSA_OFF"}));
  EXPECT_EQ(systems.at("KESSA"), (Names{"R2353A_02", "R2318A_02"}));
}

TEST_F(CompositionTest, ADemultiplexerThreeSlotsWidePairsWithAnAnalyzerGroupOfAnotherFrame) {
  std::vector<Placed> analyzer{{1, 703, "R2353A", {}}};
  for (int slot = 2; slot <= 9; ++slot) analyzer.push_back({slot, 688, "R2318A", Fronts("R2319A", 2)});
  Place("VXI0", analyzer);
  Place("VXI1", {{1, 698, "R2350B", {}}, {2, 710, "R2317A", {}},
                 {5, 688, "R2318A", Fronts("R2316A", 16)}});
  const auto systems = Systems(2);
  // The demultiplexer's group names the module behind its three slots but counts only its own
  // front ends.
  EXPECT_EQ(builder->Group(2).components, 2);
  EXPECT_EQ(builder->Group(2).flags, 4);
  EXPECT_EQ(order, (Names{"KESSA_17A", "KESSA_17A_OFF", "KESSB", "KESSB_OFF"}));
  const Names& components = systems.at("KESSA_17A");
  EXPECT_EQ(Names(components.end() - 3, components.end()),
            (Names{"R2318A_08", "R2317A_09", "R2318A_10"}));
  EXPECT_EQ(systems.at("KESSB"), (Names{"R2350B_02"}));
}

TEST_F(CompositionTest, SystemLettersRunToZThenGainASecondLetter) {
  builder->Reset();
  builder->AllocateFrames(1);
  std::vector<std::string> names;
  for (int n = 0; n < 53; ++n) {
    names.push_back(builder->Letters());
    builder->AdvanceLetters();
  }
  EXPECT_EQ(names[0], "A");
  EXPECT_EQ(names[25], "Z");
  EXPECT_EQ(names[26], "AA");  // the 27th system
  EXPECT_EQ(names[27], "BA");  // the 28th
  EXPECT_EQ(names[51], "ZA");
  EXPECT_EQ(names[52], "AB");
  builder->AllocateFrames(1);
  EXPECT_EQ(builder->Letters(), "A");
}

}  // namespace
}  // namespace startsetup_test
