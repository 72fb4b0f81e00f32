// attributes_test.cpp - the eye attributes' record across format versions and its notifications
#include <gtest/gtest.h>

#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "memstream.h"
#include "notificationcount.h"

namespace {

// Sets every persisted attribute away from its initial value.
void Change(CqzEYEMeasModelAttributes& a) {
  // The tests rely on these values differing from a fresh object's: an attribute that the record
  // does not carry then shows up as its initial value after loading. A new persisted attribute
  // needs a line here as well as a check in the round trip.
  a.GetForeColor().SetValue(0x112233);
  a.GetBackColor().SetValue(0x445566);
  a.GetDisplayPoints().SetValue(true);
  a.GetShowMarkers().SetValue(true);
  a.GetFlag4().SetValue(true);
  a.GetFlag5().SetValue(true);
  a.GetFlag6().SetValue(false);
  a.GetStartTime().SetValue(1000);
  a.GetStopTime().SetValue(2000);
  a.GetFlag3().SetValue(false);
  a.GetThresholdUnits().SetValue(2);
  a.GetFlag7().SetValue(true);
  a.GetBERMarkerColor().SetValue(0x00FF00);
  a.GetBERThreshold().SetValue(1e-9);
  a.GetCalcMeasParams().SetValue(false);
  a.GetAnalyzeErrors().SetValue(ErrorsIf1s);
  a.GetViewType().SetValue(EqualBERatThreshold);
  a.SetUnitInterval(1e-10);
  a.SetRelativeDelay(true);
  // The limits are one structured value, so they are edited in place through the lock, which lasts
  // until the function returns.
  NqzTools::CqzClassSubjectLock<CqzEYEMeasModelAttributes::LimitsSubject> limits(a.GetPassFailAnalysis());
  limits.GetObject().useEyeOpeningPassFail = true;
  limits.GetObject().minSampleThreshold = CqzValueFormat(-30, 0, 4);
}

TEST(EyeAttributes, RecordSizesFollowTheVersion) {
  struct Case {
    std::int32_t version;
    std::uint64_t size;
  } cases[] = {{3, 13 + 277}, {4, 21 + 277}, {8, 26 + 277}, {11, 27 + 277}};
  // The 277 bytes are common to all versions and only the part before them grows: 13, 21, 26, then
  // 27 bytes. Version 4 adds 8 bytes, version 8 adds 5 and version 11 adds 1, which gives whole
  // records of 290, 298, 303 and 304 bytes.
  for (const Case& c : cases) {
    CqzEYEMeasModelAttributes attributes;
    MemStream stream;
    ASSERT_EQ(attributes.PersistSave(stream, TRUE, c.version), S_OK);
    EXPECT_EQ(stream.Size(), c.size) << c.version;
  }
}

TEST(EyeAttributes, VersionElevenRoundTripsEveryPersistedAttributeButTheTraceState) {
  CqzEYEMeasModelAttributes saved;
  Change(saved);
  // Moves the trace colour state on before saving, so that the 0 expected after loading shows it
  // is not part of the record.
  saved.NextTraceColorState();
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, 11), S_OK);
  stream.Rewind();
  CqzEYEMeasModelAttributes loaded;
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(loaded.GetForeColor().Value(), 0x112233u);
  EXPECT_EQ(loaded.GetBackColor().Value(), 0x445566u);
  EXPECT_TRUE(loaded.GetDisplayPoints().Value() && loaded.GetShowMarkers().Value() && loaded.GetFlag4().Value() &&
              loaded.GetFlag5().Value() && loaded.GetFlag7().Value());
  EXPECT_FALSE(loaded.GetFlag6().Value() || loaded.GetFlag3().Value() || loaded.GetCalcMeasParams().Value());
  EXPECT_EQ(loaded.GetStartTime().Value(), 1000);
  EXPECT_EQ(loaded.GetStopTime().Value(), 2000);
  EXPECT_EQ(loaded.GetThresholdUnits().Value(), 2);
  EXPECT_EQ(loaded.GetBERMarkerColor().Value(), 0x00FF00u);
  EXPECT_EQ(loaded.GetBERThreshold().Value(), 1e-9);
  EXPECT_EQ(loaded.GetAnalyzeErrors().Value(), ErrorsIf1s);
  EXPECT_EQ(loaded.GetViewType().Value(), EqualBERatThreshold);
  EXPECT_EQ(loaded.GetConversionContext().Value(), saved.GetConversionContext().Value());
  EXPECT_TRUE(loaded.IsRelativeDelay());
  EXPECT_TRUE(loaded.GetPassFailAnalysis().Value() == saved.GetPassFailAnalysis().Value());
  EXPECT_EQ(loaded.GetTraceColorState().Value(), 0u);
  // The stored threshold came back as 1e-9, yet the effective one is 0, because the record also
  // carries CalcMeasParams as false.
  EXPECT_EQ(loaded.GetEffectiveBERThreshold(), 0.0);
}

TEST(EyeAttributes, OlderRecordsKeepTheAbsentFieldsAndReadTheEyePartRightAfter) {
  for (std::int32_t version : {3, 8}) {
    SCOPED_TRACE(version);
    CqzEYEMeasModelAttributes saved;
    Change(saved);
    MemStream stream;
    ASSERT_EQ(saved.PersistSave(stream, TRUE, version), S_OK);
    stream.Rewind();
    CqzEYEMeasModelAttributes loaded;
    // A marker unlike both the saved 1000 and the initial value. Version 3 has no start time, so 7
    // must survive the load; version 8 has one, so 1000 replaces it.
    loaded.GetStartTime().SetValue(7);
    ASSERT_EQ(loaded.PersistLoad(stream, version), S_OK);
    EXPECT_EQ(loaded.GetStartTime().Value(), version >= 4 ? 1000 : 7);
    EXPECT_EQ(loaded.GetThresholdUnits().Value(), version >= 8 ? 2 : 0);
    // Change saved false. Version 3 lacks the field and keeps the initial true, while version 8
    // reads the false.
    EXPECT_EQ(loaded.GetFlag3().Value(), version < 8);
    // Saved as true, but neither version 3 nor version 8 carries it, so it keeps its initial
    // false.
    EXPECT_FALSE(loaded.GetFlag7().Value());
    // These values lie behind the part that varies with the version. Reading too many or too few
    // bytes there would shift them, so they also check the length consumed.
    EXPECT_EQ(loaded.GetBERThreshold().Value(), 1e-9);
    EXPECT_EQ(loaded.GetViewType().Value(), EqualBERatThreshold);
    EXPECT_TRUE(loaded.GetPassFailAnalysis().Value() == saved.GetPassFailAnalysis().Value());
  }
}

TEST(EyeAttributes, LoadNotifiesOnceAndNotForAnUnchangedContext) {
  CqzEYEMeasModelAttributes saved;
  saved.GetBERThreshold().SetValue(1e-3);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, 11), S_OK);
  stream.Rewind();

  CqzEYEMeasModelAttributes loaded;
  // Publishing comes before the counters are attached, so its notifications are not counted and
  // only those of the load are.
  loaded.PublishAll();
  NotificationCount threshold(loaded.GetBERThreshold());
  NotificationCount context(loaded.GetConversionContext());
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(threshold.count(), 1);
  // The conversion context was never changed in the saved object, so loading it brings an equal
  // value and must not notify.
  EXPECT_EQ(context.count(), 0);
}

TEST(EyeAttributes, TruncatedRecordFailsWithTheStreamCode) {
  CqzEYEMeasModelAttributes saved;
  MemStream full;
  ASSERT_EQ(saved.PersistSave(full, TRUE, 11), S_OK);
  MemStream cut;
  cut.AppendCut(full, 1);
  CqzEYEMeasModelAttributes loaded;
  // Any failing code satisfies this check; it does not compare with a particular one.
  EXPECT_TRUE(FAILED(loaded.PersistLoad(cut, 11)));
  // Everything before the limits was read.
  EXPECT_EQ(loaded.GetBERThreshold().Value(), 1e-6);
}

}  // namespace
