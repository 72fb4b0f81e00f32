// meassetup_test.cpp - the framework setup against a recording platform table: precisions and
// the measurement type with and without a connection, settings files and their questions, the
// start delay's refusals, connecting, browsable lists and the connected byte of the stream
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "com/stream.h"
#include "com/variant.h"
#include "fakecontrol.h"
#include "setupfixture.h"

namespace {

using Names = std::vector<std::string>;

using MeasSetupTest = ScriptedSetupTest;

// Drives a measurement setup whose platform calls go to a recording table instead of an
// instrument. platform.Answer queues a status and a text for a named call, answers for the same
// call are used up in the order given, and platform.calls keeps the calls with their arguments as
// text. A setup starts offline, so the steps before a connection show what it holds by itself and
// those after it what it asks the instrument. Refusals show up as a thrown or returned status and
// as the last error kept by the model.
TEST_F(MeasSetupTest, PrecisionsAreDefaultsOfflineAskedOnceOnlineAndKept) {
  EXPECT_EQ(setup.GetThresholdPrecision(Volts), 0.001);
  EXPECT_EQ(setup.GetTimingPrecision(Seconds), 1e-13);
  EXPECT_EQ(setup.GetRatioPrecision(RatioDB), 0.001);
  EXPECT_EQ(setup.GetPowerPrecision(PowerLinear), 1e-06);
  // A unit outside the enumeration has no default and gives 0 instead of an error.
  EXPECT_EQ(setup.GetThresholdPrecision(static_cast<ThresholdUnitEnums>(7)), 0);
  EXPECT_TRUE(platform.calls.empty());
  Connect();
  // A value once obtained stays; the others are asked by their quantity number.
  platform.Answer("qx38655_measResolution_Q", 0, "0.25");
  EXPECT_EQ(setup.GetThresholdPrecision(Volts), 0.001);
  EXPECT_EQ(setup.GetRatioPrecision(RatioLinear), 0.25);
  // The comparison is exact, so the Volts read above made no call and left the queued 0.25 to the
  // ratio. RatioLinear is asked although RatioDB was read offline, so a value is kept for its own
  // unit only.
  EXPECT_EQ(platform.calls, (Names{"qx38655_measResolution_Q(7,6)"}));
  // The frequency's 0 means unknown, so it is asked again.
  platform.Answer("qx38655_measResolution_Q", 0, "0");
  platform.Answer("qx38655_measResolution_Q", 0, "500");
  EXPECT_EQ(setup.GetFrequencyPrecision(), 0);
  EXPECT_EQ(setup.GetFrequencyPrecision(), 500);
  EXPECT_EQ(setup.GetFrequencyPrecision(), 500);
  // One call for the ratio and two for the frequency; the third frequency read takes the 500 kept
  // from the second.
  EXPECT_EQ(platform.calls.size(), 3u);
  // A refusal is the last error and thrown.
  platform.Answer("qx38655_measResolution_Q", -1);
  // A handler for std::int32_t takes exactly that type, with no integer conversion, so callers
  // depend on the type thrown as well as on its value.
  EXPECT_THROW(setup.GetPowerPrecision(PowerDB), std::int32_t);
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
}

// Offline the type is only stored and read back; once connected, a read asks the instrument and an
// apply sends the type. In both states applying a type also sets the unit of the limits: Watts for
// optical, Volts for all.
TEST_F(MeasSetupTest, TheMeasurementTypeFollowsTheInstrumentWhenConnected) {
  EXPECT_EQ(setup.ApplyMeasurementType(MeasTypeOptical), 0);
  EXPECT_EQ(setup.GetMeasurementTypeSubject().Value(), MeasTypeOptical);
  EXPECT_EQ(setup.ReadMeasurementType(), MeasTypeOptical);
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(model.limitUnit, Watts);
  Connect();
  // The instrument's words are recognised in lower, upper and mixed case; the unknown word bogus
  // gives MeasTypeAll and no error.
  const struct {
    const char* answer;
    MeasTypeEnums type;
  } answers[] = {{"elec", MeasTypeElectrical}, {"ALL", MeasTypeAll}, {"bogus", MeasTypeAll}, {"Opt", MeasTypeOptical}};
  for (const auto& c : answers) {
    platform.Answer("qx38655_measEyeDiagramUsedPorts_Q", 0, c.answer);
    EXPECT_EQ(setup.ReadMeasurementType(), c.type) << c.answer;
  }
  EXPECT_EQ(setup.ApplyMeasurementType(MeasTypeAll), 0);
  EXPECT_EQ(platform.calls.back(), "qx38655_measEyeDiagramUsedPorts(7,3,ALL)");
  EXPECT_EQ(model.limitUnit, Volts);
  // A refused type leaves the stored one.
  platform.Answer("qx38655_measEyeDiagramUsedPorts", -1);
  EXPECT_THROW(setup.ApplyMeasurementType(MeasTypeElectrical), std::int32_t);
  EXPECT_EQ(setup.GetMeasurementTypeSubject().Value(), MeasTypeAll);
}

TEST_F(MeasSetupTest, SettingsFilesAskBeforeLoadingAndRebuildThePortList) {
  // The name held already: nothing at all.
  EXPECT_EQ(setup.PutGeneratorSystemSetting(""), 1);
  // No name: neither question nor call.
  setup.PutUseAnalyzerSettings(true);
  EXPECT_TRUE(model.questions.empty());
  Connect();
  // This terminal is a marker the scripted instrument does not report: as long as it is found, the
  // port list has not been rebuilt. After the Yes below it is gone and T1 is the only terminal.
  model.dataMgr.Add(9, 9);
  model.reply = winlite::IDNO;
  // Answering No is no failure: the put returns 0 after one question, without a call to the
  // platform.
  EXPECT_EQ(setup.PutAnalyzerSystemSetting("Fast"), 0);
  EXPECT_EQ(model.questions, (Names{"Load Analyzer Settings"}));
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_NE(model.dataMgr.GetTerminal(9, 9), nullptr) << "the port list untouched";
  // Yes: loaded, the port list rebuilt from the instrument, every terminal involved.
  model.reply = winlite::IDYES;
  // The port must be scripted before the put, because the load and the refresh that reads the
  // ports both happen inside that one call. The name Slow differs from Fast, so the shortcut for a
  // name already held cannot apply.
  ScriptEyePort("\"T1\"");
  EXPECT_EQ(setup.PutAnalyzerSystemSetting("Slow"), 0);
  EXPECT_TRUE(Called("qx38655_settingLoad(7,Slow)"));
  EXPECT_TRUE(Called("qx38655_measPortListRefresh(7,3,DATA)"));
  // Involvement has to come last: it is sent for the terminals of the rebuilt list, here port 1,
  // terminal 1 with the flag 1.
  EXPECT_EQ(platform.calls.back(), "qx38655_measInvolved(7,3,DATA,1,1,1)");
  ASSERT_EQ(model.dataMgr.Terminals().size(), 1u);
  EXPECT_EQ(model.dataMgr.Terminals()[0]->name, "T1");
  // Whatever the model locked during the reload is released again when the put returns.
  EXPECT_EQ(model.locks, 0);
  // A refused load is thrown with the platform's text as last error.
  setup.PutUseGeneratorSettings(true);
  platform.Answer("qx38655_settingLoad", -1);
  // The reply is still Yes from above, so the load is really tried and its refusal is what gets
  // thrown.
  EXPECT_THROW(setup.PutGeneratorSystemSetting("Other"), std::int32_t);
  EXPECT_EQ(model.questions.back(), "Load Generator Settings");
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
}

// Offline there are no systems to compare a name with, so whatever is given is stored. Connected,
// the name must be one of the measurement's systems.
TEST_F(MeasSetupTest, TheDelaySystemIsCheckedOnlyWhenConnected) {
  setup.PutDelayStartSystem("ELSEWHERE");
  setup.PutStartDelay(0.5);
  EXPECT_EQ(setup.GetDelayStartSystem(), "ELSEWHERE");
  EXPECT_EQ(setup.GetStartDelay(), 0.5);
  EXPECT_TRUE(platform.calls.empty());
  // The two systems get different names so that GEN can be told from DEMO in the last call. The
  // unknown name stored offline does not stop the connection. Success is any status from 0 up, and
  // the rest makes no sense without a connection, hence the assertion.
  ASSERT_GE(setup.CreateMeasurement("127.0.0.1", "2203", "DEMO", "GEN", "", 0), 0) << model.lastText;
  // Caught by hand and not with EXPECT_THROW, because the thrown value and the last error text are
  // checked too.
  try {
    setup.PutDelayStartSystem("ELSEWHERE");
    ADD_FAILURE() << "an unknown delay system is refused";
  } catch (std::int32_t status) {
    EXPECT_EQ(status, E_INVALIDARG);
    EXPECT_EQ(model.lastText, "Invalid delay system name");
  }
  setup.PutDelayStartSystem("GEN");
  // The platform gets the system as a session number, not as a name: GEN is session 8, while 7
  // leads the call.
  EXPECT_EQ(platform.calls.back(), "qx38655_measDelayedSystem(7,3,8,0)");
}

TEST_F(MeasSetupTest, ConnectWorksFromTheWrappersSettingsUnlessOfflineOrTheServerIsMissing) {
  // Offline the setup is initialised but not connected, and the result 1 tells this apart from a
  // full connection while still counting as success.
  EXPECT_EQ(setup.Connect(), 1);
  EXPECT_TRUE(model.state.IsInitialised());
  EXPECT_FALSE(model.state.IsConnected());
  *setup.GetOfflineFlag() = false;
  setup.PutAnalyzerSystem("DEMO");
  setup.PutGeneratorSystem("DEMO");
  // The flag 0 means that no server runs there. The connection is given up with kNoServer, which
  // is also the last error.
  platform.Answer("qx38655_serverFlag_Q", 0, "0");
  EXPECT_EQ(setup.Connect(), CqzMeasSetupBase::kNoServer);
  EXPECT_EQ(model.lastCode, CqzMeasSetupBase::kNoServer);
  EXPECT_FALSE(model.state.IsConnected());
  platform.Answer("qx38655_serverFlag_Q", 0, "1");
  // The same settings work on the second try, so a failed attempt leaves nothing behind that
  // blocks the next one.
  EXPECT_GE(setup.Connect(), 0) << model.lastText;
  // The two attempts used one session each for that question, so the measurement is created on the
  // next one, 9.
  EXPECT_TRUE(model.state.IsConnected());
  // Sessions 7 and 8 asked for the server's flag.
  EXPECT_EQ(platform.calls.back(), "qx38655_measCreateEyeDiagram_Q(9,9,9,0)");
}

TEST_F(MeasSetupTest, BrowsableListsAndDisplayTexts) {
  setup.Initialise();
  Names names;
  std::vector<std::int32_t> cookies;
  EXPECT_EQ(setup.GetPredefinedStrings(0x3E4F, names, cookies), 0);
  EXPECT_EQ(names, (Names{"Volts", "Watts", "dBm"}));
  // The cookies are the numbers that GetPredefinedValue later turns back into a property value.
  EXPECT_EQ(cookies, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(setup.GetPredefinedStrings(0x3B6E, names, cookies), 0);
  // The vectors still held three entries from the call before, so a size of 11 also shows that a
  // list replaces the old content and is not added to it.
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(setup.GetPredefinedStrings(0x16, names, cookies), 0);
  EXPECT_EQ(names.front(), "All Errors");
  // The delay-start list names the two systems; offline there is no list of systems.
  setup.PutAnalyzerSystem("A");
  setup.PutGeneratorSystem("G");
  // The list takes the names held at the moment it is rebuilt, so both systems have to be put
  // first.
  setup.RebuildPredefinedStrings();
  EXPECT_EQ(setup.GetPredefinedStrings(0x3B02, names, cookies), 0);
  EXPECT_EQ(names, (Names{"A", "G"}));
  // An arbitrary mark: it would be overwritten if the two failing lookups below set a last error.
  model.lastCode = 5;
  EXPECT_EQ(setup.GetPredefinedStrings(0x3B00, names, cookies), E_FAIL);
  EXPECT_EQ(setup.GetPredefinedStrings(0x9999, names, cookies), E_FAIL);
  EXPECT_EQ(model.lastCode, 5) << "no failing platform status: the last error stays";
  VARIANT value;
  // Cookie 1 comes back as a 32-bit integer variant with the value 1; a DISPID without a list
  // fails as it does for the strings.
  EXPECT_EQ(setup.GetPredefinedValue(0x1D, 1, &value), 0);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 1);
  EXPECT_EQ(setup.GetPredefinedValue(0x9999, 1, &value), E_FAIL);
}

// Without a list the platform's failing status, when there is one, is the answer and the last
// error, with the DISPID.
TEST_F(MeasSetupTest, AMissingListCarriesThePlatformsFailure) {
  Connect();
  platform.Answer("qx38655_measGo", -1);
  // Called on the platform object directly, so that it is left with a failing status for the setup
  // to find. With no such status the same lookup gives E_FAIL.
  ASSERT_LT(model.plug.MeasGo(), 0);
  Names names;
  std::vector<std::int32_t> cookies;
  EXPECT_EQ(setup.GetPredefinedStrings(0x9999, names, cookies), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
  // rfind with position 0 tests only the start of the text. The DISPID is written in decimal:
  // 0x9999 is 39321.
  EXPECT_EQ(model.lastText.rfind("Unable to obtain prefined string for dispatch id 39321\n", 0), 0u) << model.lastText;
  EXPECT_TRUE(names.empty());
  std::string text;
  EXPECT_EQ(setup.GetPlatformError(text), CqzEYEPlugNPlay::kFailureCode);
  // The platform's own text ends the message, after the line with the DISPID, so the tail of that
  // length must equal it.
  EXPECT_EQ(model.lastText.substr(model.lastText.size() - text.size()), text);
}

// A terminal that refuses to take part is sent as it stands; a refused flag ends the
// synchronisation with the platform's failure.
TEST_F(MeasSetupTest, InvolvementGoesToTheInstrumentAsTheTerminalTakesIt) {
  Connect();
  FakeTerminal& refusing = model.dataMgr.Add(2, 1);
  refusing.refusesInvolvement = true;
  // A second terminal gives the synchronisation below something left to send after the first
  // refusal; without it a count of 1 would prove nothing.
  model.dataMgr.Add(2, 2);
  EXPECT_EQ(setup.SetTermInvolved(2, 1, true), 0);
  // True was asked for, but the terminal kept itself out, so the flag sent is 0.
  EXPECT_EQ(platform.calls.back(), "qx38655_measInvolved(7,3,DATA,2,1,0)");
  EXPECT_EQ(setup.SetTermInvolved(5, 5, true), 0) << "no such terminal: the flag as given";
  EXPECT_EQ(platform.calls.back(), "qx38655_measInvolved(7,3,DATA,5,5,1)");
  // Emptied so that the count below sees only the calls of SyncInvolved.
  platform.calls.clear();
  platform.Answer("qx38655_measInvolved", -1);
  EXPECT_EQ(setup.SyncInvolved(true), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(std::count_if(platform.calls.begin(), platform.calls.end(),
                          [](const std::string& call) { return call.rfind("qx38655_measInvolved(", 0) == 0; }),
            1)
      << "the loop ends at the refusal";
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
  bool involved = true;
  model.dataMgr.AddPort("EYERX", 2);
  EXPECT_EQ(setup.SetPortInvolved(2, involved), 0);
  EXPECT_EQ(setup.GetPortInvolved(2, involved), 0);
  EXPECT_TRUE(involved);
  // An unknown port is an error, unlike the unknown terminal above, whose flag is still sent.
  EXPECT_EQ(setup.GetPortInvolved(9, involved), E_FAIL);
}

// The control's properties: a boolean, an index into a list, or a failing read.
class FakeProperties : public IqzPropertyAccess {
 public:
  // Answers by DISPID: 1 fails and leaves the variant empty, 0x1A is the integer 1, 2 is true, and
  // other numbers are false. The type is set before the value because it decides which member of
  // the variant's union a reader may use.
  HRESULT GetProperty(std::int32_t dispid, VARIANT* value) override {
    VariantInit(value);
    if (dispid == 1) return E_FAIL;
    value->vt = dispid == 0x1A ? VT_I4 : VT_BOOL;
    if (dispid == 0x1A)
      value->lVal = 1;
    else
      value->boolVal = dispid == 2 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT PutProperty(std::int32_t, const VARIANT&) override { return S_OK; }
};

TEST_F(MeasSetupTest, DisplayTextsOfBooleansListsAndFailures) {
  setup.Initialise();
  FakeProperties control;
  std::string text;
  EXPECT_EQ(setup.GetDisplayString(&control, 2, text), 0);
  EXPECT_EQ(text, "True");
  // This DISPID also has a list, beginning with All Errors, yet a boolean value is shown as True
  // or False and not looked up there.
  EXPECT_EQ(setup.GetDisplayString(&control, 0x16, text), 0);
  EXPECT_EQ(text, "False") << "with a list held";
  // The value 1 is an integer, so the text is the matching entry of the property's list.
  EXPECT_EQ(setup.GetDisplayString(&control, 0x1A, text), 0);
  EXPECT_EQ(text, "Absolute");
  EXPECT_EQ(setup.GetDisplayString(&control, 1, text), E_FAIL);
}

TEST_F(MeasSetupTest, AStreamSavedDisconnectedIsOneByteAndLoadsOffline) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  EXPECT_EQ(setup.PersistSave(stream, 11), S_OK);
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  EXPECT_EQ(stat.cbSize.QuadPart, 1u);
  *setup.GetOfflineFlag() = false;
  // Saving left the position behind the byte, so without going back to the start the load would
  // find nothing to read.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(setup.PersistLoad(stream, 11), S_OK);
  // The flag was cleared just before, so it is the load that put the setup offline, and it did so
  // without a platform call.
  EXPECT_TRUE(*setup.GetOfflineFlag());
  EXPECT_TRUE(platform.calls.empty());
  stream->Release();
}

// A stream saved connected, loaded where the server cannot be reached: the connection dialog
// offers another server (OK), offline work (Cancel), or refuses (-2).
TEST_F(MeasSetupTest, AFailedReconnectAsksTheConnectionDialog) {
  FakeControl control(setup);
  model.control = &control;
  Connect();
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  ASSERT_EQ(setup.PersistSave(stream, 11), S_OK) << model.lastText;
  // One row for each way out of the dialog: its answer, the result of the load, whether a
  // connection stands afterwards, and the server the setup then holds.
  const struct {
    int answer;
    HRESULT result;
    bool connected;
    const char* server;
  } cases[] = {
      {winlite::IDOK, S_OK, true, "otherhost"},
      {winlite::IDCANCEL, S_OK, false, "127.0.0.1"},
      {-2, CqzMeasSetupBase::kDialogRefused, false, "127.0.0.1"},
  };
  for (const auto& c : cases) {
    // A new model for each row, so no state carries over; it uses the same platform table, so the
    // answers queued here reach it.
    FakeModel loaded{FakePlatform::Calls(), FakePlatform::EyeCalls()};
    FakeControl loadedControl(loaded.setup);
    loaded.control = &loadedControl;
    loaded.window = true;
    *loaded.setup.GetOfflineFlag() = false;
    QzConnectRequest shown;
    loaded.setup.SetConnectDialog([&](QzConnectRequest& request) {
      // Copied before the request is changed, so shown keeps what the stream held. The other
      // server is written for every answer, yet only OK takes it over: after Cancel the setup
      // still has 127.0.0.1.
      shown = request;
      request.server = "otherhost";
      request.port = "2204";
      return c.answer;
    });
    platform.Answer("qx38655_serverFlag_Q", 0, "0");
    // The first answer fails the reconnect from the stream, the second lets the try with otherhost
    // succeed. It is queued only for OK, as an answer left over would be taken by the next row.
    if (c.connected) platform.Answer("qx38655_serverFlag_Q", 0, "1");
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(loaded.setup.PersistLoad(stream, 11), c.result) << c.answer;
    EXPECT_EQ(shown.server, "127.0.0.1");
    EXPECT_EQ(shown.analyzer, "DEMO");
    EXPECT_EQ(loaded.state.IsConnected(), c.connected) << c.answer;
    EXPECT_EQ(*loaded.setup.GetOfflineFlag(), !c.connected) << c.answer;
    EXPECT_EQ(loaded.setup.GetServer(), c.server) << c.answer;
    // Cancel is a success and sets no expectation here; only the refusal must also be the last
    // error.
    if (c.result < 0) {
      EXPECT_EQ(loaded.lastCode, c.result);
    }
  }
  stream->Release();
}

}  // namespace
