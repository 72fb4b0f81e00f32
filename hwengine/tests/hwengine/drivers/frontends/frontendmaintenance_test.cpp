// frontendmaintenance_test.cpp - front-end calibration start, raw access, serial numbers, both states, N-point block, curves, sync reads
#include "drivers/frontend/frontendmaintenance.h"
#include "drivers/frontend/frontendreads.h"
#include "drivers/identity/moduleidentity.h"

#include <cstdint>

#include "../../driverfixture.h"
#include "../../driverrunfixture.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using Writes_ = std::vector<RegisterWrite>;
using TokenList = std::vector<std::string>;

class FrontEndMaintenance : public DriverRunFixture {
protected:
  Property* Make(Property* property, HardwareDriver* driver = nullptr,
                 PropertyHandler* handler = nullptr) {
    return Anchor(property, {pin}, handler, driver);
  }
  static Property* Plain(const char* name, int dataType, const void* reset = nullptr) {
    return new Property(name, dataType, reset, "", 0, 0);
  }
  static Property* Parcel(const char* name) {
    return new ParcelProperty(name, DIuintT, nullptr, "", 0, 0);
  }
  static void Set(Property* property, const DataParcel& value) {
    ConditionList ignored;
    property->SetNewValue(value, ignored);
  }
  template <class T>
  static DataParcel Items(std::initializer_list<T> values) {
    DataParcel parcel;
    for (const T& v : values) parcel.append(DataItem(v));
    return parcel;
  }

  Pin* pin = AddPin("Q", 3);
};

TEST_F(FrontEndMaintenance, TheAutomaticCalibrationSendsTheCommandOfItsValue) {
  auto* driver = new HwDrvR231xStartAutoCalFE;
  Property* start = Make(Plain("START_AUTO_CAL_FE", DIuintT), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  EXPECT_EQ(driver->GetTimeOut(), 86400.0);
  const struct {
    unsigned long value;
    std::uint32_t command;
  } cases[] = {{1, 0x30007}, {2, 0x10125}, {3, 0x30008}, {0, 0x30005}, {7, 0x30005}};
  for (const auto& c : cases) {
    Fresh();
    Set(start, One(c.value));
    EXPECT_EQ(Run(*driver), 0);
    EXPECT_EQ(Writes(), (Writes_{{127, 3}, {33, 0x20001}, {33, c.command}, {33, 0x20002}}))
        << c.value;
  }
  start->Reset();
  Fresh();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(FrontEndMaintenance, TheRawDacWordIsBuiltFromThreeItemsAndNeedsAllThree) {
  auto* driver = new HwDrvDirectAccessDac;
  Property* access = Make(Parcel("DIRECT_ACCESS_DAC"), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(access, Items({1ul, 0x1FFul, 0x12345ul}));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (Writes_{{505, 0x01FF2345}}));

  Fresh();
  Set(access, Items({1ul, 0x1FFul}));
  EXPECT_EQ(Run(*driver), 0);
  ExpectRefusedUnwritten("FW_ERR_DIRECT_ACCESS_REQUEST");
}

TEST_F(FrontEndMaintenance, RawReadsTakeTheirRequestAndAnswerTheValue) {
  struct Case {
    bool adc;
    DataParcel request;
    Writes_ writes;  // empty: refused without access
  };
  Case cases[] = {{false, Items({0x101ul, 0x2ul}), {{504, 0x0102}}},
                  {true, Items({7ul}), {{497, 7}}},
                  {false, Items({1ul}), {}},
                  {true, DataParcel(), {}}};
  for (Case& c : cases) {
    Fresh();
    RdParcelPropDirectAccess* read =
        c.adc ? static_cast<RdParcelPropDirectAccess*>(
                    new RdParcelPropDirectAccAdc("DIRECT_ACCESS_ADC", DIuintT, nullptr, "", 0, 0))
              : new RdParcelPropDirectAccDac("DIRECT_ACCESS_DAC", DIuintT, nullptr, "", 0, 0);
    Anchor(read, {pin});
    const std::uint32_t answer = c.adc ? Bits(1.5f) : 77;
    module.ScriptReads(272, {answer});
    const ExState result = read->GetCurrentValue(c.request, conditions);
    if (c.writes.empty()) {
      EXPECT_EQ(result, 2) << c.adc;
      EXPECT_TRUE(module.Calls().empty()) << c.adc;
      EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_DIRECT_ACCESS_REQUEST"});
      module.ScriptReads(272, {});
      continue;
    }
    EXPECT_EQ(result, 0) << c.adc;
    EXPECT_EQ(Writes().front(), c.writes.front()) << c.adc;
    ASSERT_EQ(c.request.length(), 1u);
    if (c.adc) {
      EXPECT_EQ(c.request[0].f(), 1.5f);
    } else {
      EXPECT_EQ(c.request[0].u(), 77u);
    }
  }
}

TEST_F(FrontEndMaintenance, TheFrontEndSerialNumberGoesToThePinAndKeepsItsBounds) {
  auto* driver = new HwDrvFrontEndSerNr;
  auto* handler = new PropHdlrFrontEndSerNr;
  Property* serial = Make(Plain("SERIAL_NUMBER_FE", DIstringT, ""), driver, handler);
  ASSERT_EQ(driver->Link(conditions), 0);
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    std::size_t length;
    bool handlerAccepts;
    bool written;  // a 250-character bound for the driver, as for the module's number
  } const cases[] = {{16, true, true}, {17, false, true}, {250, false, true}, {251, false, false}};
  for (const Case& c : cases) {
    Fresh();
    Set(serial, One(Dstring(std::string(c.length, '4').c_str())));
    EXPECT_EQ(handler->Validate(conditions), c.handlerAccepts ? 0 : 2) << c.length;
    conditions.remove();
    EXPECT_EQ(Run(*driver), 0);
    const std::vector<modulebus::Call> blocks = ComplexWrites(module);
    if (c.written) {
      EXPECT_EQ(Writes(), (Writes_{{127, 3}})) << c.length;
      ASSERT_EQ(blocks.size(), 1u) << c.length;
      EXPECT_EQ(blocks[0].value, 17u);
      EXPECT_EQ(blocks[0].data.size(), c.length + 5);
      EXPECT_EQ(blocks[0].data[3], c.length + 1);
    } else {
      EXPECT_TRUE(module.Calls().empty()) << c.length;
      EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_SER_NR_TOO_LONG"});
    }
  }
}

TEST_F(FrontEndMaintenance, FrontEndIdentityIsReadAtLinkFromThePin) {
  AnswerBlock(module, 402, 19, {0, 0, 0, 4, 'F', 'E', '7', 0});
  auto* id = new RdPropFrontEndIdNr("FE_ID_NUMBER", DIstringT, "", "", 0, 0);
  Anchor(id, {pin});
  ASSERT_EQ(id->Link(conditions), 0);
  EXPECT_EQ(Writes().front(), (RegisterWrite{127, 3}));
  EXPECT_EQ(id->ResetValue().s(), Dstring("FE7"));

  Fresh();
  AnswerBlock(module, 402, 17, {0, 0, 0, 1});  // no text: "0"
  auto* serial = new RdPropFrontEndSerNr("SERIAL_NUMBER_FE", DIstringT, "", "", 0, 0);
  Anchor(serial, {pin});
  ASSERT_EQ(serial->Link(conditions), 0);
  EXPECT_EQ(serial->ResetValue().s(), Dstring("0"));
}

TEST_F(FrontEndMaintenance, BothStatesGoToThePinAndTheNextOne) {
  auto* driver = new HwDrvR2394aBothStates;
  Property* state = Make(Plain("STATE", DIuintT), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  Set(state, One(1ul));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (Writes_{{127, 3}, {256, 1}, {127, 4}, {256, 1}}));
  EXPECT_EQ(worst, 0);
}

TEST_F(FrontEndMaintenance, TheNPointBlockHoldsUpTo32PairsAndNeedsItsHead) {
  auto* driver = new HwDrvNPointParams;
  Property* params = Make(Parcel("NPointParams"), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  for (const unsigned long items : {3ul, 4ul, 6ul, 68ul, 69ul}) {
    Fresh();
    DataParcel parcel;
    parcel.append(DataItem(1.0));
    parcel.append(DataItem(2.0));
    parcel.append(DataItem(-0.5));
    for (unsigned long k = 3; k < items; ++k)
      parcel.append(k == 3 ? DataItem(9ul) : DataItem(static_cast<float>(k)));
    Set(params, parcel);
    EXPECT_EQ(Run(*driver), 0);
    const std::vector<modulebus::Call> blocks = ComplexWrites(module);
    if (items < 4 || items > 68) {
      EXPECT_TRUE(module.Calls().empty()) << items;
      EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_NPOINT_PARAMS_COUNT"}) << items;
      continue;
    }
    ASSERT_EQ(blocks.size(), 1u) << items;
    EXPECT_EQ(blocks[0].value, 32786u);
    const std::vector<std::uint8_t>& block = blocks[0].data;
    ASSERT_EQ(block.size(), 288u);
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 8),
              (std::vector<std::uint8_t>{0x3f, 0xf0, 0, 0, 0, 0, 0, 0}));  // 1.0
    EXPECT_EQ(block[27], (items - 4) / 2) << items;                        // the pair count
    EXPECT_EQ(block[31], 9u);
    if (items >= 6) {  // the first pair: 4.0f, 5.0f
      EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 32, block.begin() + 40),
                (std::vector<std::uint8_t>{0x40, 0x80, 0, 0, 0x40, 0xa0, 0, 0}));
    }
  }
}

TEST_F(FrontEndMaintenance, TheSelfCalibrationIsWrittenUntilTakenThenAwaited) {
  auto* driver = new HwDrvR231xStartSelfCalFE;
  Property* start = Make(Plain("START_SELF_CAL_FE", DIuintT), driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  EXPECT_EQ(driver->GetTimeOut(), 1800.0);
  const FwIoMode mode = io.GetIoMode();
  Set(start, One(1ul));
  module.ScriptRegisterStatus(32, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);   // not taken
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);   // taken, now the wait
  module.ScriptStatus({modulebus::kStatusBusy});
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(WriteAttempts(module, 32), 2u);
  EXPECT_EQ(Writes(), (Writes_{{32, 0x10120}}));
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(io.GetIoMode(), mode) << "the I/O mode is restored after each call";

  // A new start writes the command again; nothing set, nothing written.
  Fresh();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (Writes_{{32, 0x10120}}));
  start->Reset();
  Fresh();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(FrontEndMaintenance, CalibrationModeAndFeedbackGoToTheirRegisters) {
  struct Case {
    const char* factory;
    const char* property;
    DataItem value;
    RegisterWrite last;
  } const cases[] = {{"HwDrvR231xCalMode", "CAL_MODE", DataItem(5ul), {498, 5}},
                     {"HwDrvR231xRecFb", "REC_FB", DataItem(Dstring("ON")), {288, 1}},
                     {"HwDrvR231xRecFb", "REC_FB", DataItem(Dstring("OFF")), {288, 0}},
                     {"HwDrvR231xRecFb", "REC_FB", DataItem(1ul), {288, 1}}};
  for (const Case& c : cases) {
    Fresh();
    DriverFactory factory = FactoryRegistry::Global().FindDriver(c.factory);
    ASSERT_NE(factory, nullptr) << c.factory;
    HardwareDriver* driver = factory();
    Property* property = Make(Plain(c.property, c.value.ValueType()), driver);
    ASSERT_EQ(driver->Link(conditions), 0) << c.factory;
    Set(property, One(c.value));
    EXPECT_EQ(Run(*driver), 0);
    ASSERT_FALSE(Writes().empty()) << c.factory;
    EXPECT_EQ(Writes().back(), c.last) << c.factory;
    EXPECT_EQ(worst, 0) << c.factory;
  }
}

TEST_F(FrontEndMaintenance, TheDacWordIsReadForTheRequestedDac) {
  auto* read = new RdPropR23XXaDacAccess("DAC_ACCESS", DIuintT, nullptr, "", 0, 0);
  Anchor(read, {pin});
  ASSERT_EQ(read->Link(conditions), 0);
  module.ScriptReads(272, {77});
  DataParcel request = One(4ul);
  EXPECT_EQ(read->GetCurrentValue(request, conditions), 0);
  EXPECT_EQ(Writes(), (Writes_{{127, 3}, {400, 36879}, {32, 4}}));
  ASSERT_EQ(request.length(), 2u);
  EXPECT_EQ(request[0].u(), 4u);
  EXPECT_EQ(request[1].u(), 77u);

  Fresh();
  DataParcel none;
  EXPECT_EQ(read->GetCurrentValue(none, conditions), 2);
  EXPECT_TRUE(module.Calls().empty());
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_DIRECT_ACCESS_REQUEST"});
}

TEST_F(FrontEndMaintenance, TheParameterCurveIsReadByItsSelector) {
  auto* curve = new RdPropR231xCurve("PARAM_CURVE", DIstringT, "", "", 0, 0);
  Anchor(curve, {pin});
  ASSERT_EQ(curve->Link(conditions), 0);
  const std::vector<std::uint8_t> text = {0, 0, 0, 6, 'C', 'U', 'R', 'V', 'E', 0};
  struct Case {
    DataParcel request;
    unsigned long subCode;
    std::vector<std::uint8_t> reply;
    const char* expected;
  } cases[] = {{DataParcel(), 65542, text, "CURVE"},
               {One(2ul), 65543, text, "CURVE"},
               {One(0ul), 65542, text, "CURVE"},
               {Items({1ul, 2ul}), 65542, text, "CURVE"},
               {DataParcel(), 65542, {0, 0, 0, 0}, ""}};
  for (Case& c : cases) {
    Fresh();
    AnswerBlock(module, 402, c.subCode, c.reply);
    EXPECT_EQ(curve->GetCurrentValue(c.request, conditions), 0) << c.subCode;
    EXPECT_EQ(Writes(), (Writes_{{127, 3}, {402, static_cast<std::uint32_t>(c.subCode)}, {32, 4}}));
    ASSERT_EQ(c.request.length(), 1u);
    EXPECT_EQ(c.request[0].s(), Dstring(c.expected));
    AnswerBlock(module, 402, c.subCode, {});
  }
}

TEST_F(FrontEndMaintenance, SynchronisationReadBacksComeFromTheirRegisters) {
  struct Case {
    const char* factory;
    const char* property;
    int dataType;
    std::uint32_t word;
    unsigned long reg;
  } const cases[] = {{"RdPropR231xSynchronized", "SYNCHRONIZED", DIuintT, 0, 41513},
                     {"RdPropR231xSyncPhaseOffset", "SYNC_PHASE_OFFSET", DIfloatT, Bits(0.25f),
                      41514}};
  const float resetOffset = 0.5f;
  for (const Case& c : cases) {
    Fresh();
    PropertyFactory factory = FactoryRegistry::Global().FindProperty(c.factory);
    ASSERT_NE(factory, nullptr) << c.factory;
    Property* read = Anchor(factory(c.property, c.dataType, c.dataType == DIfloatT ? &resetOffset
                                                                                   : nullptr,
                                    "", 0, 0),
                            {pin});
    ASSERT_EQ(read->Link(conditions), 0);
    module.ScriptReads(272, {c.word});
    DataParcel online;
    EXPECT_EQ(read->GetCurrentValue(online, conditions), 0) << c.factory;
    EXPECT_EQ(Writes(), (Writes_{{127, 3}, {400, static_cast<std::uint32_t>(c.reg)}, {32, 4}}));
    ASSERT_EQ(online.length(), 1u);
    if (c.dataType == DIfloatT) {
      EXPECT_EQ(online[0].f(), 0.25f);
    } else {
      EXPECT_EQ(online[0].u(), 0u);
    }
  }
  // Offline a front end counts as synchronised at its reset phase offset.
  instrument.SetIoPathToken(IoPathOffline, 1);
  for (const Case& c : cases) {
    Fresh();
    Property* read = Anchor(FactoryRegistry::Global().FindProperty(c.factory)(
                                c.property, c.dataType,
                                c.dataType == DIfloatT ? &resetOffset : nullptr, "", 0, 0),
                            {pin});
    DataParcel offline;
    EXPECT_EQ(read->GetCurrentValue(offline, conditions), 0);
    EXPECT_TRUE(module.Calls().empty());
    ASSERT_EQ(offline.length(), 1u);
    if (c.dataType == DIfloatT) {
      EXPECT_EQ(offline[0].f(), resetOffset);
    } else {
      EXPECT_EQ(offline[0].u(), 1u);
    }
  }
}

}  // namespace
