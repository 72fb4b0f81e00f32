// qzEYEBERMarker.h - the BER threshold marker across the colour bar: it follows the BERThreshold
// attribute, shows while the measurement is judged against it, and a drag stores a new threshold
//   marker.SetModel(&gradient);  marker.Initalize();
#pragma once

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLDraw.h"

class CqzEYEGradientEdit;

class CqzEYEBERMarker : public NqzTools::IqzGLDraw, public NqzTools::CqzModelLinkageImpl<CqzEYEGradientEdit> {
public:
  using Event = NqzTools::IqzGLEventContext;

  // Hidden until Update finds the measurement judged against the threshold.
  CqzEYEBERMarker() { Enabled() = false; }
  CqzEYEBERMarker(const CqzEYEBERMarker&) = delete;
  CqzEYEBERMarker& operator=(const CqzEYEBERMarker&) = delete;

  // Names the marker, registers its handlers and follows BERThreshold and CalcMeasParams.
  bool Initalize();
  // Value from the threshold (log10 of the BER); shown while CalcMeasParams is set.
  void Update();
  // The marker's place on the bar's axis (log10 of a BER).
  double GetValue() const { return value_; }

  void OnPress(Event& event);
  void OnDrag(Event& event);
  void OnEndDrag(Event& event);
  void OnHover(Event& event);
  void OnInformation(Event& event);

protected:
  // A line across the bar: 5 wide in the background colour, 3 wide in the marker colour.
  bool OnDraw() override;

private:
  using Handler = NqzTools::IqzGLEventNotificationImpl<CqzEYEBERMarker>;
  void AttachDrag(bool attach);

  double value_ = 0;
  NqzTools::CqzObserverImpl<CqzEYEBERMarker> observer_;
  Handler endDrag_, press_, drag_, hover_, information_;
};
