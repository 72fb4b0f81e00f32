// miscsupport_test.cpp - the control's last error, redrawing, colours, title, silent mode and
// the resolution of its help file
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "../graph/testgraph.h"
#include "com/bstr.h"
#include "qzcommon/qzRegKey.h"
#include "qzframework/control/qzMeasComponentApp.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "registry/scopedregistryroot.h"
#include "testcontrol.h"
#include "winlite/htmlhelp.h"
#include "winlite/syscolorindex.h"

namespace {

// The test control's class is GUID_NULL; its user type names its settings key.
constexpr const char* kSettingsKey = "Software\\Velmora\\Velmora 38605 Measurement\\Tav Test Control\\Settings";

// Fixture around one support object wired to a test control, a fake measurement model and an
// application object. The members are built top down and destroyed in reverse, so the registry
// root comes first and outlives the objects that may read it, and misc, which is handed the
// addresses of the others, goes first.
class MiscSupportTest : public ::testing::Test {
 protected:
  // Runs before each test and is also called by hand inside a loop, so it must stay repeatable:
  // creating the key again, setting the pointers again and clearing the variables again change
  // nothing.
  void SetUp() override {
    // The class key's default value supplies the user type name "Tav Test Control", which is also
    // the folder name inside kSettingsKey. If the two differ, the help settings written by the
    // tests are not found.
    CqzRegKey classes(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(classes.Create("CLSID\\{00000000-0000-0000-0000-000000000000}"));
    ASSERT_TRUE(classes.SetStringValue("", "Tav Test Control"));
    misc.SetModel(&control);
    misc.SetMeasModel(&measModel);
    misc.SetApplication(&application);
    // Variables set on the developer's machine would otherwise take part in the path resolution
    // and change the expected names.
    unsetenv("VYRKESSBASEDIR");
    unsetenv("VYRKESSHELPDIR");
    winlite::ClearHelpRequests();
  }
  void TearDown() override {
    unsetenv("VYRKESSBASEDIR");
    unsetenv("VYRKESSHELPDIR");
  }
  // A failed ASSERT here leaves this helper and not the calling test, which then goes on without
  // the setting.
  static void SetHelpSetting(const char* name, const std::string& value) {
    CqzRegKey key(HKEY_CURRENT_USER);
    ASSERT_TRUE(key.Create(kSettingsKey));
    ASSERT_TRUE(key.SetStringValue(name, value));
  }
  // Gives the newest recorded request, or an empty string when there is none. An older request
  // would be returned if a call recorded nothing, which is why SetUp clears the list.
  std::string AskedHelpFile() {
    std::vector<winlite::HelpRequest> requests = winlite::HelpRequests();
    return requests.empty() ? "" : requests.back().file;
  }
  // The defaults describe a call without a path, so the file has to come from the registry, the
  // environment or the application. The BSTR belongs to this helper and is freed once the call is
  // over.
  HRESULT Help(const char* given = "", LONG command = winlite::HH_HELP_CONTEXT, LONG data = 0x70000) {
    BSTR path = com::BstrFromUtf8(given);
    const HRESULT result = misc.MeasureWinHelp(0, path, command, data);
    SysFreeString(path);
    return result;
  }

  registry::ScopedRegistryRoot root;
  RunModel runModel;
  TestControl<> control{runModel};
  NqzTools::graphtest::FakeModel measModel;
  CqzMeasComponentApp application{"/opt/velmora/components/irisgauge.so"};
  CqzTavMeasMiscBaseImpl misc;
};

// Three sources in order of rank, with two calls per row to tell what is remembered. A registry
// file is put in upper case and kept, so the later change to /other/file.chm has no effect. The
// environment is read again at the second call, so Help becomes Manuals. Without either, the path
// given by the caller is used as it stands. With no context setting, "$global_context" follows the
// ">".
TEST_F(MiscSupportTest, HelpFileIsResolvedFromRegistryEnvironmentOrTheGivenPath) {
  struct Case {
    const char* registryFile;  // null: no value
    const char* base;          // null: not set
    const char* help;
    std::string first;
    std::string afterChange;  // after the setting changed between two calls
  } cases[] = {
      {"/srv/help/eye.chm", nullptr, nullptr, "/SRV/HELP/EYE.CHM>$global_context", "/SRV/HELP/EYE.CHM>$global_context"},
      {nullptr, "C:\\Velmora", "Help", "C:\\Velmora\\Help\\irisgauge.CHM>$global_context",
       "C:\\Velmora\\Manuals\\irisgauge.CHM>$global_context"},
      {nullptr, nullptr, nullptr, "/given/eye.chm>$global_context", "/given/eye.chm>$global_context"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Hides the settings of the previous row, so a registry file from the first row cannot win in
    // the second or third.
    registry::ScopedRegistryRoot fresh;
    // The new root is empty, so the class name has to be registered again; this also drops the
    // variables and help requests of the previous row.
    SetUp();
    // The registry file is kept between calls, so a resolver shared by the rows would carry the
    // first row's file into the others.
    CqzTavMeasMiscBaseImpl resolver;
    resolver.SetModel(&control);
    resolver.SetMeasModel(&measModel);
    // The file name's stem, irisgauge, becomes the name of the help file in the second row: base,
    // help folder, then irisgauge.CHM.
    CqzMeasComponentApp app("/opt/velmora/components/irisgauge.so");
    resolver.SetApplication(&app);
    if (c.registryFile != nullptr) SetHelpSetting("Help File", c.registryFile);
    if (c.base != nullptr) setenv("VYRKESSBASEDIR", c.base, 1);
    if (c.help != nullptr) setenv("VYRKESSHELPDIR", c.help, 1);
    BSTR given = com::BstrFromUtf8("/given/eye.chm");
    resolver.MeasureWinHelp(0, given, winlite::HH_HELP_CONTEXT, 5);
    EXPECT_EQ(AskedHelpFile(), c.first);
    // Just the source that the row uses is changed. The third row changes nothing and expects the
    // same answer twice.
    if (c.registryFile != nullptr) SetHelpSetting("Help File", "/other/file.chm");
    if (c.help != nullptr) setenv("VYRKESSHELPDIR", "Manuals", 1);
    resolver.MeasureWinHelp(0, given, winlite::HH_HELP_CONTEXT, 5);
    SysFreeString(given);
    EXPECT_EQ(AskedHelpFile(), c.afterChange);
    // The caller's path serves the request but is not stored in the application, whose own path
    // ends up empty.
    if (c.registryFile == nullptr && c.base == nullptr) {
      EXPECT_EQ(app.GetHelpFilePath(), "");
    }
  }
}

// The file name is put in upper case while the context keeps its case: "eye.chm" and "main" give
// "EYE.CHM>main".
TEST_F(MiscSupportTest, HelpContextComesFromTheRegistry) {
  SetHelpSetting("Help File", "eye.chm");
  SetHelpSetting("Help Context", "main");
  Help();
  EXPECT_EQ(AskedHelpFile(), "EYE.CHM>main");
}

// One failure has to reach three places with the same wording: the returned status, the model's
// last error and the COM error text. The message carries path, command and id, so it also shows
// that these arrive unaltered.
TEST_F(MiscSupportTest, HelpThatCannotOpenFailsWithItsText) {
  EXPECT_EQ(Help("/no/such/help.chm", winlite::HH_HELP_CONTEXT, 459753), E_FAIL);
  std::string text;
  EXPECT_EQ(runModel.GetLastError(text), E_FAIL);
  EXPECT_EQ(text, "Unable to invoke HTML help\nPath = /no/such/help.chm\nCommand = 15\nHelp Id = 459753");
  EXPECT_EQ(TestControl<>::TakeErrorText(), text);

  // Has to be a writable array, because mkdtemp replaces the six X characters in place.
  char folder[] = "/tmp/mischelpXXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  // The file on disk is Eye.chm, the setting says eye.chm and the resolver asks in upper case, so
  // S_OK needs a lookup that ignores case in the folder names as well.
  std::ofstream(std::string(folder) + "/Eye.chm") << "chm";
  SetHelpSetting("Help File", std::string(folder) + "/eye.chm");
  // A new object, so that nothing looked up during the failed call above can carry over.
  CqzTavMeasMiscBaseImpl fresh;
  fresh.SetModel(&control);
  fresh.SetMeasModel(&measModel);
  fresh.SetApplication(&application);
  // A null path is accepted here, since the registry setting supplies the file.
  EXPECT_EQ(fresh.MeasureWinHelp(0, nullptr, winlite::HH_HELP_CONTEXT, 1), S_OK);
  std::filesystem::remove_all(folder);
}

// The path lives in the application object, so a value put through the control is seen there and
// by the next help call. It is used as handed in, without the upper case given to registry files.
TEST_F(MiscSupportTest, HelpPathIsHandedInAndOut) {
  BSTR path = nullptr;
  EXPECT_EQ(misc.get_MeasHelpPath(&path), S_OK);
  // Nothing in the registry or the environment: the application's path is emptied.
  EXPECT_EQ(com::Utf8FromBstr(path), "");
  SysFreeString(path);
  BSTR handed = com::BstrFromUtf8("/srv/manual.chm");
  EXPECT_EQ(misc.put_MeasHelpPath(handed), S_OK);
  SysFreeString(handed);
  EXPECT_EQ(application.GetHelpFilePath(), "/srv/manual.chm");
  // Asks with an empty path, so the name in the request can only be the one stored just before.
  Help();
  EXPECT_EQ(AskedHelpFile(), "/srv/manual.chm>$global_context");
  LONG id = 0;
  EXPECT_EQ(misc.get_DefaultHelpId(&id), S_OK);
  EXPECT_EQ(id, 0x70000);

  // Model and measurement model are set, which leaves the absent application as the reason for
  // both failures.
  CqzTavMeasMiscBaseImpl withoutApplication;
  withoutApplication.SetModel(&control);
  withoutApplication.SetMeasModel(&measModel);
  EXPECT_EQ(withoutApplication.get_MeasHelpPath(&path), E_FAIL);
  EXPECT_EQ(withoutApplication.put_MeasHelpPath(nullptr), E_FAIL);
}

// Repeated values must not stack locks: two times false takes one level, and a single true brings
// the count back to 0. Otherwise a caller that disables twice would leave the control locked after
// enabling once.
TEST_F(MiscSupportTest, RedrawingTakesOneLockLevelPerChange) {
  EXPECT_EQ(misc.put_RedrawingEnabled(VARIANT_FALSE), S_OK);
  EXPECT_EQ(misc.put_RedrawingEnabled(VARIANT_FALSE), S_OK);
  EXPECT_EQ(control.redrawLocks, 1);
  EXPECT_EQ(misc.put_RedrawingEnabled(VARIANT_TRUE), S_OK);
  EXPECT_EQ(control.redrawLocks, 0);
  // Only VARIANT_TRUE enables.
  EXPECT_EQ(misc.put_RedrawingEnabled(VARIANT_BOOL(1)), S_OK);
  // VARIANT_TRUE is -1, so the value 1 counts as disabling and takes a lock again.
  EXPECT_EQ(control.redrawLocks, 1);
  VARIANT_BOOL enabled = VARIANT_TRUE;
  EXPECT_EQ(misc.get_RedrawingEnabled(&enabled), S_OK);
  // The getter hands back the raw value that was put, 1, and not a normalised VARIANT_TRUE or
  // VARIANT_FALSE.
  EXPECT_EQ(enabled, VARIANT_BOOL(1));
  // Unlike the colours and the title, this property neither asks permission nor announces a
  // change.
  EXPECT_TRUE(runModel.events.empty());
}

// An OLE colour with the high bit set names a system colour: 0x80000005 is index 5. The setter
// stores the colour behind the index, so the getter returns that and not the index. A plain value
// such as 0x00123456 passes through unchanged.
TEST_F(MiscSupportTest, SystemColoursAreStoredResolved) {
  EXPECT_EQ(misc.put_BackColor(0x80000005u), S_OK);
  OLE_COLOR colour = 0;
  EXPECT_EQ(misc.get_BackColor(&colour), S_OK);
  EXPECT_EQ(colour, winlite::GetSysColorByIndex(5));
  EXPECT_NE(colour, 0x80000005u);
  EXPECT_EQ(misc.put_ForeColor(0x00123456u), S_OK);
  EXPECT_EQ(misc.get_ForeColor(&colour), S_OK);
  EXPECT_EQ(colour, 0x00123456u);
  // The order matters: permission is requested first, the change is announced next, then the view
  // and the data change follow. Each property uses its own id for the first two.
  EXPECT_EQ(runModel.events, (std::vector<std::string>{"request(15601)", "changed(15601)", "view", "datachange",
                                                       "request(15602)", "changed(15602)", "view", "datachange"}));
}

// The flag is raised before each setter, so a setter that left it alone would be caught by its own
// index in the output.
TEST_F(MiscSupportTest, EveryChangeClearsTheSetupChangedFlag) {
  BSTR title = com::BstrFromUtf8("Eye Properties");
  // The lambdas hold title by reference, so the string must stay allocated until the loop is done.
  // Silent mode is set to false because the model starts silent and true would be no change.
  const std::vector<std::function<HRESULT()>> setters = {
      [&] { return misc.put_PropertiesTitle(title); }, [&] { return misc.put_SilentMode(VARIANT_FALSE); },
      [&] { return misc.put_BackColor(0x00102030u); }, [&] { return misc.put_ForeColor(0x00405060u); }};
  for (std::size_t i = 0; i < setters.size(); ++i) {
    runModel.setupChanged = true;
    EXPECT_EQ(setters[i](), S_OK) << i;
    EXPECT_FALSE(runModel.setupChanged) << i;
  }
  SysFreeString(title);
}

// Freezing suppresses the request and the change notice, not the update itself: three setters
// leave three pairs of "view" and "datachange". The values are read back to show that they were
// stored although the request would have been refused.
TEST_F(MiscSupportTest, FrozenEventsAskNothingAndAnnounceNoChange) {
  runModel.frozen = true;
  control.eventSupport.requestAnswer = S_FALSE;  // would refuse if it were asked
  BSTR title = com::BstrFromUtf8("Eye Properties");
  EXPECT_EQ(misc.put_PropertiesTitle(title), S_OK);
  SysFreeString(title);
  EXPECT_EQ(misc.put_SilentMode(VARIANT_FALSE), S_OK);
  EXPECT_EQ(misc.put_BackColor(0x00102030u), S_OK);
  OLE_COLOR colour = 0;
  EXPECT_EQ(misc.get_BackColor(&colour), S_OK);
  EXPECT_EQ(colour, 0x00102030u);
  EXPECT_FALSE(measModel.GetSilentMode());
  EXPECT_EQ(runModel.events,
            (std::vector<std::string>{"view", "datachange", "view", "datachange", "view", "datachange"}));
}

// Setting a value that is already there returns S_OK and leaves no event, so the list holds the
// one group from the first title.
TEST_F(MiscSupportTest, UnchangedTitleAndSilentModeAskNothing) {
  BSTR title = com::BstrFromUtf8("Eye Properties");
  EXPECT_EQ(misc.put_PropertiesTitle(title), S_OK);
  EXPECT_EQ(misc.put_PropertiesTitle(title), S_OK);
  SysFreeString(title);
  EXPECT_EQ(misc.put_SilentMode(VARIANT_TRUE), S_OK);  // the model starts silent
  // Any nonzero value counts as silent here, so 5 equals the current state. Redrawing is stricter
  // and takes VARIANT_TRUE alone.
  EXPECT_EQ(misc.put_SilentMode(VARIANT_BOOL(5)), S_OK);
  EXPECT_EQ(runModel.events, (std::vector<std::string>{"request(15653)", "changed(15653)", "view", "datachange"}));
  control.eventSupport.requestAnswer = S_FALSE;
  // A refused request is returned as S_FALSE, which is a success code for COM, so callers cannot
  // detect it with FAILED. The model keeps its old value.
  EXPECT_EQ(misc.put_SilentMode(VARIANT_FALSE), S_FALSE);
  EXPECT_TRUE(measModel.GetSilentMode());
  control.eventSupport.requestAnswer = S_OK;
  EXPECT_EQ(misc.put_SilentMode(VARIANT_FALSE), S_OK);
  // Starts with the opposite of the expected value, so a getter that wrote nothing would fail the
  // check.
  VARIANT_BOOL silent = VARIANT_TRUE;
  EXPECT_EQ(misc.get_SilentMode(&silent), S_OK);
  EXPECT_EQ(silent, VARIANT_FALSE);
  BSTR read = nullptr;
  EXPECT_EQ(misc.get_PropertiesTitle(&read), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(read), "Eye Properties");
  SysFreeString(read);
}

// Both results of the error query are required: with one pointer missing the call gives E_POINTER,
// even if the other is valid.
TEST_F(MiscSupportTest, LastErrorAndNullResults) {
  runModel.SetLastError(E_INVALIDARG, "Bad port");
  LONG code = 0;
  BSTR text = nullptr;
  EXPECT_EQ(misc.GetLastMeasError(&code, &text), S_OK);
  EXPECT_EQ(code, E_INVALIDARG);
  EXPECT_EQ(com::Utf8FromBstr(text), "Bad port");
  SysFreeString(text);
  EXPECT_EQ(misc.GetLastMeasError(nullptr, &text), E_POINTER);
  EXPECT_EQ(misc.GetLastMeasError(&code, nullptr), E_POINTER);
  EXPECT_EQ(misc.get_BackColor(nullptr), E_POINTER);
  EXPECT_EQ(misc.get_DefaultHelpId(nullptr), E_POINTER);
  EXPECT_EQ(misc.GetModuleInstance(nullptr), E_POINTER);
  std::string type;
  EXPECT_EQ(misc.GetUserType(type), S_OK);
  // This is the text registered in SetUp as the class key's default value.
  EXPECT_EQ(type, "Tav Test Control");
}

// The returned status is that of the last error, E_ACCESSDENIED, and not the plain E_FAIL from the
// page shower. The message shown to the user gets a heading, while the COM error text stays
// without it.
TEST_F(MiscSupportTest, PropertyPagesFailureIsShownWithTheLastError) {
  EXPECT_EQ(misc.ShowProperties(), S_OK);  // no window: nothing happens
  // Any address other than null will do; it merely stands for an existing window and points to no
  // real one.
  runModel.window = reinterpret_cast<winlite::HWND>(&runModel);
  winlite::RECT asked{};
  misc.SetPropertyPageShower([&](const winlite::RECT& position) {
    // Copied out, since the reference is to the caller's rectangle and the checks run after the
    // call.
    asked = position;
    runModel.SetLastError(E_ACCESSDENIED, "Measurement running");
    return E_FAIL;
  });
  EXPECT_EQ(misc.ShowProperties(), E_ACCESSDENIED);
  EXPECT_EQ(asked.top, 100);
  EXPECT_EQ(asked.bottom, 100);
  EXPECT_EQ(runModel.shown, (std::vector<std::string>{"Show Measurement Control Properties Error: Measurement running"}));
  EXPECT_EQ(TestControl<>::TakeErrorText(), "Measurement running");
}

}  // namespace
