// registration_test.cpp - the registration switches and what registering and removing leave in
// HKEY_CLASSES_ROOT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/qzRegistration.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "winlite/msgbox.h"
#include "winlite/types.h"

namespace {

// Applies registration switches and compares the keys left under HKEY_CLASSES_ROOT with expected
// text. Run parses the arguments and applies them with this path as the program; Registration then
// reads the keys back through Dump, one line for each, to be matched against kRegistered. The
// fixture answers message boxes from answer_ and records their text in questions_, which tells a
// removal that asks from one that does not.
constexpr char kProgram[] = "/opt/velmora/bin/gaugedesk";

// "path: value" of the key's default value or of the named value, "path absent" when missing.
std::string Dump(const std::string& path, const char* name = "") {
  CqzRegKey key(HKEY_CLASSES_ROOT);
  // A missing key gives the bare path even when a named value was asked for, so after
  // unregistering, "gaugedesk.FileType absent" is expected twice.
  if (!key.Open(path.c_str())) return path + " absent";
  std::string text;
  // EditFlags is binary: each byte is written in decimal with a space after it, so four zero bytes
  // give "0 0 0 0 " with the trailing space that kRegistered also holds.
  if (std::string(name) == "EditFlags") {
    std::vector<BYTE> bytes;
    if (!key.GetBinaryValue(name, bytes)) return path + " EditFlags absent";
    for (BYTE b : bytes) text += std::to_string(b) + " ";
    return path + " EditFlags: " + text;
  }
  if (!key.GetStringValue(name, text)) return path + " " + name + " absent";
  // The default value has an empty name and shows as ".mws: gaugedesk.FileType"; a named one puts
  // its name after the path, as in "gaugedesk.FileType EditFlags: ...".
  return path + (name[0] ? std::string(" ") + name : std::string()) + ": " + text;
}

// The vectors are compared position by position, so this order must stay that of kRegistered and
// of the list in the unregistering test.
std::vector<std::string> Registration() {
  return {Dump("AppID\\{0D9F36FA-7AC7-11D4-812C-005004D05498}"),
          Dump("AppID\\gaugedesk.EXE", "AppID"),
          Dump(".mws"),
          Dump(".mcp"),
          Dump("gaugedesk.FileType"),
          Dump("gaugedesk.FileType", "EditFlags"),
          Dump("gaugedesk.FileType\\Shell"),
          Dump("gaugedesk.FileType\\Shell\\open\\command"),
          Dump("gaugedesk.FileType\\DefaultIcon")};
}

// The open command and the icon entry spell out the path in kProgram; change them together.
const std::vector<std::string> kRegistered = {
    "AppID\\{0D9F36FA-7AC7-11D4-812C-005004D05498}: gaugedesk",
    "AppID\\gaugedesk.EXE AppID: {0D9F36FA-7AC7-11D4-812C-005004D05498}",
    ".mws: gaugedesk.FileType",
    ".mcp: gaugedesk.FileType",
    "gaugedesk.FileType: Tav Workbench FileType",
    "gaugedesk.FileType EditFlags: 0 0 0 0 ",
    "gaugedesk.FileType\\Shell: ",
    "gaugedesk.FileType\\Shell\\open\\command: /opt/velmora/bin/gaugedesk \"%1\"",
    "gaugedesk.FileType\\DefaultIcon: /opt/velmora/bin/gaugedesk,0",
};

class RegistrationTest : public ::testing::Test {
 protected:
  RegistrationTest() {
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      questions_.push_back(request.text);
      return answer_;
    });
  }
  // The handler captures this, so it must be gone before the fixture is.
  ~RegistrationTest() override { winlite::SetMessageBoxHandler(nullptr); }

  static void Run(const std::vector<std::string>& arguments) {
    ApplyRegistrationSwitches(RegistrationSwitches::Parse(arguments), kProgram);
  }

  registry::ScopedRegistryRoot registry_;
  std::vector<std::string> questions_;
  // Read when a box is shown, so a test may change it up to the call that asks.
  int answer_ = winlite::IDYES;
};

TEST_F(RegistrationTest, SwitchesCountAsWholeArgumentsInAnyCase) {
  // Parsing only records what was given: "-r" with "-u" sets both flags, and which one wins is
  // settled when they are applied.
  const struct {
    std::vector<std::string> arguments;
    bool registering, unregistering, silent;
  } cases[] = {
      {{"-r"}, true, false, false},
      {{"-R"}, true, false, false},
      {{"/r"}, true, false, false},
      {{"-u", "/S"}, false, true, true},
      {{"-r", "-u"}, true, true, false},
      {{"/home/lab/-r/bench.mws"}, false, false, false},
      {{"-rs"}, false, false, false},
      {{}, false, false, false},
  };
  for (const auto& c : cases) {
    const RegistrationSwitches switches = RegistrationSwitches::Parse(c.arguments);
    EXPECT_EQ(switches.registering, c.registering) << testing::PrintToString(c.arguments);
    EXPECT_EQ(switches.unregistering, c.unregistering) << testing::PrintToString(c.arguments);
    EXPECT_EQ(switches.silent, c.silent) << testing::PrintToString(c.arguments);
    // Silent alone does not end the program; it takes registering or unregistering.
    EXPECT_EQ(switches.EndsProgram(), c.registering || c.unregistering);
  }
}

TEST_F(RegistrationTest, RegisteringWritesTheAppIdAndBothFileTypes) {
  Run({"-R"});
  EXPECT_EQ(Registration(), kRegistered);
}

TEST_F(RegistrationTest, RegisterWinsOverUnregister) {
  Run({"-r", "-u"});
  EXPECT_EQ(Registration(), kRegistered);
}

TEST_F(RegistrationTest, APathHoldingASwitchRegistersNothing) {
  Run({"/home/lab/-r/bench.mws"});
  EXPECT_EQ(Dump(".mws"), ".mws absent");
}

TEST_F(RegistrationTest, UnregisteringRemovesTheFileTypesAndTheProgramsKeysButNotAppId) {
  Run({"-r"});
  Run({"-u"});
  EXPECT_EQ(Registration(), (std::vector<std::string>{
                                "AppID\\{0D9F36FA-7AC7-11D4-812C-005004D05498} absent", "AppID\\gaugedesk.EXE absent",
                                ".mws absent", ".mcp absent", "gaugedesk.FileType absent", "gaugedesk.FileType absent",
                                "gaugedesk.FileType\\Shell absent", "gaugedesk.FileType\\Shell\\open\\command absent",
                                "gaugedesk.FileType\\DefaultIcon absent"}));
  // The program's own subkeys are gone, but their parent AppID, which other programs share, must
  // still open.
  CqzRegKey appId(HKEY_CLASSES_ROOT);
  EXPECT_TRUE(appId.Open("AppID"));
  // Both extensions still named the program's own file type, so nothing was asked although the run
  // was not silent.
  EXPECT_TRUE(questions_.empty());
}

TEST_F(RegistrationTest, RemovingAnExtensionOfAnotherProgramAsksUnlessSilent) {
  Run({"-r"});
  {
    // Hands .mws to another file type that has its own open command, which makes the extension
    // count as used by another program.
    CqzRegKey key(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(key.Create(".mws"));
    key.SetStringValue("", "Other.Document");
    ASSERT_TRUE(key.Create("Other.Document\\Shell\\open\\command"));
    key.SetStringValue("", "other \"%1\"");
  }
  answer_ = winlite::IDNO;
  // With both flags false this is a removal that may ask; the answer No leaves both keys as they
  // were and the call returns 1.
  EXPECT_EQ(RegisterFileType("mws", "gaugedesk.FileType", "Tav Workbench FileType", kProgram, false, false), 1);
  EXPECT_EQ(questions_,
            std::vector<std::string>{"Extension already being used by another program.\nDo you want to overwrite?"});
  EXPECT_EQ(Dump(".mws"), ".mws: Other.Document");
  EXPECT_EQ(Dump("Other.Document\\Shell\\open\\command"), "Other.Document\\Shell\\open\\command: other \"%1\"");

  Run({"-u", "-s"});
  // Still the one question from the direct call: the silent run added none.
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(Dump(".mws"), ".mws absent");
  // Removal follows the file type that .mws names at that moment, so the other program's type goes
  // along with the extension.
  EXPECT_EQ(Dump("Other.Document"), "Other.Document absent");
  EXPECT_EQ(Dump(".mcp"), ".mcp absent");
}

TEST_F(RegistrationTest, RemovingAShortExtensionDoesNothing) {
  Run({"-r"});
  // Two letters are too few: the call returns 0 and the registered .mws stays.
  EXPECT_EQ(RegisterFileType("mw", "gaugedesk.FileType", "x", kProgram, false, true), 0);
  EXPECT_EQ(Dump(".mws"), ".mws: gaugedesk.FileType");
}

}  // namespace
