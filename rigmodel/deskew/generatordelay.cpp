// generatordelay.cpp - the delay measurement of a generator connector: its square wave on the
// clock module's calibration input, the cable deskew moved until the input flips
#include <cmath>
#include <utility>

#include "basetypes/conditionlist.h"
#include "sessions/instrument/connectorname.h"
#include "deskewsteps.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "savedproperty.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"

namespace {

using namespace deskewstep;

// A sample sum runs from -100, no reading high, to 100, every reading high; the search takes these
// two ends as certain.
constexpr int kSamples = 100;

bool IsFastS2346(const Dstring& frontEnd) {
  return frontEnd == "FE_S2346A" || frontEnd == "FE_S2342A";
}

bool IsUnsupportedGenerator(const Dstring& frontEnd) {
  return frontEnd == "FE_R2313" || frontEnd == "FE_S2313A" || frontEnd == "FE_R2313B";
}

// These products are searched over 25 ns to either side, the others over 20 ns.
bool HasWideWindow(const Dstring& product) {
  return product == "R2390A" || product == "R2393A" || product == "R2329A" || IsS234x(product);
}

}  // namespace

// The working values of one run that the steps share.
struct Deskew::GeneratorRun {
  // Mode 0 measures with fixed levels and the cable deskew set to zero first; mode 1 works with
  // the levels the connector already has.
  int mode = 0;
  Dstring pin;
  Dstring clockSignal;
  Dstring sequencerSignal;
  // Becomes 2.0 as soon as one S234x connector is met outside the fast path, and stretches the
  // period in step 10.
  double multiplier = 1.0;
  // Keeps the connector's own period and multiplexers instead of setting slower ones.
  bool fastCable = false;
  // When true, one run goes on through the whole search; otherwise every sample point starts and
  // stops its own.
  bool noStopStart = false;
  // Multiplied by smux it gives the length of each half of the square wave.
  unsigned long blockFactor = 2;
  unsigned long smux = 2;
  // Seconds for one pass of the square wave, both halves together; step 12 subtracts it from the
  // trigger delay when the system has an S234x front end.
  double loopTime = 0.0;
};

// Moves the cable deskew to one point and adds up the readings of the calibration input, +1 for a
// high one and -1 for any other. With 100 samples, 70 high ones give 70 - 30 = 40; a sum near 0
// means the edge lies at this point.
ExState Deskew::SampleProbeState(const Dstring& signal, float deskew, int& count, int samples,
                                 bool noStopStart, ConditionList& conditions) {
  // Cleared first, so an early return does not leave the sum of the previous point.
  count = 0;
  ExState worst = Begin(conditions);
  if (worst >= 2) return worst;
  DataParcel value = FloatValue(deskew);
  Raise(worst, SetProperty(prName_DeskewCable, signal, value, conditions));
  // The new deskew has to be closed off in its own transaction before the run starts or any
  // reading is taken.
  if (Failed(worst, End(VcRcKeepRecord, conditions))) return worst;
  if (!noStopStart) {
    if (Raise(worst, StartRun(conditions)) >= 2) return worst;
  } else {
    // The run is already going here, so writing prName_OPC in a transaction of its own takes the
    // place of the start.
    if (Failed(worst, Begin(conditions))) return worst;
    DataParcel complete = UnsignedValue(0);
    Raise(worst, SetProperty(prName_OPC, signal, complete, conditions));
    if (Failed(worst, End(VcRcKeepRecord, conditions))) return worst;
  }
  for (int i = 0; i < samples; ++i) {
    double state = 0.0;
    Raise(worst, ReadNumber(prNameR2350_PROBE_IN_STATE, referenceSignal_, state, conditions));
    count += state == 1.0 ? 1 : -1;
  }
  if (!noStopStart) Raise(worst, CycleRunStop(conditions));
  return worst;
}

// Reads what it needs, sets up the whole system in one transaction, searches for the edge, puts
// the set-up back and writes the result. Group, module and connector count from 1.
ExState Deskew::MeasureGeneratorConnector(int mode, unsigned long group, unsigned long module,
                                          unsigned long connector, ConditionList& conditions) {
  // The restore works from this list, so it must hold nothing from an earlier run when the first
  // setting is saved.
  saved_.clear();
  KessConfiguration* configuration = GetConfiguration();
  GeneratorRun run;
  run.mode = mode;
  run.pin = ConnectorName(group, module, connector);
  run.clockSignal = configuration->GetEntryString(0, kClockSignal);
  run.sequencerSignal = configuration->GetEntryString(0, kSequencerSignal);
  const Dstring& pin = run.pin;

  // Steps 1 to 5 only read.
  ExState worst = 0;
  Dstring clockProduct;
  if (Raise(worst, ReadText(prName_ProdNo, run.clockSignal, clockProduct, conditions)) >= 2)
    return worst;
  const bool clockIsR2357A = clockProduct == "R2357A";
  // Read before the set-up changes anything; step 12 still needs it for the trigger delay.
  double probeUseAtStart = 0.0;
  Raise(worst, ReadNumber(prName_PUSe, referenceSignal_, probeUseAtStart, conditions));
  Dstring frontEnd;
  if (Raise(worst, ReadText(prName_ProdNo, pin, frontEnd, conditions)) >= 2) return worst;
  // Refused before the set-up object exists, as nothing has been changed yet.
  if (IsUnsupportedGenerator(frontEnd))
    return Raise(worst, Refuse(conditions, "DESKEW_UNSUPPORTED_CONNECTOR"));
  const bool targetIsS2346 = IsFastS2346(frontEnd);
  const bool systemHasS234x = SystemHasS234x(conditions);
  double stopStart = 0.0;
  if (Raise(worst, ReadNumber(prName_StopStartOnDelChange, pin, stopStart, conditions)) >= 2)
    return worst;
  run.noStopStart = stopStart == 0.0;
  // The limit of 390.625 ps is the period at 2.56 GHz; a connector at that rate or faster is
  // measured at its own clock.
  if (mode == 1 && targetIsS2346) {
    double period = 0.0;
    Raise(worst, ReadNumber(prNameR23XX_SYS_PERIOD, pin, period, conditions));
    run.fastCable = period <= 3.90625e-10;
  }

  // From the set-up transaction on, everything changed is put back on every way out.
  DeskewSetup setup(*this, conditions);
  if (Failed(worst, Begin(conditions))) return worst;
  for (unsigned g = 1; g <= configuration->GetEntryCount(); ++g)
    for (unsigned m = 1; m <= configuration->GetEntryData(g - 1); ++m)
      for (unsigned c = 1; c <= configuration->GetConnectorCount(g - 1, m - 1); ++c) {
        const Dstring q = ConnectorName(g, m, c);
        Dstring type;
        Raise(worst, ReadText(prName_ProdNo, q, type, conditions));
        // On the fast path the multipliers stay as they are, because the period and multiplexer
        // read in step 10 belong to them.
        if (!run.fastCable) {
          double mux = 0.0;
          if (IsS234x(type)) {
            Raise(worst, ReadNumber(prName_MaxMux, q, mux, conditions));
            run.multiplier = 2.0;
            double minPeriod = 0.0;
            Raise(worst, ReadNumber(prName_MinPeriod, q, minPeriod, conditions));
            // The && keeps the division from being reached with a zero. A least period of 100 ps
            // gives 10 GHz, below kFullMuxRate, so a largest multiplexer of 64 counts as 32.
            if (Raise(worst, RequireNonZero(minPeriod, prName_MinPeriod, q, conditions)) < 2 &&
                1.0 / minPeriod < kFullMuxRate)
              mux = static_cast<double>(static_cast<unsigned long>(mux) / 2);
          } else {
            Raise(worst, ReadNumber(prName_MinMux, q, mux, conditions));
          }
          const unsigned long v = static_cast<unsigned long>(mux);
          // Half the multiplexer in whole numbers, but 1 stays 1, as halving it would give 0: 32
          // writes 16, 5 writes 2.
          DataParcel multiplier = FloatValue(v == 1 ? 1.0 : static_cast<double>(v / 2));
          Raise(worst, SaveAndSetProperty(1, prNameR23XX_GA_MUX_MULT, q, multiplier, conditions));
        }
        // Comes after the multiplier, which passive front ends still get; only the output settings
        // are skipped for them.
        if (IsPassiveFrontEnd(type)) continue;
        DataParcel off = UnsignedValue(0);
        Raise(worst, SwitchOffOutputs(q, type, conditions));
        // Just the connectors of the measured module have this mode switched off.
        if (g == group && m == module)
          Raise(worst, SaveAndSetProperty(0, prName_CAC_MODE, q, off, conditions));
        Raise(worst, ClearConnectorDelays(q, conditions));
        Raise(worst, SaveAndSetProperty(0, prName_DelCtrl_STATE, q, off, conditions));
      }

  // Step 7: the search window.
  float lo = -2.5e-8f;
  float hi = 2.5e-8f;
  Dstring product;
  // If the product cannot be read, the wider window stays in force; it costs more search but
  // leaves out nothing.
  if (ReadText(prName_ProdNo, pin, product, conditions) < 2 && !HasWideWindow(product)) {
    lo = -2e-8f;
    hi = 2e-8f;
  }
  float calTermVoltage = 0.0f;
  float probeDelay = 0.0f;
  float threshold = 0.0f;
  float result = 0.0f;

  // Step 8: levels.
  if (mode == 0) {
    // Midway between the fixed levels set below: (-1.7 + -0.8) / 2 = -1.25.
    threshold = -1.25f;
    calTermVoltage = -2.0f;
    const struct {
      const char* name;
      double value;
      int known;
    } levels[] = {{prName_LOL, -1.7, 1},          {prName_HIL, -0.8, 1},
                  {prName_TERM_VOLT, -2.0, 1},    {prName_OffsCorrFactor, 1.0, 1},
                  {prName_AmplCorrFactor, 1.0, 1}, {prName_TT_RISEA, 5e-10, 0},
                  {prName_TT_FALLA, 5e-10, 0}};
    for (const auto& level : levels) {
      DataParcel value = FloatValue(level.value);
      Raise(worst, SaveAndSetProperty(level.known, level.name, pin, value, conditions));
    }
  } else {
    double low = 0.0;
    double high = 0.0;
    double term = 0.0;
    Raise(worst, ReadNumber(prName_LOL, pin, low, conditions));
    Raise(worst, ReadNumber(prName_HIL, pin, high, conditions));
    Raise(worst, ReadNumber(prName_TERM_VOLT, pin, term, conditions));
    calTermVoltage = static_cast<float>(term);
    double attenuation = 1.0;
    double probeUse = 0.0;
    Raise(worst, ReadNumber(prName_PUSe, referenceSignal_, probeUse, conditions));
    // With a probe in use, the input sees the levels divided by its attenuation, and its delay
    // goes into the trigger delay. Without one, the attenuation stays 1.0 and the delay 0.
    if (probeUse != 0.0) {
      double delay = 0.0;
      Raise(worst, ReadNumber(prName_PATTenuation, referenceSignal_, attenuation, conditions));
      Raise(worst, ReadNumber(prName_PDELay, referenceSignal_, delay, conditions));
      probeDelay = static_cast<float>(delay);
      if (probeUse == 1.0) calTermVoltage = 0.0f;
    }
    // Refused inside the set-up transaction: it ends before everything is put back.
    if (Raise(worst, RequireNonZero(attenuation, prName_PATTenuation, referenceSignal_,
                                    conditions)) >= 2) {
      End(VcRcKeepRecord, conditions);
      return worst;
    }
    const double swing = std::fabs(high - low) / attenuation;
    // The input needs a swing of at least 0.2. With levels 0 and 1 and attenuation 10 the swing is
    // 0.1, so widen is 0.05 * 10 = 0.5 and the levels become -0.5 and 1.5, which is 0.2 at the
    // input.
    if (swing < 0.2) {
      const double widen = (0.2 - swing) / 2 * attenuation;
      low -= widen;
      high += widen;
      DataParcel lowValue = FloatValue(low);
      DataParcel highValue = FloatValue(high);
      Raise(worst, SaveAndSetProperty(1, prName_LOL, pin, lowValue, conditions));
      Raise(worst, SaveAndSetProperty(1, prName_HIL, pin, highValue, conditions));
    }
    // Widening moves both levels by the same amount, so the midpoint holds: in that example 0.5 /
    // 10 = 0.05.
    threshold = static_cast<float>((high + low) / 2 / attenuation);
  }

  // Step 9: the output's form and the sequencer's clock.
  {
    DataParcel zero = UnsignedValue(0);
    Raise(worst, SaveAndSetEach(*this,
                                {{1, prName_TermConfig, pin, zero},
                                 {1, prName_TERM_RESIST, pin, FloatValue(50.0)},
                                 {1, prNameR2329_DATA_MODE, pin, zero},
                                 {0, prName_Polarity, pin, zero},
                                 {1, prName_FORMat, pin, zero},
                                 {0, prName_CROSSING, pin, FloatValue(50.0)}},
                                conditions));
    // Messages of the next two writes go into this local list and their states are dropped, so a
    // failure there does not count against the measurement.
    ConditionList ignored;
    SaveAndSetProperty(1, prNameR2350_CLK_GEN, run.sequencerSignal, zero, ignored);
    SaveAndSetProperty(1, prNameR2350_ST_ST_CD_SRC, run.sequencerSignal, zero, ignored);
  }

  // Step 10: the period.
  double period = 1.25e-8;
  if (run.fastCable) {
    double smux = 0.0;
    Raise(worst, ReadNumber(prNameR23XX_SYS_PERIOD, pin, period, conditions));
    Raise(worst, ReadNumber(prNameR23XX_SYS_MUX, pin, smux, conditions));
    run.smux = static_cast<unsigned long>(smux);
    // Two blocks of blockFactor * smux periods each. With smux 256 at 390.625 ps this is 400 ns,
    // over the limit, so blockFactor drops to 1 and the loop to 200 ns.
    run.loopTime = 4.0 * smux * period;
    if (run.loopTime > 2e-7) {
      run.blockFactor = 1;
      run.loopTime /= 2;
    }
  } else {
    // Mode 0 runs at 12.5 ns, or 25 ns with an S234x in the system; mode 1 replaces this by eight
    // master clock periods times the multiplier.
    period = run.multiplier * 1.25e-8;
    if (mode == 1) {
      double masterPeriod = 0.0;
      Raise(worst, ReadNumber(prNameR2350_MCLK_PER, pin, masterPeriod, conditions));
      period = masterPeriod * run.multiplier * 8;
    }
    // Eight periods because blockFactor and smux are both still 2: two blocks of 4.
    run.loopTime = 8 * period;
    DataParcel periodValue = DoubleValue(period);
    DataParcel two = UnsignedValue(2);
    DataParcel one = FloatValue(1.0);
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_SYS_PERIOD, pin, periodValue, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_SYS_MUX, pin, two, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_TRIG_MUX_MULT, run.clockSignal, one,
                                    conditions));
  }

  // Step 11: an optical output runs electrically meanwhile; its own state comes back.
  DataParcel species;
  if (GetProperty(prName_SpeciesState, pin, species, conditions) < 2) {
    double value = 0.0;
    if (FirstNumber(species, value) && value == 1.0) {
      DataParcel electrical = UnsignedValue(2);
      // The value just read is handed over as the one to restore, which saves a second read.
      Raise(worst, SaveGivenAndSetProperty(1, prName_SpeciesState, pin, electrical, species,
                                           conditions));
    }
  }

  // Step 12 and 13: offsets and the trigger.
  {
    DataParcel zero = UnsignedValue(0);
    DataParcel zeroDelay = FloatValue(0.0);
    Raise(worst, SaveAndSetProperty(1, prName_SegResMode, run.sequencerSignal, zero, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_SYS_DEL_OFFS, pin, zeroDelay, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR2350_TRIG_SRC1, run.clockSignal, zero, conditions));
    DataParcel reference;
    // A list of its own, so messages of this read are passed on only if its state is not 0.
    ConditionList readConditions;
    const ExState read = GetProperty(prName_RCDelay, run.clockSignal, reference, readConditions);
    if (read != 0) {
      conditions.append(readConditions);
      Raise(worst, SaveAndSetProperty(1, prNameR2350_TRIG_DEL, run.clockSignal, reference,
                                      conditions));
    } else {
      double referenceDelay = 0.0;
      FirstNumber(reference, referenceDelay);
      // Mode 0 without probe or reference delay starts at 34.44 ns. An R2357A with the probe
      // unused adds 2.187 and 0.225, giving 36.852 ns. An S234x elsewhere in the system adds 368
      // ns less the loop time, here 200 ns, for 204.852 ns in all.
      float t = (mode == 0 ? static_cast<float>(referenceDelay) : 0.0f) + probeDelay + 3.444e-8f;
      if (clockIsR2357A) {
        t += 2.187e-9f;
        if (probeUseAtStart == 0.0) t += 2.25e-10f;
      }
      if (systemHasS234x) {
        t += 3.68e-7f;
        // Needs the loop time of step 10, so the period has to be settled before the trigger.
        t -= static_cast<float>(run.loopTime);
        if (targetIsS2346) t += 1.2e-10f;
      }
      DataParcel delay = FloatValue(t);
      Raise(worst, SaveAndSetProperty(1, prNameR2350_TRIG_DEL, run.clockSignal, delay,
                                      conditions));
    }
  }

  // Step 14: the calibration input.
  {
    DataParcel term = FloatValue(calTermVoltage);
    DataParcel level = FloatValue(threshold);
    DataParcel on = UnsignedValue(1);
    Raise(worst, SaveAndSetProperty(1, prNameR2350_CAL_IN_TV, referenceSignal_, term, conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR2350_CAL_IN_THRES, referenceSignal_, level,
                                    conditions));
    Raise(worst, SaveAndSetProperty(1, prNameR2350_CAL_IN_EN, referenceSignal_, on, conditions));
    if (mode == 0) {
      DataParcel zero = FloatValue(0.0);
      Raise(worst, SaveAndSetProperty(1, prName_DeskewCable, pin, zero, conditions));
    }
    Raise(worst, SaveAndSetProperty(1, prNameR23XX_CONNECT, pin, on, conditions));
  }
  if (Failed(worst, End(VcRcKeepRecord, conditions))) return worst;

  // Step 15: the measured output on.
  if (Failed(worst, Begin(conditions))) return worst;
  // The output goes on in a second transaction, reached only when the one holding levels,
  // termination and threshold ended without failure.
  DataParcel on = UnsignedValue(1);
  Raise(worst, SetProperty(prName_STATE, pin, on, conditions));
  if (Failed(worst, End(VcRcKeepRecord, conditions))) return worst;

  // Step 16: the port scheme and the square wave.
  if (KessSchemeGeneral* scheme = GetSchemeHandler()) {
    // Noted before the start, so a scheme whose start fails halfway is ended by the restore too.
    setup.SchemeStarted();
    Raise(worst, scheme->StartDeskewScheme(pin, 1, conditions));
  }
  if (SequenceParser* parser = GetSequenceParser()) {
    // The old texts must be kept before SetSequenceAndEvents replaces them below.
    setup.KeepSequence();
    Dstring sequence;
    Dstring events;
    // The events go back unchanged with the new sequence; only the sequence text is replaced.
    parser->GetSequenceAndEvents(sequence, events);
    const unsigned long block = run.blockFactor * run.smux;
    sequence.sprintf(
        "(3.0,\"\",(LOOP%d,1,INF,\"00\",(SEQ,(BLOCK,0,%d,0,\"00\",(),PAUSE1,0,0),\"\",(BLOCK,0,%d,"
        "0,\"00\",(),PAUSE0,0,0))))",
        static_cast<int>(parser->GetLoopLevel()), static_cast<int>(block),
        static_cast<int>(block));
    parser->SetSequenceAndEvents(sequence, events);
  }

  // Steps 17 and 18: the search, with a state of its own: warnings of the set-up do not stop
  // it.
  ExState state = 0;
  if (run.noStopStart) Raise(state, StartRun(conditions));
  if (state < 2) {
    int count = 0;
    // Halves [a, b] while the state stays 0; a point where every sample read `full` moves
    // the end that `fullMovesLow` names, any other point the opposite end.
    auto bisect = [&](float a, float b, int full, bool fullMovesLow) {
      // Halving a 50 ns window down to 1 ps takes 16 steps, each with 100 readings.
      while (b - a > 1e-12f && state == 0) {
        const float x = (a + b) / 2;
        const ExState sample =
            SampleProbeState(pin, x, count, kSamples, run.noStopStart, conditions);
        // Any state above 0 ends the search, even a warning, since a doubtful reading could send
        // the halving the wrong way.
        if (sample > 0) {
          state = sample;
          break;
        }
        ((count == full) == fullMovesLow ? a : b) = x;
      }
      return std::make_pair(a, b);
    };
    // Finds the last point where all readings were low: such a point moves the lower end up, every
    // other one the upper end down.
    const float t1 = bisect(lo, hi, -kSamples, true).first;
    // From there on finds the first point where all readings were high. Between t1 and t2 the
    // readings are mixed, and the edge lies in that stretch.
    const float t2 = bisect(t1, hi, kSamples, false).second;
    // If the input never settles, t1 and t2 stay at the window's ends; the scan is then skipped,
    // as 50 ns in 0.5 ps steps would be about 100000 points.
    if (state == 0 && t2 - t1 < 1e-8f) {
      // Larger than any possible sum, so the first point scanned is always taken.
      int best = 1000;
      ExState scan = 0;
      for (float x = t1; x <= t2; x += 5e-13f) {
        Raise(scan, SampleProbeState(pin, x, count, kSamples, run.noStopStart, conditions));
        // The sum closest to 0 marks the point where high and low readings balance. Of equal sums
        // the earliest point is kept.
        if (std::abs(count) < best) {
          best = std::abs(count);
          result = x;
        }
      }
      Raise(state, scan);
    }
    if (run.noStopStart) Raise(state, CycleRunStop(conditions));
    if (state == 0) {
      int above = 0;
      int below = 0;
      // One nanosecond to either side the input must have settled on the right level. If it stayed
      // low throughout, the halving still ends at the window's edge, but the sum above is then
      // -100 and the result is refused.
      Raise(state, SampleProbeState(pin, result + 1e-9f, above, kSamples, run.noStopStart,
                                    conditions));
      Raise(state, SampleProbeState(pin, result - 1e-9f, below, kSamples, run.noStopStart,
                                    conditions));
      if (above < 0 || below > 0) {
        Raise(state, Refuse(conditions, "DESKEW_SIGNAL_NOT_FOUND"));
        result = 0.0f;
      }
    }
  }
  // Only here does the search join the overall state, so a warning from the set-up did not stop
  // it.
  Raise(worst, state);

  // Steps 19 to 21.
  Raise(worst, setup.Restore());
  // Written after the restore, which would otherwise put the saved cable deskew back over the new
  // result in mode 0. The destructor then finds the set-up already restored.
  return Raise(worst, WriteResult(mode, pin, result, conditions));
}
