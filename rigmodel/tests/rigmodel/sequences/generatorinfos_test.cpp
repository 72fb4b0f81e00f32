// generatorinfos_test.cpp - per-model rules and synchronisation data of the generator-hosting module infos
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "infofixture.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"

namespace {

using Strings = std::vector<std::string>;
using SyncNumbers = std::vector<double>;

// Both connector arguments get the same count. The conditions end with this call, so a refusal
// shows only as a null pointer, and a caller that dereferences the result must pass a type and
// count the factory accepts.
std::unique_ptr<R23xxInfo> MakeInfoOf(const char* type, unsigned connectors = 2) {
  ConditionList conditions;
  return MakeModuleInfo(type, "0102001", 0, 1, connectors, connectors, conditions);
}

// Kinds are checked by two routes, the lookup by name and the info the factory makes, so the two
// cannot drift apart. A kind need not belong to one type: R2353A and R2357A both give 4.
TEST(ModelRules, EveryTypeGetsItsKind) {
  const struct {
    const char* type;
    int kind;
  } cases[] = {{"R2318A", 0}, {"R2318B", 1}, {"R2396A", 2}, {"R2350B", 3}, {"R2353A", 4},
               {"R2357A", 4}, {"R2311A", 5}, {"R2314A", 6}, {"R2385A", 7}, {"R2388A", 8},
               {"R2338A", 9}, {"R2336A", 10}, {"S2346A", 11}, {"S2349A", 12}, {"R2313A", 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(ModuleKindOfType(c.type), c.kind) << c.type;
    EXPECT_EQ(MakeInfoOf(c.type)->GetModuleKind(), c.kind) << c.type;
  }
  // Connector limits depend on the model: three connectors on an R2318B give a null pointer and
  // one condition, while an R2396A is made with the counts 8 and 4.
  ConditionList conditions;
  EXPECT_EQ(MakeModuleInfo("R2318B", "0102001", 0, 1, 3, 3, conditions), nullptr);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_MODULE_TOO_MANY_CONNECTORS"});
  EXPECT_NE(MakeModuleInfo("R2396A", "0102001", 0, 1, 8, 4, conditions), nullptr);
}

TEST(ModelRules, CapabilitiesAndSfi5PerModel) {
  const struct {
    const char* type;
    int capability;
    bool sfi5;
    bool autoPolarity;
  } cases[] = {{"R2318A", 1, false, true}, {"R2318B", 1, true, true},  {"R2311A", 1, false, true},
               {"R2314A", 1, false, false}, {"R2385A", 1, true, true}, {"R2388A", 1, true, true},
               {"R2338A", 2, false, true}, {"R2336A", 2, false, true}, {"S2346A", 2, false, true},
               {"S2349A", 2, false, true}, {"R2396A", 1, false, true}, {"R2313A", 0, false, true}};
  for (const auto& c : cases) {
    const auto info = MakeInfoOf(c.type);
    // The cast is to a reference, so a listed type whose info is not an R23x8aInfo throws
    // std::bad_cast instead of failing one expectation. R2350B is asked through the base pointer
    // after the loop and needs no cast.
    EXPECT_EQ(dynamic_cast<R23x8aInfo&>(*info).PrbsCapability(), c.capability) << c.type;
    EXPECT_EQ(info->SupportsSfi5(0), c.sfi5) << c.type;
    EXPECT_EQ(info->SupportsAutoPolaritySelect(), c.autoPolarity) << c.type;
  }
  EXPECT_FALSE(MakeInfoOf("R2350B")->SupportsSfi5(0));
}

// Being fast and having clocks are separate answers: R2318A with m=128 is fast yet gives 0, and
// R2311A is not fast yet gives 31. CanFastBitSync is not given n, while the clocks depend on it:
// R2318B with m=32 and w=8 gives 2 for n=7 and 9 for n=9.
TEST(ModelRules, BitSyncClocksPerModel) {
  const struct {
    const char* type;
    unsigned m, w;
    bool h;
    unsigned n;
    bool fast;
    unsigned clocks;
  } cases[] = {
      {"R2318A", 16, 8, true, 7, true, 8},      {"R2318A", 64, 8, true, 7, true, 4},
      {"R2318A", 128, 8, true, 7, true, 0},     {"R2318A", 16, 8, false, 7, false, 0},
      {"R2318B", 32, 8, true, 7, true, 2},      {"R2318B", 32, 8, true, 9, true, 9},
      {"R2318B", 64, 8, true, 31, true, 1},     {"R2318B", 16, 8, true, 7, true, 7},
      {"R2318B", 128, 3, true, 9, true, 2},     {"R2318B", 64, 3, true, 9, true, 5},
      {"R2388A", 32, 128, true, 7, true, 7},    {"R2314A", 16, 1, true, 9, true, 2},
      {"S2349A", 64, 4, true, 10, true, 1},     {"S2349A", 32, 4, true, 7, true, 3},
      {"S2349A", 16, 4, true, 7, true, 0},      {"S2349A", 32, 4, true, 9, true, 0},
      {"R2396A", 4, 1, true, 15, true, 16},     {"R2311A", 16, 1, true, 7, false, 31},
      {"R2385A", 16, 1, false, 7, false, 0},    {"R2350B", 16, 1, true, 7, false, 31},
  };
  for (const auto& c : cases) {
    const auto info = MakeInfoOf(c.type);
    const std::string what = std::string(c.type) + " m=" + std::to_string(c.m) + " w=" +
                             std::to_string(c.w) + " n=" + std::to_string(c.n);
    EXPECT_EQ(info->CanFastBitSync(c.m, c.w, c.h), c.fast) << what;
    EXPECT_EQ(info->GetBitSyncClocks(c.m, c.w, c.h, c.n), c.clocks) << what;
  }
}

// A model info whose connectors' factors and pins the test sets and that uses them.
template <class Base>
class Bare : public Base {
public:
  using Base::Base;
  // Fills the base's connector record directly, so a test can describe a connector without the
  // demo system. The this-> is required because the base class depends on the template parameter.
  void SetConnector(unsigned c, unsigned mux, unsigned pin) {
    this->connectors_[c].mux = mux;
    this->connectors_[c].biosPin = pin;
    this->connectors_[c].used = 1;
    this->connectors_[c].frontEndSize = 1;
  }
};

TEST(SyncData, TimingOfASynchronisingGroup) {
  Bare<R231xModelInfo> module(kKindR2318b, "0102001", 0, 1, 2);
  module.SetConnector(0, 4, 11);
  double timing[3];
  // With h = 0.0001 * 1000000 = 100, the numbers are h / ber = 1000000, then that divided by the
  // ratio 0.5 plus 2 * 100 words * mux 4, and last h + 1.
  module.SyncTiming(0, 100, 0.0001, 0.5, timing);
  EXPECT_DOUBLE_EQ(timing[0], 1000000);
  EXPECT_DOUBLE_EQ(timing[1], 2000000 + 800);
  EXPECT_DOUBLE_EQ(timing[2], 101);
  // Here the product would be 1, so the lower bound of 10 takes over, in the first number as well
  // as in the third, 10 + 1.
  module.SyncTiming(0, 100, 1e-6, 1, timing);
  EXPECT_DOUBLE_EQ(timing[0], 10 / 1e-6) << "below 1E-5 h is 10";
  EXPECT_DOUBLE_EQ(timing[2], 11);
}

// Entries 0 and 1 both take part, so a test that wants a single group clears takesPart[1] or
// builds a module with one connector.
SeqBlockEmission SyncingBlock(unsigned mode) {
  SeqBlockEmission block;
  block.mode = mode;
  block.blockWords = 100;
  block.takesPart[0] = block.takesPart[1] = 1;
  block.berThreshold = 0.0001f;
  block.smallestRatio = 0.5;
  block.autoPolarity = 1;
  return block;
}

TEST(SyncData, AnR2318aSendsABlockPerGroupTheOthersOneForAll) {
  Bare<R231xModelInfo> a(kKindR2318a, "0102001", 0, 1, 2);
  Bare<R231xModelInfo> b(kKindR2318b, "0102001", 0, 1, 2);
  for (auto* module : std::initializer_list<R231xaInfo*>{&a, &b}) module->Reset();
  // The mux factors differ on purpose: they add 800 and 400 to the second timing, which tells the
  // two groups' records apart.
  a.SetConnector(0, 4, 11);
  a.SetConnector(1, 2, 12);
  b.SetConnector(0, 4, 11);
  b.SetConnector(1, 2, 12);
  ConditionList conditions;
  const SeqBlockEmission block = SyncingBlock(1);
  ASSERT_EQ(a.EmitBlock(block, conditions), 0);
  ASSERT_EQ(b.EmitBlock(block, conditions), 0);
  // The expected values start from the same float as the block. Widened to double, 0.0001f is
  // slightly below 0.0001, so h + 1 is not close enough to 101 for EXPECT_DOUBLE_EQ.
  const float ber = 0.0001f;
  const double h = static_cast<double>(ber) * 1000000;
  const double first = h / ber, third = h + 1;
  const SyncNumbers perGroup = ParcelNumbers(a.SyncData());
  // A record has 11 numbers: three timings, the pin count, four pin slots filled up with 0, one
  // number left open here (it is compared with itself), the mode code and 65536. Two groups give
  // 22, the second record starting at index 11.
  ASSERT_EQ(perGroup.size(), 22u);
  EXPECT_EQ(SyncNumbers(perGroup.begin() + 3, perGroup.begin() + 11),
            (SyncNumbers{1, 11, 0, 0, 0, perGroup[8], 4, 65536}));
  EXPECT_EQ(SyncNumbers(perGroup.begin() + 14, perGroup.end()),
            (SyncNumbers{1, 12, 0, 0, 0, perGroup[19], 4, 65536}));
  EXPECT_DOUBLE_EQ(perGroup[0], first);
  EXPECT_DOUBLE_EQ(perGroup[1], h / ber / 0.5 + 2 * 100 * 4);
  EXPECT_DOUBLE_EQ(perGroup[12], h / ber / 0.5 + 2 * 100 * 2);
  // One record covers both pins, so it lists 11 and 12 under a count of 2 and takes the 800 of mux
  // 4 over the 400 of mux 2.
  const SyncNumbers together = ParcelNumbers(b.SyncData());
  ASSERT_EQ(together.size(), 11u);
  EXPECT_DOUBLE_EQ(together[1], h / ber / 0.5 + 2 * 100 * 4) << "the larger timing";
  EXPECT_DOUBLE_EQ(together[2], third);
  EXPECT_EQ(SyncNumbers(together.begin() + 3, together.begin() + 8), (SyncNumbers{2, 11, 12, 0, 0}));
  EXPECT_EQ(SyncNumbers(together.begin() + 9, together.end()), (SyncNumbers{4, 65536}));
  a.Reset();
  EXPECT_EQ(a.SyncData().length(), 0u);
}

TEST(SyncData, ModeCodesFollowTheHardwarePrbs) {
  // Mode 1 gives 4 with or without the hardware PRBS. For modes 2 and 3 the hardware lowers the
  // code by 2, from 2 to 0 and from 3 to 1.
  const struct {
    unsigned mode;
    int hardware;
    double code;
  } cases[] = {{1, 1, 4}, {1, 0, 4}, {2, 1, 0}, {2, 0, 2}, {3, 1, 1}, {3, 0, 3}, {4, 1, 11}};
  for (const auto& c : cases) {
    Bare<R231xModelInfo> module(kKindR2385a, "0102001", 0, 1, 1);
    module.Reset();
    module.SetConnector(0, 4, 11);
    SeqBlockEmission block = SyncingBlock(c.mode);
    block.hardwarePrbs[0] = c.hardware;
    ConditionList conditions;
    ASSERT_EQ(module.EmitBlock(block, conditions), 0);
    const SyncNumbers data = ParcelNumbers(module.SyncData());
    // The block marks two entries as taking part, but the module has one connector, so one record
    // comes out and index 9 is its mode code.
    ASSERT_EQ(data.size(), 11u) << c.mode;
    EXPECT_EQ(data[9], c.code) << "mode " << c.mode << " hardware " << c.hardware;
  }
}

TEST(SyncData, TheSyncParametersHeaderPrecedesTheData) {
  Bare<R231xModelInfo> module(kKindR2318b, "0102001", 0, 1, 1);
  module.Reset();
  // Before any block is emitted the parcel is the 12-number header alone. The first argument
  // appears twice in it, at indexes 4 and 5, and the second at index 8. The comparison is exact,
  // so the expected values must be floats too.
  EXPECT_EQ(ParcelNumbers(module.SyncParameters(0.001f, 0.2f)),
            (SyncNumbers{0, 3, 2, 1, 0.001f, 0.001f, -0.75, 0.75, 0.2f, 0, 0, 0}));
  module.SetConnector(0, 4, 11);
  ConditionList conditions;
  ASSERT_EQ(module.EmitBlock(SyncingBlock(2), conditions), 0);
  EXPECT_EQ(module.SyncParameters(0.001f, 0.2f).length(), 12u + 11u);
}

// An R2396A whose first port group synchronises five used analyzer inputs.
TEST(SyncData, MoreThanFourSynchronisingReceiversAreRefused) {
  Bare<R2396aInfo> module("0102001", 0, 1, 6, 5);
  module.Reset();
  for (unsigned c = 0; c < 6; ++c) module.SetConnector(c, 4, 20 + c);
  ConditionList conditions;
  SeqBlockEmission block = SyncingBlock(1);
  // Only the first group is left to synchronise, so the refusal comes from its five receivers, one
  // more than the four pin slots of a record, and not from a sum over groups.
  block.takesPart[1] = 0;
  EXPECT_EQ(module.EmitBlock(block, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_SYNC_TOO_MANY_PINS"});
  EXPECT_EQ(module.SyncData().length(), 0u) << "nothing written";
}

}  // namespace
