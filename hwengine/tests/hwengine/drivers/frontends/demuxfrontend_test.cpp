// demuxfrontend_test.cpp - the demultiplexer front end's features and adjustment checks
#include "drivers/demultiplexer/demuxfrontend.h"

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

using TokenList = std::vector<std::string>;

const char* const kFeatureRows[] = {"RdPropR2317OffsetCompAva", "RdPropR2317ThresholdAva",
                                    "RdPropR2317aRecSweepDelAva", "RdPropR2317Features"};

class DemuxFrontEnd : public PinHandlerFixture {
protected:
  // The four feature rows, linked; the results of their links.
  std::vector<ExState> LinkFeatures() {
    std::vector<ExState> results;
    features.clear();
    const unsigned long reset = 7;
    for (const char* factory : kFeatureRows) {
      Property* p = FactoryRegistry::Global().FindProperty(factory)(factory, DIuintT, &reset, "",
                                                                    0, 0x1000);
      Anchor(p, {pin});
      results.push_back(p->Link(conditions));
      features.push_back(p);
    }
    return results;
  }
  // The four answers, in the order of kFeatureRows.
  std::vector<unsigned long> Answers() {
    std::vector<unsigned long> answers;
    for (Property* p : features) {
      DataParcel value;
      EXPECT_EQ(p->GetCurrentValue(value, conditions), 0);
      answers.push_back(value.length() == 1 ? value[0].u() : 99);
    }
    return answers;
  }
  std::string Message() const {
    return static_cast<const ConditionList&>(conditions)[0].message.c_str();
  }

  std::vector<Property*> features;
};

TEST_F(DemuxFrontEnd, TheFeatureWordTellsWhatTheFrontEndOffers) {
  struct Case {
    std::uint32_t word;
    std::vector<unsigned long> available;
  } const cases[] = {{0x0F, {1, 1, 1, 1}}, {0x05, {1, 0, 1, 0}}, {0x100, {0, 0, 0, 0}},
                     {0x0A, {0, 1, 0, 1}}};
  for (const Case& c : cases) {
    bus.ClearLog();
    module.ScriptReads(272, {c.word, c.word, c.word, c.word});
    EXPECT_EQ(LinkFeatures(), (std::vector<ExState>{0, 0, 0, 0}));
    EXPECT_EQ(Answers(), c.available) << c.word;
    EXPECT_EQ(features[0]->CurrentValue(), DataItem(c.available[0]));
    EXPECT_EQ(Writes().front(), (modulebus::RegisterWrite{400, 0xA22D}));
  }
}

TEST_F(DemuxFrontEnd, OfflineTheModuleTypeTellsWhatTheFrontEndOffers) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  struct Case {
    const char* type;
    std::vector<unsigned long> available;
  } const cases[] = {{"R2317A", {1, 0, 0, 0}}, {"R2317B", {0, 1, 1, 0}}, {"R2336A", {0, 0, 1, 0}}};
  for (const Case& c : cases) {
    instrument.SetType(c.type, 1);
    LinkFeatures();
    EXPECT_EQ(Answers(), c.available) << c.type;
  }
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(DemuxFrontEnd, AFeatureWordThatCannotBeReadFailsTheLink) {
  bus.FailNext(modulebus::Op::ReadRegister, "no answer", 4);
  const std::vector<ExState> results = LinkFeatures();
  EXPECT_GE(results[0], 2);
  EXPECT_EQ(features[0]->CurrentValue(), DataItem(7ul));  // untouched
}

// A handler over its adjustment and the availability row (held at `available`).
class DemuxAdjustment : public DemuxFrontEnd {
protected:
  template <class Handler>
  Property* Build(const char* adjusted, const char* availability, unsigned long available) {
    handler = new Handler;
    Property* p = Make(adjusted, DIfloatT, 0.0f, handler);
    if (availability != nullptr) Hold(Make(availability, DIuintT, available), DataItem(available));
    EXPECT_EQ(handler->Link(conditions), 0);
    Hold(p, DataItem(0.0f));
    Begin();
    return p;
  }
  ExState Check(Property* p, float value) {
    Set(p, DataItem(value));
    return Validate(*handler);
  }
  PropertyHandler* handler = nullptr;
};

TEST_F(DemuxAdjustment, TheThresholdStaysWithinFourHundredMillivolts) {
  Property* t = Build<PropHdlrR2317aThreshold>("KESS_THRESHOLD", "R2317A_THRESHOLD_AVAILABLE", 1);
  EXPECT_EQ(Check(t, 0.4f), 0);
  EXPECT_EQ(Check(t, -0.4f), 0);
  EXPECT_EQ(Check(t, 0.41f), 2);
  EXPECT_EQ(Message(), "The Threshold 0.41 of DG1:IN is outside -0.4001 to 0.4001");
  t->CorrectCurrentValue(DataItem(0.5f));
  EXPECT_EQ(Check(t, 0.5f), 0);  // unchanged
}

TEST_F(DemuxAdjustment, WithoutThresholdControlEveryNewThresholdIsRefused) {
  Property* t = Build<PropHdlrR2317aThreshold>("KESS_THRESHOLD", "R2317A_THRESHOLD_AVAILABLE", 0);
  EXPECT_EQ(Check(t, 0.0f), 0);
  EXPECT_EQ(Check(t, 0.1f), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_INVALID_PARAMETER_FOR_THIS_FE"});
  EXPECT_EQ(Message(), "The front end of DG1:IN has no setting for Threshold");
}

TEST_F(DemuxAdjustment, TheOffsetCompensationStaysWithinOne) {
  Property* c = Build<PropHdlrR2317aOffsetCompensation>(
      "R2317A_OFFSET_COMPENSATION", "R2317A_OFFSET_COMPENSATION_AVAILABLE", 1);
  EXPECT_EQ(Check(c, -1.0f), 0);
  EXPECT_EQ(Check(c, -1.01f), 2);
  EXPECT_EQ(Message(), "The Offset Compensation -1.01 of DG1:IN is outside -1 to 1");
}

TEST_F(DemuxAdjustment, OffsetCompensationNeedsItsFeatureWhereTheFrontEndHasTheRow) {
  Property* c = Build<PropHdlrR2317aOffsetCompensation>(
      "R2317A_OFFSET_COMPENSATION", "R2317A_OFFSET_COMPENSATION_AVAILABLE", 0);
  EXPECT_EQ(Check(c, 0.5f), 2);
  EXPECT_EQ(Message(), "The front end of DG1:IN has no setting for Offset-Compensation");
}

TEST_F(DemuxAdjustment, WithoutAnAvailabilityRowOnlyTheRangeCounts) {
  Property* c = Build<PropHdlrR2317aOffsetCompensation>("R2317A_OFFSET_COMPENSATION", nullptr, 0);
  EXPECT_EQ(Check(c, 0.5f), 0);
  EXPECT_EQ(Check(c, 1.5f), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_GENERAL_RANGE_VIOLATION"});
}

TEST_F(DemuxAdjustment, TheReceiveSweepNeedsItsFeatureWhenItChanges) {
  auto* sweepHandler = new PropHdlrR2317aRecSweepDel;
  Property* sweep = Make("REC_DEL_SWEEP", DIfloatT, 0.0f, sweepHandler);
  EXPECT_EQ(sweepHandler->Link(conditions), 2);  // needs the availability
  Property* available = Make("REC_DEL_SWEEP_AVA", DIuintT, 0ul);
  ASSERT_EQ(sweepHandler->Link(conditions), 0);
  handler = sweepHandler;
  Hold(sweep, DataItem(2.5f));
  Begin();
  EXPECT_EQ(Check(sweep, 2.5f), 2);  // unchanged, still out of range
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_REC_DEL_SWEEP_RANGE"});
  EXPECT_EQ(Message(), "The receive delay sweep 2.5 of DG1:IN is outside -2.00001 to 2.00001");
  EXPECT_EQ(Check(sweep, 1.0f), 2);
  EXPECT_EQ(Message(), "The front end of DG1:IN has no setting for Sampling Phase Adjustment");
  Set(available, DataItem(1ul));
  EXPECT_EQ(Check(sweep, 1.0f), 0);
  EXPECT_EQ(Check(sweep, -2.1f), 2);
}

}  // namespace
