// paramedopticmethod_test.cpp - the optical transmitter on a described system: the measurement
// method set on the connector re-binds the optical page's two power editors and their labels
#include <string>

#include "panelcore/vyrparfield.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

// A clock module and an R2385A module with its optical transmitter front end.
const DemoServer::DescriptionFiles kOpticalGenerator = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 GEN } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
     "INSTRUMENT GEN = R2385A#001 { CONNECT offline { FRONTENDS_offline = { FE_R2385A } } }\n"}};

constexpr const char* kTransmitter = ":CGR1:MOD2:CONN1";

// The optical output's method, its two power editors with their labels and the ratio unit.
constexpr const char* kOpticMethodLayout = R"(module parammethod
window Method NDWin {
  box 0 0 400 160
  widget VyrDsCBoxOpticMethod VyrDsCBox {
    box 10 10 200 21
    kind 0
    items "$AVER_ERAT=Average / ratio" "$AVER_MAMP=Average / amplitude" "$HIGH_LOW=High / low"
    DsCmdName ":OUTP:OPT:METH"
  }
  widget TAreaOpticValue1 NDTArea {
    box 10 40 120 18
  }
  widget VyrParEdOpticValue1 VyrParEd {
    box 140 38 160 21
    DsCmdName ":OUTP:OPT:POW:AVER"
  }
  widget TAreaOpticValue2 NDTArea {
    box 10 70 120 18
  }
  widget VyrParEdOpticValue2 VyrParEd {
    box 140 68 160 21
    DsCmdName ":OUTP:OPT:ERAT"
  }
  widget VyrDsCBoxOpticExtRatioUnit VyrDsCBox {
    box 310 68 60 21
    kind 0
    items "$DB=dB" "$LIN=lin"
    DsCmdName ":OUTP:OPT:ERAT:UNIT"
  }
}
)";

class ParamEdOpticMethodTest : public ParamEdTest {
protected:
  static void SetUpTestSuite() { StartServer(kOpticalGenerator); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
  void TearDown() override {
    ConditionList conditions;
    Dstring answer;
    FrontdeskInst::Call(Cmd(kTransmitter) + ":OUTP:OPT:METH AVER_ERAT", answer, conditions);
    ParamEdTest::TearDown();
  }
};

TEST_F(ParamEdOpticMethodTest, TheMethodReBindsThePowerEditorsAndATypedValueReachesTheConnector) {
  ASSERT_EQ(1, NDRLib::LoadLibText("parammethod", kOpticMethodLayout, "parammethod")) << NDRLib::LastError();
  ParameditParamEdWin window("parammethod", "Method");
  ShowGeneratorPath(window);
  // The server shows the module's connector with no front-end type, so the window binds its
  // page to the connector as the layout of such a front end would be bound.
  ConditionList conditions;
  ASSERT_EQ(0, window.SetResource("Method", Path(kTransmitter), PARAMEDIT_CONNECTOR, &window, conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  window.RegisterNfyProcs();
  auto* value1 = dynamic_cast<VyrParEd*>(window.GetNamedWgt("VyrParEdOpticValue1"));
  auto* value2 = dynamic_cast<VyrParEd*>(window.GetNamedWgt("VyrParEdOpticValue2"));
  ASSERT_TRUE(value1 != nullptr && value2 != nullptr);
  const std::string path = Path(kTransmitter).c_str();
  auto label = [&](const char* name) { return std::string(window.GetNamedWgt(name)->GetLabel()); };
  auto shown = [&](const char* name) { return window.GetNamedWgt(name)->IsVisible() != 0; };

  // The connector's own method: average power and extinction ratio, with the ratio's unit.
  ASSERT_EQ(0, window.NfyOpticMethodUpdated(conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ(path + ":OUTP:OPT:POW:AVER", value1->GetDsName().c_str());
  EXPECT_EQ(path + ":OUTP:OPT:ERAT", value2->GetDsName().c_str());
  EXPECT_EQ("Average power", label("TAreaOpticValue1"));
  EXPECT_EQ("Extinction ratio", label("TAreaOpticValue2"));
  EXPECT_TRUE(shown("VyrDsCBoxOpticExtRatioUnit"));

  // High and low power chosen by another client: the editors follow through the registration.
  Dstring handle, answer;
  auto client = OtherClient(handle);
  const Dstring connector = ":" + handle + kTransmitter;
  ASSERT_EQ(0, client->Call(connector + ":OUTP:OPT:METH HIGH_LOW", answer)) << answer.c_str();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_EQ(path + ":OUTP:OPT:POW:HIGH", value1->GetDsName().c_str());
  EXPECT_EQ(path + ":OUTP:OPT:POW:LOW", value2->GetDsName().c_str());
  EXPECT_EQ("High power", label("TAreaOpticValue1"));
  EXPECT_EQ("Low power", label("TAreaOpticValue2"));
  EXPECT_FALSE(shown("VyrDsCBoxOpticExtRatioUnit"));

  // From low power, the ratio sits one level up; then the amplitude goes back below the power.
  const struct {
    const char* value;
    const char* header1;
    const char* header2;
    const char* label2;
    bool unit;
  } cases[] = {{"AVER_ERAT", ":OUTP:OPT:POW:AVER", ":OUTP:OPT:ERAT", "Extinction ratio", true},
               {"AVER_MAMP", ":OUTP:OPT:POW:AVER", ":OUTP:OPT:POW:MAMP", "Modulation amplitude", false},
               {"HIGH_LOW", ":OUTP:OPT:POW:HIGH", ":OUTP:OPT:POW:LOW", "Low power", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(0, client->Call(connector + ":OUTP:OPT:METH " + c.value, answer)) << answer.c_str();
    Poll();
    NDEvent::ProcessPending();
    EXPECT_EQ(path + c.header1, value1->GetDsName().c_str());
    EXPECT_EQ(path + c.header2, value2->GetDsName().c_str());
    EXPECT_EQ(c.label2, label("TAreaOpticValue2"));
    EXPECT_EQ(c.unit, shown("VyrDsCBoxOpticExtRatioUnit"));
  }

  window.UnregisterNfyProcs();
}

}  // namespace
