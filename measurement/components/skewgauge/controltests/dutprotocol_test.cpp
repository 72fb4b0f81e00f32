// dutprotocol_test.cpp - the output timing control's members: the short-cut for a value held and
// the members that always notify, a refused edit, frozen events, the threshold too small to be
// one, refused terms and units with their codes and texts, the dedicated limits as the enumerated
// ones, clock terminals, the sampling delay shown, a system colour, null outputs and the drawing
// switch
#include <gtest/gtest.h>

#include <string>

#include "noticefixture.h"
#include "notificationcount.h"
#include "propertyvalue.h"
#include "storedcolour.h"
#include "qzSubjectLock.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"
#include "winlite/syscolorindex.h"

namespace {

using Log = NoticeLog;

// Drives one output timing control through its COM interface and checks return codes, values read
// back and the order of notices in log_. There "request n" means the container is asked before the
// member with DISPID n changes, and "changed n" follows once the change is made; a request alone
// means the change did not go through. The tests call members through dut_ and use control_ for
// the model behind the interface and the save flag. GoogleTest builds a new fixture for each test,
// so several of them rely on the control's defaults, such as a BER threshold of 1e-6 and a
// logarithmic scale.
class DutProtocolTest : public NoticeFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput> {
 protected:
  // An alias of the fixture's pointer, not a second one: it holds no reference count of its own
  // and shows whatever object_ holds at the moment.
  com::ComPtr<IqzMeasureDUTOutput>& dut_ = object_;
  // Data ports 1 and 2 with terminals 1 and 2 each.
  void AddPorts() {
    CqzDUTDataMgr& data = control_->GetDUTModel().GetDataMgr();
    for (int p = 1; p <= 2; ++p) {
      CqzDUTDataPort* port = data.AddPort("Port" + std::to_string(p), p);
      // Numbers run from 1 to 2 only, so the tests can use terminals 7 and 9 and port 9 as ones
      // that do not exist.
      for (int t = 1; t <= 2; ++t) data.AddTerminal(port, "T" + std::to_string(t), t, true);
    }
  }
};

TEST_F(DutProtocolTest, AValueHeldShortCutsWhileTheOtherWritersAlwaysNotify) {
  double resolution = 0;
  TimingUnitEnums units = Seconds;
  // The resolution and the optimisation flag are read first and written back unchanged, so these
  // two need no known default.
  ASSERT_EQ(dut_->GetTimingResolution(&resolution, &units), S_OK);
  VARIANT_BOOL optimise = VARIANT_FALSE;
  ASSERT_EQ(dut_->get_UseEdgeResOptimization(&optimise), S_OK);
  EXPECT_EQ(dut_->SetTimingResolution(resolution, units), S_OK);
  EXPECT_EQ(dut_->put_UseEdgeResOptimization(optimise), S_OK);
  EXPECT_EQ(dut_->put_UseDUTOutputPassFail(VARIANT_FALSE), S_OK);
  EXPECT_EQ(dut_->put_UseJitterPassFail(VARIANT_FALSE), S_OK);
  EXPECT_EQ(dut_->put_UseClockToDataOut(VARIANT_FALSE), S_OK);
  // The literals from here on are the control's defaults. If a default changes, its writer no
  // longer finds the value held, notifies, and the empty log below fails.
  EXPECT_EQ(dut_->put_AnalyzeErrors(AllErrors), S_OK);
  EXPECT_EQ(dut_->put_CalcMeasParams(BERThreshold), S_OK);
  EXPECT_EQ(dut_->put_ViewType(BERvsSampleDelay), S_OK);
  EXPECT_EQ(dut_->put_BERThreshold(1e-6), S_OK);
  EXPECT_EQ(dut_->put_Scale(Logarithmic), S_OK);
  EXPECT_EQ(dut_->put_ShowMarkers(VARIANT_FALSE), S_OK);
  EXPECT_EQ(dut_->put_DisplayPoints(VARIANT_FALSE), S_OK);
  EXPECT_EQ(dut_->put_TimingUnits(UnitInterval), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_FALSE(control_->GetRequiresSave());

  // Writers without the short-cut notify the value held too, each with its own DISPID.
  EXPECT_EQ(dut_->put_UseSampleDelay(VARIANT_FALSE), S_OK);
  EXPECT_EQ(dut_->put_UseMaxSkew(VARIANT_FALSE), S_OK);
  // put_SamplingDelay has no comparison with the held value, unlike put_TimingUnits, which shares
  // its ChangeContext path; so Absolute is announced although it is already set.
  EXPECT_EQ(dut_->put_SamplingDelay(Absolute), S_OK);
  EXPECT_EQ(dut_->put_MinBERForRJDJ(0.0), S_OK);
  EXPECT_EQ(dut_->put_ResBERForTJ(TJ_EMinusTwelve), S_OK);
  EXPECT_EQ(dut_->SetMaxSkew(0.0, UnitInterval), S_OK);
  EXPECT_EQ(log_, (Log{"request 16", "changed 16", "request 19", "changed 19", "request 38", "changed 38",
                       "request 58", "changed 58", "request 59", "changed 59", "request 17", "changed 17"}));
  // Writing a value already held still marks the control as needing a save when the writer has no
  // short-cut.
  EXPECT_TRUE(control_->GetRequiresSave());

  // Now the values really differ, so put_Scale, silent above, notifies as well.
  log_.clear();
  EXPECT_EQ(dut_->put_MinBERForRJDJ(1e-10), S_OK);
  EXPECT_EQ(dut_->put_ResBERForTJ(TJ_EMinusNine), S_OK);
  EXPECT_EQ(dut_->put_Scale(Linear), S_OK);
  EXPECT_EQ(log_, (Log{"request 58", "changed 58", "request 59", "changed 59", "request 39", "changed 39"}));
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_MinBERForRJDJ, 0), 1e-10);
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_ResBERForTJ, TJ_EMinusSix), TJ_EMinusNine);
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_Scale, Logarithmic), Linear);
}

TEST_F(DutProtocolTest, ARefusedEditChangesNothingAndFrozenEventsStoreWithoutAsking) {
  // The threshold 1e-9 is large enough to be stored, so only the refusal keeps it out: Change asks
  // before it runs the code that sets the value. The log therefore holds requests 36 and 17 and no
  // "changed".
  ExpectRefused({[&] { return dut_->put_BERThreshold(1e-9); }, [&] { return dut_->SetMaxSkew(0.25, UnitInterval); }},
                Log{"request 36", "request 17"});
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_BERThreshold, 0), 1e-6);
  // Starts at -1 so that the 0.0 expected below must have been written by the getter.
  double value = -1;
  TimingUnitEnums units = Seconds;
  EXPECT_EQ(dut_->GetMaxSkew(&value, &units), S_OK);
  EXPECT_EQ(value, 0.0);

  // Jitter differs from the default view, so the write cannot pass merely by finding its value
  // already held.
  ExpectStoredWhileFrozen([&] { return dut_->put_ViewType(Jitter); });
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_ViewType, BERvsSampleDelay), Jitter);
}

TEST_F(DutProtocolTest, AThresholdTooSmallToBeOneMovesTheEdgesToTheFirstErrors) {
  // 1e-100 is the limit itself and counts as too small, because put_BERThreshold stores only
  // values strictly above it. Zero and negative values take the same branch.
  for (const double tiny : {1e-100, 0.0, -1.0}) {
    SCOPED_TRACE(tiny);
    // The pass before left the parameter at Errors; without this reset put_CalcMeasParams(Errors)
    // would find its value held and notices 35 would be missing. The log is cleared afterwards
    // because the reset itself notifies from the second pass on.
    ASSERT_EQ(dut_->put_CalcMeasParams(BERThreshold), S_OK);
    log_.clear();
    EXPECT_EQ(dut_->put_BERThreshold(tiny), S_OK);
    // The notices nest: put_BERThreshold asks for 36, then calls put_CalcMeasParams inside its own
    // change, which asks for and announces 35, and only then is 36 announced.
    EXPECT_EQ(log_, (Log{"request 36", "request 35", "changed 35", "changed 36"}));
    // The tiny value is dropped, not stored, so the former threshold is still there when the edges
    // are put back to it.
    EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_BERThreshold, 0), 1e-6);
    EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_CalcMeasParams, BERThreshold), Errors);
  }
  // Just above the limit, 2e-100 is an ordinary threshold and is stored as given.
  EXPECT_EQ(dut_->put_BERThreshold(2e-100), S_OK);
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_BERThreshold, 0), 2e-100);
}

TEST_F(DutProtocolTest, TermsAndUnitsOutsideTheirRangesAreRefused) {
  VARIANT_BOOL valid = VARIANT_FALSE;
  VARIANT_BOOL pass = VARIANT_FALSE;
  double value = 0;
  // Filling the array makes the calls, in the order written; the loop below only compares the
  // results. No ports are added here, so term 15 passes the term check and then fails on port 1,
  // while 16 is refused as a term. The null units beside value -1 show that the value's
  // enumeration is checked before the output pointers. Scale 2 reaches its range check because
  // Logarithmic is held: with Linear held, put_Scale would take 2 as unchanged.
  const struct Case {
    HRESULT result;
    HRESULT expected;
    const char* what;
  } cases[] = {
      {dut_->GetPortCalculatedValue(1, AnalysisFieldEnums(16), &valid, &value), dutcode::kInvalidAnalysisTerm, "16"},
      {dut_->GetTermCalculatedValue(1, 1, AnalysisFieldEnums(-1), &valid, &value), dutcode::kInvalidAnalysisTerm,
       "-1"},
      {dut_->GetMeasPassValue(AnalysisFieldEnums(16), &pass), dutcode::kInvalidAnalysisTerm, "meas 16"},
      {dut_->GetPortCalculatedValue(1, AT_EstTotalJitter, &valid, &value), E_FAIL, "15 passes, port 1 is not there"},
      {dut_->SetPassFailUse(PassFailUseEnums(12), VARIANT_TRUE), dutcode::kInvalidPassFailUse, "use 12"},
      {dut_->SetPassFailValueTiming(PassFailValueEnums(13), Seconds, 1e-12), dutcode::kInvalidPassFailValue,
       "value 13"},
      {dut_->GetPassFailValueTiming(PassFailValueEnums(-1), nullptr, &value), dutcode::kInvalidPassFailValue,
       "value -1"},
      {dut_->SetMaxSkew(1e-12, TimingUnitEnums(2)), E_INVALIDARG, "dedicated units 2"},
      {dut_->SetMinClockToDataOut(1e-12, TimingUnitEnums(-1)), E_INVALIDARG, "dedicated units -1"},
      {dut_->SetTimingResolution(1e-12, TimingUnitEnums(2)), E_INVALIDARG, "resolution units 2"},
      {dut_->put_ResBERForTJ(TotalJitterEnums(10)), E_INVALIDARG, "ResBERForTJ 10"},
      {dut_->put_ResBERForTJ(TotalJitterEnums(-1)), E_INVALIDARG, "ResBERForTJ -1"},
      {dut_->SetClockTerminal(1, 1, 2, ClockEdgeEnums(-2)), E_INVALIDARG, "edge -2"},
      {dut_->SetClockTerminal(1, 1, 2, ClockEdgeEnums(3)), E_INVALIDARG, "edge 3"},
      {dut_->put_AnalyzeErrors(AnalyzeEnums(3)), E_INVALIDARG, "AnalyzeErrors 3"},
      {dut_->put_CalcMeasParams(CalcMeasEnums(2)), E_INVALIDARG, "CalcMeasParams 2"},
      {dut_->put_ViewType(ViewTypeEnums(2)), E_INVALIDARG, "ViewType 2"},
      {dut_->put_SamplingDelay(SamplingDelayEnums(2)), E_INVALIDARG, "SamplingDelay 2"},
      {dut_->put_Scale(ScaleEnums(2)), E_INVALIDARG, "Scale 2"},
      {dut_->put_TimingUnits(TimingUnitEnums(2)), E_INVALIDARG, "TimingUnits 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_EQ(log_, Log{}) << "refused before the container is asked";
  EXPECT_FALSE(control_->GetRequiresSave());

  // The named checks leave the component's text as the last error.
  EXPECT_EQ(dut_->GetPortPassValue(1, AnalysisFieldEnums(16), &valid, &pass), dutcode::kInvalidAnalysisTerm);
  // Each text is read directly after its refusal, before the next call can leave another.
  EXPECT_EQ(LastError(), "Invalid analysis term value");
  EXPECT_EQ(dut_->GetPassFailUse(PassFailUseEnums(12), &pass), dutcode::kInvalidPassFailUse);
  EXPECT_EQ(LastError(), "Invalid use pass fail enumeration value");
  EXPECT_EQ(dut_->SetPassFailValueTiming(PassFailValueEnums(13), Seconds, 0), dutcode::kInvalidPassFailValue);
  EXPECT_EQ(LastError(), "Invalid pass fail value enumeration value");

  // Units 2 pass the control on the enumerated setter; the limits refuse them.
  EXPECT_EQ(dut_->SetPassFailValueTiming(PFV_SkewMax, TimingUnitEnums(2), 1e-12), E_INVALIDARG);
  // The log is not cleared in this test, so a single entry also shows that the refusals above
  // asked nothing. Here the container is asked first and the limits refuse afterwards, hence no
  // "changed 56" and nothing to save.
  EXPECT_EQ(log_, Log{"request 56"});
  EXPECT_FALSE(control_->GetRequiresSave());
}

TEST_F(DutProtocolTest, EachDedicatedLimitIsTheEnumeratedOne) {
  using Set = HRESULT (IqzMeasureDUTOutput::*)(double, TimingUnitEnums);
  using Get = HRESULT (IqzMeasureDUTOutput::*)(double*, TimingUnitEnums*);
  // Each row ties an enumerated limit to its dedicated setter and getter. A new dedicated limit
  // needs a row here to be covered.
  const struct Pair {
    PassFailValueEnums term;
    Set set;
    Get get;
  } pairs[] = {
      {PFV_ClockToDataOutMin, &IqzMeasureDUTOutput::SetMinClockToDataOut, &IqzMeasureDUTOutput::GetMinClockToDataOut},
      {PFV_ClockToDataOutMax, &IqzMeasureDUTOutput::SetMaxClockToDataOut, &IqzMeasureDUTOutput::GetMaxClockToDataOut},
      {PFV_PhaseMarginMin, &IqzMeasureDUTOutput::SetMinPhaseMargin, &IqzMeasureDUTOutput::GetMinPhaseMargin},
      {PFV_SkewMax, &IqzMeasureDUTOutput::SetMaxSkew, &IqzMeasureDUTOutput::GetMaxSkew},
      {PFV_SampleDelayMin, &IqzMeasureDUTOutput::SetMinSampleDelay, &IqzMeasureDUTOutput::GetMinSampleDelay},
      {PFV_SampleDelayMax, &IqzMeasureDUTOutput::SetMaxSampleDelay, &IqzMeasureDUTOutput::GetMaxSampleDelay},
      {PFV_TotalJitterRMSMax, &IqzMeasureDUTOutput::SetMaxJitterRMS, &IqzMeasureDUTOutput::GetMaxJitterRMS},
      {PFV_TotalJitterPtoPMax, &IqzMeasureDUTOutput::SetMaxJitterPtoP, &IqzMeasureDUTOutput::GetMaxJitterPtoP},
      {PFV_JitterMeanMin, &IqzMeasureDUTOutput::SetMinMeanValue, &IqzMeasureDUTOutput::GetMinMeanValue},
      {PFV_JitterMeanMax, &IqzMeasureDUTOutput::SetMaxMeanValue, &IqzMeasureDUTOutput::GetMaxMeanValue},
  };
  // The pointers to members are applied to the plain interface pointer; dut_ keeps the object
  // alive.
  IqzMeasureDUTOutput* dut = dut_.Get();
  double step = 1;
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.term);
    // Gives each pair numbers of its own, so a value left by an earlier pair cannot pass: the
    // first uses 2e-12 s and 0.02 unit intervals, the tenth 11e-12 s and 0.11.
    step += 1;
    ASSERT_EQ((dut->*pair.set)(step * 1e-12, Seconds), S_OK);
    double value = 0;
    // Starts as the unit not expected, so Seconds must come from the getter.
    TimingUnitEnums units = UnitInterval;
    ASSERT_EQ(dut->GetPassFailValueTiming(pair.term, &units, &value), S_OK);
    EXPECT_DOUBLE_EQ(value, step * 1e-12);
    EXPECT_EQ(units, Seconds);
    // The opposite direction, written by enumeration and read by the dedicated getter, in the
    // other unit. Note the argument order: units before value here, value before units in the
    // dedicated setters.
    ASSERT_EQ(dut->SetPassFailValueTiming(pair.term, UnitInterval, step / 100), S_OK);
    ASSERT_EQ((dut->*pair.get)(&value, &units), S_OK);
    EXPECT_DOUBLE_EQ(value, step / 100);
    EXPECT_EQ(units, UnitInterval);
    EXPECT_EQ((dut->*pair.get)(nullptr, &units), E_POINTER);
    EXPECT_EQ((dut->*pair.get)(&value, nullptr), E_POINTER);
  }
  VARIANT_BOOL use = VARIANT_FALSE;
  // The use flags are crossed in the same way, one set by its property and read by enumeration,
  // the other set by enumeration and read by its property.
  EXPECT_EQ(dut_->put_UseMeanValue(VARIANT_TRUE), S_OK);
  EXPECT_EQ(dut_->GetPassFailUse(PFE_JitterMean, &use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  EXPECT_EQ(dut_->SetPassFailUse(PFE_Skew, VARIANT_TRUE), S_OK);
  EXPECT_EQ(dut_->get_UseMaxSkew(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  EXPECT_EQ(dut_->GetPassFailUse(PFE_Skew, nullptr), E_POINTER);
}

TEST_F(DutProtocolTest, ClockTerminalsAreBoundByPortTerminalAndEdge) {
  AddPorts();
  SHORT clockPort = 0, clockTerminal = 0;
  // The outputs start at values other than those expected, since an unbound port succeeds and
  // reports -1, -1 and EdgeNone instead of failing.
  ClockEdgeEnums edge = EdgeBoth;
  EXPECT_EQ(dut_->GetClockTerminal(1, &clockPort, &clockTerminal, &edge), S_OK);
  EXPECT_EQ(clockPort, -1);
  EXPECT_EQ(clockTerminal, -1);
  EXPECT_EQ(edge, EdgeNone);

  // The arguments are data port, clock port, clock terminal and edge. Port 2 exists but has no
  // terminal 7; in the next call the data port 9 is the unknown one.
  EXPECT_EQ(dut_->SetClockTerminal(1, 2, 7, EdgePositive), E_INVALIDARG);
  EXPECT_EQ(dut_->SetClockTerminal(9, 2, 1, EdgePositive), E_INVALIDARG);
  EXPECT_FALSE(control_->GetRequiresSave());
  log_.clear();
  EXPECT_EQ(dut_->SetClockTerminal(1, 2, 1, EdgeBoth), S_OK);
  EXPECT_EQ(log_, (Log{"request 43", "changed 43"}));
  EXPECT_EQ(dut_->GetClockTerminal(1, &clockPort, &clockTerminal, &edge), S_OK);
  EXPECT_EQ(clockPort, 2);
  EXPECT_EQ(clockTerminal, 1);
  EXPECT_EQ(edge, EdgeBoth);

  // EdgeNone removes the binding even though a valid port and terminal are passed with it; the
  // read below is again that of an unbound port.
  EXPECT_EQ(dut_->SetClockTerminal(1, 2, 1, EdgeNone), S_OK);
  EXPECT_EQ(dut_->GetClockTerminal(1, &clockPort, &clockTerminal, &edge), S_OK);
  EXPECT_EQ(clockPort, -1);
  EXPECT_EQ(clockTerminal, -1);
  EXPECT_EQ(edge, EdgeNone);

  EXPECT_EQ(dut_->GetClockTerminal(9, &clockPort, &clockTerminal, &edge), E_INVALIDARG);
  EXPECT_EQ(dut_->GetClockTerminal(1, nullptr, &clockTerminal, &edge), E_POINTER);
  EXPECT_EQ(dut_->GetClockTerminal(1, &clockPort, &clockTerminal, nullptr), E_POINTER);
}

TEST_F(DutProtocolTest, TheSamplingDelayReadsRelativeWhileTheInstrumentShowsNoAbsoluteDelays) {
  SamplingDelayEnums delay = Relative;
  EXPECT_EQ(dut_->get_SamplingDelay(&delay), S_OK);
  EXPECT_EQ(delay, Absolute);
  {
    // The inner block ends the lock before put_SamplingDelay, which changes the same context.
    CqzDUTMeasModelAttributes::ContextLock lock(control_->GetDUTModel().GetDUTAttributes().GetConversionContext());
    lock.GetObject().absolute = false;
  }
  // The write succeeds, yet the getter answers Relative: while the context's absolute flag is off,
  // that flag decides what is shown.
  EXPECT_EQ(dut_->put_SamplingDelay(Absolute), S_OK);
  EXPECT_EQ(dut_->get_SamplingDelay(&delay), S_OK);
  EXPECT_EQ(delay, Relative);
  EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_DisplayedAbs, VARIANT_TRUE),
            VARIANT_FALSE) << "offline, the context's flag";
}

TEST_F(DutProtocolTest, OfflineTheTimingResolutionKeepsItsUnit) {
  EXPECT_EQ(dut_->SetTimingResolution(2.5, UnitInterval), S_OK);
  double value = 0;
  TimingUnitEnums units = Seconds;
  EXPECT_EQ(dut_->GetTimingResolution(&value, &units), S_OK);
  // Compared exactly, with the unit beside it: 2.5 unit intervals come back as they were set, not
  // turned into seconds.
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(units, UnitInterval);
  EXPECT_EQ(dut_->GetTimingResolution(&value, nullptr), E_POINTER);
}

TEST_F(DutProtocolTest, ASystemColourIsStoredAsTheColourItNames) {
  using I = IqzMeasureDUTOutput;
  // The high byte 0x80 marks an OLE colour as a system colour index, here 5. The getter must
  // return the colour behind that index, not the marked number.
  EXPECT_EQ(StoredColour(dut_.Get(), &I::put_BERMarkerColor, &I::get_BERMarkerColor, 0x80000005u),
            winlite::GetSysColorByIndex(5));
}

TEST_F(DutProtocolTest, NullOutputsAndUnknownTerminalsAreRefused) {
  // With the ports present, terminal 1 of port 1 is known, so the null pointer is what these calls
  // are refused for.
  AddPorts();
  VARIANT_BOOL valid = VARIANT_TRUE;
  double value = 0;
  EXPECT_EQ(dut_->GetPortCalculatedValue(1, SampleDelay, nullptr, &value), E_POINTER);
  EXPECT_EQ(dut_->GetTermCalculatedValue(1, 1, SampleDelay, &valid, nullptr), E_POINTER);
  EXPECT_EQ(dut_->GetTermPassValue(1, 1, SampleDelay, &valid, nullptr), E_POINTER);
  EXPECT_EQ(dut_->GetMeasPassValue(SampleDelay, nullptr), E_POINTER);
  double d = 0;
  VARIANT_BOOL flag = VARIANT_FALSE;
  // The same point with all outputs given returns E_FAIL further down, so the null check comes
  // before the search for the point.
  EXPECT_EQ(dut_->GetDUTDataPoint(1, 1, 0, &d, &d, &d, &d, nullptr, &flag), E_POINTER);
  EXPECT_EQ(dut_->GetJitterDataPoint(1, 1, 0, &d, &d, &d, &d, nullptr), E_POINTER);
  LONG returned = 0;
  EXPECT_EQ(dut_->GetJitterMeasData(1, 1, 0, -1, nullptr, nullptr), E_POINTER);
  VARIANT data;
  VariantInit(&data);
  EXPECT_TRUE(FAILED(dut_->GetJitterMeasData(1, 9, 0, -1, &returned, &data))) << "the manager's own code";
  EXPECT_EQ(dut_->GetDUTDataPoint(1, 1, 0, &d, &d, &d, &d, &d, &flag), E_FAIL) << "no points";
  EXPECT_EQ(dut_->GetTermCalculatedValue(1, 9, SampleDelay, &valid, &value), E_FAIL);
  // Searches for the text within the message, so other words may stand around it.
  EXPECT_NE(LastError().find("Invalid terminal: PortId = 1  TermId = 9"), std::string::npos) << LastError();
}

// Drawing off holds the model's updates back (one level, however often it is put off); on lets
// them through once.
TEST_F(DutProtocolTest, TheDrawingSwitchHoldsTheModelsUpdatesBackUntilItIsOnAgain) {
  // Counts what the threshold's own subject announces to its observers, which is separate from the
  // container notices in log_.
  NotificationCount heard(control_->GetDUTModel().GetDUTAttributes().GetBERThreshold());
  VARIANT_BOOL on = VARIANT_FALSE;
  ASSERT_EQ(dut_->get_RedrawingEnabled(&on), S_OK);
  EXPECT_EQ(on, VARIANT_TRUE);
  for (int twice = 0; twice < 2; ++twice) ASSERT_EQ(dut_->put_RedrawingEnabled(VARIANT_FALSE), S_OK);
  ASSERT_EQ(dut_->get_RedrawingEnabled(&on), S_OK);
  EXPECT_EQ(on, VARIANT_FALSE);
  // Both values differ from the one held, so neither write is short-cut; the count stays at 0 only
  // because updates are held back.
  ASSERT_EQ(dut_->put_BERThreshold(1e-7), S_OK);
  ASSERT_EQ(dut_->put_BERThreshold(1e-8), S_OK);
  EXPECT_EQ(heard.count(), 0);
  ASSERT_EQ(dut_->put_RedrawingEnabled(VARIANT_TRUE), S_OK);
  // Two writes give one notification. Had the second switching off taken another level, a single
  // switching on would leave the count at 0.
  EXPECT_EQ(heard.count(), 1) << "one level was taken, one released";
  // With nothing held back any more, a single write is heard at once and takes the count from 1 to
  // 2.
  ASSERT_EQ(dut_->put_BERThreshold(1e-9), S_OK);
  EXPECT_EQ(heard.count(), 2);
  EXPECT_EQ(dut_->get_RedrawingEnabled(nullptr), E_POINTER);
}

}  // namespace
