// olevprotocol_test.cpp - the output level control's members: the short-cut for a value held and
// the members that always notify, a refused edit, frozen events, setup members marking the data
// out of step, refused terms with the component's codes and texts, the limits' refusals, a system
// colour, and the missing period
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "com/errorinfo.h"
#include "com/typetable.h"
#include "noticefixture.h"
#include "propertyvalue.h"
#include "storedcolour.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "winlite/syscolorindex.h"

namespace {

using Log = NoticeLog;

class OlevProtocolTest : public NoticeFixture<CqzMeasureOutputLevel, IqzMeasureOutputLevel> {
 protected:
  com::ComPtr<IqzMeasureOutputLevel>& olev_ = object_;
};

TEST_F(OlevProtocolTest, AValueHeldShortCutsWhileScaleAndMarkerColourAlwaysNotify) {
  EXPECT_EQ(olev_->put_BERThreshold(1e-6), S_OK);
  EXPECT_EQ(olev_->put_MinBERforQ(0.0), S_OK);
  EXPECT_EQ(olev_->put_ViewType(BERvsThreshold), S_OK);
  EXPECT_EQ(olev_->put_DisplayRatioUnits(RatioLinear), S_OK);
  VARIANT_BOOL markers = VARIANT_FALSE;
  VARIANT_BOOL points = VARIANT_FALSE;
  ASSERT_EQ(olev_->get_ShowMarkers(&markers), S_OK);
  ASSERT_EQ(olev_->get_DisplayPoints(&points), S_OK);
  EXPECT_EQ(olev_->put_ShowMarkers(markers), S_OK);
  EXPECT_EQ(olev_->put_DisplayPoints(points), S_OK);
  EXPECT_EQ(olev_->put_UseEdgeResOptimization(VARIANT_FALSE), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_FALSE(control_->GetRequiresSave());

  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_Scale, Linear), Logarithmic);
  OLE_COLOR colour = 0;
  ASSERT_EQ(olev_->get_BERMarkerColor(&colour), S_OK);
  EXPECT_EQ(olev_->put_Scale(Logarithmic), S_OK);
  EXPECT_EQ(olev_->put_BERMarkerColor(colour), S_OK);
  EXPECT_EQ(log_, (Log{"request 12", "changed 12", "request 16", "changed 16"}));
  EXPECT_TRUE(control_->GetRequiresSave());

  log_.clear();
  EXPECT_EQ(olev_->put_BERThreshold(1e-9), S_OK);
  EXPECT_EQ(olev_->put_MinBERforQ(1e-3), S_OK);
  EXPECT_EQ(olev_->put_ViewType(qBERvsThreshold), S_OK);
  EXPECT_EQ(olev_->put_DisplayRatioUnits(RatioDB), S_OK);
  EXPECT_EQ(log_, (Log{"request 10", "changed 10", "request 11", "changed 11", "request 9", "changed 9",
                       "request 13", "changed 13"}));
  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_MinBERforQ, 0), 1e-3);
  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_ViewType, BERvsThreshold), qBERvsThreshold);
}

TEST_F(OlevProtocolTest, ARefusedEditChangesNothingAndFrozenEventsStoreWithoutAsking) {
  ExpectRefused(
      {[&] { return olev_->put_BERThreshold(1e-9); }, [&] { return olev_->SetThresholdResolution(0.01, Volts); }},
      Log{"request 10", "request 1"});
  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_BERThreshold, 0), 1e-6);
  double value = 0;
  ThresholdUnitEnums units = dBm;
  EXPECT_EQ(olev_->GetThresholdResolution(&value, &units), S_OK);
  EXPECT_EQ(value, 0.1);
  EXPECT_EQ(units, Volts);

  ExpectStoredWhileFrozen([&] { return olev_->put_ViewType(dBERvsThreshold); });
  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_ViewType, BERvsThreshold), dBERvsThreshold);
}

TEST_F(OlevProtocolTest, SetupMembersMarkTheDataOutOfStepAndAttributesDoNot) {
  // Only measured data can be out of step with the settings.
  CqzOLEVControlModel& model = control_->GetOutputLevelModel();
  CqzOLEVDataPort* port = model.GetDataMgr().AddPort("Port", 1);
  const CqzOLEVDataPoint point(0.5, 1e9, 10, 5, 5, false);
  model.GetDataMgr().AddTerminal(port, "A", 1, true)->DataAppend(&point, 1);
  model.SetSyncState(true);
  ASSERT_TRUE(model.IsSynchronized());
  EXPECT_EQ(olev_->put_BERThreshold(1e-8), S_OK);
  EXPECT_TRUE(model.IsSynchronized());
  EXPECT_EQ(olev_->SetSampleHighLevelThreshold(-3, dBm), S_OK);
  EXPECT_FALSE(model.IsSynchronized());
  double value = 0;
  ThresholdUnitEnums units = Volts;
  EXPECT_EQ(olev_->GetSampleHighLevelThreshold(&value, &units), S_OK);
  EXPECT_DOUBLE_EQ(value, -3);
  EXPECT_EQ(units, dBm);
  model.SetSyncState(true);
  EXPECT_EQ(olev_->put_UseEdgeResOptimization(VARIANT_TRUE), S_OK);
  EXPECT_FALSE(model.IsSynchronized());
  EXPECT_EQ(PropertyValue(olev_, &IqzMeasureOutputLevel::get_UseEdgeResOptimization, VARIANT_FALSE), VARIANT_TRUE);
}

TEST_F(OlevProtocolTest, TermsOutsideTheirRangesFailWithTheComponentsCodesAndTexts) {
  VARIANT_BOOL valid = VARIANT_FALSE;
  VARIANT_BOOL pass = VARIANT_FALSE;
  double value = 0;
  struct Case {
    HRESULT result;
    HRESULT expected;
    const char* text;
  } cases[] = {
      {olev_->GetPortCalculatedValue(1, AnalysisFieldEnums(23), &valid, &value), olevcode::kInvalidAnalysisTerm,
       "Invalid analysis term value"},
      {olev_->GetMeasPassValue(AnalysisFieldEnums(-1), &pass), olevcode::kInvalidAnalysisTerm,
       "Invalid analysis term value"},
      {olev_->SetPassFailUse(PassFailUseEnums(15), VARIANT_TRUE), olevcode::kInvalidPassFailUse,
       "Invalid use pass fail enumeration value"},
      {olev_->SetPassFailValueRatio(PassFailValueEnums(17), RatioDB, 3), olevcode::kInvalidPassFailValue,
       "Invalid pass fail value enumeration value"},
      {olev_->put_ViewType(ViewTypeEnums(3)), E_INVALIDARG, "ViewType"},
      {olev_->put_Scale(ScaleEnums(2)), E_INVALIDARG, "Scale"},
      {olev_->SetPassFailValueThreshold(PFV_QFactorMin, Volts, 6), E_INVALIDARG,
       "PFV_QFactorMin is invalid when used in SetPassFailValueThreshold"},
      {olev_->GetPassFailValueRatio(PFV_OneLevelMin, nullptr, &value), E_INVALIDARG,
       "PFV_OneLevelMin is invalid when used in GetPassFailValueRatio"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.text;
  }
  // The texts, each checked right after its own failure.
  EXPECT_EQ(olev_->SetPassFailUse(PassFailUseEnums(15), VARIANT_TRUE), olevcode::kInvalidPassFailUse);
  EXPECT_NE(LastError().find("Invalid use pass fail enumeration value"), std::string::npos) << LastError();
  EXPECT_EQ(olev_->GetTermPassValue(1, 1, AnalysisFieldEnums(23), &valid, &pass), olevcode::kInvalidAnalysisTerm);
  EXPECT_NE(LastError().find("Invalid analysis term value"), std::string::npos) << LastError();
  EXPECT_EQ(olev_->SetPassFailValueThreshold(PFV_QFactorMin, Volts, 6), E_INVALIDARG);
  EXPECT_NE(LastError().find("PFV_QFactorMin is invalid when used in SetPassFailValueThreshold"), std::string::npos)
      << LastError();
  // A refused limit was asked for (the protocol asks first), but nothing was changed or told.
  for (const std::string& notice : log_) EXPECT_EQ(notice.rfind("request ", 0), 0u) << notice;
  EXPECT_FALSE(control_->GetRequiresSave());
}

TEST_F(OlevProtocolTest, LimitsAreSetUnderTheirLockAndReadBackInTheirUnits) {
  EXPECT_EQ(olev_->SetPassFailUse(PFE_OneLevel, VARIANT_TRUE), S_OK);
  EXPECT_EQ(olev_->SetPassFailValueThreshold(PFV_OneLevelMax, dBm, -3), S_OK);
  EXPECT_EQ(olev_->SetPassFailValueRatio(PFV_ExtinctionRatioMin, RatioDB, 3), S_OK);
  EXPECT_EQ(log_, (Log{"request 28", "changed 28", "request 30", "changed 30", "request 32", "changed 32"}));
  VARIANT_BOOL use = VARIANT_FALSE;
  EXPECT_EQ(olev_->GetPassFailUse(PFE_OneLevel, &use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  ThresholdUnitEnums units = Volts;
  double value = 0;
  EXPECT_EQ(olev_->GetPassFailValueThreshold(PFV_OneLevelMax, &units, &value), S_OK);
  EXPECT_EQ(units, dBm);
  EXPECT_EQ(value, -3);
  RatioUnitsEnums ratio = RatioLinear;
  EXPECT_EQ(olev_->GetPassFailValueRatio(PFV_ExtinctionRatioMin, &ratio, &value), S_OK);
  EXPECT_EQ(ratio, RatioDB);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(olev_->GetPassFailUse(PFE_OneLevel, nullptr), E_POINTER);
}

TEST_F(OlevProtocolTest, ASystemColourIsStoredAsTheColourItNames) {
  using I = IqzMeasureOutputLevel;
  EXPECT_EQ(StoredColour(olev_.Get(), &I::put_BERMarkerColor, &I::get_BERMarkerColor, 0x80000005u),
            winlite::GetSysColorByIndex(5));
}

// The export dialogs' members are tested with the dialogs in pagetests/.
TEST_F(OlevProtocolTest, UnknownObjectsFailAndTheMissingPeriodIsNotThere) {
  double period = 0;
  EXPECT_EQ(olev_->get_MeasPeriod(&period), E_NOTIMPL);
  LONG count = 7;
  EXPECT_EQ(olev_->GetBERDataPointCount(1, 1, &count), E_FAIL);
  EXPECT_EQ(count, 7);
  VARIANT_BOOL valid = VARIANT_TRUE;
  VARIANT_BOOL pass = VARIANT_TRUE;
  EXPECT_EQ(olev_->GetTermPassValue(1, 1, AT_OneLevel, &valid, &pass), E_FAIL);
  EXPECT_EQ(valid, VARIANT_TRUE) << "both flags untouched on failure";
  EXPECT_EQ(pass, VARIANT_TRUE);
  EXPECT_NE(LastError().find("Invalid terminal: PortId = 1  TermId = 1"), std::string::npos) << LastError();
  EXPECT_EQ(olev_->GetMeasPassValue(AT_AllAnalysis, &pass), S_OK);
  EXPECT_EQ(pass, VARIANT_TRUE) << "an empty measurement passes";
  double threshold = 0, q = 0;
  EXPECT_EQ(olev_->GetQFactorDataPoint(1, 1, 0, &threshold, &q), E_FAIL);
  EXPECT_EQ(olev_->GetQFactorDataPoint(1, 1, 0, nullptr, &q), E_POINTER);
}

// The dispatch table answers every one of the interface's 53 members beyond the base's, each
// under its own DISPID and kind.
TEST(OlevDeclaration, TheTableHoldsTheInterfacesFiftyThreeMembersBeyondTheBase) {
  const std::vector<com::MemberDecl>& members = OutputLevelDeclaration().members;
  const std::size_t base = TavMeasureBaseMembers().size();
  ASSERT_GE(members.size(), base);
  EXPECT_EQ(members.size() - base, 53u);
  std::set<std::pair<DISPID, INVOKEKIND>> seen;
  for (std::size_t k = base; k < members.size(); ++k)
    EXPECT_TRUE(seen.insert({members[k].id, members[k].kind}).second) << std::string(members[k].name.begin(), members[k].name.end());
}

}  // namespace
