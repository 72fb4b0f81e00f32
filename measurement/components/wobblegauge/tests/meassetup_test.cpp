// meassetup_test.cpp - the spectral-jitter setup against a recording call table: cached settings
// while offline, live ones while connected, the defaults after a create, the browsable lists and
// its part of the control's stream
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memstream.h"
#include "sjrecordingcalls.h"
#include "sjsetuphost.h"
#include "winlite/types.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"

namespace {

using namespace sjrecording;

// The recorder is in place before the wrapper exists.
struct SetupFixture {
  // This member comes first because members are built in order and destroyed in reverse: the
  // recorder pointer is set before the host and setup exist and cleared only after both are gone.
  struct Recording {
    Recorder record;
    Recording() { recorder = &record; }
    ~Recording() { recorder = nullptr; }
  } recording;
  // A short name for the recorder inside the guard, and not a copy.
  Recorder& record = recording.record;
  SpecJitSetupHost host{RecordingCalls()};
  SpecJitSetupUnderTest setup{host};
};

// Without a connection the setters write only to the cached values and the getters read them back.
// The first three checks fix the starting values: depth index 0, offset -0.5 and no window.
TEST(SpecJitMeasSetup, OfflineSettingsStayInTheCache) {
  SetupFixture f;
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 0);
  EXPECT_EQ(f.setup.GetSamplePointOffset(), -0.5);
  EXPECT_EQ(f.setup.GetFFTWindow(), "");
  f.setup.SetFFTWindow("Hanning");
  f.setup.SetAcquisitionDepth(7);
  f.setup.SetSamplePointOffset(0.25);
  EXPECT_EQ(f.setup.GetFFTWindow(), "Hanning");
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 7);
  EXPECT_EQ(f.setup.GetSamplePointOffset(), 0.25);
  // The window list comes from the instrument, so it stays empty until it has been read once.
  EXPECT_EQ(f.setup.GetFFTWindowList(), "");
  EXPECT_TRUE(f.record.calls.empty());
}

// The setup speaks of depth as an index while the instrument takes bits, starting at 16384 and
// doubling with each step. Index 2 is sent as 16384 * 4 = 65536, and the answer 131072 = 16384 * 8
// comes back as index 3.
TEST(SpecJitMeasSetup, ConnectedSettingsGoToTheInstrumentAndReadsRefreshTheCache) {
  SetupFixture f;
  f.host.Connect();
  f.setup.SetFFTWindow("Hanning");
  f.setup.SetAcquisitionDepth(2);
  f.setup.SetSamplePointOffset(0.125);
  EXPECT_EQ(f.record.windows, std::vector<std::string>{"Hanning"});
  EXPECT_EQ(f.record.depths, std::vector<std::int32_t>{65536});
  EXPECT_EQ(f.record.offsets, std::vector<double>{0.125});
  // The recorder now answers with values other than those just sent, so the getters must ask the
  // instrument and not return what was set.
  f.record.text = "Blackman";
  f.record.depthAnswer = 131072;
  f.record.real = -0.375;
  EXPECT_EQ(f.setup.GetFFTWindow(), "Blackman");
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 3);
  EXPECT_EQ(f.setup.GetSamplePointOffset(), -0.375);
  f.record.text = "\"Uniform\",\"Hanning\"";
  EXPECT_EQ(f.setup.GetFFTWindowList(), "\"Uniform\",\"Hanning\"");
  // Offline again, the last values read answer.
  f.host.model.GetRunState().Reset();
  EXPECT_EQ(f.setup.GetFFTWindow(), "Blackman");
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 3);
  EXPECT_EQ(f.setup.GetFFTWindowList(), "\"Uniform\",\"Hanning\"");
}

// Depth index 4 is cached before connecting. The failed set of 5 and the failed read must both
// leave it there, as the last check shows once offline again.
TEST(SpecJitMeasSetup, AFailingCallThrowsWithThePlatformTextAndKeepsTheCache) {
  SetupFixture f;
  f.setup.SetAcquisitionDepth(4);
  f.host.Connect();
  f.record.failing = true;
  EXPECT_THROW(f.setup.SetAcquisitionDepth(5), std::int32_t);
  EXPECT_THROW(f.setup.GetAcquisitionDepth(), std::int32_t);
  std::string text;
  // The exception carries only a number, and the message is fetched from the model afterwards.
  EXPECT_EQ(f.host.model.GetLastError(text), CqzSPECJITPlugNPlay::kFailureCode);
  f.host.model.GetRunState().Reset();
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 4);
}

// Offline, a reset changes the cache and makes no call. Connected, it first asks which ports are
// used, then sends window and depth.
TEST(SpecJitMeasSetup, DefaultsAreSentWhileConnectedAndCachedOffline) {
  SetupFixture f;
  f.setup.SetFFTWindow("Hanning");
  f.setup.SetAcquisitionDepth(9);
  f.setup.ResetDefaults();
  EXPECT_EQ(f.setup.GetFFTWindow(), "Uniform");
  EXPECT_EQ(f.setup.GetAcquisitionDepth(), 0);
  EXPECT_TRUE(f.record.calls.empty());

  f.host.Connect();
  f.record.text = "OPT";
  f.record.real = 0.0625;
  f.setup.ResetDefaults();
  // The sample point offset is read and not sent: the last call is a query, and its answer 0.0625
  // becomes the cached value that is seen offline later.
  EXPECT_EQ(f.record.calls,
            (std::vector<std::string>{"usedPortsQuery", "fftWindow", "acquisitionDepth", "delayOffsetQuery"}));
  EXPECT_EQ(f.record.windows, std::vector<std::string>{"Uniform"});
  EXPECT_EQ(f.record.depths, std::vector<std::int32_t>{16384});
  // The answer OPT to the query for the used ports selects the optical measurement type.
  EXPECT_EQ(f.setup.GetMeasurementTypeSubject().Value(), MeasTypeOptical);
  f.host.model.GetRunState().Reset();
  EXPECT_EQ(f.setup.GetSamplePointOffset(), 0.0625);
}

// These setters are accepted without an error but have no effect: the limits stay 0 and the switch
// stays off.
TEST(SpecJitMeasSetup, LimitsOfOtherComponentsDoNotApply) {
  SetupFixture f;
  f.setup.PutMaxComparedBits(5e9);
  f.setup.PutMaxError(12.0);
  f.setup.PutUseMaxError(true);
  EXPECT_EQ(f.setup.GetMaxComparedBits(), 0.0);
  EXPECT_EQ(f.setup.GetMaxError(), 0.0);
  EXPECT_FALSE(f.setup.GetUseMaxError());
  // The ids are compared as a list, so their order counts as well as their presence.
  EXPECT_EQ(f.setup.PersistedDispids(), (std::vector<std::int32_t>{15108, 15110, 15651, 15107, 15109, 15214, 15502}));
}

TEST(SpecJitMeasSetup, BrowsableListsOfTheComponent) {
  SetupFixture f;
  f.setup.Initialise();
  struct Case {
    std::int32_t dispid;
    std::size_t count;
    const char* first;
    // For each property id the table gives the number of names and the two ends of the list. The
    // depths run from 16 Kbit to 32 Mbit in 12 entries, as 16 K doubled eleven times is 32 M.
    const char* last;
  } cases[] = {{1, 12, "16 Kbit", "32 Mbit"},
               {7, 3, "Absolute Power vs Frequency", "Relative to Reference Power vs Frequency"},
               {11, 2, "Logarithmic", "Linear"},
               {12, 2, "Linear", "dB"},
               {19, 16, "1", "16"},
               {22, 2, "AFT_EntireRange", "AFT_ZoomMinMax"}};
  for (const Case& c : cases) {
    CqzMeasSetupBase::NameList names;
    std::vector<std::int32_t> cookies;
    ASSERT_EQ(f.setup.GetPredefinedStrings(c.dispid, names, cookies), 0) << c.dispid;
    ASSERT_EQ(names.size(), c.count) << c.dispid;
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
    // Cookies number the names from 0, so the last one is the count minus 1.
    EXPECT_EQ(cookies.back(), static_cast<std::int32_t>(c.count) - 1);
  }
  CqzMeasSetupBase::NameList names;
  std::vector<std::int32_t> cookies;
  // A property without a list of names is refused with E_FAIL.
  EXPECT_EQ(f.setup.GetPredefinedStrings(2, names, cookies), E_FAIL);
}

// Offset (8 bytes), the window as a BSTR variant, the depth (4 bytes), read back through the
// setters so that a connected measurement receives them.
TEST(SpecJitMeasSetup, StreamPartRoundTripsAndReachesTheInstrument) {
  SetupFixture saved;
  saved.setup.SetSamplePointOffset(0.25);
  saved.setup.SetFFTWindow("Hanning");
  saved.setup.SetAcquisitionDepth(11);
  MemStream stream;
  ASSERT_EQ(saved.setup.PersistSaveComponent(stream, 9), 0);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  // The sum is the offset, the variant's type, the byte length of the text, the text and the
  // depth, 34 bytes in all.
  ASSERT_EQ(bytes.size(), 8u + 2u + 4u + 16u + 4u);
  double offset = 0;
  std::memcpy(&offset, bytes.data(), 8);
  EXPECT_EQ(offset, 0.25);
  // The two type bytes hold 8, which is VT_BSTR, with the low byte first.
  EXPECT_EQ(bytes[8], 8);
  EXPECT_EQ(bytes[9], 0);
  EXPECT_EQ(bytes[10], 16);  // "Hanning" in UTF-16 and its terminator
  EXPECT_EQ(bytes[14], 'H');
  // The depth starts at 8 + 2 + 4 + 16 = 30 and is stored as the index 11, not as a number of
  // bits.
  EXPECT_EQ(bytes[30], 11);

  SetupFixture loaded;
  loaded.host.Connect();
  // The host is connected before the load, so each value goes through its setter to the
  // instrument. Index 11 arrives there as 16384 * 2^11 = 33554432.
  ASSERT_EQ(loaded.setup.PersistLoadComponent(stream, 9), 0);
  EXPECT_EQ(loaded.record.offsets, std::vector<double>{0.25});
  EXPECT_EQ(loaded.record.windows, std::vector<std::string>{"Hanning"});
  EXPECT_EQ(loaded.record.depths, std::vector<std::int32_t>{33554432});
}

// The stream holds a good offset, then a variant type of 3 where 8 is required. The load throws,
// and the model keeps the code and the text.
TEST(SpecJitMeasSetup, DamagedStreamPartFailsWithItsText) {
  SetupFixture f;
  MemStream stream;
  const double offset = 0.5;
  std::vector<std::uint8_t> bytes(sizeof offset);
  std::memcpy(bytes.data(), &offset, sizeof offset);
  bytes.push_back(3);  // not a BSTR variant
  bytes.push_back(0);
  stream.Append(bytes);
  stream.Rewind();
  EXPECT_THROW(f.setup.PersistLoadComponent(stream, 9), std::int32_t);
  std::string text;
  EXPECT_EQ(f.host.model.GetLastError(text), static_cast<std::int32_t>(0x80030109u));
  EXPECT_EQ(text, "CqzSPECJITMeasSetup::PersistLoad - failed");
  // Values are applied as they are read. The offset came before the bad variant and is already
  // set, while the window was not reached.
  EXPECT_EQ(f.setup.GetSamplePointOffset(), 0.5);
  EXPECT_EQ(f.setup.GetFFTWindow(), "");
}

// An offline save writes a single 0 byte and no settings. Loading it therefore leaves the window
// as it was, neither reset nor sent anywhere.
TEST(SpecJitMeasSetup, AStateSavedOfflineRestoresNoSetupValues) {
  SetupFixture f;
  f.setup.SetFFTWindow("Hanning");
  MemStream stream;
  ASSERT_EQ(f.setup.PersistSave(stream, 9), 0);
  EXPECT_EQ(stream.Bytes(), std::vector<std::uint8_t>{0});
  stream.Rewind();
  ASSERT_EQ(f.setup.PersistLoad(stream, 9), 0);
  EXPECT_EQ(f.setup.GetFFTWindow(), "Hanning");
  EXPECT_TRUE(f.record.calls.empty());
}

}  // namespace
