// demo_entries.cpp - the offline demo instruments and demo systems every build adds
#include "startsetup/system_builder.h"

#include "line_lists.h"

#include <string>
#include <vector>

namespace startsetup {

namespace {

constexpr char kDashLine[] = "//-----------------------------------------------------------------";

// One demo instrument; a null interface stands for the interface the caller names.
struct DemoInstrument {
  std::string name;
  const char* model;
  const char* option;
  const char* frontEnds;
  const char* interfaceName;
  int logicalAddress;
  int frame;
};

// A block of demo instruments under its title line (none for the opening block).
struct DemoBlock {
  const char* title;
  std::vector<DemoInstrument> instruments;
};

// The eight data modules and the multiplexer or demultiplexer of a 43.2G system.
std::vector<DemoInstrument> MultiplexedSystem(const char* kind, const char* frontEnds,
                                              const char* interfaceName, int clockAddress,
                                              int frame, const char* multiplexer) {
  std::vector<DemoInstrument> list{{std::string("R2353A_") + kind, "R2353A", "", "", interfaceName,
                                    clockAddress, frame}};
  for (int i = 1; i <= 8; ++i)
    list.push_back({"R2318B_" + std::to_string(i) + "_" + kind, "R2318B", "", frontEnds,
                    interfaceName, clockAddress + i, frame});
  list.push_back({std::string(multiplexer) + "_" + kind, multiplexer, "", "", interfaceName,
                  clockAddress + 9, frame});
  return list;
}

const std::vector<DemoBlock>& DemoBlocks() {
  static const std::vector<DemoBlock> blocks{
      {nullptr,
       {{"R2350B_DEMO_A", "R2350B", "", "", nullptr, 100, 1},
        {"R2318A_1_DEMO_A", "R2318A", "", "{R2316A,R2316A}", nullptr, 101, 1},
        {"R2318A_2_DEMO_A", "R2318A", "", "{R2319A,R2319A}", nullptr, 102, 1},
        {"R2350B_DEMO_B", "R2350B", "", "", nullptr, 103, 2},
        {"R2396A_1_DEMO_B", "R2396A", "", "{R2393A,R2393A,R2393A,R2393A}", nullptr, 104, 2},
        {"R2396A_2_DEMO_B", "R2396A", "", "{R2390A,R2390A,R2390A,R2390A}", nullptr, 105, 2},
        {"R2350B_DEMO_C", "R2350B", "", "", nullptr, 106, 1}}},
      {"// 3.3G GENERATOR and ANALYZER system.",
       {{"R2353A_3p3G", "R2353A", "", "", "VXI0", 32, 1},
        {"R2318B_1_3p3G", "R2318B", "", "{R2316B,R2316B}", "VXI0", 33, 1},
        {"R2318B_2_3p3G", "R2318B", "", "{R2319B,R2319B}", "VXI0", 34, 1}}},
      {"// 3.3G OPTICAL SYSTEM.",
       {{"R2353A_3p3G_OPTIC", "R2353A", "", "", nullptr, 107, 3},
        {"R2385A_1_3p3G_OPTIC", "R2385A", "#001", "", nullptr, 108, 3},
        {"R2388A_1_3p3G_OPTIC", "R2388A", "#001", "", nullptr, 109, 3}}},
      {"// 10.8G GENERATOR and ANALYZER system.",
       {{"R2353A_10p8G", "R2353A", "", "", "VXI0", 42, 1},
        {"R2311A_10p8G", "R2311A", "", "", "VXI0", 43, 1},
        {"S2313A_10p8G", "S2313A", "", "{FE_S2313A,*}", "VXI0", 44, 1},
        {"R2314A_10p8G", "R2314A", "", "", "VXI0", 45, 1}}},
      {"// 13.5G GENERATOR and ANALYZER system.",
       {{"R2357A_13p5G", "R2357A", "", "", "VXI0", 74, 1},
        {"S2346A_13p5G", "S2346A", "", "", "VXI0", 75, 1},
        {"S2349A_13p5G", "S2349A", "", "", "VXI0", 76, 1}}},
      {"// 43.2G GENERATOR SYSTEM.", MultiplexedSystem("MUX", "{R2316B,R2316B}", "VXI0", 32, 1, "R2313B")},
      {"// 43.2G ANALYZER SYSTEM.", MultiplexedSystem("DEMUX", "{R2319B,R2319B}", "VXI1", 64, 2, "R2317B")},
  };
  return blocks;
}

// A demo system: its name, the last words of its capability line, its title and components.
struct DemoSystem {
  const char* name;
  const char* capabilities;
  const char* title;
  std::vector<std::string> components;
};

std::vector<std::string> MultiplexedComponents(const char* kind, const char* multiplexer) {
  std::vector<std::string> names{std::string("R2353A_") + kind};
  for (int i = 1; i <= 8; ++i) names.push_back("R2318B_" + std::to_string(i) + "_" + kind);
  names.push_back(std::string(multiplexer) + "_" + kind);
  return names;
}

const std::vector<DemoSystem>& DemoSystems() {
  static const std::vector<DemoSystem> systems{
      {"DEMO_A", nullptr, nullptr, {"R2350B_DEMO_A", "R2318A_1_DEMO_A", "R2318A_2_DEMO_A"}},
      {"DEMO_B", nullptr, nullptr, {"R2350B_DEMO_B", "R2396A_1_DEMO_B", "R2396A_2_DEMO_B"}},
      {"DEMO_3p3G", "of", "// 3.3G GENERATOR and ANALYZER.",
       {"R2353A_3p3G", "R2318B_1_3p3G", "R2318B_2_3p3G"}},
      {"DEMO_3p3G_OPTIC", "of a", "// 3.3G OPTICAL SYSTEM.",
       {"R2353A_3p3G_OPTIC", "R2385A_1_3p3G_OPTIC", "R2388A_1_3p3G_OPTIC"}},
      {"DEMO_10p8G", "of", "// 10.8G GENERATOR and ANALYZER.",
       {"R2353A_10p8G", "R2311A_10p8G", "S2313A_10p8G", "R2314A_10p8G"}},
      {"DEMO_13p5G", "of", "// 13.5G GENERATOR and ANALYZER.",
       {"R2357A_13p5G", "S2346A_13p5G", "S2349A_13p5G"}},
      {"DEMO_MUX", "of a", "// 43.2G GENERATOR.", MultiplexedComponents("MUX", "R2313B")},
      {"DEMO_DEMUX", "of a", "// 43.2G ANALYZER.", MultiplexedComponents("DEMUX", "R2317B")},
  };
  return systems;
}

}  // namespace

void CSystemBuilder::WriteDemoInstrument(DstringList& lines, const char* name, const char* model,
                                         const char* option, const char* frontEnds,
                                         const char* interfaceName, const char* logicalAddress,
                                         int frame) {
  Dstring line;
  lines.append(Dstring(" "));
  line.sprintf("INSTRUMENT %s = %s %s", name, model, option);
  lines.append(line);
  AppendAll(lines, {" {", " CONNECT offline", "  {"});
  if (*frontEnds) {
    line.sprintf("  FRONTENDS_offline = %s", frontEnds);
    lines.append(line);
  }
  line.sprintf("  INTERFACE = \"%s\"", interfaceName);
  lines.append(line);
  line.sprintf("  VXI_LA = %s ", logicalAddress);
  lines.append(line);
  line.sprintf("  FRAME = %d ", frame);
  lines.append(line);
  AppendAll(lines, {"  }", " }"});
}

void CSystemBuilder::WriteDemoInstruments(DstringList& lines, const char* interfaceName) {
  bool firstTitled = true;
  for (const DemoBlock& block : DemoBlocks()) {
    if (!block.title) {
      AppendAll(lines, {" ", kDashLine, "//", "// Here are some instruments used for",
                        "// demos or documentation examples.", "//"});
    } else {
      AppendAll(lines, {" ", " ", kDashLine, "//", "// Here are some instruments used for",
                        "// demonstrating the capabilities of a", block.title});
      if (firstTitled) lines.append(Dstring("// (for SYSTEM: DEMO_3p3G) "));
      firstTitled = false;
      lines.append(Dstring("//"));
    }
    for (const DemoInstrument& demo : block.instruments)
      WriteDemoInstrument(lines, demo.name.c_str(), demo.model, demo.option, demo.frontEnds,
                          demo.interfaceName ? demo.interfaceName : interfaceName,
                          std::to_string(demo.logicalAddress).c_str(), demo.frame);
  }
}

void CSystemBuilder::WriteDemoSystems(DstringList& lines) {
  AppendAll(lines, {" ", kDashLine, "//", "// Here are some systems used for",
                    "// demos or documentation examples.", "//", " "});
  bool first = true;
  for (const DemoSystem& system : DemoSystems()) {
    if (!system.title) {
      if (!first) lines.append(Dstring(" "));
    } else {
      AppendAll(lines, {" ", " ", kDashLine, "//", "// Here is a system used for"});
      lines.append(Dstring((std::string("// demonstrating the capabilities ") + system.capabilities).c_str()));
      AppendAll(lines, {system.title, "//"});
    }
    first = false;
    lines.append(Dstring((std::string("SYSTEM ") + system.name).c_str()));
    AppendAll(lines, {" {", " COMPONENTS", "  {"});
    for (const std::string& component : system.components)
      lines.append(Dstring(("  " + component).c_str()));
    AppendAll(lines, {"  }", " }"});
  }
}

}  // namespace startsetup
