// eyesetup_test.cpp - the eye setup against a recording platform table: cached parameters
// online and offline, thresholds in dBm, the timing unit, the refresh after creation, the eye
// part of the stream by version, and the synchronisation of the port list
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "com/stream.h"
#include "fakecontrol.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "setupfixture.h"

namespace {

using Names = std::vector<std::string>;

class EyeSetupTest : public ScriptedSetupTest {
 protected:
  // The size of the stream the setup saves at the version.
  std::uint64_t SavedSize(std::int32_t version) {
    // Each call saves into a stream of its own, so sizes taken at different versions can be
    // subtracted without leftovers from an earlier save.
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnMemory(&stream), S_OK);
    EXPECT_EQ(setup.PersistSave(stream, version), S_OK) << model.lastText;
    STATSTG stat{};
    // STATFLAG_NONAME leaves the name out of the answer, which the caller would otherwise have to
    // free.
    stream->Stat(&stat, STATFLAG_NONAME);
    stream->Release();
    return stat.cbSize.QuadPart;
  }
};

TEST_F(EyeSetupTest, OfflineTheCachesAnswerAndTakeEveryValue) {
  // Nothing connects in this test, so this is the cache's starting value. The empty call record at
  // the end proves that no getter or setter went to the platform.
  EXPECT_EQ(setup.GetMaxComparedBits(), 10000.0);
  setup.PutMaxError(5);
  setup.PutUseMaxError(true);
  setup.PutUseEdgeResOptimization(false);
  EXPECT_EQ(setup.GetMaxError(), 5);
  EXPECT_TRUE(setup.GetUseMaxError());
  EXPECT_FALSE(setup.GetUseEdgeResOptimization());
  EXPECT_EQ(setup.SetTimingResolution(2e-12, Seconds), 0);
  double resolution = 0;
  // The variable starts as the other unit, so the check passes only if the getter really writes
  // it.
  TimingUnitEnums timing = UnitInterval;
  setup.GetTimingResolution(resolution, timing);
  EXPECT_EQ(resolution, 2e-12);
  EXPECT_EQ(timing, Seconds) << "the unit set, although its keyword was never read";
  ThresholdUnitEnums unit = Volts;
  setup.SetThresholdRangeLow(-20, dBm);
  EXPECT_DOUBLE_EQ(setup.GetThresholdRangeLow(unit), -20);
  EXPECT_EQ(unit, dBm);
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(EyeSetupTest, OnlineValuesGoToTheInstrumentInItsUnits) {
  Connect();
  setup.SetThresholdRangeLow(-20, dBm);
  // Power in watts is 0.001 * 10^(dBm / 10), so -20 dBm goes out as 1e-05. The leading 7 and 3 are
  // the session and the measurement.
  EXPECT_EQ(platform.calls.back(), "qx38655_measEyeDiagramThrRangeLow(7,3,1e-05)");
  platform.Answer("qx38655_measEyeDiagramThrRangeLow_Q", 0, "1e-05");
  ThresholdUnitEnums unit = Volts;
  EXPECT_DOUBLE_EQ(setup.GetThresholdRangeLow(unit), -20);
  EXPECT_EQ(unit, dBm);
  // Zero watts has no logarithm, so the setup answers with a floor of -90 dBm, which would be
  // 1e-12 W.
  platform.Answer("qx38655_measEyeDiagramThrRangeLow_Q", 0, "0");
  EXPECT_EQ(setup.GetThresholdRangeLow(unit), -90) << "no power at all in dBm";
  setup.PutUseMaxError(true);
  EXPECT_EQ(platform.calls.back(), "qx38655_measEyeDiagramMaxErrorMode(7,3,ENAB)");
  // The sense is reversed on the way out: optimization off means a fixed time step, sent as 1.
  setup.PutUseEdgeResOptimization(false);
  EXPECT_EQ(platform.calls.back(), "qx38655_measEyeDiagramTimeStepFixed(7,3,1)");
  EXPECT_EQ(setup.SetTimingResolution(0.5, UnitInterval), 0);
  // The unit keyword is expected one call before the last, so a change in the order of sending
  // fails here.
  EXPECT_EQ(platform.calls[platform.calls.size() - 2], "qx38655_measEyeDiagramTimeResoType(7,3,UINT)");
  // The answers are in lower case although the setup sends upper case, so keywords must be matched
  // without regard to case.
  for (const auto& [keyword, expected] : {std::pair{"time", Seconds}, std::pair{"uint", UnitInterval}}) {
    platform.Answer("qx38655_measEyeDiagramTimeResoType_Q", 0, keyword);
    double resolution = 0;
    TimingUnitEnums timing = Seconds;
    setup.GetTimingResolution(resolution, timing);
    EXPECT_EQ(timing, expected) << keyword;
  }
  // The instrument decides whether delays are shown absolute; the context's observers hear it.
  platform.Answer("qx38655_measEyeDiagramTimeDispAbs_Q", 0, "0");
  EXPECT_FALSE(setup.GetDisplayedAbs());
  EXPECT_EQ(model.context.absolute, 0);
  // A refusal keeps the cache.
  platform.Answer("qx38655_measEyeDiagramMaxCompBits", -1);
  // A refused setter reports by throwing the status as std::int32_t, since it has no return value
  // for it. The 7 must not reach the cache.
  EXPECT_THROW(setup.PutMaxComparedBits(7), std::int32_t);
  platform.Answer("qx38655_measEyeDiagramMaxCompBits_Q", -1);
  // While connected, a failed query throws too; it does not fall back silently on the cached
  // value.
  EXPECT_THROW(setup.GetMaxComparedBits(), std::int32_t);
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
  // The reset takes the model offline, so the next getter shows the cache itself: still 10000 and
  // not the refused 7.
  model.state.Reset();
  EXPECT_EQ(setup.GetMaxComparedBits(), 10000.0);
}

TEST_F(EyeSetupTest, AfterCreationTheThresholdUnitsFollowTheUsedPorts) {
  const struct {
    const char* ports;
    ThresholdUnitEnums unit;
  } cases[] = {{"OPT", Watts}, {"ALL", Watts}, {"ELEC", Volts}};
  for (const auto& c : cases) {
    // The answer is queued before Connect because the creation itself reads the used ports to
    // choose the units.
    platform.Answer("qx38655_measEyeDiagramUsedPorts_Q", 0, c.ports);
    Connect();
    // The unit starts as dBm, which no case expects, so a getter that left it alone would fail.
    ThresholdUnitEnums unit = dBm;
    setup.GetThresholdRangeHigh(unit);
    EXPECT_EQ(unit, c.unit) << c.ports;
    setup.GetThresholdResolution(unit);
    EXPECT_EQ(unit, c.unit) << c.ports;
  }
}

TEST_F(EyeSetupTest, TheEyePartOfTheStreamGrowsWithTheVersion) {
  FakeControl control(setup);
  model.control = &control;
  Connect();
  // Comparing sizes leaves out the part common to both versions: a double of 8 bytes and a unit of
  // 4 make the 12.
  EXPECT_EQ(SavedSize(3) - SavedSize(2), 12u) << "the timing resolution and its unit";
  EXPECT_EQ(SavedSize(8), SavedSize(3));
  // Four values of 4 bytes each.
  EXPECT_EQ(SavedSize(9) - SavedSize(8), 16u) << "the measurement type and three threshold units";
}

// Saving re-reads every threshold; the caches keep instrument units, so a dBm threshold read
// offline afterwards is still what was set.
TEST_F(EyeSetupTest, SavingLeavesTheThresholdCachesInInstrumentUnits) {
  FakeControl control(setup);
  model.control = &control;
  Connect();
  setup.SetThresholdRangeLow(-20, dBm);
  // Three answers are queued for each query, so that saving finds one whenever it reads a
  // threshold again. 1e-05 W is the -20 dBm set above.
  for (const char* query : {"qx38655_measEyeDiagramThrRangeLow_Q", "qx38655_measEyeDiagramThrRangeHigh_Q",
                            "qx38655_measEyeDiagramThrResolution_Q"})
    for (int times = 0; times < 3; ++times) platform.Answer(query, 0, "1e-05");
  // The save is done for its effect on the caches; its size hardly matters. If it left -20 in a
  // cache instead of 1e-05, the offline getter would convert a second time and miss the value.
  EXPECT_GT(SavedSize(11), 1u);
  model.state.Reset();
  ThresholdUnitEnums unit = Volts;
  EXPECT_DOUBLE_EQ(setup.GetThresholdRangeLow(unit), -20);
  EXPECT_EQ(unit, dBm);
}

TEST_F(EyeSetupTest, AStreamLoadedOfflineRestoresTheEyeParameters) {
  FakeControl control(setup);
  model.control = &control;
  Connect();
  setup.SetThresholdRangeHigh(-3, dBm);
  EXPECT_EQ(setup.SetTimingResolution(3e-12, Seconds), 0);
  // -3 dBm is 0.001 * 10^(-0.3) W. The answer is rounded to six digits, which moves the value read
  // back by about 2e-6 dB; hence the tolerance of 1e-5 below.
  platform.Answer("qx38655_measEyeDiagramThrRangeHigh_Q", 0, "0.000501187");
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  ASSERT_EQ(setup.PersistSave(stream, 11), S_OK) << model.lastText;

  FakeModel other{FakePlatform::Calls(), FakePlatform::EyeCalls()};
  FakeControl otherControl(other.setup);
  other.control = &otherControl;
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  // Both models record into the same platform, so the calls of the save are cleared before the
  // load is watched.
  platform.calls.clear();
  ASSERT_EQ(other.setup.PersistLoad(stream, 11), S_OK) << other.lastText;
  EXPECT_TRUE(platform.calls.empty()) << "offline: nothing is asked";
  ThresholdUnitEnums unit = Volts;
  EXPECT_NEAR(other.setup.GetThresholdRangeHigh(unit), -3, 1e-5);
  EXPECT_EQ(unit, dBm);
  double resolution = 0;
  TimingUnitEnums timing = UnitInterval;
  other.setup.GetTimingResolution(resolution, timing);
  EXPECT_EQ(resolution, 3e-12);
  EXPECT_EQ(timing, Seconds);
  EXPECT_EQ(other.setup.GetServerPort(), "2203");

  // A stream cut short fails with the eye part's text.
  FakeModel third{FakePlatform::Calls(), FakePlatform::EyeCalls()};
  FakeControl thirdControl(third.setup);
  third.control = &thirdControl;
  ULARGE_INTEGER end{};
  // Seeking to four bytes before the end returns that position in end, which then becomes the new
  // size: the last four bytes are gone.
  stream->Seek(LARGE_INTEGER{-4}, STREAM_SEEK_END, &end);
  stream->SetSize(end);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  // A short read in the eye part leaves PersistLoad as a thrown status and not as a returned
  // HRESULT, so callers have to catch it.
  EXPECT_THROW(third.setup.PersistLoad(stream, 11), std::int32_t);
  EXPECT_EQ(third.lastText, "CqzEYEMeasSetup::PersistLoad - failed");
  stream->Release();
}

TEST_F(EyeSetupTest, ThePortListIsSynchronisedOnlyWhenTheUserAgrees) {
  Connect();
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(model, model.plug);
  model.reply = winlite::IDNO;
  // A user's No gives 1, which stands apart from 0 for a synchronised list and from negative
  // failures.
  EXPECT_EQ(manager.SyncPortList(), 1);
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(model.questions, (Names{"Port List Validation"}));
  // Silent: no question, the list rebuilt and every terminal involved.
  model.silent = true;
  ScriptEyePort("\"T1\",\"T2\"");
  // One answer for each of the two terminals: both are reported as not involved, so the
  // synchronisation has to switch them on.
  platform.Answer("qx38655_measInvolved_Q", 0, "0");
  platform.Answer("qx38655_measInvolved_Q", 0, "0");
  EXPECT_EQ(manager.SyncPortList(), 0) << model.lastText;
  EXPECT_EQ(platform.calls.front(), "qx38655_measPortListRefresh(7,3,DATA)");
  // The last call switches on terminal 2 of port 1.
  EXPECT_EQ(platform.calls.back(), "qx38655_measInvolved(7,3,DATA,1,2,1)");
  ASSERT_EQ(model.dataMgr.Terminals().size(), 2u);
  EXPECT_TRUE(model.dataMgr.Terminals()[0]->IsInvolved());
  // The views are held while the list is rebuilt; a count back at 0 means each hold was released.
  EXPECT_EQ(model.locks, 0);
  // A refused refresh is the last error and the result.
  platform.Answer("qx38655_measPortListRefresh", -1);
  EXPECT_EQ(manager.SyncPortList(), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(model.lastCode, CqzEYEPlugNPlay::kFailureCode);
}

// A platform call that fails with something other than a status (here the allocation of its
// answer) ends the synchronisation with a failure recorded as the model's last error, and the
// views are no longer held.
TEST_F(EyeSetupTest, AFailureOtherThanAStatusWhileThePortListIsRebuiltIsReportedAsAFailure) {
  // The table is a copy, so replacing one entry leaves the fake's own table as it was for the
  // other models.
  QzPlatformCalls calls = FakePlatform::Calls();
  calls.terminalNameList = [](std::int32_t, std::int32_t, const char*, std::int32_t, std::int32_t, char*) -> std::int32_t {
    throw std::bad_alloc();
  };
  FakeModel failing{calls, FakePlatform::EyeCalls()};
  ASSERT_GE(failing.setup.CreateMeasurement("127.0.0.1", "2203", "DEMO", "DEMO", "", 0), 0) << failing.lastText;
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(failing, failing.plug);
  failing.silent = true;
  // The port is scripted only after the creation, so the throwing entry is met during the
  // synchronisation.
  ScriptEyePort("\"T1\"");
  const std::int32_t status = manager.SyncPortList();
  // std::bad_alloc carries no status, so the manager must supply a negative one of its own and
  // record the same number in the model.
  EXPECT_LT(status, 0);
  EXPECT_EQ(failing.lastCode, status);
  EXPECT_EQ(failing.locks, 0);
  // This model is new, so the count covers its creation as well as the failed synchronisation.
  EXPECT_EQ(failing.unlocks, 2);
}

}  // namespace
