// sequencecompact_test.cpp - "SEQUENCE_COMPACT" reaches the sequencer of each module kind with it
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../demoonbus.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"

namespace {

using modulebus::Call;
using modulebus::Op;

struct ModuleKinds {
  const char* dataType;
  unsigned dataCode;  // the model code the module answers on the bus
  const char* clockType;
  unsigned clockCode;
};

// DEMO of the clock and the data module of the kinds, both on the simulated bus.
class SequenceCompactOnBus : public DemoOnBus, public ::testing::WithParamInterface<ModuleKinds> {
protected:
  void SetUp() override {
    const ModuleKinds& kinds = GetParam();
    Build(nullptr, "DATA1", kinds.dataType, kinds.dataCode, kinds.clockType, kinds.clockCode);
  }

  // The pins of the module that hold "SEQUENCE_COMPACT".
  std::vector<std::string> CompactPins(const char* moduleName) {
    DstringList names;
    EXPECT_EQ(firmware.BeginAdminTransaction(session), 0);
    EXPECT_EQ(firmware.ListModulePinNames(names, "DEMO", moduleName, session), 0) << Collected();
    EXPECT_EQ(firmware.EndAdminTransaction(session), 0);
    std::vector<std::string> pins;
    for (unsigned long i = 0; i < names.length(); ++i) {
      const std::string pin = std::string(moduleName) + ":" + names[i].c_str();
      int exists = 0;
      if (firmware.ExistProperty("SEQUENCE_COMPACT", pin.c_str(), exists, session) == 0 && exists)
        pins.push_back(pin);
    }
    return pins;
  }

  // Sets the text at every such pin of the module: each set selects the pin and hands the
  // module the text as its sequence block (command 100, sub-code 3).
  void ExpectTheSequenceAtEveryPin(const char* moduleName, const modulebus::SimModule& bus) {
    const std::vector<std::string> pins = CompactPins(moduleName);
    ASSERT_FALSE(pins.empty()) << moduleName;
    const std::vector<std::uint8_t> bytes = {'s', 'e', 'q'};
    for (const std::string& pin : pins) {
      DataParcel text;
      text.append(DataItem(Dstring("seq")));
      EXPECT_EQ(Set("SEQUENCE_COMPACT", pin.c_str(), text), 0) << pin << " " << Collected();
      const std::vector<Call> calls = bus.Calls();
      const std::vector<Call> blocks = ComplexWrites(bus);
      ASSERT_EQ(blocks.size(), 1u) << pin;
      EXPECT_EQ(blocks[0].reg, 100u) << pin;
      EXPECT_EQ(blocks[0].value, 3u) << pin;
      EXPECT_EQ(blocks[0].data, bytes) << pin;
      // The pin's selection comes before the block.
      bool selected = false;
      for (const Call& call : calls) {
        if (call.op == Op::WriteComplex) break;
        if (call.op == Op::WriteRegister && call.reg == 127 && call.value != 0) selected = true;
      }
      EXPECT_TRUE(selected) << pin;
    }
  }
};

TEST_P(SequenceCompactOnBus, TheTextReachesTheSequencerOfEveryPinThatHasIt) {
  ExpectTheSequenceAtEveryPin("DATA1", module);
  ExpectTheSequenceAtEveryPin("CLK1", clock);
}

// Every data module kind the simulated bus builds that has the property, behind a clock
// module that takes it; the R2357A also covers the kinds the R2350B does not take.
INSTANTIATE_TEST_SUITE_P(
    DataAndClockModules, SequenceCompactOnBus,
    ::testing::Values(ModuleKinds{"R2318A", 688, "R2350B", 698},
                      ModuleKinds{"R2318A", 704, "R2353A", 703},
                      ModuleKinds{"R2396A", 705, "R2350B", 698},
                      ModuleKinds{"R2318B", 708, "R2350B", 698},
                      ModuleKinds{"R2388A", 714, "R2353A", 703},
                      ModuleKinds{"R2311A", 706, "R2357A", 716},
                      ModuleKinds{"R2314A", 707, "R2357A", 716},
                      ModuleKinds{"R2338A", 752, "R2357A", 716},
                      ModuleKinds{"R2336A", 753, "R2357A", 716},
                      ModuleKinds{"S2346A", 754, "R2357A", 716},
                      ModuleKinds{"S2349A", 755, "R2357A", 716}),
    [](const ::testing::TestParamInfo<ModuleKinds>& info) {
      return std::string(info.param.dataType) + "_" + std::to_string(info.param.dataCode) +
             "_" + info.param.clockType;
    });

}  // namespace
