// opticallevels_test.cpp - the optical level value, the R2385A transmitter levels and the R2388A threshold and wavelength
#include "drivers/optical/receiverthreshold.h"
#include "drivers/optical/transmitterlevels.h"
#include "hwengine/drivers/opticlevelvalue.h"

#include <cmath>
#include <limits>
#include <string>

#include "../pinhandlerfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"

namespace {

using OpticTokens = std::vector<std::string>;

const char* const kDbmAttribute = "(\"dBm\",0,0,0,0.1d)";
const char* const kWattAttribute = "(\"W\",-9,-3,-3,0.1d)";

std::string FirstMessage(const ConditionList& conditions) {
  return conditions.length() == 0 ? std::string() : std::string(conditions[0].message.c_str());
}

TEST(OpticLevelValue, NumbersItCannotHoldRaiseItsException) {
  // Finite and within the range as entered, in whatever unit.
  EXPECT_THROW(OpticLevelValue(0, 5, 0, 0, -20, 4), CSuperDAUgibtSuperSchwachsinnEinException);
  EXPECT_THROW(OpticLevelValue(0, std::numeric_limits<double>::quiet_NaN(), 0, 0, -20, 4),
               CSuperDAUgibtSuperSchwachsinnEinException);
  OpticLevelValue power(0, -3, -3, 0.0005011872, -20, 4);
  EXPECT_THROW(power.SetValue(4.5), CSuperDAUgibtSuperSchwachsinnEinException);
  // A negative power has no dBm twin: refused rather than carried on as a non-number.
  OpticLevelValue negative(0, -0.001, 0, 0, -20, 4);
  EXPECT_THROW(negative.UpdatePower(true, false), CSuperDAUgibtSuperSchwachsinnEinException);
  OpticLevelValue negativeRatio(1, 0.5, 0, 0, 0.5, 100);
  negativeRatio.SetValue(0.6);
  EXPECT_NO_THROW(negativeRatio.UpdateRatio(false, false));
  OpticLevelValue zero(1, 0, 0, 0, -20, 4);
  EXPECT_NO_THROW(zero.UpdatePower(true, false));
  EXPECT_EQ(zero.Dbm(), -90.0) << "exactly 0 W stays -90 dBm";
}

TEST(OpticLevelValue, AChangedValueIsReadInTheUnitAnUnchangedOneFromItsTwin) {
  OpticLevelValue changed(-3, -4, -3, 0.0005011872, -20, 4);
  changed.UpdatePower(false, false);
  EXPECT_NEAR(changed.Watts(), 0.000398107, 1e-9);
  OpticLevelValue unchanged(-3, -3, -3, 0.0005011872, -20, 4);
  unchanged.UpdatePower(true, false);
  EXPECT_DOUBLE_EQ(unchanged.Value(), 0.0005011872);
  OpticLevelValue kept(-3, -4, -3, 0.0005011872, -20, 4);
  kept.UpdatePower(false, true);
  EXPECT_DOUBLE_EQ(kept.Value(), -3);
  OpticLevelValue ratio(8, 8, 8, 6.309574, 0.5, 100);
  ratio.UpdateRatio(false, false);
  EXPECT_DOUBLE_EQ(ratio.Value(), 6.309574);
  EXPECT_NEAR(ratio.Dbm(), 8, 1e-6);
}

// The 18 rows of the transmitter at one pin with their reset values, as the module holds them.
class TransmitterLevels : public PinHandlerFixture {
protected:
  TransmitterLevels() {
    struct Row {
      const char* name;
      double reset;
      const char* attribute;
    } const rows[] = {
        {"AVERAGE_POWER", -3.0, kDbmAttribute},
        {"AVERAGE_POWER_WATT", 0.0005011872, kWattAttribute},
        {"AVERAGE_POWER_DBM", -3.0, kDbmAttribute},
        {"MODULATION_AMPLITUDE", -1.378025, kDbmAttribute},
        {"MODULATION_AMPLITUDE_WATT", 0.0007281109, kWattAttribute},
        {"MODULATION_AMPLITUDE_DBM", -1.378025, kDbmAttribute},
        {"HIGH_POWER", -0.6286207, kDbmAttribute},
        {"HIGH_POWER_WATT", 0.0008652427, kWattAttribute},
        {"HIGH_POWER_DBM", -0.6286207, kDbmAttribute},
        {"LOW_POWER", -8.628621, kDbmAttribute},
        {"LOW_POWER_WATT", 0.0001371317, kWattAttribute},
        {"LOW_POWER_DBM", -8.628621, kDbmAttribute},
        {"EXTINCTION_RATIO", 8.0, "(\"dB\",0,0,0,0.1d)"},
        {"EXTINCTION_RATIO_RATIO", 6.309574, "(\"\",0,0,0,1.0d)"},
        {"EXTINCTION_RATIO_DB", 8.0, "(\"dB\",0,0,0,0.1d)"},
    };
    for (const Row& row : rows)
      all.push_back(Anchor(new Property(row.name, DIdoubleT, &row.reset, row.attribute, 0, 0x20),
                           {pin}, handler));
    all.push_back(Make("OPTIC_LEVELS_METHOD", DIuintT, 0u, handler));
    all.push_back(Make("POWER_UNIT", DIuintT, 1u, handler));
    all.push_back(Make("EXTINCTION_RATIO_UNIT", DIuintT, 1u, handler));
    EXPECT_EQ(handler->Link(conditions), 0);
    EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
    for (Property* p : all) Hold(p, p->ResetValue());
  }
  Property* Row(const char* name) {
    for (Property* p : all)
      if (p->GetName() == name) return p;
    ADD_FAILURE() << name;
    return nullptr;
  }
  void SetNumber(const char* name, double value) { Set(Row(name), DataItem(value)); }
  void SetWord(const char* name, unsigned long value) { Set(Row(name), DataItem(value)); }
  double New(const char* name) { return Row(name)->NewValue().d(); }

  PropHdlrR2385aOpticLevels* handler = new PropHdlrR2385aOpticLevels;
  std::vector<Property*> all;
};

TEST_F(TransmitterLevels, TheAverageAndTheRatioGiveHighAndLowPower) {
  SetNumber("AVERAGE_POWER", -4.0);
  ASSERT_EQ(Validate(*handler), 0) << FirstMessage(conditions);
  EXPECT_NEAR(New("LOW_POWER"), -9.628620, 1e-5);
  EXPECT_NEAR(New("HIGH_POWER"), -1.628620, 1e-5);
  EXPECT_NEAR(New("LOW_POWER_WATT"), 0.000108928, 1e-9);
  EXPECT_NEAR(New("HIGH_POWER_WATT"), 0.000687287, 1e-9);
  EXPECT_NEAR(New("EXTINCTION_RATIO"), 8.0, 1e-9);
  EXPECT_NEAR(New("AVERAGE_POWER_WATT"), 0.000398107, 1e-9);
  EXPECT_TRUE(MarkedChanged(Row("HIGH_POWER_WATT")));
}

TEST_F(TransmitterLevels, SwitchingThePowerUnitReexpressesTheLevels) {
  SetWord("POWER_UNIT", 0);
  ASSERT_EQ(Validate(*handler), 0) << FirstMessage(conditions);
  EXPECT_NEAR(New("AVERAGE_POWER"), 0.0005011872, 1e-12);
  EXPECT_STREQ(Row("AVERAGE_POWER")->GetAttribute().c_str(), kWattAttribute);
  EXPECT_NEAR(New("HIGH_POWER"), 0.0008652427, 1e-10);
  EXPECT_NEAR(New("AVERAGE_POWER_DBM"), -3.0, 1e-6) << "the twins keep the level";
  // Back to dBm: the main rows take the dBm twins again, attribute included.
  for (Property* p : all) p->Commit();
  SetWord("POWER_UNIT", 1);
  ASSERT_EQ(Validate(*handler), 0) << FirstMessage(conditions);
  EXPECT_NEAR(New("AVERAGE_POWER"), -3.0, 1e-6);
  EXPECT_STREQ(Row("AVERAGE_POWER")->GetAttribute().c_str(), kDbmAttribute);
}

TEST_F(TransmitterLevels, TheMethodNamesTheInputsThatMayBeSet) {
  struct Case {
    unsigned long method;
    std::vector<std::pair<const char*, double>> sets;
    const char* refusal;  // the method text, or null
  } const cases[] = {
      {2, {{"AVERAGE_POWER", -3.5}}, "HIGH_LOW"},
      {2, {{"HIGH_POWER", -0.5}}, nullptr},
      {0, {{"HIGH_POWER", -0.5}}, "AVER_ERAT"},
      {0, {{"HIGH_POWER", -0.5}, {"AVERAGE_POWER", -3.5}, {"EXTINCTION_RATIO", 7.0}}, nullptr},
      {1, {{"EXTINCTION_RATIO", 7.0}}, "AVER_MAMP"},
      {1, {{"MODULATION_AMPLITUDE", -4.0}}, nullptr},
  };
  for (const Case& c : cases) {
    for (Property* p : all) Hold(p, p->ResetValue());
    Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(c.method));
    for (const auto& [name, value] : c.sets) SetNumber(name, value);
    EXPECT_EQ(Validate(*handler), c.refusal != nullptr ? 2 : 0)
        << c.method << " " << c.sets[0].first << " " << FirstMessage(conditions);
    EXPECT_EQ(FirstMessage(conditions),
              c.refusal != nullptr
                  ? std::string("The levels set do not fit the level method ") + c.refusal
                  : std::string());
    // Given with the method's own inputs, a high power is derived from them.
    if (c.method == 0 && c.refusal == nullptr) {
      EXPECT_GT(std::fabs(New("HIGH_POWER") + 0.5), 0.1);
    }
  }
}

TEST_F(TransmitterLevels, AHighPowerAloneDerivesTheOthersWithTheOldLowPower) {
  Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(2ul));
  SetNumber("HIGH_POWER", -0.5);
  ASSERT_EQ(Validate(*handler), 0) << FirstMessage(conditions);
  const double high = std::pow(10.0, -0.05) / 1000;
  const double low = 0.0001371317;
  EXPECT_NEAR(New("AVERAGE_POWER_WATT"), (high + low) / 2, 1e-9);
  EXPECT_NEAR(New("MODULATION_AMPLITUDE_WATT"), high - low, 1e-9);
  EXPECT_NEAR(New("EXTINCTION_RATIO_RATIO"), high / low, 1e-4);
}

TEST_F(TransmitterLevels, AResetRatioLeavesTheMethodRuleOutAndTakesTheTwins) {
  Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(2ul));
  for (Property* p : all) p->Reset();
  // The main row says something else than its twin: the twin counts.
  SetNumber("AVERAGE_POWER", -5.0);
  Row("EXTINCTION_RATIO")->Reset();
  EXPECT_EQ(Validate(*handler), 0) << FirstMessage(conditions);
  EXPECT_NEAR(New("AVERAGE_POWER"), -3.0, 1e-6);
}

TEST_F(TransmitterLevels, TheTransmitterLimitsAreCheckedWhileErrorChecksAreOn) {
  struct Case {
    const char* name;
    double value;
    unsigned long ratioUnit;
    const char* message;  // null: accepted
  } const cases[] = {
      {"EXTINCTION_RATIO", 12.0, 1, nullptr},
      {"EXTINCTION_RATIO", 12.1, 1, "The extinction ratio 12.1 dB is outside 2 to 12"},
      {"EXTINCTION_RATIO", 16.5, 0, "The extinction ratio 16.5  is outside 1.58489 to 15.8489"},
      {"AVERAGE_POWER", 1.0, 1,
       "The average power 1 dBm with the extinction ratio 8 dB is outside -6 to 0"},
      {"AVERAGE_POWER", 5.0, 1,
       "An optical level is no number, outside the range it can be entered in, or gives no "
       "valid power"},
  };
  for (const Case& c : cases) {
    for (Property* p : all) Hold(p, p->ResetValue());
    Hold(Row("EXTINCTION_RATIO_UNIT"), DataItem(c.ratioUnit));
    if (c.ratioUnit != 1) Hold(Row("EXTINCTION_RATIO"), DataItem(6.309574));
    SetNumber(c.name, c.value);
    if (std::string(c.name) == "EXTINCTION_RATIO") SetNumber("AVERAGE_POWER", -3.0);
    EXPECT_EQ(Validate(*handler), c.message != nullptr ? 2 : 0) << c.name << c.value;
    EXPECT_EQ(FirstMessage(conditions), c.message != nullptr ? c.message : "");
  }
}

TEST_F(TransmitterLevels, ASmallModulationAmplitudeIsRefused) {
  Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(1ul));
  Hold(Row("POWER_UNIT"), DataItem(0ul));
  Hold(Row("AVERAGE_POWER"), DataItem(0.0005011872));
  SetNumber("MODULATION_AMPLITUDE", 0.00019);
  SetNumber("AVERAGE_POWER", 0.0003);
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(FirstMessage(conditions), "The modulation amplitude 0.19 mW is below 0.2 mW");
}

TEST_F(TransmitterLevels, WithoutErrorChecksOutOfWindowLevelsAreAccepted) {
  system.SetErrorCheckFlag(0);
  SetNumber("AVERAGE_POWER", 1.0);
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_NEAR(New("AVERAGE_POWER_WATT"), 0.0012589254, 1e-9);
  // A derived low power below 0 W is no level, checks or not.
  for (Property* p : all) Hold(p, p->ResetValue());
  Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(1ul));
  SetNumber("AVERAGE_POWER", -3.0);
  SetNumber("MODULATION_AMPLITUDE", 3.0);
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(),
            OpticTokens{"FW_ERR_OPTICAL_PARAMETER_OUT_OF_FLOATINGPOINT_RANGE"});
}

TEST_F(TransmitterLevels, AnAverageOutsideTheWindowBlamesTheInputSetLast) {
  struct Case {
    unsigned long method;
    std::vector<std::pair<const char*, double>> sets;
    const char* token;
  } const cases[] = {
      {0, {{"AVERAGE_POWER", -1.0}, {"EXTINCTION_RATIO", 2.5}}, nullptr},
      {0, {{"EXTINCTION_RATIO", 8.0}, {"AVERAGE_POWER", 0.5}}, "FW_ERR_AVP_EXTR"},
      {0, {{"AVERAGE_POWER", 0.5}, {"EXTINCTION_RATIO", 8.0}}, "FW_ERR_EXTR_AVP"},
      {1, {{"AVERAGE_POWER", 0.5}, {"MODULATION_AMPLITUDE", -1.0}}, "FW_ERR_MODA_AVP"},
      {1, {{"MODULATION_AMPLITUDE", -1.0}, {"AVERAGE_POWER", 0.5}}, "FW_ERR_AVP_MODA"},
      {2, {{"HIGH_POWER", 2.5}, {"LOW_POWER", -3.0}}, "FW_ERR_LOP_HIP_NEG_RANGE"},
      {2, {{"HIGH_POWER", -3.979}, {"LOW_POWER", -13.01}}, "FW_ERR_LOP_HIP"},
      {2, {{"LOW_POWER", -13.01}, {"HIGH_POWER", -3.979}}, "FW_ERR_HIP_LOP"},
  };
  for (const Case& c : cases) {
    for (Property* p : all) Hold(p, p->ResetValue());
    Hold(Row("OPTIC_LEVELS_METHOD"), DataItem(c.method));
    for (const auto& [name, value] : c.sets) SetNumber(name, value);
    const ExState result = Validate(*handler);
    EXPECT_EQ(ConditionTokens(), c.token != nullptr ? OpticTokens{c.token} : OpticTokens{})
        << c.method << " " << c.sets[0].first << " " << FirstMessage(conditions);
    EXPECT_EQ(result, c.token != nullptr ? 2 : 0);
  }
}

class ReceiverThreshold : public PinHandlerFixture {
protected:
  ReceiverThreshold() {
    const double dBm = -3.0;
    const double watts = 0.0005011872;
    threshold = Anchor(new Property("AVERAGE_POWER_THRESHOLD", DIdoubleT, &dBm, kDbmAttribute,
                                    0, 0x20),
                       {pin}, handler);
    wattTwin = Anchor(new Property("AVERAGE_POWER_WATT_THRESHOLD", DIdoubleT, &watts,
                                   kWattAttribute, 0, 0x20),
                      {pin}, handler);
    dBmTwin = Anchor(new Property("AVERAGE_POWER_DBM_THRESHOLD", DIdoubleT, &dBm, kDbmAttribute,
                                  0, 0x20),
                     {pin}, handler);
    unit = Make("POWER_UNIT", DIuintT, 1u);
    EXPECT_EQ(handler->Link(conditions), 0);
    for (Property* p : {threshold, wattTwin, dBmTwin, unit}) Hold(p, p->ResetValue());
  }

  PropHdlrR2388aAvPThreshold* handler = new PropHdlrR2388aAvPThreshold;
  Property *threshold, *wattTwin, *dBmTwin, *unit;
};

TEST_F(ReceiverThreshold, TheThresholdMustLieInTheReceiversWindow) {
  struct Case {
    unsigned long unit;
    double value;
    int errorCheck;
    const char* message;  // null: accepted
  } const cases[] = {
      {1, -15.0, 1, nullptr},
      {1, -15.1, 1, "The threshold -15.1 dBm is outside the receiver's window of -15 to 3"},
      {0, 0.002, 1, "The threshold 2 mW is outside the receiver's window of 0.0316228 to 1.99526"},
      {1, 5.0, 1,
       "An optical level is no number, outside the range it can be entered in, or gives no "
       "valid power"},
      {1, 3.5, 0, nullptr},
      {0, -0.0001, 0,
       "An optical level is no number, outside the range it can be entered in, or gives no "
       "valid power"},
  };
  for (const Case& c : cases) {
    for (Property* p : {threshold, wattTwin, dBmTwin}) Hold(p, p->ResetValue());
    Hold(unit, DataItem(c.unit));
    system.SetErrorCheckFlag(c.errorCheck);
    Set(threshold, DataItem(c.value));
    EXPECT_EQ(Validate(*handler), c.message != nullptr ? 2 : 0) << c.value;
    EXPECT_EQ(FirstMessage(conditions), c.message != nullptr ? c.message : "");
  }
  // The last accepted one (3.5 dBm, checks off) reached all three forms.
  Hold(unit, DataItem(1ul));
  Set(threshold, DataItem(3.5));
  system.SetErrorCheckFlag(0);
  ASSERT_EQ(Validate(*handler), 0);
  EXPECT_NEAR(dBmTwin->NewValue().d(), 3.5, 1e-9);
  EXPECT_NEAR(wattTwin->NewValue().d(), 0.0022387211, 1e-9);
}

TEST_F(ReceiverThreshold, SwitchingTheUnitAloneReexpressesTheThreshold) {
  Set(unit, DataItem(0ul));
  ASSERT_EQ(Validate(*handler), 0);
  EXPECT_NEAR(threshold->NewValue().d(), 0.0005011872, 1e-12);
  EXPECT_STREQ(threshold->GetAttribute().c_str(), kWattAttribute);
}

class ReceiverWavelength : public PinHandlerFixture {
protected:
  // A wavelength row with its handler on a module of the option (none when null).
  void Build(const char* option) {
    DstringList options;
    if (option != nullptr) options.append(Dstring(option));
    instrument.SetType("R2388A", 1);
    instrument.SetOptions(options);
    handler = new PropHdlrR2388aWavelength;
    wavelength = Make("WAVELENGTH", DIfloatT, 8.5e-7f, handler);
    ASSERT_EQ(handler->Link(conditions), 0);
  }

  PropHdlrR2388aWavelength* handler = nullptr;
  Property* wavelength = nullptr;
};

TEST(ReceiverVariant, TheOptionChoosesTheCalibrations) {
  EXPECT_EQ(PropHdlrR2388aWavelength::VariantOf(Dstring("R2388A#004")), 4);
  EXPECT_EQ(PropHdlrR2388aWavelength::VariantOf(Dstring("R2388A#002")), 2);
  EXPECT_EQ(PropHdlrR2388aWavelength::VariantOf(Dstring("R2388A#003")), 3);
  EXPECT_EQ(PropHdlrR2388aWavelength::VariantOf(Dstring("R2388A#001")), 1);
  EXPECT_EQ(PropHdlrR2388aWavelength::VariantOf(Dstring("r2388a#004")), 1);
}

TEST_F(ReceiverWavelength, WavelengthsSnapToTheCalibrationsOfTheOption) {
  struct Case {
    const char* option;  // null: no option
    float wavelength;
    float stored;  // 0: refused
    const char* message;
  } const cases[] = {
      {"#002", 1.3e-6f, 1.31e-6f, nullptr},
      {"#004", 1.3e-6f, 1.31e-6f, nullptr},
      {nullptr, 1.3e-6f, 0, "The receiver of option 001 has no calibration for 1310 nm"},
      {"#004", 1.431e-6f, 1.55e-6f, nullptr},
      {"#004", 1.43e-6f, 1.31e-6f, nullptr},
      {"#004", 1.08e-6f, 8.5e-7f, nullptr},
      {"#002", 1.55e-6f, 0, "The receiver of option 002 has no calibration for 1550 nm"},
      {"#003", 1.3e-6f, 0, "The receiver of option 003 has no calibration for 1310 nm"},
      {"#004", 7e-7f, 0, "The wavelength 700 nm is outside 750 nm to 1650 nm"},
  };
  for (const Case& c : cases) {
    Build(c.option);
    Set(wavelength, DataItem(c.wavelength));
    EXPECT_EQ(Validate(*handler), c.stored != 0 ? 0 : 2) << c.wavelength;
    if (c.stored != 0) {
      EXPECT_EQ(wavelength->NewValue().f(), c.stored) << c.wavelength;
    } else {
      EXPECT_EQ(FirstMessage(conditions), c.message);
    }
  }
}

}  // namespace
