// digdatabase.h - the drawing objects of the waveform display's signals: one-bit signals in
// NRZ, RZ or R1 and buses with value labels
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndtypes.h"
#include "resultviews/digdata.h"

namespace display {
struct Point;
struct Rect;
}  // namespace display
class waveform_display;

// What the parameters of a signal say about its drawing, read once per draw.
struct dig_sig_params {
  double delay_ns = 0;
  double pulse_ns = 0;
  double sig_mux = 1;
  double sys_mux = 1;
  long max_sys_mux = 1;
  std::string format = "NRZ";
  // 0 the area's colour, 1 red (a parameter failed), 2 blue (a parameter clashes).
  int colour = 0;
};

// The common part: the signal's description, the buffer window over the source's samples,
// the pen position and the primitives that draw through the display in document pixels.
class dig_data_base {
public:
  dig_data_base(waveform_display* display, dig_data_access* source, const dig_sig_t& sig, dig_sig_fmt_e fmt)
      : mDisplay(display), mSource(source), mSig(sig), mFmt(fmt) {}
  virtual ~dig_data_base() = default;
  dig_data_base(const dig_data_base&) = delete;
  dig_data_base& operator=(const dig_data_base&) = delete;

  virtual int get_data(long first, long count, ConditionList& conditions) = 0;
  virtual void reset_data() = 0;
  virtual void draw_data(long first, long last, long top, long bottom) = 0;
  virtual int draw_data_label(long sample, long x, long top, long bottom, ConditionList& conditions);
  virtual void hscroll_notify(long /*dx*/) {}

  short get_sig_id() const { return mSig.id; }
  const char* get_sig_name() const { return mSig.name; }
  const dig_sig_t* get_sig_info() const { return &mSig; }
  short get_sig_num_bits() const { return mSig.num_bits; }
  std::uint32_t get_sig_type() const { return mSig.is_bus; }
  dig_sig_fmt_e get_sig_fmt() const { return mFmt; }
  void set_sig_fmt(dig_sig_fmt_e fmt) { mFmt = fmt; }
  long get_first_sample() const { return mFirst; }
  long get_last_sample() const { return mFirst + mCount - 1; }
  long get_num_buffered() const { return mCount; }
  long s2iq(long sample) const { return sample - mFirst; }

  // Reads delay, pulse width, multiplexers and format; 0 or the first failure. withMaxMux
  // also asks the instrument for the highest system multiplexer.
  int read_params(dig_sig_params& params, bool withMaxMux, ConditionList& conditions);
  // The delay in nanoseconds; 0 when there is none; the failing result of its read.
  int read_delay(double& delay, ConditionList& conditions);
  // The shift of the drawing by the delay, in pixels.
  long delay_shift(double delay) const;

protected:
  void draw_line(long x1, long y1, long x2, long y2);
  void draw_line(long x, long y);
  void draw_box(long x1, long y1, long x2, long y2);
  void draw_polygon(const std::vector<display::Point>& points);
  // Narrows first ... last to the buffer after moving it back by the delay; false when empty.
  bool visible_buffered(long& first, long& last, double delay);
  void set_window(long first, long count, long capacity);

  waveform_display* mDisplay;
  dig_data_access* mSource;
  dig_sig_t mSig;
  dig_sig_fmt_e mFmt;
  long mFirst = 0;
  long mCount = 0;
  long mCapacity = 0;
  long mPenX = 0;
  long mPenY = 0;
};

// A one-bit signal: its buffer of state characters.
class bit_data : public dig_data_base {
public:
  bit_data(waveform_display* display, dig_data_access* source, const dig_sig_t& sig)
      : dig_data_base(display, source, sig, dig_sig_fmt_none) {}
  int get_data(long first, long count, ConditionList& conditions) override;
  void reset_data() override;
  void draw_data(long first, long last, long top, long bottom) override;

  // The line codes over the buffered samples first ... last (already within the buffer).
  void draw_nrz(long first, long last, long top, long bottom, long shift);
  void draw_rz(long first, long last, long top, long bottom, long shift, const dig_sig_params& params);
  void draw_r1(long first, long last, long top, long bottom, long shift, const dig_sig_params& params);

private:
  void draw_pulses(long first, long last, long top, long bottom, long shift, const dig_sig_params& params,
                   bool returnToOne);
  unsigned char state(long sample) const { return mStates[std::size_t(s2iq(sample))]; }
  void shade(unsigned char c, long x, long y, long X, long top, long bottom);

  std::vector<unsigned char> mStates;
};

// One value label of a bus: its rectangle in document pixels, text flags and text.
struct LabelInfo {
  NDRect32 rect{};
  unsigned short flags = 0x44;
  std::string text;
};

// The value labels of one bus row, left to right.
class LabelInfoArray {
public:
  void Reset() { mLabels.clear(); }
  void Append(std::unique_ptr<LabelInfo> label) { mLabels.push_back(std::move(label)); }
  std::size_t Count() const { return mLabels.size(); }
  const LabelInfo& operator[](std::size_t i) const { return *mLabels[i]; }

private:
  std::vector<std::unique_ptr<LabelInfo>> mLabels;
};

// What every bus shares: its words per sample and its value labels, which move with a
// horizontal scroll.
class bus_data_base : public dig_data_base {
public:
  bus_data_base(waveform_display* display, dig_data_access* source, const dig_sig_t& sig, dig_sig_fmt_e fmt);
  // The labels are erased, computed anew for the view and drawn again.
  void hscroll_notify(long dx) override;
  // Computes the row's value labels (0, 0: in the band of the last computation).
  virtual void calc_data_labels(long top, long bottom) = 0;
  // Draws (1) or erases (0) the value labels.
  virtual void draw_data_labels(unsigned draw) = 0;
  const LabelInfoArray& labels() const { return mLabels; }
  static unsigned lab_fits_rect(const display::Rect& rect, const std::string& text);
  int words() const { return mWords; }

protected:
  int mWords;
  LabelInfoArray mLabels;
  long mLabelTop = 0;
  long mLabelBottom = 0;
};

// A bus: its buffer of samples, hexagon shapes and value labels.
class bus_data : public bus_data_base {
public:
  bus_data(waveform_display* display, dig_data_access* source, const dig_sig_t& sig, dig_sig_fmt_e fmt);
  int get_data(long first, long count, ConditionList& conditions) override;
  void reset_data() override;
  void draw_data(long first, long last, long top, long bottom) override;
  int draw_data_label(long sample, long x, long top, long bottom, ConditionList& conditions) override;

  // The shapes of the buffered samples first ... last (already within the buffer).
  void draw_shapes(long first, long last, long top, long bottom, long shift);
  void calc_data_labels(long top, long bottom) override;
  void draw_data_labels(unsigned draw) override;
  // The value text of a sample in the present format, with the "\d" or "\h" suffix on demand.
  std::string get_data_str(const dig_bus_t& sample, unsigned with_suffix) const;
  unsigned eq(const dig_bus_t& a, const dig_bus_t& b) const;

private:
  const dig_bus_t& record(long sample) const { return mRecords[std::size_t(s2iq(sample))]; }
  void allocate(long n);
  void shade(const dig_bus_t& c, const std::vector<display::Point>& whole,
             const std::vector<display::Point>& upper, const std::vector<display::Point>& lower);

  std::vector<dig_bus_t> mRecords;
  std::vector<std::uint32_t> mWordStore;
};
