// attributes_test.cpp - the output level attributes: initial values, their part of the stream
// and the notifications of their subjects
#include <gtest/gtest.h>

#include "memstream.h"
#include "notificationcount.h"
#include "qzSubjectLock.h"
#include "qzframework/qzMeasSetupBase.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"

namespace {

// The limits are compared as a whole with a default-constructed set, so a new attributes object
// must not turn on a check or preset a limit of its own.
TEST(SwingAttributes, NewAttributesHoldTheDocumentedStartValues) {
  CqzOLEVMeasModelAttributes a;
  EXPECT_EQ(a.GetBERThresholdValue(), 1e-6);
  EXPECT_EQ(a.GetMinBERforQ().Value(), 0.0);
  EXPECT_EQ(a.GetViewType().Value(), 0);
  EXPECT_TRUE(a.GetLogScale().Value());
  EXPECT_EQ(a.GetRatioUnits().Value(), RatioLinear);
  EXPECT_EQ(a.GetBERMarkerColor().Value(), 255u);
  EXPECT_EQ(a.GetPrecision(), 3);
  EXPECT_TRUE(a.GetThresholdAxisOrder().Value());
  EXPECT_TRUE(a.GetPassFailAnalysis().Value() == CqzOLEVDataPassFailAnalysis());
}

// Nearly all values set here differ from the start values checked in the test above (precision 5
// against 3, BER threshold 1e-9 against 1e-6), so a field that the load skipped would show up as
// its default.
TEST(SwingAttributes, SaveAndLoadGiveEveryAttributeBackAndAShortStreamKeepsWhatWasRead) {
  CqzOLEVMeasModelAttributes saved;
  saved.GetBERMarkerColor().SetValue(0x00FF00);
  saved.GetLogScale().SetValue(false);
  saved.GetBERThreshold().SetValue(1e-9);
  saved.GetMinBERforQ().SetValue(1e-14);
  saved.GetAnalyzeErrors().SetValue(2);
  saved.GetViewType().SetValue(2);
  saved.GetThresholdAxisOrder().SetValue(false);
  saved.GetRatioUnits().SetValue(RatioDB);
  saved.SetPrecision(5);
  {
    // The lock lives in its own block so that the limits are complete and published before the
    // save below.
    auto lock = saved.LockPassFail();
    lock.GetObject().SetPassFailUse(PFE_QFactorPassFail, true);
    lock.GetObject().SetPassFailValueRatio(PFV_QFactorMin, RatioDB, 6);
  }
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, 11), S_OK);
  // The full record is kept as a plain copy, from which the shortened stream is built later.
  const std::vector<std::uint8_t> bytes = stream.Bytes();

  CqzOLEVMeasModelAttributes loaded;
  // Saving and loading must be given the same version, 11 here, because the version is passed in
  // by the caller on both sides.
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(loaded.GetBERMarkerColor().Value(), 0x00FF00u);
  EXPECT_FALSE(loaded.GetLogScale().Value());
  EXPECT_EQ(loaded.GetBERThresholdValue(), 1e-9);
  EXPECT_EQ(loaded.GetMinBERforQ().Value(), 1e-14);
  EXPECT_EQ(loaded.GetAnalyzeErrors().Value(), 2);
  EXPECT_EQ(loaded.GetViewType().Value(), 2);
  EXPECT_FALSE(loaded.GetThresholdAxisOrder().Value());
  EXPECT_EQ(loaded.GetRatioUnits().Value(), RatioDB);
  EXPECT_EQ(loaded.GetPrecision(), 5);
  EXPECT_TRUE(loaded.GetPassFailAnalysis().Value() == saved.GetPassFailAnalysis().Value());

  // Cut inside the limits item: the fields before it are loaded, the limits stay as they were.
  MemStream cut;
  // Dropping the last 20 bytes ends the stream within the limits, which are written after the
  // other fields.
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 20));
  cut.Rewind();
  CqzOLEVMeasModelAttributes partial;
  // A failed load is not rolled back: precision already holds the saved 5 instead of the initial
  // 3, while the limits still equal a default set. A caller must not take failure to mean that the
  // object is unchanged.
  EXPECT_TRUE(FAILED(partial.PersistLoad(cut, 11)));
  EXPECT_EQ(partial.GetPrecision(), 5);
  EXPECT_TRUE(partial.GetPassFailAnalysis().Value() == CqzOLEVDataPassFailAnalysis());
}

// Precision is held back while the gatekeeper is locked, whereas the minimum BER for Q reports
// straight through the same lock. Code that changes several attributes together can rely on one
// combined update only for the gated ones.
TEST(SwingAttributes, GatedSubjectsWaitForTheGatekeeperButMinBerForQNotifiesAtOnce) {
  CqzOLEVMeasModelAttributes a;
  // Published before the counters are attached, so both start from zero with nothing earlier to
  // report.
  a.PublishAll();
  NotificationCount precision(a.GetGridPrecisionSubject());
  NotificationCount minBer(a.GetMinBERforQ());
  {
    // The inner block sets the moment of release: the precision count is 0 inside it and 1 right
    // after it.
    NqzTools::CqzSubjectLock<NqzTools::CqzGatekeeper> lock(a.GetGatekeeper());
    a.SetPrecision(6);
    a.GetMinBERforQ().SetValue(1e-15);
    EXPECT_EQ(precision.count(), 0);
    EXPECT_EQ(minBer.count(), 1);
  }
  EXPECT_EQ(precision.count(), 1);
  a.SetPrecision(6);  // unchanged: no notification
  EXPECT_EQ(precision.count(), 1);
}

// Changes through the pass/fail lock reach the limits' observers once, when the lock ends.
TEST(SwingAttributes, ThePassFailLockNotifiesTheLimitsObserversOnceAtItsEnd) {
  CqzOLEVMeasModelAttributes a;
  NotificationCount limits(a.GetPassFailAnalysis());
  {
    // Both changes are made on the locked object, and the single notification comes from the
    // lock's destructor. Without the inner block the count would still be 0 at the check below.
    auto lock = a.LockPassFail();
    lock.GetObject().SetPassFailUse(PFE_OneLevel, true);
    lock.GetObject().SetPassFailValueThreshold(PFV_OneLevelMin, Volts, 0.4);
    EXPECT_EQ(limits.count(), 0);
  }
  EXPECT_EQ(limits.count(), 1);
  // Starts false, so a true result shows that the changed limits are what observers can now read.
  bool use = false;
  a.GetPassFailAnalysis().Value().GetPassFailUse(PFE_OneLevel, use);
  EXPECT_TRUE(use);
}

}  // namespace
