// portlistjitter.cpp - the spectral jitter result of a terminal and its answers
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr int kSamplesAsText = 15;
constexpr int kSamplesAsBlock = 16;
constexpr double kSnapSecondValue = 13.0;

template <typename Field>
void WriteField(Mutex& lock, MeasTerm* term, Field MeasTerm::*field, Field value) {
  MutexHold hold(lock);
  if (term != nullptr) term->*field = value;
}

}  // namespace

MeasTerm* PortList::TermOfIndex(unsigned long port, unsigned long terminal) const {
  const MeasPort* found = PortOfIndex(port);
  return found != nullptr ? found->TermAt(terminal + 1) : nullptr;
}

void PortList::SetJitterSummary(unsigned long port, unsigned long terminal, float powerMin,
                                float powerMax, double powerTotal) {
  MutexHold hold(measurement_.ResultLock());
  if (MeasTerm* term = TermOfIndex(port, terminal)) {
    term->powerMin = powerMin;
    term->powerMax = powerMax;
    term->powerTotal = powerTotal;
  }
}

double PortList::GetJitterResult(unsigned long port, unsigned long terminal,
                                 JitterResult which) const {
  MutexHold hold(measurement_.ResultLock());
  const MeasTerm* term = TermOfIndex(port, terminal);
  if (term == nullptr) return 0.0;
  switch (which) {
    case JitterResult::kPowerMin: return term->powerMin;
    case JitterResult::kPowerMax: return term->powerMax;
    case JitterResult::kPowerTotal: return term->powerTotal;
    case JitterResult::kJitterBer: return term->jitterBer;
    case JitterResult::kFrequencyResolution: return term->frequencyResolution;
  }
  return 0.0;
}

unsigned PortList::GetSampleCount(unsigned long port, unsigned long terminal) const {
  MutexHold hold(measurement_.ResultLock());
  const MeasTerm* term = TermOfIndex(port, terminal);
  return term != nullptr ? static_cast<unsigned>(term->sampleCount) : 0u;
}

void PortList::SetJitterBer(unsigned long port, unsigned long terminal, double ber) {
  WriteField(measurement_.ResultLock(), TermOfIndex(port, terminal), &MeasTerm::jitterBer, ber);
}

void PortList::SetSampleCount(unsigned long port, unsigned long terminal, unsigned count) {
  WriteField(measurement_.ResultLock(), TermOfIndex(port, terminal), &MeasTerm::sampleCount,
             static_cast<int>(count));
}

void PortList::SetFrequencyResolution(unsigned long port, unsigned long terminal,
                                      double resolution) {
  WriteField(measurement_.ResultLock(), TermOfIndex(port, terminal),
             &MeasTerm::frequencyResolution, resolution);
}

void PortList::SetSamples(unsigned long port, unsigned long terminal,
                          std::unique_ptr<float[]> samples) {
  MutexHold hold(measurement_.ResultLock());
  if (MeasTerm* term = TermOfIndex(port, terminal)) term->samples = std::move(samples);
}

void PortList::SetDominantFrequencies(unsigned long port, unsigned long terminal,
                                      std::unique_ptr<float[]> frequencies,
                                      std::unique_ptr<float[]> powers) {
  MutexHold hold(measurement_.ResultLock());
  if (MeasTerm* term = TermOfIndex(port, terminal)) {
    term->dominantFrequencies = std::move(frequencies);
    term->dominantPowers = std::move(powers);
  }
}

void PortList::SnapFrequency(unsigned long port, unsigned long terminal, double frequency,
                             double& snapped, double& second) const {
  const double resolution = GetJitterResult(port, terminal, JitterResult::kFrequencyResolution);
  const double last = static_cast<double>(GetSampleCount(port, terminal)) - 1.0;
  double bin = resolution != 0.0 ? std::trunc(frequency / resolution) : 0.0;
  if (bin < 1.0) bin = 1.0;
  if (bin > last) bin = last;
  snapped = bin * resolution;
  second = kSnapSecondValue;
}

ExState PortList::FetchSamples(unsigned long port, unsigned long terminal, unsigned long start,
                               unsigned long count, DataParcel& out, ConditionList& conditions,
                               int subCode) const {
  MutexHold hold(measurement_.ResultLock());
  const MeasTerm* term = TermOfIndex(port, terminal);
  const std::uint64_t available = term != nullptr ? static_cast<unsigned>(term->sampleCount) : 0;
  // In 64 bits: a start and count near 2^32 must not wrap below the sample count.
  if (term == nullptr || !term->samples ||
      available < static_cast<std::uint64_t>(start) + static_cast<std::uint64_t>(count))
    return ReportCondition(conditions, "MEAS_SJITTER_NOT_ENOUGH_DATA",
                           static_cast<unsigned long>(available));
  out.length(0);
  Dstring answer;
  const float* first = term->samples.get() + start;
  if (subCode == kSamplesAsText) {
    char text[40];
    for (unsigned long k = 0; k < count; ++k) {
      std::snprintf(text, sizeof text, "%s%.12e", k == 0 ? "" : ",", first[k]);
      answer += text;
    }
  } else if (subCode == kSamplesAsBlock) {
    answer.setbin(reinterpret_cast<const char*>(first), count * sizeof(float));
  }
  out.append(DataItem(answer));
  return 0;
}

void PortList::FetchDominantFrequencies(unsigned long port, unsigned long terminal,
                                        unsigned count, DataParcel& out) const {
  MutexHold hold(measurement_.ResultLock());
  out.length(0);
  const MeasTerm* term = TermOfIndex(port, terminal);
  Dstring answer;
  if (term != nullptr && term->dominantFrequencies && term->dominantPowers) {
    char text[64];
    for (unsigned i = 0; i < std::min<unsigned>(count, MeasTerm::kDominantFrequencies); ++i) {
      std::snprintf(text, sizeof text, "%s%.12e,%.12e", i == 0 ? "" : ",",
                    term->dominantFrequencies[i], term->dominantPowers[i]);
      answer += text;
    }
  }
  out.append(DataItem(answer));
}
