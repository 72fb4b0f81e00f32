// analyzerdelay.cpp - the delay measurement of an analyzer connector: a reference edge from the
// trigger output or a generator, swept through the analyzer's sampling delay
#include <cmath>
#include <memory>

#include "basetypes/conditionlist.h"
#include "sessions/instrument/connectorname.h"
#include "deskewsteps.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/chanlist.h"
#include "sessions/instrument/propertyvalues.h"
#include "savedproperty.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"

namespace {

using namespace deskewstep;

// Measures the delay of one analyzer connector by sampling a repeating reference edge while the
// sampling delay sweeps across it, then stores the delay as zero or cable deskew.
// MeasureAnalyzerConnector picks the reference, checks that it suits the connector, reprograms the
// system inside one transaction, and then starts outputs, pattern and port scheme. The position of
// the first rise in the acquired waveform gives the delay. Changed settings are recorded as they
// are made and put back before the result is written, since the result may go to a property that
// was itself changed.
constexpr unsigned long kOptical = 1;

// Ten ignored events: the user's events would stop the reference loop.
const char* const kIgnoredEvents =
    "(3.0,(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x',"
    "'xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',"
    "IGNORE))),(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x',"
    "'xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',IGNORE))),(,0,(('x','xxxxxxxx','xx',"
    "IGNORE))))";

// Both front ends share the fast cable path, the multiplexer limit and the extra 120 ps in the
// measurement below.
bool IsS2349(const Dstring& frontEnd) {
  return frontEnd == "FE_S2349A" || frontEnd == "FE_S2340A";
}

// The analyzer's input range for a threshold.
float InputRange(const Dstring& frontEnd, float threshold) {
  // The comparisons are strict, so a threshold of exactly 1.0 already takes the range 2.0. The
  // fixed threshold of -1.25 gives 1.0 here, 0.0 in the next group and 3.0 for other front ends.
  if (frontEnd == "R2319A" || frontEnd == "R2310A" || frontEnd == "R2319B" ||
      frontEnd == "R2310B" || frontEnd == "FE_R2388A")
    return threshold < 1.0f ? 1.0f : threshold < 2.0f ? 2.0f : 3.0f;
  if (frontEnd == "FE_R2314A" || frontEnd == "FE_R2336A" || IsS2349(frontEnd))
    return threshold < 0.0f ? 0.0f : threshold < 1.0f ? 1.0f : 2.0f;
  return threshold > 2.0f ? 5.0f : 3.0f;
}

// Builds a lead-in loop and an endless loop of 4 * n in total, whose blocks are n, n and 2 * n
// long. With n = 1 the lead-in blocks are 2 and 2 and the endless ones 1, 1 and 2. The pause
// entries are added only on request.
Dstring ThreeBlockSequence(unsigned long n, bool pauses, unsigned loopLevel) {
  const char* s1 = pauses ? ",PAUSE1,0,0" : "";
  const char* s0 = pauses ? ",PAUSE0,0,0" : "";
  // The lengths go through a printf-style call, where %d needs an int; an unsigned long there
  // would be undefined behaviour. The arguments must also stay in the order of the format.
  const int b = static_cast<int>(n);
  Dstring text;
  text.sprintf(
      "(3.0,'',(SEQ,(LOOP1,0,5000,'00',(SEQ,(BLOCK,0,%d,0,'00',()%s),'',(BLOCK,0,%d,0,'00',()%s)"
      ")),'',(LOOP%d,1,INF,'00',(SEQ,(BLOCK,1,%d,1,'00',()%s),'',(BLOCK,1,%d,0,'00',()%s),'',("
      "BLOCK,0,%d,0,'00',()%s)))))",
      2 * b, s1, 2 * b, s0, static_cast<int>(loopLevel), b, s1, b, s1, 2 * b, s0);
  return text;
}

// The endless loop here is 2 * n long, half of the three-block form, and has no pause entries.
Dstring TwoBlockSequence(unsigned long n, unsigned loopLevel) {
  const int b = static_cast<int>(n);
  Dstring text;
  text.sprintf(
      "(3.0,'',(SEQ,(LOOP1,0,5000,'00',(SEQ,(BLOCK,0,%d,0,'00',()%s),'',(BLOCK,0,%d,0,'00',()%s)"
      ")),'',(LOOP%d,1,INF,'00',(SEQ,(BLOCK,1,%d,1,'00',()%s),'',(BLOCK,0,%d,0,'00',()%s)))))",
      b, "", b, "", static_cast<int>(loopLevel), b, "", b, "");
  return text;
}

}  // namespace

// Mode 0 measures with fixed electrical levels and adjusts prName_Deskew0; mode 1 uses the
// connector's own thresholds and hands the result to WriteResult. The state returned is the worst
// one met on the way.
ExState Deskew::MeasureAnalyzerConnector(int mode, unsigned long group, unsigned long module,
                                         unsigned long connector, ConditionList& conditions) {
  // Emptied first, so that nothing recorded by an earlier run is put back by this one.
  saved_.clear();
  KessConfiguration* configuration = GetConfiguration();
  const Dstring clockSignal = configuration->GetEntryString(0, kClockSignal);
  const Dstring sequencerSignal = configuration->GetEntryString(0, kSequencerSignal);
  const Dstring pin = ConnectorName(group, module, connector);

  // Step 1: the reference source.
  ExState worst = 0;
  Dstring channel;
  if (Raise(worst, ReadText(prName_RCHannel, SystemSignal(), channel, conditions)) >= 2)
    return worst;
  const bool trigger = channel == "TRIG";
  // The clock signal and module 1 of group 1 stand for the trigger output. They also remain in
  // place when the channel list has no entry.
  Dstring refPin = clockSignal;
  unsigned long refGroup = 1;
  unsigned long refModule = 1;
  if (!trigger) {
    ChanList channels;
    if (Raise(worst, channels.Expression(channel, conditions)) >= 2) return worst;
    channels.Reset();
    void* unused = nullptr;
    unsigned long refConnector = 0;
    // Only the first channel of the list serves as reference; further ones are ignored.
    if (!channels.IsDone()) {
      refPin = channels.CurrentItem(unused);
      channels.CurrentItem(refGroup, refModule, refConnector);
    }
  }

  // Steps 2 and 3: species.
  double species = 0.0;
  double refSpecies = 0.0;
  ReadNumber(prName_SpeciesState, pin, species, conditions);
  if (!trigger) {
    Dstring kind;
    ReadText(prName_Species, refPin, kind, conditions);
    ReadNumber(prName_SpeciesState, refPin, refSpecies, conditions);
  }
  const bool optical = species == kOptical;
  const bool refOptical = refSpecies == kOptical;
  double probeUse = 0.0;
  // After these checks analyzer and reference agree: both are electrical in mode 0, and both have
  // the same species in mode 1.
  if (mode == 0 && (optical || refOptical))
    return Raise(worst, Refuse(conditions, "DESKEW_ZERO_ADJUST_ONLY_IN_ELECTRICAL_MODE"));
  if (mode == 1) {
    Raise(worst, ReadNumber(prName_PUSe, referenceSignal_, probeUse, conditions));
    if (optical && probeUse != 0.0)
      return Raise(worst, Refuse(conditions, "DESKEW_CANNOT_USE_PROBE_FOR_OPTICAL_CHANNEL"));
    // With the trigger refSpecies is still 0, so an optical analyzer connector is refused here and
    // needs an optical generator as its reference.
    if (species != refSpecies)
      return Raise(worst, Refuse(conditions, "DESKEW_CABLE_ADJUST_ONLY_FOR_SAME_SPECIES"));
  }

  // From here on every change is put back on every way out.
  DeskewSetup setup(*this, conditions);

  // Step 4: an optical reference sends in watts by its own levels method.
  if (refOptical) {
    // This is a transaction of its own, ended before the main set-up begins. The old unit and
    // method are handed to setup before either is overwritten, or there would be nothing to go
    // back to.
    DataParcel kept;
    if (Failed(worst, Begin(conditions))) return worst;
    Raise(worst, GetProperty(prName_PowerUnit, refPin, kept, conditions));
    Raise(worst, GetProperty(prName_Method, refPin, kept, conditions));
    setup.KeepOpticalReference(refPin, kept);
    DataParcel unit = UnsignedValue(0);
    DataParcel method = UnsignedValue(2);
    Raise(worst, SetProperty(prName_PowerUnit, refPin, unit, conditions));
    Raise(worst, SetProperty(prName_Method, refPin, method, conditions));
    if (Failed(worst, End(VcRcKeepRecord, conditions))) return worst;
  }

  // Step 5: the analyzer's front end.
  double singleOrDiff = 0.0;
  Dstring frontEnd;
  if (Raise(worst, ReadNumber(prName_SingleOrDiff, pin, singleOrDiff, conditions)) >= 2 ||
      Raise(worst, ReadText(prName_ProdNo, pin, frontEnd, conditions)) >= 2)
    return worst;
  const bool isDifferential = singleOrDiff == 2.0;
  if (frontEnd == "FE_R2317" || frontEnd == "FE_R2317B")
    return Raise(worst, Refuse(conditions, "DESKEW_UNSUPPORTED_CONNECTOR"));
  const bool systemHasS234x = SystemHasS234x(conditions);
  // The fast path keeps the period and multiplexer that are already running instead of programming
  // new ones.
  bool fastCable = false;
  if (mode == 1 && IsS2349(frontEnd)) {
    fastCable = true;
    // Against the clock signal the fast path needs a period of at most 1/3 ns, that is 3 GHz or
    // more. With a generator as reference it applies at any period.
    if (refPin == clockSignal) {
      double pinPeriod = 0.0;
      Raise(worst, ReadNumber(prNameR23XX_SYS_PERIOD, pin, pinPeriod, conditions));
      fastCable = pinPeriod <= 3.333333333333333e-10;
    }
  }

  // Step 6.
  double minMux = 0.0;
  if (Raise(worst, ReadNumber(prName_MinMux, pin, minMux, conditions)) >= 2) return worst;
  // The sweep begins 20 or 25 ns before zero, so a connector with a small negative delay still
  // shows its edge. The same value is added back when the result is computed.
  const float start = minMux > 1.0 ? -2e-8f : -2.5e-8f;
  // This transaction stays open until step 15, so an early return between here and there must go
  // through leaveSetup.
  if (Failed(worst, Begin(conditions))) return worst;
  // A refusal inside the set-up transaction ends it before everything is put back.
  auto leaveSetup = [&]() {
    End(VcRcKeepRecord, conditions);
    return worst;
  };

  // Step 7.
  {
    // Neither the states nor the conditions of these two settings count; the measurement goes on
    // if they are refused.
    DataParcel zero = UnsignedValue(0);
    ConditionList ignored;
    SaveAndSetProperty(1, prNameR2350_CLK_GEN, sequencerSignal, zero, ignored);
    SaveAndSetProperty(1, prNameR2350_ST_ST_CD_SRC, sequencerSignal, zero, ignored);
  }

  // Step 8: period and multiplexer.
  double period = 2.5e-8;
  // From here on mux divides in several places, so both branches reject 0 before going on.
  unsigned long mux = 1;
  unsigned long periodFactor = 1;
  unsigned long blockFactor = 2;
  unsigned long blockLength = 1;
  double fastRatio = 1.0;
  if (fastCable) {
    double e = 0.0;
    double g = 0.0;
    Raise(worst, ReadNumber(prNameR23XX_SYS_MUX, pin, e, conditions));
    Raise(worst, ReadNumber(prNameR23XX_GA_MUX_MULT, pin, g, conditions));
    // The product is rounded rather than cut, so a value just below a whole number does not lose
    // one.
    mux = static_cast<unsigned long>(std::lround(e * g));
    Raise(worst, ReadNumber(prNameR23XX_SYS_PERIOD, pin, period, conditions));
    period *= static_cast<double>(mux);
    // The sweep covers four periods and is held to 200 ns by one halving. A period of 60 ns would
    // need 240 ns, so it becomes 30 ns and blockFactor 1 marks the shorter pattern. A period of 40
    // ns needs 160 ns and stays.
    if (4 * period > 2e-7) {
      blockFactor = 1;
      period /= 2;
    }
    blockLength = static_cast<unsigned long>(e);
    if (Raise(worst, RequireNonZero(static_cast<double>(mux), prNameR23XX_GA_MUX_MULT, pin,
                                    conditions)) >= 2)
      return leaveSetup();
    // Shrinks the time axis in the final result. With e = 4 and g = 16, mux is 64 and the ratio is
    // 1/16.
    fastRatio = e / static_cast<double>(mux);
  } else {
    double maxMux = 0.0;
    double minPeriod = 0.0;
    Raise(worst, ReadNumber(prName_MaxMux, pin, maxMux, conditions));
    Raise(worst, ReadNumber(prName_MinPeriod, pin, minPeriod, conditions));
    mux = static_cast<unsigned long>(maxMux);
    if (IsS2349(frontEnd)) {
      // The check comes first because the next line divides by minPeriod.
      if (Raise(worst, RequireNonZero(minPeriod, prName_MinPeriod, pin, conditions)) >= 2)
        return leaveSetup();
      if (1.0 / minPeriod < kFullMuxRate) mux /= 2;
    }
    // Tested after the halving, since integer division turns a multiplexer of 1 into 0.
    if (Raise(worst, RequireNonZero(static_cast<double>(mux), prName_MaxMux, pin, conditions)) >=
        2)
      return leaveSetup();
    DataParcel multiplier = FloatValue(static_cast<double>(mux));
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_GA_MUX_MULT, pin, multiplier, conditions));
    if (mode == 1) {
      double masterPeriod = 0.0;
      Raise(worst, ReadNumber(prNameR2350_MCLK_PER, refPin, masterPeriod, conditions));
      // A period of 0 would double for ever.
      if (Raise(worst, RequireNonZero(masterPeriod, prNameR2350_MCLK_PER, refPin, conditions)) >=
          2)
        return leaveSetup();
      period = masterPeriod * 16;
    }
    // Doubles until the period per multiplexed bit is longer than the connector's minimum; equal
    // is not enough. With 25 ns, mux 64 and a minimum of 1 ns the quotient goes from 0.39 over
    // 0.78 to 1.56 ns, so period ends at 100 ns and periodFactor at 4.
    while (period / static_cast<double>(mux) <= minPeriod) {
      period *= 2;
      periodFactor *= 2;
    }
    DataParcel periodValue = DoubleValue(period);
    DataParcel one = UnsignedValue(1);
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_SYS_PERIOD, refPin, periodValue, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_SYS_MUX, refPin, one, conditions));
  }

  // Step 9.
  Raise(worst, SaveAndSetEach(*this,
                              {{1, prName_SegResMode, sequencerSignal, UnsignedValue(0)},
                               {1, prNameR23XX_SYS_DEL_OFFS, refPin, FloatValue(0.0)},
                               {1, prNameR23XX_CONNECT, refPin, UnsignedValue(1)}},
                              conditions));

  // Step 10: the analyzer.
  float termResist = 50.0f;
  float termVolt = -2.0f;
  float threshold = -1.25f;
  // The default threshold of -1.25 is the middle of these two levels, so the comparison sits
  // halfway up the reference edge.
  float refHigh = -0.8f;
  float refLow = -1.7f;
  double powerThreshold = 0.00050118;
  float probeDelay = 0.0f;
  {
    DataParcel zero = UnsignedValue(0);
    DataParcel one = UnsignedValue(1);
    if (mode == 0) {
      const struct {
        const char* name;
        double value;
      } settings[] = {{prNameR2322_KESS_TERM_RESIST, 50.0},
                      {prNameR2322_KESS_TERM_VOLT, -2.0},
                      {prNameR2322_KESS_THRESHOLD, -1.25},
                      {prName_OffsCorrFactor, 1.0},
                      {prNameR2394_KESS_INP_RANGE, InputRange(frontEnd, -1.25f)}};
      Raise(worst, SaveAndSetProperty(1, prName_TermConfig, pin, zero, conditions));
      for (const auto& setting : settings) {
        DataParcel value = FloatValue(setting.value);
        Raise(worst, SaveAndSetProperty(1, setting.name, pin, value, conditions));
      }
      if (isDifferential) {
        Raise(worst, SaveAndSetProperty(1, prNameR2394_KESS_INP_TYPE, pin, one, conditions));
        Raise(worst, SaveAndSetProperty(0, prNameR2394_KESS_INP_MODE, pin, one, conditions));
      }
    } else if (optical) {
      // An optical connector keeps its own threshold; the window in step 11 is built around it.
      Raise(worst, ReadNumber(prName_AvPThreshold_Watt, pin, powerThreshold, conditions));
    } else {
      double resist = 0.0;
      double volt = 0.0;
      double high = 0.0;
      double low = 0.0;
      double offset = 0.0;
      Raise(worst, ReadNumber(prNameR2322_KESS_TERM_RESIST, pin, resist, conditions));
      Raise(worst, ReadNumber(prNameR2322_KESS_TERM_VOLT, pin, volt, conditions));
      Raise(worst, ReadNumber(prNameR2322_KESS_THRESHOLD, pin, high, conditions));
      Raise(worst, ReadNumber(prNameR2322_KESS_LOW_THRES, pin, low, conditions));
      Raise(worst, ReadNumber(prName_OffsCorrFactor, pin, offset, conditions));
      termResist = static_cast<float>(resist);
      termVolt = static_cast<float>(volt);
      threshold = static_cast<float>(low);
      Raise(worst, SaveAndSetProperty(1, prName_TermConfig, pin, zero, conditions));
      if (isDifferential) {
        Raise(worst, SaveAndSetProperty(1, prNameR2394_KESS_INP_TYPE, pin, one, conditions));
        Raise(worst, SaveAndSetProperty(1, prNameR2394_KESS_INP_MODE, pin, one, conditions));
        // The input range is changed only while the correction factor is exactly 1.0; otherwise
        // the present range stays.
        if (offset == 1.0) {
          DataParcel range = FloatValue(InputRange(frontEnd, threshold));
          Raise(worst, SaveAndSetProperty(1, prNameR2394_KESS_INP_RANGE, pin, range, conditions));
        }
      }
      // The reference swings 0.5 to each side of the threshold. These levels are fixed before the
      // probe branch below replaces threshold, so with a probe only the comparison window moves.
      refHigh = threshold + 0.5f;
      refLow = threshold - 0.5f;
      if (probeUse != 0.0) {
        double delay = 0.0;
        Raise(worst, ReadNumber(prName_PDELay, referenceSignal_, delay, conditions));
        probeDelay = static_cast<float>(delay);
        threshold = static_cast<float>(high);
      }
    }
    Raise(worst, SaveAndSetProperty(0, prName_Polarity, pin, zero, conditions));
  }
  const bool opticalWindow = mode == 1 && optical;
  // The window lies 10 percent around an optical threshold or 0.1 around an electrical one: a
  // threshold of -1.25 gives -1.35 to -1.15.
  const float low = opticalWindow ? static_cast<float>(0.9 * powerThreshold) : threshold - 0.1f;
  const float high = opticalWindow ? static_cast<float>(1.1 * powerThreshold) : threshold + 0.1f;

  // Step 11: every connector of the system.
  for (unsigned g = 1; g <= configuration->GetEntryCount(); ++g)
    for (unsigned m = 1; m <= configuration->GetEntryData(g - 1); ++m)
      for (unsigned c = 1; c <= configuration->GetConnectorCount(g - 1, m - 1); ++c) {
        const Dstring q = ConnectorName(g, m, c);
        Dstring type;
        Raise(worst, ReadText(prName_ProdNo, q, type, conditions));
        // Connectors other than the pair under test are scaled by the same factor as the period.
        // The fast path changed no period, so it skips this, and a generator reference gets its
        // turn in step 14.
        if (q != pin && q != refPin && !fastCable)
          Raise(worst, ScaleMultiplier(q, periodFactor, conditions));
        // Comes after the scaling on purpose of order: passive front ends still take the new
        // multiplier but none of the output and recording settings.
        if (IsPassiveFrontEnd(type)) continue;
        DataParcel off = UnsignedValue(0);
        DataParcel zero = FloatValue(0.0);
        Raise(worst, SwitchOffOutputs(q, type, conditions));
        Raise(worst, SaveAndSetProperty(0, prName_OPT_STATE, q, off, conditions));
        if (g == refGroup && m == refModule)
          Raise(worst, SaveAndSetProperty(0, prName_CAC_MODE, q, off, conditions));
        // Every active connector gets the same recording parameters, all naming the measured
        // connector's channel and its window.
        DataParcel wave;
        wave.append(DataItem(Dstring(paramKessRecModeWave)));
        Raise(worst, SaveAndSetProperty(0, prNameR2322_KESS_REC_MODE, q, wave, conditions));
        DataParcel parameters;
        Dstring channels;
        channels.sprintf("(@%s)", pin.c_str());
        parameters.append(DataItem(channels));
        parameters.append(DataItem(low));
        parameters.append(DataItem(high));
        parameters.append(DataItem(1ul));
        parameters.append(DataItem(4 * mux));
        parameters.append(DataItem(1ul));
        parameters.append(DataItem(1ul));
        Raise(worst, SaveAndSetProperty(0, prNameR2322_KESS_REC_WAVE_PARS, q, parameters,
                                        conditions));
        // The measured connector and the reference are cleared here too, so their own deskew
        // values must be written after this loop, as steps 12 and 14 do.
        Raise(worst, ClearConnectorDelays(q, conditions));
        Raise(worst, SaveAndSetProperty(0, prNameR2322_REC_DEL_SWEEP, q, zero, conditions));
      }

  // Step 12: the sweep starts at `start`.
  {
    DataParcel value = FloatValue(start);
    Raise(worst, SaveAndSetProperty(1, prName_DeskewCable, pin, value, conditions));
  }

  // Step 13: the reference's levels.
  if (mode == 0 || !optical) {
    const struct {
      const char* name;
      float value;
    } levels[] = {{prName_LOL, refLow},
                  {prName_HIL, refHigh},
                  {prName_TERM_VOLT, termVolt},
                  {prName_TERM_RESIST, termResist}};
    for (const auto& level : levels) {
      DataParcel value = FloatValue(level.value);
      Raise(worst, SaveAndSetProperty(1, level.name, refPin, value, conditions));
    }
  } else {
    // The default optical threshold of 0.00050118 lies midway between these powers. This branch is
    // reached only in mode 1 with an optical analyzer, and the earlier checks then guarantee an
    // optical generator.
    DataParcel highPower = DoubleValue(0.00086524);
    DataParcel lowPower = DoubleValue(0.00013713);
    Raise(worst, SaveAndSetProperty(1, prName_HighPower, refPin, highPower, conditions));
    Raise(worst, SaveAndSetProperty(1, prName_LowPower, refPin, lowPower, conditions));
  }

  // Step 14: trigger or reference timing.
  bool zeroKept = false;
  float keptZero = 0.0f;
  if (trigger) {
    DataParcel zero = UnsignedValue(0);
    Raise(worst, SaveAndSetProperty(1, prNameR2350_TRIG_SRC1, clockSignal, zero, conditions));
    if (mode == 0) {
      double kept = 0.0;
      // The state is not added to worst: a connector that cannot report a zero deskew has nothing
      // to clear or keep, and the measurement continues.
      if (ReadNumber(prName_Deskew0, pin, kept, conditions) < 2) {
        zeroKept = true;
        keptZero = static_cast<float>(kept);
        DataParcel cleared = FloatValue(0.0);
        Raise(worst, SetProperty(prName_Deskew0, pin, cleared, conditions));
      }
    }
    if (!fastCable) {
      DataParcel one = FloatValue(1.0);
      Raise(worst, SaveAndSetProperty(1, prNameR23XX_TRIG_MUX_MULT, clockSignal, one,
                                      conditions));
    }
    // The known delay of the reference path: the stored reference delay in mode 0, the probe delay
    // in mode 1 with a probe, otherwise 0.
    double t0 = 0.0;
    if (mode == 0) {
      double delay = 0.0;
      ConditionList readConditions;
      if (ReadNumber(prName_RCDelay, clockSignal, delay, readConditions) < 2) t0 = delay;
    } else if (probeUse != 0.0) {
      t0 = probeDelay;
    }
    if (IsS2349(frontEnd)) t0 += 1.2e-10;
    // With a period of 25 ns the first form gives 400.01 - 100 = 300.01 ns. The known path delay
    // is subtracted, so 0.12 ns leaves 299.89 ns.
    const double base = systemHasS234x ? 4.0001e-7 - 4 * period : 3.201e-8;
    DataParcel delay = FloatValue(base - t0);
    Raise(worst, SaveAndSetProperty(1, prNameR2350_TRIG_DEL, clockSignal, delay, conditions));
  } else {
    DataParcel zero = UnsignedValue(0);
    DataParcel fifty = FloatValue(50.0);
    Raise(worst, SaveAndSetEach(*this,
                                {{0, prName_TermConfig, refPin, zero},
                                 {1, prName_OffsCorrFactor, refPin, FloatValue(1.0)},
                                 {1, prName_AmplCorrFactor, refPin, FloatValue(1.0)},
                                 {0, prName_CROSSING, refPin, fifty},
                                 {0, prName_TT_RISEA, refPin, FloatValue(5e-10)},
                                 {0, prName_TT_FALLA, refPin, FloatValue(5e-10)},
                                 {1, prNameR2329_DATA_MODE, refPin, zero},
                                 {0, prName_Polarity, refPin, zero}},
                                conditions));
    // Same idea as t0 for the trigger, but written directly as the generator's cable deskew. In
    // mode 0 both front ends can add 120 ps, so the reference delay may grow by 240 ps.
    double d = 0.0;
    if (mode == 0) {
      ConditionList readConditions;
      ReadNumber(prName_RCDelay, clockSignal, d, readConditions);
      Dstring refFrontEnd;
      ReadText(prName_ProdNo, refPin, refFrontEnd, conditions);
      if (refFrontEnd == "FE_S2346A" || refFrontEnd == "FE_S2342A") d += 1.2e-10;
      if (IsS2349(frontEnd)) d += 1.2e-10;
    } else if (probeUse != 0.0) {
      d = probeDelay;
    }
    DataParcel deskew = FloatValue(d);
    Raise(worst, SaveAndSetProperty(1, prName_DeskewCable, refPin, deskew, conditions));
    double connectors = 0.0;
    Raise(worst, ReadNumber(prName_NrOfCons, refPin, connectors, conditions));
    if (connectors == 1.0) {
      DataParcel hold = UnsignedValue(1);
      Raise(worst, SaveAndSetProperty(1, prName_FORMat, refPin, zero, conditions));
      Raise(worst, SaveAndSetProperty(1, prName_PULSE_HOLD, refPin, hold, conditions));
      Raise(worst, SaveAndSetProperty(1, prName_DCYCle, refPin, fifty, conditions));
    }
    // The loop in step 11 left the reference out, so its multiplier follows the longer period
    // here.
    if (!fastCable) Raise(worst, ScaleMultiplier(refPin, periodFactor, conditions));
    Raise(worst, SaveAndSetProperty(0, prName_DelCtrl_STATE, refPin, zero, conditions));
  }

  // The zero deskew cleared for the trigger reference is not among the saved settings: a
  // failed start puts it back too.
  auto giveUp = [&]() {
    // The recorded settings go back first, then the zero deskew in a separate transaction.
    // Failures of that write are not added, so the caller sees the state that caused the retreat.
    setup.Restore();
    if (zeroKept && Begin(conditions) < 2) {
      DataParcel value = FloatValue(keptZero);
      SetProperty(prName_Deskew0, pin, value, conditions);
      End(VcRcKeepRecord, conditions);
    }
    return worst;
  };

  // Step 15: commit, then the analyzer and the reference on.
  if (Failed(worst, End(VcRcKeepRecord, conditions))) return giveUp();
  // The entries hold a reference to pin and refPin, which both outlive the array.
  const struct {
    const Dstring& signal;
    bool optical;
  } switchOn[] = {{pin, optical}, {refPin, refOptical}};
  // Each signal has its own transaction, so the analyzer is committed before the reference is
  // switched on.
  for (const auto& target : switchOn) {
    if (Failed(worst, Begin(conditions))) return giveUp();
    DataParcel on = UnsignedValue(1);
    Raise(worst, SetProperty(target.optical ? prName_OPT_STATE : prName_STATE, target.signal, on,
                             conditions));
    if (Failed(worst, End(VcRcKeepRecord, conditions))) return giveUp();
  }

  // Step 16: the reference pattern and the port scheme.
  KessSchemeGeneral* scheme = GetSchemeHandler();
  SequenceParser* parser = GetSequenceParser();
  if (parser != nullptr) {
    // The user's sequence is kept before the deskew pattern replaces it in the parser.
    setup.KeepSequence();
    Dstring sequence;
    Dstring events;
    parser->GetSequenceAndEvents(sequence, events);
    const unsigned loopLevel = parser->GetLoopLevel();
    // The short pattern fits only the trigger with a halved period. A generator takes the
    // three-block form with pause entries, the trigger the same form without them.
    sequence = trigger && blockFactor == 1 ? TwoBlockSequence(blockLength, loopLevel)
                                           : ThreeBlockSequence(blockLength, !trigger, loopLevel);
    // An empty event list is left alone, because it has no events that could stop the loop.
    if (events != "()") events = Dstring(kIgnoredEvents);
    parser->SetSequenceAndEvents(sequence, events);
  }
  if (scheme != nullptr) {
    // Noted before the start is tried, so a start that fails halfway is still marked as begun.
    setup.SchemeStarted();
    Raise(worst, scheme->StartDeskewScheme(refPin, trigger ? 0 : 1, conditions));
  }

  // Steps 17 and 18: the waveform and its rising edge.
  const unsigned long steps =
      static_cast<unsigned long>(std::lround(period / 4 / 2e-12)) * 16 / mux;
  unsigned long count = 0;
  float* values = nullptr;
  // The sample count is in steps of 2 ps over a quarter period, times 16, divided by mux. For 25
  // ns that is 3125 * 16 = 50000, so a mux of 16 gives 3125 samples. Multiplying before dividing
  // keeps the integer loss small.
  ExState state =
      AcquireWaveform(pin, low, high, 1, steps, 1, count, values, conditions);
  // Takes ownership of the array from AcquireWaveform, so it is released with delete[] on every
  // way out.
  const std::unique_ptr<float[]> array(values);
  double result = 0.0;
  if (state < 2) {
    unsigned long n = count;
    if (blockFactor == 1) n /= 2;
    // The value n means no rise was found; the plausibility test below then refuses the waveform.
    unsigned long i1 = n;
    for (unsigned long i = 1; i < n; ++i)
      if (array[i] > array[i - 1]) {
        i1 = i;
        break;
      }
    unsigned long i2 = n;
    // The search for the fall starts n / 1000 samples behind the rise, 3 samples for 3125, which
    // skips ripple at the edge. The lower limit of 1 keeps i - 1 inside the array.
    for (unsigned long i = std::max(1ul, i1 + n / 1000); i < n; ++i)
      if (array[i] < array[i - 1]) {
        i2 = i;
        break;
      }
    const unsigned long h = n / 2;
    // The rise may come at most 10 percent after the middle, the first fall at most 10 percent
    // before it. For n = 1000 that allows a rise up to 550 and a fall from 450. An empty waveform
    // is refused before any index matters.
    if (n == 0 || i1 > static_cast<unsigned long>(1.1 * static_cast<double>(h)) ||
        i2 < static_cast<unsigned long>(0.9 * static_cast<double>(h))) {
      Raise(state, Refuse(conditions, "DESKEW_SIGNAL_NOT_FOUND"));
    } else {
      // The samples span four periods, so the index becomes a time and start is added. With start
      // at -25 ns, a period of 25 ns, n = 3125 and a rise at 800, this is -25 + 100 * 0.256 = 0.6
      // ns.
      result = start + (fastCable ? fastRatio : 1.0) * 4 * period * static_cast<double>(i1) /
                           static_cast<double>(n);
    }
  }
  Raise(worst, state);

  // Steps 19 and 20.
  Raise(worst, setup.Restore());
  // Written after Restore, because step 12 recorded the old cable deskew of this connector and
  // putting it back later would wipe out a new one.
  if (mode == 1) return Raise(worst, WriteResult(1, pin, result, conditions));
  double old = 0.0;
  if (Failed(worst, Begin(conditions))) return worst;
  // With a generator the measured delay is added to the present zero deskew. With the trigger that
  // value was cleared in step 14, so the sum is the new delay alone.
  if (ReadNumber(prName_Deskew0, pin, old, conditions) < 2) {
    DataParcel value = FloatValue(RoundToPicoseconds(old + result));
    Raise(worst, SetProperty(prName_Deskew0, pin, value, conditions));
  } else if (zeroKept) {
    // If the present value cannot be read there is no sum to form, and the value kept in step 14
    // is written back instead.
    DataParcel value = FloatValue(keptZero);
    Raise(worst, SetProperty(prName_Deskew0, pin, value, conditions));
  }
  // Unlike the set-up transactions above, which end with VcRcKeepRecord, the one that stores the
  // zero deskew ends with VcRcNewRecord.
  return Raise(worst, End(VcRcNewRecord, conditions));
}
