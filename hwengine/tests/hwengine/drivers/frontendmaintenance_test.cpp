// frontendmaintenance_test.cpp - front-end calibration start, raw access, serial numbers, both states, N-point block
#include "drivers/frontend/frontendmaintenance.h"
#include "drivers/identity/moduleidentity.h"

#include <cstdint>

#include "../driverfixture.h"
#include "../networkfixture.h"
#include "hwengine/pin.h"
#include "hwengine/property.h"

namespace {

using modulebus::RegisterWrite;
using Writes_ = std::vector<RegisterWrite>;
using TokenList = std::vector<std::string>;

class FrontEndMaintenance : public NetworkFixture {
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
  int Run(HardwareDriver& driver) {
    int again = driver.Execute(worst, conditions);
    for (int k = 0; again != 0 && k < 10; ++k) again = driver.GoAgain(worst, conditions);
    return again;
  }
  void Fresh() {
    bus.ClearLog();
    conditions.remove();
    worst = 0;
  }

  Pin* pin = AddPin("Q", 3);
  ExState worst = 0;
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
  EXPECT_TRUE(module.Calls().empty());
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_DIRECT_ACCESS_REQUEST"});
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
    auto* read = new RdParcelPropDirectAccess("DIRECT_ACCESS", DIuintT, nullptr, "", 0, 0, c.adc);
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

}  // namespace
