// recorder.cpp - the receive recorder mode of every analyzer input and its query
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "portcodes.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

enum RecorderSub : int {
  kRecorderCount = 256,
  kRecorderCapture = 257,
  kRecorderErrorCapture = 258,
  kRecorderContinuousCapture = 259,
  kRecorderWaveplot = 260,
};

const char* const kNoAnalyzer = "NO_ANANYZER_FOUND";
constexpr unsigned long kAllFailures = 2;
constexpr unsigned long kFixedCaptureDepth = 0x26800;
constexpr unsigned long kSmallCaptureDepth = 0x8000;
constexpr double kLargeMuxLimit = 512.0;
constexpr unsigned long kWaveplotItems = 7;
constexpr unsigned long kLowThreshold = 1;

// What one recorder command writes on every analyzer input.
struct RecorderSetup {
  const char* mode = nullptr;
  bool writesRateMode = false;
  unsigned long rateMode = kAllFailures;
  bool writesCount = false;
  unsigned long count = 0;
  DataParcel waveplot;
};

template <class F>
ExState EachConnectorPin(KessConfiguration* configuration, ExState& worst, F visit) {
  for (unsigned g = 0; configuration != nullptr && g < configuration->GetEntryCount(); ++g)
    for (unsigned m = 0; m < configuration->GetEntryData(g); ++m)
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m); ++c) {
        if (worst >= 2) return worst;
        Dstring pin;
        pin.sprintf("%02u%02u%03u", g + 1, m + 1, c + 1);
        if (visit(pin)) return worst;
      }
  return worst;
}

}  // namespace

ExState KessSchemeGeneral::DefaultCaptureDepth(unsigned long& depth, ConditionList& conditions) {
  depth = kFixedCaptureDepth;
  if (fixedCaptureDepth_ != 0) return 0;
  KessConfiguration* configuration = GetConfiguration();
  DataParcel limit;
  const ExState state = GetPropertyLimit(prNameR23XX_SYS_MUX, configuration->GetEntryString(0, 0),
                                         0, limit, conditions);
  double high = 0.0;
  FirstNumber(limit, high);
  depth = high >= kLargeMuxLimit ? static_cast<unsigned long>(128.0 * high) : kSmallCaptureDepth;
  return state;
}

ExState KessSchemeGeneral::ExecuteRecorder(TransActionItem* item, ConditionList& conditions) {
  const DataParcel& side = item->side;
  RecorderSetup setup;
  ExState worst = 0;
  switch (item->subCode) {
    case kRecorderCount:
      setup.mode = paramKessRecModeEco;
      setup.writesRateMode = true;
      if (side.length() > 0) side[0].GetValue(setup.rateMode);
      break;
    case kRecorderCapture:
      setup.mode = paramKessRecModeCapt;
      break;
    case kRecorderErrorCapture:
      setup.mode = paramKessRecModeEcap;
      setup.writesRateMode = true;
      setup.writesCount = true;
      if (side.length() > 0 && !IsWordArgument(side, 0))
        side[0].GetValue(setup.count);
      else
        Raise(worst, DefaultCaptureDepth(setup.count, conditions));
      break;
    case kRecorderContinuousCapture:
      setup.mode = paramKessRecModeCcap;
      setup.writesRateMode = true;
      break;
    default:
      setup.mode = paramKessRecModeWave;
      setup.waveplot = side;
      if (setup.waveplot.length() == kWaveplotItems - 1)
        setup.waveplot.append(DataItem(kLowThreshold));
      break;
  }
  bool first = true;
  EachConnectorPin(GetConfiguration(), worst, [&](const Dstring& pin) {
    int exists = 0;
    if (Raise(worst, ExistProperty(prNameR2322_KESS_REC_MODE, pin, exists, conditions)) >= 2 ||
        exists == 0)
      return false;
    if (first && setup.writesCount) {
      DataParcel latency;
      DataParcel limit;
      Raise(worst, GetProperty(prNameR23x8_SEQ_STOP_LATENCY, pin, latency, conditions));
      if (worst < 2) Raise(worst, GetPropertyLimit(prNameR23XX_SYS_MUX, pin, 0, limit, conditions));
      double l = 0.0;
      double m = 0.0;
      FirstNumber(latency, l);
      FirstNumber(limit, m);
      if (worst < 2 && static_cast<double>(setup.count) < l * m) {
        Dstring count;
        Dstring minimum;
        count.sprintf("%lu", setup.count);
        minimum.sprintf("%.0f", l * m);
        Raise(worst, RefuseWith(conditions, "KESS_FW_REC_CNT", {count, minimum}));
      }
    }
    first = false;
    DataParcel mode;
    mode.append(DataItem(Dstring(setup.mode)));
    if (worst < 2) Raise(worst, SetProperty(prNameR2322_KESS_REC_MODE, pin, mode, conditions));
    if (worst < 2 && setup.writesRateMode) {
      DataParcel rate = UnsignedParcel(setup.rateMode);
      Raise(worst, SetProperty(prNameERR_RATE_MODE, pin, rate, conditions));
    }
    if (worst < 2 && setup.writesCount) {
      DataParcel count = UnsignedParcel(setup.count);
      Raise(worst, SetProperty(prNameR2322_KESS_REC_CNT, pin, count, conditions));
    }
    if (worst < 2 && setup.waveplot.length() != 0)
      Raise(worst, SetProperty(prNameR2322_KESS_REC_WAVE_PARS, pin, setup.waveplot, conditions));
    return false;
  });
  return worst;
}

// Finds the analyzer input whose recorder answers the query and reads its settings; the pin is
// kept for the application's life, and a system without one is not searched again.
ExState KessSchemeGeneral::FindRecorder(bool& found, DataParcel (&values)[4],
                                        ConditionList& conditions) {
  found = false;
  if (analyzerPin_ == kNoAnalyzer) return 0;
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr || configuration->GetEntryCount() == 0) {
    analyzerPin_ = kNoAnalyzer;
    return 0;
  }
  ExState worst = 0;
  EachConnectorPin(configuration, worst, [&](const Dstring& pin) {
    const Dstring candidate = analyzerPin_.length() == 0 ? pin : analyzerPin_;
    int exists = 0;
    if (Raise(worst, ExistProperty(prNameR2322_KESS_REC_MODE, candidate, exists, conditions)) >=
            2 ||
        exists == 0)
      return false;
    const char* properties[4] = {prNameR2322_KESS_REC_MODE, prNameERR_RATE_MODE,
                                 prNameR2322_KESS_REC_CNT, prNameR2322_KESS_REC_WAVE_PARS};
    ExState reads = 0;
    for (int k = 0; k < 4; ++k) {
      values[k].length(0);
      Raise(reads, GetProperty(properties[k], candidate, values[k], conditions));
    }
    Raise(worst, reads);
    if (reads < 2) analyzerPin_ = candidate;
    found = true;
    return true;
  });
  if (!found && worst < 2) analyzerPin_ = kNoAnalyzer;
  return worst;
}

ExState KessSchemeGeneral::QueryRecorder(DataParcel& output, ConditionList& conditions) {
  bool found = false;
  DataParcel values[4];
  const ExState state = FindRecorder(found, values, conditions);
  Dstring text;
  if (state < 2 && found) {
    Dstring mode;
    FirstText(values[0], mode);
    double number = 0.0;
    Dstring inner;
    if (mode == paramKessRecModeCapt || mode == paramKessRecModeCcap) {
      inner = mode;
    } else if (mode == paramKessRecModeEco) {
      FirstNumber(values[1], number);
      inner.sprintf("%s %s", mode.c_str(), number == 0.0 ? "ZER" : number == 1.0 ? "ONES" : "FAIL");
    } else if (mode == paramKessRecModeEcap) {
      FirstNumber(values[2], number);
      inner.sprintf("%s %lu", mode.c_str(), static_cast<unsigned long>(number));
    } else if (mode == paramKessRecModeWave && values[3].length() >= kWaveplotItems) {
      const DataParcel& w = values[3];
      Dstring expression;
      w[0].GetValue(expression);
      double numbers[6];
      for (unsigned long k = 1; k < kWaveplotItems; ++k) {
        numbers[k - 1] = 0.0;
        DataParcel one;
        one.append(w[k]);
        FirstNumber(one, numbers[k - 1]);
      }
      inner.sprintf("%s %s,%g,%g,%d,%d,%d,%s", mode.c_str(), expression.c_str(), numbers[0],
                    numbers[1], static_cast<int>(numbers[2]), static_cast<int>(numbers[3]),
                    static_cast<int>(numbers[4]), numbers[5] == 0.0 ? "HITH" : "LOTH");
    }
    if (inner.length() != 0) {
      text = "\"";
      text += inner;
      text += "\"";
    }
  }
  output.append(DataItem(text));
  return state;
}
