// samplereads.cpp - the instrument data source's samples: segment states per vector, or the
// constants of the sequence's pause and expectation kinds
#include <cctype>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "resultviews/basicdigdata.h"
#include "resultviews/waveformdisplay.h"
#include "segments/vyrsegmentds.h"

namespace {
// The bit form and bus flags of the sequence's segment kinds (0 a segment without data).
struct Constant {
  unsigned char state;
  bool ones;
  bool undefined;
  bool dontCare;
};
Constant ConstantOf(std::uint32_t kind) {
  switch (kind) {
    case 1: return {' ', false, true, false};  // PAUSE
    case 2: return {'0', false, false, false};  // PAUSE0
    case 4: return {' ', false, true, false};  // ACQUIRE
    case 5: return {'l', false, false, false};  // EXPECTED0
    case 6: return {'h', true, false, false};   // EXPECTED1
    case 7: return {'x', false, false, true};   // DONTCARE
    default: return {'1', true, false, false};  // PAUSE1, and a segment without data
  }
}

void SetOnes(dig_bus_t& out, int bits) {
  const int words = bits / 32 + (bits % 32 > 0 ? 1 : 0);
  for (int w = 0; w < words; ++w) {
    const int inWord = bits - 32 * w;
    out.value[w] = inWord >= 32 ? 0xFFFFFFFFu : (1u << inWord) - 1u;
  }
}

void Clear(dig_bus_t& out, int bits) {
  const int words = bits / 32 + (bits % 32 > 0 ? 1 : 0);
  for (int w = 0; w < words; ++w) out.value[w] = 0;
  out.error = out.dont_care = out.undefined = 0;
}
}  // namespace

int basic_dig_data::read_ratio(short id, double& ratio, ConditionList& conditions) {
  const dig_sig_t& sig = mSigs[std::size_t(id)];
  double sysMux = 1, sigMux = 1;
  long M = 1;
  if (sig.sys_mux_ds)
    if (int result = sig.sys_mux_ds->d(sysMux, conditions)) return result;
  if (sig.sig_mux_ds)
    if (int result = sig.sig_mux_ds->d(sigMux, conditions)) return result;
  if (int result = waveform_display::GetMaxSysMux(M, conditions)) return result;
  ratio = M > 0 ? sysMux * sigMux / double(M) : 1.0;
  // A ratio of 0 would put every sample on the first vector and divide the count by zero.
  if (ratio <= 0) ratio = 1.0;
  return 0;
}

namespace {
// Sets the window of vectors the samples first ... first + count - 1 fall on, from vector vs;
// count is shortened at the segment's end (the last vector is never delivered), 0 beyond it.
int Window(VyrSegmentDs& ds, SegmentBuffer* buffer, double r, long first, long& count, long& vs,
           ConditionList& conditions) {
  long length = 0;
  if (int result = ds.GetLength(length, conditions, 0)) return result;
  vs = long(std::trunc(double(first - 1) * r));
  const long ve = long(std::trunc(double(first + count - 2) * r));
  long n = ve - vs + 1;
  if (vs >= length) {
    count = 0;
    return 0;
  }
  if (vs + n >= length) {
    n = length - vs - 1;
    count = long(std::trunc(double(n) / r));
  }
  // The window holds one vector more than the samples need; a buffer that holds those vectors
  // already serves the read without a query.
  const long start = ds.GetBufferStart(buffer);
  if (vs >= start && vs + n + 1 <= start + ds.GetBufferLength(buffer)) return 0;
  return ds.SetBufferStartAndLength(buffer, vs, n + 1, conditions);
}
}  // namespace

int basic_dig_data::begin_read(FWBlocker& blocker, short id, long first, long& count, Read& read,
                               ConditionList& conditions) {
  if (count <= 0) {
    count = 0;
    return 0;
  }
  if (int result = blocker.Block()) return result;
  if (id < 0 || std::size_t(id) >= mSigs.size()) return -1;
  read.sig = &mSigs[std::size_t(id)];
  read.source = &mSources[std::size_t(id)];
  read.constant = read.sig->seq_type != 0 || !read.source->buffer;
  if (read.constant) return 0;
  if (int result = read_ratio(id, read.r, conditions)) return result;
  long vs = 0;
  return Window(*read.source->ds, read.source->buffer, read.r, first, count, vs, conditions);
}

int basic_dig_data::get_data(short id, long first, long& count, unsigned char* out, ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::get_data", conditions);
  Read read;
  if (int result = begin_read(blocker, id, first, count, read, conditions)) return result;
  if (count == 0) return 0;
  if (read.constant) {
    const unsigned char state = ConstantOf(read.sig->seq_type).state;
    for (long i = 0; i < count; ++i) out[i] = state;
    return 0;
  }
  long lastVector = -1;
  char state = ' ';
  for (long i = 0; i < count; ++i) {
    const long v = long(std::trunc(double(first - 1 + i) * read.r));
    // Samples on the same vector reuse its state.
    if (v != lastVector) {
      const long trace = long(read.sig->term_no) - 1;
      if (int result = read.source->ds->GetState(read.source->buffer, v, trace, state, conditions)) return result;
      lastVector = v;
    }
    out[i] = static_cast<unsigned char>(state);
  }
  return 0;
}

int basic_dig_data::get_data(short id, long first, long& count, dig_bus_t* out, ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::get_data", conditions);
  Read read;
  if (int result = begin_read(blocker, id, first, count, read, conditions)) return result;
  if (count == 0) return 0;
  if (read.constant) {
    const Constant c = ConstantOf(read.sig->seq_type);
    for (long i = 0; i < count; ++i) {
      Clear(out[i], read.sig->num_bits);
      if (c.ones) SetOnes(out[i], read.sig->num_bits);
      out[i].undefined = c.undefined;
      out[i].dont_care = c.dontCare;
    }
    return 0;
  }
  long lastVector = -1;
  for (long i = 0; i < count; ++i) {
    const long v = long(std::trunc(double(first - 1 + i) * read.r));
    if (v == lastVector && i > 0) {
      // The same vector as the sample before: copy what was read for it.
      for (int w = 0; w < (read.sig->num_bits + 31) / 32; ++w) out[i].value[w] = out[i - 1].value[w];
      out[i].error = out[i - 1].error;
      out[i].dont_care = out[i - 1].dont_care;
      out[i].undefined = out[i - 1].undefined;
      continue;
    }
    lastVector = v;
    Clear(out[i], read.sig->num_bits);
    for (int k = 0; k < read.sig->num_bits; ++k) {
      char state = ' ';
      if (int result = read.source->ds->GetState(read.source->buffer, v, k, state, conditions)) return result;
      const char l = char(std::tolower(static_cast<unsigned char>(state)));
      if (l == '1' || l == 'h' || l == 'p' || l == 'r') out[i].value[k / 32] |= 1u << (k % 32);
      if (l == 'k' || l == 'r') out[i].error = 1;
      if (l == 'n' || l == 'x' || l == 'p') out[i].dont_care = 1;
      if (l == ' ') out[i].undefined = 1;
    }
  }
  return 0;
}
