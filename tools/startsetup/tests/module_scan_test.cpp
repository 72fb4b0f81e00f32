// module_scan_test.cpp - frame contents, frame numbers, identification and instrument entries
#include "startsetup_test_support.h"

#include "startsetup/module_models.h"

namespace startsetup_test {
namespace {

using startsetup::BuildDone;

class ScanTest : public BuilderTest {
protected:
  // Scans VXI0 with room for three frames; answers the status.
  int Scan(const char* interface = "VXI0") {
    builder->Reset();
    builder->AllocateFrames(3);
    return builder->AddInterfaceContent(interface);
  }
  // The instrument lines of all modules, online entries first, as the build assembles them.
  std::vector<std::string> InstrumentLines() {
    DstringList instruments;
    DstringList systems;
    builder->AssembleDescriptions(instruments, systems, BuildDone);
    std::vector<std::string> lines = Lines(instruments);
    const auto headerEnd = std::find(lines.begin(), lines.end(), " ");
    const auto demos = std::find(lines.begin(), lines.end(),
                                 "//-----------------------------------------------------------------");
    return {headerEnd + 1, demos - 1};
  }
  int FrameLine(const std::vector<std::string>& lines, const std::string& instrument) {
    auto at = std::find(lines.begin(), lines.end(), "INSTRUMENT " + instrument);
    at = std::find_if(at, lines.end(), [](const std::string& l) { return l.rfind("  FRAME = ", 0) == 0; });
    return at == lines.end() ? -1 : std::stoi(at->substr(10));
  }
};

TEST_F(ScanTest, FrameNumbersFollowTheAddressRanges) {
  // The bus lists modules by address. Without a module of 128..191 before it, one at 200 lies
  // one frame on.
  AddModule("VXI0", 200, 708, 3, IdString("R2318B"));
  AddModule("VXI0", 10, 698, 1, IdString("R2350B"));
  AddModule("VXI0", 255, 708, 6, IdString("R2318B"));
  ASSERT_EQ(Scan(), BuildDone);
  std::vector<std::string> lines = InstrumentLines();
  EXPECT_EQ(FrameLine(lines, "R2350B_01 = R2350B"), 1);
  EXPECT_EQ(FrameLine(lines, "R2318B_01 = R2318B"), 2);
  EXPECT_EQ(FrameLine(lines, "R2318B_02 = R2318B"), 1);  // address 255: the base frame
  EXPECT_EQ(builder->Slot(0, 1).modelRow, 2);
  EXPECT_EQ(builder->Slot(1, 3).modelRow, 9);
  EXPECT_EQ(builder->Slot(0, 6).modelRow, startsetup::kEmptyRow);  // 255 is not stored
  EXPECT_EQ(builder->FramesUsed(), 2);

  // After a module of 128..191 it lies two frames on.
  AddModule("VXI0", 130, 708, 4, IdString("R2318B"));
  ASSERT_EQ(Scan(), BuildDone);
  lines = InstrumentLines();
  EXPECT_EQ(FrameLine(lines, "R2318B_01 = R2318B"), 2);  // 130
  EXPECT_EQ(FrameLine(lines, "R2318B_02 = R2318B"), 3);  // 200
  EXPECT_EQ(builder->Slot(1, 4).instance, 1);
  EXPECT_EQ(builder->Slot(2, 3).instance, 2);
  EXPECT_EQ(builder->FramesUsed(), 3);
}

TEST_F(ScanTest, FramesRunOnAcrossInterfacesAndR2338ModulesSetNoRange) {
  AddModule("VXI0", 140, 752, 2, IdString("R2338A"));
  AddModule("VXI0", 150, 753, 3, IdString("R2336A"));
  AddModule("VXI1", 20, 708, 1, IdString("R2318B"));
  builder->Reset();
  builder->AllocateFrames(6);
  ASSERT_EQ(builder->AddInterfaceContent("VXI0"), BuildDone);
  EXPECT_EQ(builder->FramesUsed(), 1);  // no range noted: one frame
  EXPECT_EQ(builder->Slot(1, 2).modelRow, 17);  // still stored in the frame of its address
  ASSERT_EQ(builder->AddInterfaceContent("VXI1"), BuildDone);
  EXPECT_EQ(builder->FramesUsed(), 2);
  EXPECT_EQ(builder->Slot(1, 1).modelRow, 9);
  const std::vector<std::string> lines = InstrumentLines();
  EXPECT_EQ(FrameLine(lines, "R2338A_01 = R2338A"), 2);
  EXPECT_EQ(FrameLine(lines, "R2318B_03 = R2318B"), 2);
}

TEST_F(ScanTest, InstanceCountersRunPerClassAcrossInterfaces) {
  AddModule("VXI0", 1, 698, 1, IdString("R2350B"));
  AddModule("VXI0", 2, 688, 2, IdString("R2318A"));
  AddModule("VXI0", 3, 705, 3, IdString("R2396A"));
  AddModule("VXI0", 4, 717, 4, IdString("R2313B"));
  AddModule("VXI1", 1, 703, 1, IdString("R2353A"));
  AddModule("VXI1", 2, 704, 2, IdString("R2318A"));
  builder->Reset();
  builder->AllocateFrames(6);
  ASSERT_EQ(builder->AddInterfaceContent("VXI0"), BuildDone);
  ASSERT_EQ(builder->AddInterfaceContent("VXI1"), BuildDone);
  std::vector<std::string> instruments;
  for (const std::string& line : InstrumentLines())
    if (line.rfind("INSTRUMENT ", 0) == 0) instruments.push_back(line);
  EXPECT_EQ(instruments, (std::vector<std::string>{
                             "INSTRUMENT R2350B_01 = R2350B", "INSTRUMENT R2353A_02 = R2353A",
                             "INSTRUMENT R2396A_01 = R2396A", "INSTRUMENT R2318A_01 = R2318A",
                             "INSTRUMENT R2313B_02 = R2313B", "INSTRUMENT R2318A_03 = R2318A",
                             "INSTRUMENT R2350B_01_OFF = R2350B", "INSTRUMENT R2318A_01_OFF = R2318A",
                             "INSTRUMENT R2396A_01_OFF = R2396A", "INSTRUMENT R2313B_02_OFF = R2313B",
                             "INSTRUMENT R2353A_02_OFF = R2353A", "INSTRUMENT R2318A_03_OFF = R2318A"}));
}

TEST_F(ScanTest, IdentificationGivesCommentsOptionsAndFrontEnds) {
  AddModule("VXI0", 5, 688, 2, "<a, b, c, d, e, f, g>");
  AddModule("VXI0", 6, 688, 3,
            "<Velmora, R2318A, SN1, <#001, #002>, 1.0, Gen, Bios, <R2316A, 1-2>, <>, noList>");
  ASSERT_EQ(Scan(), BuildDone);
  const std::vector<std::string> lines = InstrumentLines();
  const std::vector<std::string> expected = {
      "//", "// a   b", "// c   d   e", "// f", "// g", "//",
      "INSTRUMENT R2318A_01 = R2318A", " {", " CONNECT vxi_rb_direct", "  {",
      "  INTERFACE = \"VXI0\"", "  VXI_LA = 5", "  FRAME = 1", "  }", " }", " ",
      "//", "// Velmora   R2318A", "// SN1   <#001, #002>   1.0", "// Gen", "// Bios", "//",
      "INSTRUMENT R2318A_02 = R2318A #001 #002", " {", " CONNECT vxi_rb_direct", "  {",
      "  INTERFACE = \"VXI0\"", "  VXI_LA = 6", "  FRAME = 1", "  }", " }", " ",
      "INSTRUMENT R2318A_01_OFF = R2318A", " {", " CONNECT offline", "  {",
      "  INTERFACE = \"VXI0\"", "  VXI_LA = 5", "  FRAME = 1", "  }", " }", " ",
      "INSTRUMENT R2318A_02_OFF = R2318A #001 #002", " {", " CONNECT offline", "  {",
      "  FRONTENDS_offline = {R2316A,*,*}",
      "  INTERFACE = \"VXI0\"", "  VXI_LA = 6", "  FRAME = 1", "  }", " }", " "};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(builder->Slot(0, 3).frontEnds.length(), 3u);
  EXPECT_EQ(std::string(builder->Slot(0, 3).frontEnds[1].c_str()), "*");
}

TEST_F(ScanTest, AccessCapabilityDecidesTheAccess16LineOfSixteenBitModels) {
  modulebus::SimModule wide = AddModule("VXI0", 5, 708, 2, IdString("R2318B"), 1);
  AddModule("VXI0", 6, 708, 3, IdString("R2318B"), 0);
  modulebus::SimModule failing = AddModule("VXI0", 7, 708, 4, IdString("R2318B"));
  failing.OnCommand(400, 13, {{}, {}, {}, {}});
  failing.ScriptRegisterStatus(272, {modulebus::kStatusOther});
  modulebus::SimModule plain = AddModule("VXI0", 8, 688, 5, IdString("R2318A"), 0);
  ASSERT_EQ(Scan(), BuildDone);
  std::vector<std::string> accessLines;
  const std::vector<std::string> lines = InstrumentLines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("  VXI_LA", 0) == 0 && i + 2 < lines.size() && lines[i - 3] == " CONNECT vxi_rb_direct")
      accessLines.push_back(lines[i] + "|" + lines[i + 2]);
  EXPECT_EQ(accessLines, (std::vector<std::string>{"  VXI_LA = 5|  }", "  VXI_LA = 6|  ACCESS16",
                                                   "  VXI_LA = 7|  ACCESS16", "  VXI_LA = 8|  }"}));
  EXPECT_TRUE(Logged("<GetAddInfo -> Cannot get module's access capability - assuming 16 bit>"));
  for (const modulebus::Call& call : plain.Calls())
    EXPECT_FALSE(call.reg == 400 && call.value == 13) << "an R2318A is not asked";
  EXPECT_FALSE(wide.IsLocked());
}

TEST_F(ScanTest, FailuresEndTheInterfaceWithTheirStatus) {
  // A frame list that begins with the end mark.
  bus.AddModule({"VXI0", 5, 0, 708, 0, 2});
  EXPECT_EQ(Scan(), startsetup::BuildNoModules);
  EXPECT_TRUE(Logged("<AskForFrameContentVxi -> No modules found!>"));

  // Fewer than seven fields: status 9, the slot is stored, nothing written, frames do not grow.
  bus.Reset();
  AddModule("VXI0", 5, 708, 2, "<a, b, c, d, e, f>");
  AddModule("VXI0", 6, 708, 3, IdString("R2318B"));
  EXPECT_EQ(Scan(), startsetup::BuildIdMalformed);
  EXPECT_TRUE(Logged("<GetAddInfo <ID_STRING> -> <a, b, c, d, e, f>>"));
  EXPECT_EQ(builder->Slot(0, 2).modelRow, 9);
  EXPECT_EQ(builder->Slot(0, 3).modelRow, startsetup::kEmptyRow);
  EXPECT_EQ(builder->FramesUsed(), 0);
  EXPECT_TRUE(InstrumentLines().empty());

  // No answer: status 8 with the module request's text.
  bus.Reset();
  bus.AddModule({"VXI0", 5, 4095, 708, 0, 2});
  EXPECT_EQ(Scan(), startsetup::BuildIdNotRead);
  EXPECT_TRUE(Logged("<GetAddInfo -> Cannot read module's ID string!>"));
  EXPECT_TRUE(Logged("<GetAddInfo <ERR_MSG> -> Error: No string was sent by the module <5>>"));

  // The module cannot be opened.
  bus.Reset();
  AddModule("VXI0", 5, 708, 2, IdString("R2318B"));
  bus.FailNext(modulebus::Op::Open, "no such device");
  EXPECT_EQ(Scan(), startsetup::BuildIdNotRead);
  EXPECT_TRUE(Logged("<GetAddInfo <ERR_MSG> -> no such device>"));

  // The frame list cannot be read.
  bus.FailNext(modulebus::Op::ReadFrameInfo, "frame gone");
  EXPECT_EQ(Scan(), startsetup::BuildFrameListNotRead);
  EXPECT_TRUE(Logged("<AskForFrameContentVxi ERROR -> frame gone>"));
}

TEST_F(ScanTest, OtherMakersUnknownCodesAndR2351AModulesAreSkipped) {
  bus.AddModule({"VXI0", 3, 1234, 708, 0, 1});
  bus.AddModule({"VXI0", 4, 4095, 999, 7, 2});
  AddModule("VXI0", 5, 20, 3, IdString("R2351A"));
  AddModule("VXI0", 6, 708, 4, IdString("R2318B"));
  ASSERT_EQ(Scan(), BuildDone);
  EXPECT_TRUE(Logged("<OOPS we found a really unknown module>"));
  EXPECT_TRUE(Logged("<AskForFrameContentVxi found -> ManufactureId <4095>=<0xfff>  ModelCode "
                     "<999>=<0x3e7>CageNr <7>  SlotNr <2>  LogicalAddress <4>>"));
  EXPECT_TRUE(Logged("< this module will be skipped>"));
  std::vector<std::string> instruments;
  for (const std::string& line : InstrumentLines())
    if (line.rfind("INSTRUMENT ", 0) == 0) instruments.push_back(line);
  EXPECT_EQ(instruments, (std::vector<std::string>{"INSTRUMENT R2318B_01 = R2318B",
                                                   "INSTRUMENT R2318B_01_OFF = R2318B"}));
}

TEST_F(ScanTest, ModulesOutsideTheSlotTableAreLoggedAndKeepTheirEntries) {
  AddModule("VXI0", 5, 708, 40, IdString("R2318B", "-", {"<R2316B>"}));
  AddModule("VXI0", 6, 708, -2, IdString("R2318B"));
  ASSERT_EQ(Scan(), BuildDone);
  EXPECT_TRUE(Logged("<WriteModuleInstrument -> Slot <40> lies outside the frame table - module not stored>"));
  EXPECT_TRUE(Logged("<WriteModuleInstrument -> Slot <-2> lies outside the frame table - module not stored>"));
  for (int slot = 0; slot < startsetup::kSlotsPerFrame; ++slot)
    EXPECT_EQ(builder->Slot(0, slot).modelRow, startsetup::kEmptyRow);
  const std::vector<std::string> lines = InstrumentLines();
  EXPECT_EQ(FrameLine(lines, "R2318B_01 = R2318B"), 1);
  EXPECT_EQ(FrameLine(lines, "R2318B_02_OFF = R2318B"), 1);
}

TEST_F(ScanTest, NoTransportLibraryAnswersFourWithoutTouchingTheBus) {
  SwitchOffSimulatedBus();
  builder.reset();
  builder = std::make_unique<startsetup::CSystemBuilder>(log);
  AddModule("VXI0", 5, 708, 2, IdString("R2318B"));
  EXPECT_EQ(Scan(), startsetup::BuildNoTransport);
  EXPECT_TRUE(Logged("<VISA-Library not loaded -> DEMO systems created>"));
  EXPECT_TRUE(bus.Log().empty());
  startsetup::ModuleReply reply;
  EXPECT_EQ(builder->RequestModuleData("VXI0", 5, 1, true, reply), 1);
  EXPECT_EQ(std::string(reply.error.c_str()), "IO Library ERROR: NOT load");
}

TEST_F(ScanTest, NoFrameLeftAnswersTwelveWithoutLogging) {
  builder->Reset();
  EXPECT_EQ(builder->AddInterfaceContent("VXI0"), startsetup::BuildNoRoom);
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace startsetup_test
