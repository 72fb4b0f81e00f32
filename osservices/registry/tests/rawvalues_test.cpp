// rawvalues_test.cpp - typed raw values, key classes, write times and the users hive
#include <string>

#include "registrytestsupport.h"

namespace registry {
namespace {

using namespace std::string_literals;

TEST_F(RegistryTest, RawValuesKeepTheirTypeAndBytes) {
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string written;
    Status status;
    std::uint32_t readType;
    std::string read;
  } cases[] = {
      {"text", kRawText, "abc\0"s, Status::Ok, kRawText, "abc\0"s},
      {"text without terminator", kRawText, "abc", Status::Ok, kRawText, "abc\0"s},
      {"number", kRawNumber, "\x04\x03\x02\x01", Status::Ok, kRawNumber, "\x04\x03\x02\x01"},
      {"short number", kRawNumber, "\x01\x02", Status::WrongType, 0, ""},
      {"binary", kRawBinary, "\0\xFF\n\t\\"s, Status::Ok, kRawBinary, "\0\xFF\n\t\\"s},
      {"multi-text", kRawMultiText, "x\0yz\0\0"s, Status::Ok, kRawMultiText, "x\0yz\0\0"s},
      {"other type", 11, "12345678", Status::WrongType, 0, ""},
  };
  Key key = MakeKey("Software\\Raw");
  for (const Case& c : cases) {
    EXPECT_EQ(key.WriteRaw(c.name, c.type, c.written), c.status) << c.name;
    RawValue raw;
    EXPECT_EQ(key.ReadRaw(c.name, raw), c.status == Status::Ok ? Status::Ok : Status::NotFound)
        << c.name;
    if (c.status != Status::Ok) continue;
    EXPECT_EQ(raw.type, c.readType) << c.name;
    EXPECT_EQ(raw.bytes, c.read) << c.name;
  }
  // The typed readers see text and numbers written raw; bytes are of neither type.
  std::uint32_t number = 0;
  EXPECT_EQ(key.ReadNumber("number", number), Status::Ok);
  EXPECT_EQ(number, 0x01020304u);
  std::string text;
  EXPECT_EQ(key.ReadText("binary", text), Status::WrongType);
  ValueType type;
  EXPECT_EQ(key.ReadType("multi-text", type), Status::Ok);
  EXPECT_EQ(type, ValueType::MultiText);
}

TEST_F(RegistryTest, KeysHaveAClassAndAWriteTimeThatValuesMoveOn) {
  Key key;
  bool created = false;
  ASSERT_EQ(Key::Create(Hive::LocalMachine, "Software\\Classy", "Settings", key, created),
            Status::Ok);
  EXPECT_TRUE(created);
  KeyStamp first;
  ASSERT_EQ(key.ReadStamp(first), Status::Ok);
  EXPECT_EQ(first.keyClass, "Settings");
  EXPECT_GT(first.lastWriteTime, 116444736000000000ull);  // after 1970
  ASSERT_EQ(key.WriteNumber("Port", 1), Status::Ok);
  KeyStamp second;
  key.ReadStamp(second);
  EXPECT_GT(second.lastWriteTime, first.lastWriteTime);

  ASSERT_EQ(Key::Create(Hive::LocalMachine, "Software\\Classy", "Other", key, created), Status::Ok);
  EXPECT_FALSE(created);
  key.ReadStamp(second);
  EXPECT_EQ(second.keyClass, "Settings");
}

TEST_F(RegistryTest, UsersIsAThirdHiveOfItsOwn) {
  Key users;
  ASSERT_EQ(Key::Create(Hive::Users, ".DEFAULT\\Software", users), Status::Ok);
  ASSERT_EQ(users.WriteText("Where", "users"), Status::Ok);
  Key other;
  EXPECT_EQ(Key::Open(Hive::CurrentUser, ".DEFAULT\\Software", other), Status::NotFound);
  EXPECT_EQ(Key::Open(Hive::LocalMachine, ".DEFAULT\\Software", other), Status::NotFound);
}

TEST_F(RegistryTest, RecordsWithoutClassAndTimeStillRead) {
  Key key = MakeKey("Software\\Old");
  std::string folder = root_.PersistentRoot() + "/local_machine/software/old/.key";
  {
    std::ofstream out(folder, std::ios::trunc);
    out << "vyrkess-registry 1\nK\tOld\nN\tPort\t2203\n";
  }
  std::uint32_t port = 0;
  EXPECT_EQ(key.ReadNumber("Port", port), Status::Ok);
  EXPECT_EQ(port, 2203u);
  KeyStamp stamp;
  EXPECT_EQ(key.ReadStamp(stamp), Status::Ok);
  EXPECT_EQ(stamp.keyClass, "");
}

}  // namespace
}  // namespace registry
