// serial_numbers_test.cpp - the numbers of frames, modules and front ends: reading, writing, export
#include "startsetup_test_support.h"

#include "startsetup/serial_numbers.h"

namespace startsetup_test {
namespace {

using startsetup::SerialNumbers;

class SerialNumbersTest : public BuilderTest {
protected:
  SerialNumbersTest() : numbers(log, [this](const std::string& text) { messages.push_back(text); }) {}

  // A module in frame `cage` with its serial and identification numbers and its front ends,
  // each front end answering "SN-P<first pin>" when addressed.
  modulebus::SimModule AddNumbered(const std::string& interface, unsigned long address, int code, int slot, int cage,
                                   const std::string& id) {
    modulebus::SimModule module = bus.AddModule({interface, address, 4095, static_cast<unsigned long>(code),
                                                 static_cast<unsigned long>(cage), static_cast<unsigned long>(slot)});
    module.OnCommand(402, 1, {{}, {}, {TextBlock(id)}, {}});
    module.OnCommand(402, 16, {{}, {}, {TextBlock("SN" + std::to_string(address))}, {}});
    module.OnCommand(402, 18, {{}, {}, {TextBlock("ID" + std::to_string(address))}, {}});
    for (int pin = 1; pin <= 8; ++pin)
      module.OnCommand(127, static_cast<unsigned long>(pin), {{}, {}, {TextBlock("SN-P" + std::to_string(pin))}, {}});
    return module;
  }
  static std::string FrontEnds(std::initializer_list<const char*> types) {
    std::string fields;
    for (const char* type : types) fields += std::string(", <") + type + ", x>";
    return fields;
  }
  std::vector<std::uint8_t> WrittenBlock(const modulebus::SimModule& module) {
    for (const modulebus::Call& call : module.Calls())
      if (call.op == modulebus::Op::WriteComplex && call.reg == 384) return call.data;
    return {};
  }

  std::vector<std::string> messages;
  SerialNumbers numbers;
};

TEST_F(SerialNumbersTest, FramesModulesAndFrontEndsAreReadAcrossInterfaces) {
  ConfigureInterfaces({0, 1});
  AddNumbered("VXI0", 10, 706, 2, 1,
              "<Velmora, R2311A, a, b, c, d, e" + FrontEnds({"FE_R2311", "Empty", "FE_R2311"}) + ">");
  AddNumbered("VXI0", 11, 713, 3, 1, "<Velmora, R2385A, a, b, c, d, e" + FrontEnds({"FE_R2385A", "FE_R2385A"}) + ">");
  AddNumbered("VXI0", 12, 709, 4, 1, "<Velmora, R2313A, a, b, c, d, e, <FE_R2313>>");
  bus.AddModule({"VXI0", 13, 1234, 708, 1, 7});  // another maker
  bus.AddModule({"VXI0", 14, 4095, 999, 1, 8});  // an unknown model
  bus.AddModule({"VXI0", 15, 4095, 708, 5, 9});  // a frame number outside 1 to 3
  AddNumbered("VXI1", 20, 708, 5, 3, "<Velmora, R2318B, a, b, c, d, e>");
  numbers.Rebuild();
  EXPECT_TRUE(messages.empty()) << messages.front();
  const auto& frames = numbers.Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].number, 1);
  EXPECT_EQ(frames[0].interfaceName, "VXI0");
  EXPECT_EQ(frames[1].number, 2);  // cage 3 of VXI1
  EXPECT_EQ(frames[1].interfaceName, "VXI1");
  ASSERT_EQ(frames[0].modules.size(), 3u);
  const startsetup::ModuleEntry& r2311 = frames[0].modules[0];
  EXPECT_EQ(r2311.serial, "SN10");
  EXPECT_EQ(r2311.ident, "ID10");
  EXPECT_EQ(r2311.frontEndKind, 2);
  ASSERT_EQ(r2311.frontEnds.size(), 3u);
  struct Pins {
    int first, last;
    std::string type, serial;
  };
  const Pins expected[] = {{1, 2, "FE_R2311", "SN-P1"}, {3, 2, "Empty", ""}, {3, 4, "FE_R2311", "SN-P3"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r2311.frontEnds[i].firstPin, expected[i].first) << i;
    EXPECT_EQ(r2311.frontEnds[i].lastPin, expected[i].last) << i;
    EXPECT_EQ(r2311.frontEnds[i].type, expected[i].type) << i;
    EXPECT_EQ(r2311.frontEnds[i].serial, expected[i].serial) << i;
  }
  EXPECT_EQ(frames[0].modules[1].frontEnds.size(), 1u);  // an R2385A keeps its first only
  EXPECT_TRUE(frames[0].modules[2].frontEnds.empty());   // the multiplexer's field 8 is skipped
  EXPECT_EQ(frames[0].modules[2].slotWidth, 3);
  EXPECT_EQ(frames[1].modules[0].number, 1);
  EXPECT_TRUE(Logged("<*** SERIAL NUMBER SUPPORT ENTERED ***>"));
}

TEST(SerialNumberFields, EveryGroupOfAnIdentificationStringGivesItsFields) {
  struct Case {
    const char* text;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"<a, b, <c, d>> x <\"e,<f>\",  g >", {"a", "b", "<c, d>", "\"e,<f>\"", "g"}},
      {"<  >", {""}},
      {"no group", {}},
  };
  for (const Case& c : cases) {
    DstringList fields;
    fields.append(Dstring("stale"));
    SerialNumbers::SplitIdFields(Dstring(c.text), fields);
    std::vector<std::string> got;
    for (unsigned long i = 0; i < fields.length(); ++i) got.push_back(fields[i].c_str());
    EXPECT_EQ(got, c.fields) << c.text;
  }
}

TEST_F(SerialNumbersTest, MissingInterfacesAndFailedReadsAreReported) {
  ConfigureInterfaces({0, 3});
  modulebus::SimModule module = AddNumbered("VXI0", 10, 708, 2, 1, "<Velmora, R2318B, a, b, c, d, e>");
  module.OnCommand(402, 18, {{}, {}, {{}}, {}});  // an empty answer
  numbers.Rebuild();
  EXPECT_EQ(messages, std::vector<std::string>{"Configuration creation ERROR -> VXI3 not present"});
  EXPECT_TRUE(Logged("<BIOS query Read WARNING -> No return value was sent by the module>"));
  ASSERT_EQ(numbers.Frames().size(), 1u);

  messages.clear();
  module.OnCommand(402, 1, {{}, {}, {TextBlock("")}, {}});
  numbers.Rebuild();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Error whilst building Serial Number information\n - see file " + numbers.LogDirectory() +
                             "/sysConfig.log for details");
  EXPECT_TRUE(Logged("<Frontend info ERROR -> Error in BIOS Id string>"));
  EXPECT_EQ(numbers.Frames()[0].modules[0].serial, "SN10");  // kept what could be read
}

TEST_F(SerialNumbersTest, SerialNumbersAreWrittenAsLengthTextAndZero) {
  ConfigureInterfaces({0});
  modulebus::SimModule module = AddNumbered("VXI0", 10, 706, 2, 1, "<Velmora, R2311A, a, b, c, d, e, <FE_R2311>>");
  numbers.Rebuild();
  EXPECT_FALSE(numbers.StoreSerialNumber(1, 2, 0, "12345678901234567"));  // 17 characters
  ASSERT_TRUE(numbers.StoreSerialNumber(1, 2, 0, "ABCDEFGHIJKLMNOP"));
  EXPECT_TRUE(numbers.Pending());
  bus.ClearLog();
  ASSERT_TRUE(numbers.ApplySerialNumbers());
  std::vector<std::uint8_t> expected{0, 0, 0, 16};
  for (char c : std::string("ABCDEFGHIJKLMNOP")) expected.push_back(static_cast<std::uint8_t>(c));
  expected.push_back(0);
  EXPECT_EQ(WrittenBlock(module), expected);
  EXPECT_FALSE(numbers.Pending());
  EXPECT_FALSE(numbers.Frames()[0].modules[0].modified);

  // An empty front-end number: five bytes, code 0x11, its pin addressed first.
  ASSERT_TRUE(numbers.StoreSerialNumber(1, 2, 1, ""));
  bus.ClearLog();
  ASSERT_TRUE(numbers.ApplySerialNumbers());
  EXPECT_EQ(WrittenBlock(module), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
  bool pinFirst = false;
  for (const modulebus::Call& call : module.Calls()) {
    if (call.op == modulebus::Op::WriteRegister && call.reg == 127 && call.value == 1) pinFirst = true;
    if (call.op == modulebus::Op::WriteComplex) {
      EXPECT_TRUE(pinFirst);
      EXPECT_EQ(call.value, 0x11u);
    }
  }
}

TEST_F(SerialNumbersTest, AFailedWriteStaysPendingWhileTheOthersAreCleared) {
  ConfigureInterfaces({0});
  AddNumbered("VXI0", 10, 708, 2, 1, "<Velmora, R2318B, a, b, c, d, e>");
  AddNumbered("VXI0", 11, 708, 3, 1, "<Velmora, R2318B, a, b, c, d, e>");
  numbers.Rebuild();
  ASSERT_TRUE(numbers.StoreSerialNumber(1, 2, 0, "FIRST"));
  ASSERT_TRUE(numbers.StoreSerialNumber(1, 3, 0, "SECOND"));
  bus.FailNext(modulebus::Op::WriteComplex, "bus fault");
  EXPECT_FALSE(numbers.ApplySerialNumbers());
  EXPECT_EQ(messages.back(), "Serial Numbers not applied succesfully\n - see log file " + numbers.LogDirectory() +
                                 "/sysConfig.log for details");
  EXPECT_TRUE(numbers.Pending());
  EXPECT_TRUE(numbers.Frames()[0].modules[0].modified);
  EXPECT_FALSE(numbers.Frames()[0].modules[1].modified);
  int writeErrors = 0;
  for (const std::string& line : LogLines())
    writeErrors += line.rfind("<BIOS command Write ERROR -> (DIR_SET_COMPLEX) failed, Return code = Io_ERROR, "
                              "Message: ", 0) == 0 && line.find("bus fault") != std::string::npos;
  EXPECT_EQ(writeErrors, 1);
  EXPECT_TRUE(numbers.ApplySerialNumbers());
  EXPECT_FALSE(numbers.Pending());
}

TEST_F(SerialNumbersTest, TheExportTakesAModifiedNumberFromTheModule) {
  const std::filesystem::path file = base_ / "numbers.txt";
  EXPECT_TRUE(numbers.ExportNumbers(file.string()));  // no frames: no file
  EXPECT_FALSE(std::filesystem::exists(file));

  ConfigureInterfaces({0});
  AddNumbered("VXI0", 10, 708, 2, 1, "<Velmora, R2318B, a, b, c, d, e, <R2316B>, <R2319B>>");
  numbers.Rebuild();
  ASSERT_TRUE(numbers.StoreSerialNumber(1, 2, 0, "EDITED"));
  ASSERT_TRUE(numbers.ExportNumbers(file.string()));
  EXPECT_EQ(ReadFile(file),
            "FRAME 1;SLOT 02;MODULE;R2318B;SN10;ID10\r\n"
            "FRAME 1;SLOT 02;FRONTEND 1;R2316B;SN-P1;SN-P1\r\n"
            "FRAME 1;SLOT 02;FRONTEND 2;R2319B;SN-P3;SN-P3\r\n");
  EXPECT_TRUE(numbers.Pending());
  EXPECT_EQ(numbers.Frames()[0].modules[0].serial, "EDITED");
  EXPECT_FALSE(numbers.ExportNumbers((base_ / "missing" / "numbers.txt").string()));
  EXPECT_TRUE(Logged("<File open/creation ERROR -> Export failed>"));
}

TEST_F(SerialNumbersTest, TheVariantWordOfTheSelectedModuleTellsItsVariant) {
  ConfigureInterfaces({0});
  modulebus::SimModule module = AddNumbered("VXI0", 10, 754, 2, 1, "<Velmora, S2346A, a, b, c, d, e>");
  std::vector<std::uint8_t> answer(32, 0);
  answer[27] = 1;
  module.OnCommand(402, 0x40010D0F, {{}, {}, {answer}, {}});
  answer[27] = 2;
  module.OnCommand(402, 0x40010E18, {{}, {}, {answer}, {}});
  numbers.Rebuild();
  numbers.selectedFrame = 1;
  numbers.selectedSlot = 2;
  EXPECT_TRUE(numbers.QueryVariantWord(0));
  EXPECT_FALSE(numbers.QueryVariantWord(1));
  module.HoldLockElsewhere(1);
  EXPECT_FALSE(numbers.QueryVariantWord(0));  // one lock attempt only
  numbers.selectedSlot = 9;
  EXPECT_FALSE(numbers.QueryVariantWord(0));
  EXPECT_TRUE(Logged("<Internal ERROR ->Item not found>"));
}

}  // namespace
}  // namespace startsetup_test
