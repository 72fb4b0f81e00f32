// datamoduleinfo_test.cpp - data module infos on the demo system: connector setup, downloads, measurement parameters
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "infofixture.h"
#include "sequencerules.h"

namespace {

using Strings = std::vector<std::string>;
using MeasNumbers = std::vector<double>;

// Only the first item counts. A property that reads back empty gives -1, which keeps "nothing
// there" apart from a real 0; several tests expect exactly 0.
double ReadCommittedNumber(const char* property, const Dstring& signal) {
  const MeasNumbers all = ReadCommittedItems(property, signal);
  return all.empty() ? -1 : all.front();
}

// The demo with analyzer inputs on ANA1 and the front-end sizes given (generator first).
class DataModuleInfoTest : public InfoFixture {
protected:
  void Rebuild(const std::vector<unsigned>& sizes) { RebuildWithEcapInputs(sizes); }
  // The cast is to a reference, so a module of another kind at this index throws std::bad_cast
  // instead of handing out a null pointer. The tests fetch these references after Rebuild, and
  // code added here should keep that order.
  R23x8aInfo& Generator() { return dynamic_cast<R23x8aInfo&>(parser->ModuleSet(0).At(1)); }
  R23x8aInfo& Analyzer() { return dynamic_cast<R23x8aInfo&>(parser->ModuleSet(0).At(2)); }
};

TEST_F(DataModuleInfoTest, ALoneReceiverFeedsItselfBackAndMemoryFollowsTheModuleKind) {
  // Both feedbacks are set to 0 before the rebuild. The 1 found afterwards on the first connector
  // must therefore come from the rebuild, and the 0 on the second shows that its larger front end
  // was left as it was.
  Answer(":_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103001\",0;:_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103002\",0");
  Rebuild({1, 1, 1, 2});
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103001"), 1) << "a one-connector front end";
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103002"), 0) << "a two-connector front end";
  R23x8aInfo& analyzer = Analyzer();
  EXPECT_EQ(analyzer.ConnectorType(0), R23x8aInfo::kReceivingType);
  EXPECT_EQ(Generator().ConnectorType(0), 2u);
  // An R2318A's group memory is its connector's data memory in eighths.
  for (unsigned g = 0; g < 2; ++g)
    EXPECT_EQ(analyzer.MemorySize(g),
              static_cast<unsigned>(ReadCommittedNumber(prNameR2329_RAM_SIZE, SeqPinName(1, 3, g + 1))) / 8)
        << g;
  EXPECT_EQ(analyzer.BiosPin(1), static_cast<unsigned>(ReadCommittedNumber(prName_BiosPin, "0103002")));
}

TEST_F(DataModuleInfoTest, ReadSetupTakesMultiplexerAndReceiveModeAndPrepareSendsTheUserCommand) {
  Rebuild({1, 1, 1, 1});
  R23x8aInfo& analyzer = Analyzer();
  // The setup is read for the whole module set inside one transaction, and its committed results
  // are checked afterwards. A failure prints the collected condition tokens.
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return parser->ModuleSet(0).ReadSetupAll(4, 10, true, false, fw, conditions);
            }),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(analyzer.GetConnectorMux(0), static_cast<unsigned>(ReadCommittedNumber(prNameR2329_MUX1, "0103001")));
  EXPECT_NE(analyzer.ReceiveMode(0).length(), 0u);
  // The analyzer has two connectors here, so index 7 is out of range; the getter answers 0 for it.
  EXPECT_EQ(analyzer.GetConnectorMux(7), 0u) << "no such connector";
  EXPECT_EQ(ReadCommittedNumber(prNameSingleSteps, "0103001"), 15) << "start and stop from the clock-data source";
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) { return analyzer.PrepareDownload(fw, conditions); }), 0);
  EXPECT_EQ(ReadCommittedNumber(prName_USR_CMD, "0103001"), 65666);
  // Reset drops what the setup reading stored: the receive mode was not empty above and the
  // multiplexer matched the property, and now both are back to their empty values.
  analyzer.Reset();
  EXPECT_EQ(analyzer.ReceiveMode(0).length(), 0u);
  EXPECT_EQ(analyzer.GetConnectorMux(0), 0u);
}

TEST_F(DataModuleInfoTest, FrontEndsFollowTheirSizesUpToFour) {
  // With sizes 1 and 1 each connector has a front end of its own, with 2 and 2 both share front
  // end 0. A size of 0 gives the same indices as a size of 1.
  const struct {
    std::vector<unsigned> sizes;  // per connector of a 2-connector module
    unsigned frontEnd[2];
  } cases[] = {{{1, 1}, {0, 1}}, {{2, 2}, {0, 0}}, {{0, 0}, {0, 1}}};
  for (const auto& c : cases) {
    Rebuild({1, 1, c.sizes[0], c.sizes[1]});
    for (unsigned k = 0; k < 2; ++k) EXPECT_EQ(Analyzer().GetFrontEndIndex(k), c.frontEnd[k]) << k;
  }
}

// The parameters of a measurement: p[0] kind, p[1] unsigned, p[2] to p[4] doubles, p[5] to
// p[10] floats and from p[11] the points.
DataParcel MeasurementParcel(unsigned long kind) {
  // The parcel has 13 items. Apart from the kind, the values differ from one another, so an item
  // that lands in the wrong place shows in the comparisons: the unsigned 7 and the float 7 are the
  // one pair that is equal.
  DataParcel p;
  p.append(DataItem(kind));
  p.append(DataItem(7ul));
  for (double d : {2.5, 3.5, 4.5}) p.append(DataItem(d));
  for (float f : {5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f}) p.append(DataItem(f));
  return p;
}

TEST_F(DataModuleInfoTest, MeasurementParametersNameTheMeasuredReceiversPerGroup) {
  Rebuild({1, 1, 1, 1});
  R23x8aInfo& analyzer = Analyzer();
  const double pin1 = ReadCommittedNumber(prName_BiosPin, "0103001");
  const double pin2 = ReadCommittedNumber(prName_BiosPin, "0103002");
  analyzer.SetConnectorMeasured(0, 1);
  analyzer.SetConnectorMeasured(1, 1);
  DataParcel value;
  // The header takes 12 items, with p[9] and p[10] placed before p[5] to p[8]. Each block takes
  // 11: the three doubles, the number of pins, four pin places filled up with 0, the trigger
  // number, the kind and p[1]. Two measured groups therefore give 34 items, with triggers 1 and 2.
  ASSERT_EQ(analyzer.BuildMeasurementParameters(MeasurementParcel(4), value, conditions), 0);
  // The header, then one block per port group with pins (one connector each).
  EXPECT_EQ(ParcelNumbers(value), (MeasNumbers{0, 0, 0, 0, 1e-6f, 0, 9, 10, 5, 6, 7, 8,  //
                                   2.5, 3.5, 4.5, 1, pin1, 0, 0, 0, 1, 4, 7,    //
                                   2.5, 3.5, 4.5, 1, pin2, 0, 0, 0, 2, 4, 7}));
  // The point parameters are ordered differently from the parcel: the three doubles come first,
  // then p[1] with its 7, then the points from p[11] on, here 11 and 12.
  EXPECT_EQ(ParcelNumbers(R23x8aInfo::PointParameters(MeasurementParcel(9))), (MeasNumbers{2.5, 3.5, 4.5, 7, 11, 12}));
  // Only the second group measured: its block is the only one, numbered 1.
  analyzer.SetConnectorMeasured(0, 0);
  ASSERT_EQ(analyzer.BuildMeasurementParameters(MeasurementParcel(4), value, conditions), 0);
  // One header of 12 items and one block of 11 make 23. The parcel is the one filled before, so
  // this also shows that a build replaces the old content instead of appending to it.
  EXPECT_EQ(value.length(), 23u);
  // The first group had trigger 1 from the build before. A new build takes that number back, and 0
  // marks a group that has nothing to trigger.
  EXPECT_EQ(analyzer.TriggerNumber(0), 0u);
  EXPECT_EQ(analyzer.TriggerNumber(1), 1u);
  // A generator without receivers sends nothing.
  ASSERT_EQ(Generator().BuildMeasurementParameters(MeasurementParcel(9), value, conditions), 0);
  // The parcel still held 23 items from the analyzer, so a length of 0 proves that the build
  // empties it even when it has nothing to add.
  EXPECT_EQ(value.length(), 0u);
  EXPECT_EQ(Generator().SetMeasurementParameters(MeasurementParcel(9), ContextFirmware(), conditions), 0);
}

// Kind 9 (N points): the module's parameters and each measured receiver's points.
TEST_F(DataModuleInfoTest, MeasurementParametersReachTheModuleAndItsMeasuredReceivers) {
  Rebuild({1, 1, 1, 1});
  R23x8aInfo& analyzer = Analyzer();
  for (unsigned c : {0u, 1u}) analyzer.SetConnectorMeasured(c, 1);
  DataParcel expected;
  // The expected parcel is built from the same marks and the same input as the one sent below.
  // This test thus checks the way to the property; the layout itself is checked in the test
  // before.
  ASSERT_EQ(analyzer.BuildMeasurementParameters(MeasurementParcel(9), expected, conditions), 0);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return analyzer.SetMeasurementParameters(MeasurementParcel(9), fw, conditions);
            }),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(ReadCommittedItems(prName_UniBackMeasParams, "0103001"), ParcelNumbers(expected));
  for (const char* pin : {"0103001", "0103002"})
    EXPECT_EQ(ReadCommittedItems(prName_NPointParams, pin), (MeasNumbers{2.5, 3.5, 4.5, 7, 11, 12})) << pin;
}

TEST_F(DataModuleInfoTest, TriggersGoInTransactionsOfTheirOwnFromTheSecondOn) {
  Rebuild({1, 1, 1, 1});
  R23x8aInfo& analyzer = Analyzer();
  DataParcel value;
  for (unsigned c : {0u, 1u}) analyzer.SetConnectorMeasured(c, 1);
  // The build has to come before the trigger, since it hands out the trigger numbers that
  // TriggerMeasurement then sends. Here the two groups get 1 and 2.
  ASSERT_EQ(analyzer.BuildMeasurementParameters(MeasurementParcel(4), value, conditions), 0);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) { return analyzer.TriggerMeasurement(fw, conditions); }), 0)
      << testing::PrintToString(Tokens(conditions));
  // The property keeps just the last committed value, so the 2 shows which trigger came last.
  EXPECT_EQ(ReadCommittedNumber(prName_UniBackTriggerMeas, "0103001"), 2) << "the second trigger committed last";
  analyzer.SetConnectorMeasured(1, 0);
  // With the second connector no longer measured, a new build leaves a single trigger with number
  // 1. The value going back from 2 to 1 shows that the new numbers were used.
  ASSERT_EQ(analyzer.BuildMeasurementParameters(MeasurementParcel(4), value, conditions), 0);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) { return analyzer.TriggerMeasurement(fw, conditions); }), 0);
  EXPECT_EQ(ReadCommittedNumber(prName_UniBackTriggerMeas, "0103001"), 1);
}

// An R2396A whose first port group holds five measured analyzer inputs.
class FiveReceivers : public R2396aInfo {
public:
  // The connectors are changed directly in the base class's list, so no parser, demo system or
  // setup reading is needed. All of them are marked, which puts five measured receivers into the
  // first port group.
  FiveReceivers() : R2396aInfo("0102001", 0, 1, 6, 5) {
    for (Connector& connector : connectors_) {
      connector.type = kReceivingType;
      connector.measured = 1;
    }
  }
};

TEST(MeasurementPins, AGroupOfMoreThanFourMeasuredReceiversIsRefusedWhole) {
  FiveReceivers module;
  DataParcel value;
  ConditionList conditions;
  // A block has places for four pins, so a fifth cannot be described. The build returns 2 with one
  // condition and leaves the group without a trigger number, instead of sending the first four.
  EXPECT_EQ(module.BuildMeasurementParameters(MeasurementParcel(4), value, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_MEAS_TOO_MANY_PINS"});
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Clock group 1, module 2, port group 1: 5 measured analyzer connectors, more than 4");
  EXPECT_EQ(module.TriggerNumber(0), 0u) << "nothing numbered";
}

// The receive feedback of the download: on for used connectors, off for the others, only for
// receivers of two-connector front ends, and only when the analyzer synchronises.
TEST_F(DataModuleInfoTest, TheProgramDownloadSetsTheFeedbackOfPairedReceivers) {
  Rebuild({1, 1, 2, 2});
  R23x8aInfo& analyzer = Analyzer();
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return parser->ModuleSet(0).ReadSetupAll(4, 10, false, false, fw, conditions);
            }),
            0);
  // The download writes 0 or 1 as feedback, so 7 serves as a marker: if it is still there
  // afterwards, the download did not touch the property.
  Answer(":_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103001\",7;:_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103002\",7");
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return analyzer.DownloadProgram(0, R23x8aInfo::kNoWaveConnector, 0, 1e-6f, 0.2f, fw,
                                              conditions);
            }),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103001"), 7) << "no synchronisation";
  // Just the second connector (index 1) is marked used. With 1 as the first argument, the download
  // now writes both receivers of the shared front end: 0 for the first, 1 for the second.
  analyzer.SetConnectorUsed(1);
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              return analyzer.DownloadProgram(1, R23x8aInfo::kNoWaveConnector, 0, 1e-6f, 0.2f, fw,
                                              conditions);
            }),
            0);
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103001"), 0);
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103002"), 1);
  // The waveform connector counts as used.
  ASSERT_EQ(InTransaction([&](SeqFirmware fw) {
              // The first argument is 0 again, as in the download that left the 7 alone, but
              // connector 0 is now named as the waveform connector. That is enough for the
              // feedback to be written: it goes from the 0 of the previous step to 1.
              return analyzer.DownloadProgram(0, 0, 0, 1e-6f, 0.2f, fw, conditions);
            }),
            0);
  EXPECT_EQ(ReadCommittedNumber(prNameR2322_KESS_REC_FB, "0103001"), 1);
}

}  // namespace
