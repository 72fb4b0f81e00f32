// waveformdisplay.h - the logic-analyzer display of a waveform window: rows of signals over
// a sample or time axis, zoom by division, scrolling, fetching and drawing
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndsarea.h"
#include "panelcore/vyrkitclass.h"
#include "resultviews/digdata.h"

namespace display {
class Canvas;
struct Rect;
}  // namespace display
class dig_data_base;
class WavePainter;
class waveform_display;

// The display's scrolled area: it hands the painting of each part to the display.
class WaveformSArea : public VyrKitClass<WaveformSArea, NDSArea> {
  friend class VyrKitClass<WaveformSArea, NDSArea>;

public:
  WaveformSArea();
  static void CppRegister();
  static NDPFld OiFields[];
  void SetDisplay(waveform_display* display) { mDisplay = display; }
  // A press on a marker's letter in the tick strip drags the marker.
  void NfyMouseClick(NDEventRec* event) override;
  // Over a marker's letter the cursor tells that the letter can be dragged across.
  void NfySetCursor(NDEventRec* event) override;
  void NfyDrawPart(display::Canvas& canvas, int part, const NDRect16& box) override;

protected:
  WaveformSArea(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass(klass, construct) {}

private:
  waveform_display* mDisplay = nullptr;
};

// Markers A and B and the trigger, as sample numbers (0: not set).
class dig_marker {
public:
  virtual ~dig_marker() = default;
  long get_marker(short which) const { return which == 1 ? mMarkerA : mMarkerB; }
  long get_trigger() const { return mTrigger; }
  virtual int sig_info_changed(ConditionList& conditions) = 0;
  virtual int data_changed(ConditionList& conditions) = 0;
  virtual void show_sample_range(long a, long b) = 0;
  virtual long get_first_viz_sample() = 0;
  virtual long get_last_viz_sample() = 0;

protected:
  long mMarkerA = 1;
  long mMarkerB = 2;
  long mTrigger = 0;
};

// Draws the signals of a data source, one per row, against samples or nanoseconds. The
// document x 0 is the left edge of sample 1; the document has half a view of margin on each
// side so that either end can be brought to the middle.
//   waveform_display display(area, &source);
//   display.set_display_type(1);
//   display.zoom_in();
class waveform_display : public dig_marker {
public:
  static constexpr int kPerDivCount = 11;
  static constexpr double kPixelsPerDiv = 50.0;

  waveform_display(WaveformSArea* area, dig_data_access* source);
  ~waveform_display() override;
  waveform_display(const waveform_display&) = delete;
  waveform_display& operator=(const waveform_display&) = delete;
  // 0 when the signals and the timing could be configured at construction.
  int construction_result() const { return mConstructed; }

  int sig_info_changed(ConditionList& conditions) override;
  int data_changed(ConditionList& conditions) override;
  void show_sample_range(long a, long b) override;
  long get_first_viz_sample() override;
  long get_last_viz_sample() override;

  // Signals and rows.
  void set_viz_signals(const short* list, short n);
  const short* get_viz_signals() const { return mViz.data(); }
  short get_num_viz_sig() const { return short(mViz.size()); }
  short get_num_sig() const { return mNumSig; }
  dig_sig_fmt_e get_sig_fmt(short n) const;
  void set_sig_fmt(short n, dig_sig_fmt_e fmt);
  const dig_sig_t* get_sig_info(short n) const;
  dig_data_base* get_data_obj(short id) const;
  void set_row_height(dig_row_height height);
  dig_row_height get_row_height() const;
  int row_top(int row) const { return kTopMargin + (row - 1) * (mRowHeight + mRowGap); }
  int row_height() const { return mRowHeight; }

  // Timing, display type and zoom.
  long get_tot_num_samples() const { return mTotSamples; }
  long last_sample() const { return mLast; }
  double clock_rate() const { return mPeriod; }
  double get_pixels_per_sample() const { return mPps; }
  double samples_per_div() const { return mSamplesPerDiv; }
  double ns_per_div() const { return mNsPerDiv; }
  void set_display_type(unsigned time);
  unsigned is_display_type_time() const { return mTime; }
  // The 1-based index of the first entry, scanning from the finest, that is >= v; 1 when none.
  static int find_sa_div_choice(double v);
  static int find_ns_div_choice(double v);
  static double sa_div_entry(int index);
  static double ns_div_entry(int index);
  void set_samples_per_div(double v);
  void set_ns_per_div(double v);
  void _zoom(bool in);
  int _zoom_possible(bool in) const;
  void zoom_in() { _zoom(true); }
  void zoom_out() { _zoom(false); }
  int zoom_in_possible() const { return _zoom_possible(true); }
  int zoom_out_possible() const { return _zoom_possible(false); }
  // The per-division choice: the element texts and the current element (0-based).
  const std::vector<std::string>& per_div_choices() const { return mPerDivChoices; }
  int per_div_current() const { return mPerDivCurrent; }
  const std::string& per_div_unit() const { return mPerDivUnit; }
  void configure_per_div_choice();
  void EltSelectedPerDivChoice(const char* text);

  // Coordinates.
  long tickno_to_pixels(long sample);
  long pixels_to_tickno(long x);
  long pixels_to_sample(long x) { return pixels_to_tickno(x); }
  long sample_to_pixels(long sample);
  long ticks_to_nsec(long n) const;
  long nsec_to_ticks(double ns) const;
  long tickno_to_time(long sample) const;
  long sample_to_time(long sample) const;
  long time_to_sample(double t) const;
  long sample_to_disp(long sample) const { return sample - mTrigger; }
  long disp_to_sample(long d) const { return d + mTrigger; }
  long nsec_to_pixels(double ns) const;
  double pixels_to_nsec(long x) const;
  bool inview(long sample);
  long get_x_max() const { return mView.x + mView.w - 1; }
  long get_y_max() const { return mView.y + mView.h - 1; }
  bool at_start_of_viz_data(long x);
  bool at_end_of_viz_data(long x);
  static long d2i32(double v);
  static bool deq(double a, double b);
  void reset_pix_tick_calc();
  const NDRect32& view() const { return mView; }
  NDRect32 doc() const;

  // Document box, scrolling and limits.
  void set_sarea_size(bool init);
  void calc_view_limits();
  void hor_scroll(long x, bool notify);
  void HScrollSArea();
  void scroll_to_middle_sample();
  void page_scroll(page_scroll_direction direction);
  long left_limit() const { return mLeftLimit; }
  long right_limit() const { return mRightLimit; }
  const std::string& left_limit_text() const { return mLeftLimitText; }
  const std::string& right_limit_text() const { return mRightLimitText; }
  const std::string& sample_range_text() const { return mSampleRangeText; }
  // Limit texts as typed: text that is no number is ignored.
  void ValidateLeftLimitText(const char* text);
  void ValidateRightLimitText(const char* text);

  // Markers A (1) and B (2) and the trigger. A sample outside 1 ... last is refused and the
  // marker's text shows its present place again.
  void set_marker(short which, long sample) { _set_marker(which, sample, true, true); }
  void set_trigger(long sample) { _set_trigger(sample); }
  void show_markers() { show_sample_range(mMarkerA, mMarkerB); }
  void show_marker(short which);
  void show_trigger();
  void center_marker(short which);
  // Places B next to A: on the side B was, or inwards at the ends of the data or the view.
  void move_marker();
  // Drags the marker whose letter lies under the press in the tick strip (kit part 2): while
  // the button is held its text and the distance follow the mouse, at the release it is set.
  void MouseClickSArea();
  // The marker whose letter covers the widget point of the tick strip: 1, 2, or 0 for none.
  short marker_at(NDPoint16 at);
  // The marker texts as typed; text that is no number is ignored.
  void ValidateMarkerAText(const char* text);
  void ValidateMarkerBText(const char* text);
  void ValidateAtoBText(const char* text);
  // The marker's combo box used as a spin: moving from element previous to next steps the
  // marker by previous - next samples while it stays inside the data.
  void step_marker(short which, int previous, int next);
  const std::string& marker_text(short which) const { return which == 1 ? mMarkerAText : mMarkerBText; }
  const std::string& atob_text() const { return mAtoBText; }
  // The slider: its track width in pixels and the icon positions along it.
  void set_slider_width(long width) { mSliderWidth = width; }
  long sample_to_mouse(long sample) const;
  long mouse_to_sample(long x) const;
  long icon_position(short which) const { return which == 1 ? mIconA : which == 2 ? mIconB : mIconT; }

  // Told when the view or the data changed on their own (a scroll of the area, a change of
  // the source), so that the window's texts follow.
  void set_texts_observer(std::function<void()> observer) { mTextsObserver = std::move(observer); }

  // Fetching and drawing.
  int get_data(long& first, long& last, ConditionList& conditions);
  int draw_data(long first, long last, ConditionList& conditions);
  static int GetMaxSysMux(long& max, ConditionList& conditions);
  // Paints one part of the area (kit part numbers: 0 corner, 1 data, 2 ticks, 3 side panel).
  void paint_part(display::Canvas& canvas, int part, const NDRect16& box);
  // While it lives, the drawing primitives draw one part on a canvas.
  class PaintScope {
  public:
    PaintScope(waveform_display& display, display::Canvas& canvas, int part, const NDRect16& box);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

  private:
    waveform_display& mDisplay;
    std::unique_ptr<WavePainter> mPainter;
  };
  // The painter of the part being painted, null outside of painting.
  WavePainter* painter() const { return mPainter; }
  // Maps a document rectangle into a part: widget rectangle and its clip; 0 when they miss.
  int part_to_rects(const NDRect32& docRect, int part, display::Rect& text, display::Rect& clip) const;

  // The visible signals kept in the setting profile under "<signature>.VisibleSignals": one
  // (port class, port kind, port number, terminal number) list per row. GetProps sets found
  // when the key was there; saved rows that match no signal are skipped.
  int GetProps(const char* signature, int& found, ConditionList& conditions);
  int SetProps(const char* signature, ConditionList& conditions);

  // Side panel and division ticks.
  void calc_side_panel_width(unsigned apply);
  int side_panel_width() const { return mSidePanelWidth; }
  int value_column() const { return mValueColumn; }
  int draw_side_panel(ConditionList& conditions, unsigned valuesOnly, unsigned withValues);
  void draw_side_panel_titles();
  void draw_divisions();

private:
  static constexpr int kTopMargin = 5;
  static constexpr int kIndent = 4;
  static constexpr int kHeaderHeight = 20;

  int configure_signal_params(ConditionList& conditions);
  int configure_data_params(ConditionList& conditions);
  void calc_max_num_samples();
  void update_per_div_choice();
  void update_left_limit();
  void update_right_limit();
  void update_sample_range();
  std::string display_value(long sample) const;
  void _set_marker(short which, long sample, bool redraw, bool values);
  void _set_trigger(long sample);
  void update_marker_text(short which, long sample);
  void update_atob_text(long d);
  long text_to_sample(const char* text) const;
  void move_icon(short which, long sample);
  void draw_marker_at_x(short which, long x);
  void draw_trigger();
  void draw_line_and_letter(long x, const char* letter);
  void invalidate();

  WaveformSArea* mArea;
  dig_data_access* mSource;
  int mConstructed = -1;
  short mNumSig = 0;
  std::vector<short> mViz;
  std::vector<std::unique_ptr<dig_data_base>> mObjects;
  long mTotSamples = 0;
  long mLast = 0;
  NDRect32 mView{};
  long mDocX = 0;  // document x of the kit's document origin
  long mDocY = 0;
  long mDocW = 0;
  long mDocH = 0;
  long mLeftLimit = 1;
  long mRightLimit = 1;
  long mCacheSample = 1;
  long mCachePixel = 0;
  double mPeriod = 1.0;
  unsigned mTime = 0;
  double mSamplesPerDiv = 1.0;
  double mNsPerDiv = 1.0;
  double mPps = kPixelsPerDiv;
  int mRowHeight = 30;
  int mRowGap = 10;
  int mSidePanelWidth = 160;
  int mValueColumn = 14;
  std::vector<std::string> mPerDivChoices;
  int mPerDivCurrent = -1;
  std::string mPerDivUnit;
  std::string mLeftLimitText;
  std::string mRightLimitText;
  std::string mSampleRangeText;
  std::string mMarkerAText;
  std::string mMarkerBText;
  std::string mAtoBText;
  long mSliderWidth = 0;
  long mIconA = 0;
  long mIconB = 0;
  long mIconT = 0;
  WavePainter* mPainter = nullptr;
  std::function<void()> mTextsObserver;
  int mPaintPart = -1;
  bool mScrolling = false;
};
