// ndscroll.h - the kit's scroll bar and slider
#pragma once
#include "oikit/ndwgt.h"

// A scroll bar's information record: the range, the thumb's size (a page) and position, and
// the step of an arrow.
struct NDSbInfo {
  long min = 0;
  long max = 100;
  long thumb = 10;
  long pos = 0;
  long step = 1;
};

// A scroll bar, vertical when its box is taller than wide. The arrows step, a click beside
// the thumb pages, a drag on the thumb moves it; each change of the position sends the
// scroll notification 150 with the NDSbInfo. The position stays within min..max-thumb.
class NDSb : public NDWgt {
public:
  static constexpr int kNfyScroll = 150;
  static constexpr int kArrow = 16;
  NDSb();
  NDSb(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  const NDSbInfo& GetInfo() const { return mInfo; }
  // Takes the record (the position limited to the range) without a notification.
  void SetInfo(const NDSbInfo& info);
  // Moves to pos (limited); with notify a 150 follows when it changed.
  void SetPos(long pos, int notify = 0);
  int IsVertical() const { return GetBox().ext.y > GetBox().ext.x; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  NDSb(NDRClas* klass, const NDResConstruct* construct);

private:
  // The thumb's place and length along the bar, in pixels.
  void ThumbSpan(int& at, int& length) const;
  NDSbInfo mInfo;
};

// A slider with two scales: scale 0 and scale 1 each map the slider's travel to their own
// limits; the main scale is the one its value is given in. A user move (a click or drag on
// the track, the keys Left, Right, Up, Down, Home, End, and Page Up and Page Down once a page
// step is set) proposes the value through NfyPropose; an accepted value is taken and sends 150.
// The arrow keys step by 1% of the travel until SetSteps gives the steps in one scale's units.
class NDSlidr : public NDWgt {
public:
  static constexpr int kNfyValue = 150;
  NDSlidr();
  NDSlidr(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  // ND_NOT_FOUND for a scale other than 0 and 1 or an empty range.
  int SetScale(int scale, double min, double max);
  int GetScale(int scale, double* min, double* max) const;
  // The arrow keys' step and the page keys' step, in the units of scale; ND_NOT_FOUND for a
  // scale other than 0 and 1 or a step that is not positive.
  int SetSteps(int scale, double line, double page);
  int GetSteps(int scale, double* line, double* page) const;
  int GetMainScale() const { return mMain; }
  int SetMainScale(int scale);
  // The value in the main scale (or in scale), limited to its range.
  double GetValue() const { return ValueIn(mMain); }
  double ValueIn(int scale) const;
  void SetValue(double value);
  // The proposal of a user move; 1 accepts it (the default).
  virtual int NfyPropose(double value);
  // Kit part 4: the track the thumb's middle travels along, in the slider's coordinates.
  NDRect16 GetTrackBox() const;

  int AcceptsFocus() const override { return 1; }
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  NDSlidr(NDRClas* klass, const NDResConstruct* construct);

private:
  void Propose(double fraction);
  // A step of the scale that SetSteps named, as a share of the travel; fallback without one.
  double StepFraction(double step, double fallback) const;
  double mMin[2] = {0, 0};
  double mMax[2] = {100, 100};
  double mFraction = 0;  // the thumb's place along the travel, 0 to 1
  int mMain = 0;
  int mStepScale = -1;  // the scale the steps are given in; -1 before SetSteps
  double mLine = 0;
  double mPage = 0;
};
