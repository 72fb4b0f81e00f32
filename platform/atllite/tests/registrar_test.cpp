// registrar_test.cpp - registrar scripts written to and removed from a registry of the test's
// own: marks, values, replacements, and scripts that do not parse
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "atllite/registrar.h"
#include "com/dispatch.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace {

// Each test seeds keys, runs one of the registrar calls on a script and then opens keys through
// the registry library to see what is left. The seeding comes first because a removal can only be
// observed on a key that existed. What the script puts under HKCR is looked up below
// Software\Classes in the LocalMachine hive. The script and the replacements are shared by the
// tests, while the registry root belongs to the fixture.
const std::map<std::string, std::string> kReplacements{{"MODULE", "/opt/vyr/libcounter.so"}, {"NAME", "Counter"}};

// A doubled quote inside a quoted value stands for one quote, so with NAME replaced the class
// key's default value becomes Counter 'One'. The key name with spaces needs quotes; the names in
// braces do not.
const char* const kScript = R"(
HKCR
{
  NoRemove CLSID
  {
    ForceRemove {11112222-3333-4444-5555-666677778888} = s '%NAME% ''One'''
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      'Implemented Categories'
      {
        {54DE6BA1-9262-11D4-8D5D-00105A192482}
      }
    }
  }
}
HKLM
{
  NoRemove Software
  {
    Vyr
    {
      val Level = d 7
      val Rate = d 0x10
    }
    Delete Stale
  }
}
)";

class RegistrarTest : public ::testing::Test {
 protected:
  // Any failure to open counts as absent, not just a missing key.
  static bool Exists(const std::string& path) {
    registry::Key key;
    return registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok;
  }
  // A key that cannot be opened gives an empty text, so the expected values are all non-empty.
  static std::string Text(const std::string& path, const std::string& name) {
    registry::Key key;
    std::string text;
    if (registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok) key.ReadText(name, text);
    return text;
  }
  // The assertion needs a void function and leaves only this helper when it fails: the test
  // records the failure and runs on.
  static void Make(const std::string& path) {
    registry::Key key;
    ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, path, key), registry::Status::Ok);
  }

  const std::string classKey_ = "Software\\Classes\\CLSID\\{11112222-3333-4444-5555-666677778888}";
  // GoogleTest builds a new fixture for each test, so the root is made before the test body and
  // destroyed after it.
  registry::ScopedRegistryRoot root_;
};

TEST_F(RegistrarTest, KeysAndValuesAreWrittenWithTheirReplacements) {
  // Without these two keys the checks for ForceRemove and Delete below would hold even if neither
  // did anything.
  Make(classKey_ + "\\Leftover");
  Make("Software\\Stale\\Below");
  ASSERT_EQ(RegistrarRegister(kScript, kReplacements), S_OK);
  EXPECT_EQ(Text(classKey_, ""), "Counter 'One'");
  EXPECT_EQ(Text(classKey_ + "\\InprocServer32", ""), "/opt/vyr/libcounter.so");
  EXPECT_EQ(Text(classKey_ + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_TRUE(Exists(classKey_ + "\\Implemented Categories\\{54DE6BA1-9262-11D4-8D5D-00105A192482}"));
  EXPECT_FALSE(Exists(classKey_ + "\\Leftover")) << "ForceRemove starts the key afresh";
  EXPECT_FALSE(Exists("Software\\Stale")) << "Delete removes the key";
  registry::Key vyr;
  ASSERT_EQ(registry::Key::Open(registry::Hive::LocalMachine, "Software\\Vyr", vyr), registry::Status::Ok);
  std::uint32_t number = 0;
  EXPECT_EQ(vyr.ReadNumber("Level", number), registry::Status::Ok);
  EXPECT_EQ(number, 7u);
  EXPECT_EQ(vyr.ReadNumber("Rate", number), registry::Status::Ok);
  // The variable still held 7 from Level, so 16 shows both that Rate was read and that 0x10 was
  // taken as hexadecimal.
  EXPECT_EQ(number, 16u);
}

TEST_F(RegistrarTest, UnregisteringKeepsNoRemoveKeysAndKeysWithForeignSubkeys) {
  Make("Software\\Classes\\CLSID\\{99990000-0000-0000-0000-000000000000}");
  ASSERT_EQ(RegistrarRegister(kScript, kReplacements), S_OK);
  // Made after registering, so that unregistering meets a subkey its script does not name.
  Make("Software\\Vyr\\Foreign");
  ASSERT_EQ(RegistrarUnregister(kScript, kReplacements), S_OK);
  EXPECT_FALSE(Exists(classKey_));
  EXPECT_TRUE(Exists("Software\\Classes\\CLSID\\{99990000-0000-0000-0000-000000000000}"));
  EXPECT_TRUE(Exists("Software\\Vyr\\Foreign"));
  registry::Key vyr;
  ASSERT_EQ(registry::Key::Open(registry::Hive::LocalMachine, "Software\\Vyr", vyr), registry::Status::Ok);
  std::uint32_t number = 0;
  EXPECT_EQ(vyr.ReadNumber("Level", number), registry::Status::NotFound) << "its script's values go";
  // With the foreign subkey gone, the second pass can remove Vyr. It also has to succeed although
  // the class key went in the first pass.
  registry::Key::Delete(registry::Hive::LocalMachine, "Software\\Vyr\\Foreign");
  ASSERT_EQ(RegistrarUnregister(kScript, kReplacements), S_OK);
  EXPECT_FALSE(Exists("Software\\Vyr"));
  EXPECT_TRUE(Exists("Software"));
}

TEST_F(RegistrarTest, AScriptThatDoesNotParseWritesNothing) {
  // The script with two roots has a valid first half: its Key must stay unwritten although the
  // error comes only under HKLM, so nothing may be written before the whole script has parsed.
  const char* const bad[] = {
      "HKCR { Key = s 'unclosed }",
      "HKXX { Key }",
      "HKCR { Key = s '%UNKNOWN%' }",
      "HKCR { Key = s 'text' { val = s 'x' } }",
      "HKCR { Key = d twelve }",
      "HKCR { Key { Sub }",
      "HKCR { Key = s 'text' } HKLM { Other = q 'x' }",
      "HKCR { Deep\\Path }",
  };
  for (const char* script : bad) {
    EXPECT_EQ(RegistrarRegister(script, kReplacements), DISP_E_EXCEPTION) << script;
    EXPECT_FALSE(Exists("Software\\Classes\\Key")) << script;
  }
}

}  // namespace
