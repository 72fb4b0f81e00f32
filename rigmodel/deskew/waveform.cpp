// waveform.cpp - the swept waveform of an analyzer connector and the waveform plot query
#include <cstdint>
#include <cstring>
#include <new>

#include "basetypes/conditionlist.h"
#include "deskewsteps.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/chanlist.h"
#include "rigmodel/deskew.h"
#include "rigmodel/sequenceparser.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using namespace deskewstep;

// The largest waveform array: 64 Mi floats.
constexpr std::uint64_t kMostValues = 64ull << 20;
constexpr unsigned long kWaveParameterCount = 7;

}  // namespace

// One delay is swept over the given steps, and the results are interleaved into one array, after
// which the original delays are written back. The array is made here but belongs to the caller,
// who must delete it even when the state is a failure; on returns before the allocation it is null
// and count is 0.
ExState Deskew::AcquireWaveform(const Dstring& pin, float low, float high, unsigned long mode1,
                                unsigned long steps, long mode2, unsigned long& count,
                                float*& array, ConditionList& conditions) {
  count = 0;
  array = nullptr;
  ExState worst = 0;
  const bool moduleDelays = Exists(prNameR2329_DELAY1, pin, worst, conditions);
  const char* first = moduleDelays ? prNameR2329_DELAY1 : prName_DELAY1;
  const char* second = moduleDelays ? prNameR2329_DELAY2 : prName_DELAY2;
  double d1 = 0.0;
  double d2 = 0.0;
  if (Raise(worst, ReadNumber(first, pin, d1, conditions)) >= 2) return worst;
  const bool hasSecond = Exists(second, pin, worst, conditions);
  if (hasSecond && Raise(worst, ReadNumber(second, pin, d2, conditions)) >= 2) return worst;

  double mainDelay = 0.0;
  double masterPeriod = 1.5e-9;
  double divider = 0.0;
  double records = 0.0;
  double mux = 0.0;
  Raise(worst, ReadNumber(prNameR23XX_MAIN_DELAY, pin, mainDelay, conditions));
  // The period has a fallback: a failed read is not raised into worst, and 1.5 ns is used in its
  // place.
  if (ReadNumber(prNameR2350_MCLK_PER, pin, masterPeriod, conditions) >= 2) masterPeriod = 1.5e-9;
  Raise(worst, ReadNumber(prNameR2329_SEQ_FAC, pin, divider, conditions));
  Raise(worst, ReadNumber(prNameR2322_REC_CNT, pin, records, conditions));
  Raise(worst, ReadNumber(prNameR2329_MUX1, pin, mux, conditions));
  if (worst >= 2) return worst;
  // These become divisors: mux and steps in stepTime, steps in the overflow test, and mux times
  // records, as samples, in the count of whole steps.
  if (Raise(worst, RequireNonZero(mux, prNameR2329_MUX1, pin, conditions)) >= 2 ||
      Raise(worst, RequireNonZero(records, prNameR2322_REC_CNT, pin, conditions)) >= 2 ||
      Raise(worst, RequireNonZero(static_cast<double>(steps), "steps", pin, conditions)) >= 2)
    return worst;

  // The size comes from the firmware: checked in 64 bits against a cap before anything is made.
  const std::uint64_t samples =
      static_cast<std::uint64_t>(mux) * static_cast<std::uint64_t>(records);
  const std::uint64_t values = samples * steps;
  // Dividing the product back exposes a wrapped multiplication, which could otherwise look like a
  // small valid size.
  if (samples > kMostValues || values / steps != samples || values > kMostValues)
    return Raise(worst, Refuse(conditions, "KESS_OUT_OF_MEMORY"));
  // The trailing parentheses zero the array, so steps that a broken-off sweep did not reach read
  // as 0.
  array = new (std::nothrow) float[values]();
  if (array == nullptr) return Raise(worst, Refuse(conditions, "KESS_OUT_OF_MEMORY"));
  count = static_cast<unsigned long>(values);

  // One sample interval is divider times masterPeriod over mux, cut into steps parts: with divider
  // 4, a period of 1.5 ns, mux 2 and 10 steps, a step is 0.3 ns.
  const float stepTime = static_cast<float>(divider * masterPeriod / mux / steps);
  const bool sweepFirst = mainDelay == 1.0;
  const char* swept = sweepFirst ? first : second;
  const float start = static_cast<float>(sweepFirst ? d1 : d2);
  DataParcel parameters;
  parameters.append(DataItem(low));
  parameters.append(DataItem(high));
  parameters.append(DataItem(mode1));
  parameters.append(DataItem(mode2));
  parameters.append(DataItem(stepTime));
  parameters.append(DataItem(0l));

  // Every way out of the sweep, a refused step transaction too, puts the delays back.
  for (unsigned long i = 0; i < steps;) {
    if (Failed(worst, Begin(conditions))) break;
    DataParcel delay = FloatValue(start + static_cast<float>(i) * stepTime);
    Raise(worst, SetProperty(swept, pin, delay, conditions));
    // Counts up towards -1: with 10 steps the first pass sends -10, and a pass that starts at step
    // 9 sends -1.
    parameters[5] = DataItem(static_cast<long>(i) - static_cast<long>(steps));
    Raise(worst, SetProperty(prNameR2322_WAVE_MEAS, pin, parameters, conditions));
    if (Failed(worst, End(VcRcKeepRecord, conditions))) break;

    if (Raise(worst, StartRun(conditions)) >= 2) break;
    DataParcel ready;
    const ExState readyState = GetProperty(prNameR2322_WAVE_RDY, pin, ready, conditions);
    Raise(worst, readyState);
    // The run is cycled before the ready answer is judged, so leaving the sweep at the check below
    // also comes after CycleRunStop.
    Raise(worst, CycleRunStop(conditions));
    double readyValue = 0.0;
    if (readyState >= 2 || !FirstNumber(ready, readyValue) || readyValue != 1.0) break;

    DataParcel result;
    if (Raise(worst, GetProperty(prNameR2322_WAVE_RESULT, pin, result, conditions)) >= 2) break;
    const unsigned long bytes = result.length() > 0 && result[0].ValueType() == DIstringT
                                    ? result[0].s().length()
                                    : 0;
    // Incomplete steps are dropped: with 3 samples per step, 26 bytes are 6 floats and so 2 whole
    // steps.
    unsigned long whole = static_cast<unsigned long>(bytes / sizeof(float) / samples);
    // A result without one whole step would repeat this step forever: the sweep ends.
    if (whole == 0) break;
    if (whole > steps - i) whole = steps - i;
    const char* data = result[0].s().c_str();
    // The result comes step by step, while the array holds the steps of one sample side by side.
    // With 4 steps and 3 samples, step 1 of sample 2 moves from float 5 of a first result to
    // array[9]. memcpy is used because the text buffer need not be aligned for float.
    for (unsigned long j = i; j < i + whole; ++j)
      for (std::uint64_t k = 0; k < samples; ++k)
        std::memcpy(&array[j + steps * k], data + ((j - i) * samples + k) * sizeof(float),
                    sizeof(float));
    i += whole;
  }

  if (Failed(worst, Begin(conditions))) return worst;
  DataParcel firstValue = FloatValue(d1);
  Raise(worst, SetProperty(first, pin, firstValue, conditions));
  if (hasSecond) {
    DataParcel secondValue = FloatValue(d2);
    Raise(worst, SetProperty(second, pin, secondValue, conditions));
  }
  return Raise(worst, End(VcRcKeepRecord, conditions));
}

ExState Deskew::WavePlot(Dstring& text, ConditionList& conditions) {
  SequenceParser* parser = GetSequenceParser();
  const Dstring signal = parser == nullptr ? Dstring("") : parser->SyncAnalyzerPin();
  double mux = 0.0;
  ExState worst = ReadNumber(prNameR2329_MUX1, signal, mux, conditions);
  if (worst >= 2) return worst;
  Dstring mode;
  Raise(worst, ReadText(prNameR2322_KESS_REC_MODE, signal, mode, conditions));
  // This does not return yet, so a wrong parameter count can be reported along with the wrong
  // mode.
  if (mode != paramKessRecModeWave)
    Raise(worst, Refuse(conditions, "DESKEW_WAVE_WRONG_MEASUREMENT_MODE"));
  DataParcel parameters;
  Raise(worst, GetProperty(prNameR2322_KESS_REC_WAVE_PARS, signal, parameters, conditions));
  if (parameters.length() != kWaveParameterCount)
    return Raise(worst, Refuse(conditions, "DESKEW_WAVE_NO_ARGS"));
  if (worst >= 2) return worst;

  Dstring channels;
  FirstText(parameters, channels);
  ChanList pins;
  if (Raise(worst, pins.Expression(channels, conditions)) >= 2) return worst;
  pins.Reset();
  void* unused = nullptr;
  // Only the first pin of the list is plotted; an empty list gives an empty pin name.
  const Dstring pin = pins.IsDone() ? Dstring("") : pins.CurrentItem(unused);
  double low = 0.0;
  double high = 0.0;
  double mode1 = 0.0;
  double perStep = 0.0;
  double steps = 0.0;
  double mode2 = 0.0;
  NumberAt(parameters, 1, low);
  NumberAt(parameters, 2, high);
  NumberAt(parameters, 3, mode1);
  NumberAt(parameters, 4, perStep);
  NumberAt(parameters, 5, steps);
  NumberAt(parameters, 6, mode2);
  unsigned long count = 0;
  float* array = nullptr;
  Raise(worst, AcquireWaveform(pin, static_cast<float>(low), static_cast<float>(high),
                               static_cast<unsigned long>(mode1), static_cast<unsigned long>(steps),
                               static_cast<long>(mode2), count, array, conditions));
  if (worst < 2) {
    // Because the steps of one sample lie side by side, the first steps times perStep values are
    // the first perStep samples in full. With 10 steps and perStep 16 that is 160 values, capped
    // at what the array holds.
    unsigned long shown = static_cast<unsigned long>(steps * perStep);
    if (shown > count) shown = count;
    text = Dstring("(");
    for (unsigned long i = 0; i < shown; ++i) {
      Dstring value;
      value.sprintf(i == 0 ? "%.3f" : ",%.3f", static_cast<double>(array[i]));
      text += value;
    }
    text += Dstring(")");
  }
  // Reached after a failed sweep as well, which may have handed over an array; deleting null does
  // nothing.
  delete[] array;
  return worst;
}
