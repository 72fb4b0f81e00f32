// instantiatefromidentity_test.cpp - instruments instantiated from the identity the pool reads
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../networkfixture.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/systems/propertynetworkbuilder.h"

namespace {

using Strings = std::vector<std::string>;

// An offline clock module and an offline data module whose front ends the description lists.
class InstantiateFromIdentityTest : public NetworkFixture {
protected:
  InstantiateFromIdentityTest() {
    clock = new Instrument("CLK1");
    clock->SetType("R2350B", 0);
    clock->SetIoPathToken(IoPathOffline, 0);
    data = new Instrument("DG2");
    data->SetType("R2318A", 0);
    data->SetIoPathToken(IoPathOffline, 0);
    data->AddFrontEnd("R2316");
    data->AddFrontEnd("R2319");
    pool.AddInstrument(clock);
    pool.AddInstrument(data);
    pool.SetModuleIo(&io);
  }

  Strings PinNames() const {
    Strings names;
    for (unsigned long i = 0; Pin* pin = system.GetPin(i); ++i)
      names.push_back(pin->GetPinName().c_str());
    return names;
  }

  DescriptionPool pool;
  Instrument* clock;
  Instrument* data;
  ModuleInfo clockInfo;
  ModuleInfo dataInfo;
};

TEST_F(InstantiateFromIdentityTest, AnOfflineClockAndDataModuleInstantiateAndLink) {
  PropertyNetworkBuilder builder(system, pool);
  ASSERT_EQ(builder.InstantiateInstrument(*clock, clockInfo, conditions), 0);
  ASSERT_EQ(builder.InstantiateInstrument(*data, dataInfo, conditions), 0);
  ASSERT_EQ(builder.ResolveExternalLinks(conditions), 0);
  EXPECT_TRUE(ConditionTokens().empty());
  EXPECT_EQ(PinNames(),
            (Strings{"MCLK", "HRLS", "SEQCLK", "INSTRUCTION BUS", "TRIG OUT", "CLOCK IN", "EXT IN",
                     "CAL IN", "GENERATOR1 Q", "GENERATOR1 ~Q", "ANALYZER1 IN", "ANALYZER1 ~IN"}));
  EXPECT_EQ(clockInfo.GetInstrumentName(), "CLK1");
  EXPECT_EQ(dataInfo.GetGroupCount(), 2u);
  EXPECT_EQ(system.GetPin(11)->FindPinProperty("RUN_STOP"),
            system.GetPin(0)->FindPinProperty("RUN_STOP"));
}

TEST_F(InstantiateFromIdentityTest, AnIdentityFailureKeepsTheInstrumentOut) {
  pool.SetModuleIo(nullptr);
  PropertyNetworkBuilder builder(system, pool);
  EXPECT_EQ(builder.InstantiateInstrument(*clock, clockInfo, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_IOINTF_NOT_INITIALIZED"});
  EXPECT_EQ(system.GetPinCount(), 0u);
}

}  // namespace
