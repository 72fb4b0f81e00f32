// values_test.cpp - reading, writing, listing and deleting registry values
#include <vector>

#include "registrytestsupport.h"

namespace registry {
namespace {

TEST_F(RegistryTest, TextValuesRoundTrip) {
  const std::string texts[] = {"",
                               "BSG",
                               "c:\\Pattern\\",
                               "tab\tand\nline\rfeeds",
                               std::string("nul\0inside", 10),
                               "back\\slash\\t not an escape",
                               "Ünïcode",
                               std::string(5000, 'x')};
  Key key = MakeKey("Values");
  int index = 0;
  for (const std::string& text : texts)
    ASSERT_EQ(key.WriteText("Text" + std::to_string(index++), text), Status::Ok);
  index = 0;
  for (const std::string& text : texts) {
    std::string read = "unchanged";
    EXPECT_EQ(key.ReadText("Text" + std::to_string(index++), read), Status::Ok);
    EXPECT_EQ(read, text);
  }
}

TEST_F(RegistryTest, NumberValuesRoundTrip) {
  const std::uint32_t numbers[] = {0, 1, 11, 5025, 2147483652u, 4294967295u};
  Key key = MakeKey("Values");
  for (std::uint32_t number : numbers) {
    ASSERT_EQ(key.WriteNumber("Number", number), Status::Ok);
    std::uint32_t read = 7;
    EXPECT_EQ(key.ReadNumber("Number", read), Status::Ok);
    EXPECT_EQ(read, number);
  }
}

TEST_F(RegistryTest, ReadErrorsLeaveOutputAlone) {
  Key key = MakeKey("Values");
  ASSERT_EQ(key.WriteText("Text", "abc"), Status::Ok);
  ASSERT_EQ(key.WriteNumber("Number", 3), Status::Ok);

  std::string text = "kept";
  std::uint32_t number = 99;
  EXPECT_EQ(key.ReadText("Missing", text), Status::NotFound);
  EXPECT_EQ(key.ReadText("Number", text), Status::WrongType);
  EXPECT_EQ(key.ReadNumber("Missing", number), Status::NotFound);
  EXPECT_EQ(key.ReadNumber("Text", number), Status::WrongType);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(number, 99u);
}

TEST_F(RegistryTest, ValueNamesIgnoreCaseAndKeepFirstSpelling) {
  Key key = MakeKey("Values");
  ASSERT_EQ(key.WriteText("NumUserInterfaces", "1"), Status::Ok);
  ASSERT_EQ(key.WriteText("NUMUSERINTERFACES", "2"), Status::Ok);
  std::string text;
  EXPECT_EQ(key.ReadText("numuserinterfaces", text), Status::Ok);
  EXPECT_EQ(text, "2");
  std::vector<ValueInfo> values;
  ASSERT_EQ(key.ListValues(values), Status::Ok);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, "NumUserInterfaces");
}

TEST_F(RegistryTest, WritingChangesTheType) {
  Key key = MakeKey("Values");
  ASSERT_EQ(key.WriteText("Port", "2203"), Status::Ok);
  ASSERT_EQ(key.WriteNumber("Port", 2203), Status::Ok);
  ValueType type = ValueType::Text;
  EXPECT_EQ(key.ReadType("Port", type), Status::Ok);
  EXPECT_EQ(type, ValueType::Number);
  EXPECT_EQ(key.ReadType("Missing", type), Status::NotFound);
}

TEST_F(RegistryTest, ValuesAreListedInOrderOfFirstWrite) {
  Key key = MakeKey("Values");
  ASSERT_EQ(key.WriteNumber("NumInterfaces", 2), Status::Ok);
  ASSERT_EQ(key.WriteText("Interface0", "VXI0"), Status::Ok);
  ASSERT_EQ(key.WriteText("", "default value"), Status::Ok);
  ASSERT_EQ(key.WriteNumber("NumInterfaces", 1), Status::Ok);
  std::vector<ValueInfo> values;
  ASSERT_EQ(key.ListValues(values), Status::Ok);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].name, "NumInterfaces");
  EXPECT_EQ(values[0].type, ValueType::Number);
  EXPECT_EQ(values[1].name, "Interface0");
  EXPECT_EQ(values[1].type, ValueType::Text);
  EXPECT_EQ(values[2].name, "");
}

TEST_F(RegistryTest, DeleteValue) {
  Key key = MakeKey("Values");
  ASSERT_EQ(key.WriteText("WexlVisaPaths", "VXI0"), Status::Ok);
  ASSERT_EQ(key.WriteText("Starter", "BSG"), Status::Ok);
  EXPECT_EQ(key.DeleteValue("wexlvisapaths"), Status::Ok);
  EXPECT_EQ(key.DeleteValue("WexlVisaPaths"), Status::NotFound);
  std::string text;
  EXPECT_EQ(key.ReadText("WexlVisaPaths", text), Status::NotFound);
  EXPECT_EQ(key.ReadText("Starter", text), Status::Ok);
}

TEST_F(RegistryTest, ValuesSurviveNewHandles) {
  ASSERT_EQ(MakeKey("Software\\Velmora").WriteText("Starter", "HS"), Status::Ok);
  Key key;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Software\\Velmora", key), Status::Ok);
  std::string text;
  EXPECT_EQ(key.ReadText("Starter", text), Status::Ok);
  EXPECT_EQ(text, "HS");
}

}  // namespace
}  // namespace registry
