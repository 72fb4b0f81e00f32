// eyesetupserver_test.cpp - the eye setup against the firmware server program serving the
// demonstration system: creation with the port list and units, eye parameters in dBm and their
// units on the instrument, the port list synchronised, and a stream saved connected that
// reconnects when loaded
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "com/stream.h"
#include "fakecontrol.h"
#include "fakemodel.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "rigapi/qx38655.h"
#include "sharedserver.h"

namespace {

// A real server answers here, so the tests can ask the instrument directly and compare its view
// with the setup's cache and the model.
class EyeSetupServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    // In silent mode SyncPortList does not put its question to the user, which no one could answer
    // here.
    model_.silent = true;
  }
  // The stream test has closed the first model already, so CloseAll has to stand a second call.
  void TearDown() override {
    model_.plug.CloseAll();
    demo_.Close();
  }

  static std::string Port() { return DemoEyeSession::Port(); }

  void Create(FakeModel& model) {
    // A failed ASSERT leaves only this helper, which is why it returns void; the calling test then
    // carries on with its own checks.
    ASSERT_GE(model.setup.CreateMeasurement("127.0.0.1", Port(), "DEMO", "DEMO", "", 0), 0) << model.lastText;
  }

  // The eye port's first terminal in the model's data manager, or null.
  FakeTerminal* EyeTerminal(FakeModel& model) {
    // The port is found by name because its id is given out by the instrument; terminal 1 is then
    // looked up under that id.
    for (auto& port : model.dataMgr.ports)
      if (port->name == "EYERX") return model.dataMgr.GetTerminal(port->id, 1);
    return nullptr;
  }

  DemoEyeSession demo_;
  FakeModel model_;
  // The reference binds to a part of model_, so it must stay declared after it.
  FakeEyeSetup& setup_ = model_.setup;
};

TEST_F(EyeSetupServerTest, CreationFillsThePortListAndReadsTheUnitsFromTheInstrument) {
  Create(model_);
  EXPECT_TRUE(model_.state.IsConnected());
  FakeTerminal* terminal = EyeTerminal(model_);
  ASSERT_NE(terminal, nullptr);
  EXPECT_TRUE(terminal->IsInvolved());
  std::int16_t involved = 0;
  // The instrument is asked past the wrapper, so this shows that the involvement was really sent
  // and not just noted in the model.
  EXPECT_EQ(qx38655_measInvolved_Q(model_.plug.AnalyzerSession(), model_.plug.Measurement(), "DATA",
                                   terminal->GetPortId(), 1, &involved),
            0);
  EXPECT_EQ(involved, 1);
  // The precisions are the instrument's.
  double volts = 0;
  ASSERT_EQ(qx38655_measResolution_Q(model_.plug.AnalyzerSession(), 3, &volts), 0);
  EXPECT_EQ(setup_.GetThresholdPrecision(Volts), volts);
  EXPECT_EQ(setup_.UpdateAllUnits(), 0) << model_.lastText;
  // The unit starts as dBm so that the Volts must come from the setup, which takes them from an
  // electrical measurement.
  ThresholdUnitEnums unit = dBm;
  setup_.GetThresholdRangeHigh(unit);
  EXPECT_EQ(unit, Volts) << "an electrical measurement";
  EXPECT_EQ(setup_.ReadMeasurementType(), MeasTypeElectrical);
}

TEST_F(EyeSetupServerTest, EyeParametersReachTheInstrumentInItsUnits) {
  Create(model_);
  setup_.SetThresholdRangeLow(-20, dBm);
  double low = 0;
  ASSERT_EQ(qx38655_measEyeDiagramThrRangeLow_Q(model_.plug.AnalyzerSession(), model_.plug.Measurement(), &low), 0);
  // 0.001 * 10^(-20 / 10) W is 1e-05, so the instrument holds watts while the setup goes on
  // answering in dBm.
  EXPECT_DOUBLE_EQ(low, 1e-05);
  ThresholdUnitEnums unit = Volts;
  // The value is converted to watts and back through a logarithm, so it is compared with a small
  // tolerance.
  EXPECT_NEAR(setup_.GetThresholdRangeLow(unit), -20, 1e-9);
  EXPECT_EQ(unit, dBm);
  for (const auto& [value, timing, keyword] :
       {std::tuple{1e-12, Seconds, "TIME"}, std::tuple{0.05, UnitInterval, "UINT"}}) {
    EXPECT_EQ(setup_.SetTimingResolution(value, timing), 0) << model_.lastText;
    std::string type;
    // The keyword is read through the wrapper, beside the setup's own getter, so the two can be
    // told apart if the conversion between unit and keyword goes wrong.
    EXPECT_EQ(model_.plug.GetTimeResoType(type), 0);
    EXPECT_EQ(type, keyword);
    double read = 0;
    TimingUnitEnums readUnit = Seconds;
    setup_.GetTimingResolution(read, readUnit);
    EXPECT_EQ(readUnit, timing);
  }
  for (bool use : {true, false}) {
    setup_.PutUseMaxError(use);
    char mode[5002];
    ASSERT_EQ(qx38655_measEyeDiagramMaxErrorMode_Q(model_.plug.AnalyzerSession(), model_.plug.Measurement(),
                                                   sizeof mode, mode),
              0);
    // The instrument spells the switch ENAB and DIS, so the boolean must be translated in both
    // directions.
    EXPECT_STREQ(mode, use ? "ENAB" : "DIS");
    EXPECT_EQ(setup_.GetUseMaxError(), use);
  }
  // A value the instrument refuses keeps the cache and carries the server's text.
  EXPECT_THROW(setup_.ApplyMeasurementType(MeasTypeAll), std::int32_t);
  EXPECT_NE(model_.lastText.find("electrical and optical"), std::string::npos) << model_.lastText;
  EXPECT_EQ(setup_.GetMeasurementTypeSubject().Value(), MeasTypeElectrical);
}

TEST_F(EyeSetupServerTest, ThePortListIsRebuiltFromTheInstrument) {
  Create(model_);
  // Creation has already filled the list. It is emptied so that the terminal found afterwards can
  // only come from the synchronisation.
  model_.dataMgr.ClearPortsAndTerminals(true);
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(model_, model_.plug);
  EXPECT_EQ(manager.SyncPortList(), 0) << model_.lastText;
  ASSERT_NE(EyeTerminal(model_), nullptr);
  EXPECT_TRUE(EyeTerminal(model_)->IsInvolved());
}

TEST_F(EyeSetupServerTest, AStreamSavedConnectedReconnectsToTheSameServer) {
  FakeControl control(setup_);
  model_.control = &control;
  Create(model_);
  setup_.SetThresholdRangeHigh(-3, dBm);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  ASSERT_EQ(setup_.PersistSave(stream, 11), S_OK) << model_.lastText;
  // The first model gives up its sessions before the load, so the connection found later belongs
  // to the second model alone.
  model_.plug.CloseAll();

  FakeModel loaded;
  FakeControl loadedControl(loaded.setup);
  loaded.control = &loadedControl;
  *loaded.setup.GetOfflineFlag() = false;
  // The offline flag was cleared just above, which lets the load connect. The stream is rewound
  // because saving left it at the end.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(loaded.setup.PersistLoad(stream, 11), S_OK) << loaded.lastText;
  stream->Release();
  EXPECT_TRUE(loaded.state.IsConnected());
  EXPECT_FALSE(*loaded.setup.GetOfflineFlag());
  // No port is given to the second model, so it must have travelled in the stream.
  EXPECT_EQ(loaded.plug.GetServerPort(), Port());
  EXPECT_NE(loaded.plug.Measurement(), 0);
  // The threshold is asked of the new measurement directly: restoring the cache is not enough, the
  // load has to send the value as well.
  double high = 0;
  ASSERT_EQ(qx38655_measEyeDiagramThrRangeHigh_Q(loaded.plug.AnalyzerSession(), loaded.plug.Measurement(), &high),
            0);
  EXPECT_NEAR(high, 0.000501187, 1e-9) << "-3 dBm sent again in watts";
  // TearDown closes only the fixture's model, so this one closes its own sessions while the server
  // session is still open.
  loaded.plug.CloseAll();
}

}  // namespace
