// qzMeasModelAttributesBase.h - the display attributes every measurement component shares:
// colours, display switches, run time stamps and threshold units, each a subject that the views
// observe, persisted with the model
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzGate.h"
#include "qzSubject.h"

struct IStream;

class CqzMeasModelAttributesBase {
 public:
  using ColorSubject = NqzTools::CqzSimpleSubject<std::uint32_t>;
  using FlagSubject = NqzTools::CqzSimpleSubject<bool>;
  // Seconds since 1970-01-01 UTC.
  using TimeSubject = NqzTools::CqzClassSubject<std::int32_t>;
  using UnitsSubject = NqzTools::CqzSimpleSubject<std::int32_t>;

  CqzMeasModelAttributesBase();
  virtual ~CqzMeasModelAttributesBase() = default;
  CqzMeasModelAttributesBase(const CqzMeasModelAttributesBase&) = delete;
  CqzMeasModelAttributesBase& operator=(const CqzMeasModelAttributesBase&) = delete;

  // Fields written depend on the stream's format version: time stamps from 4, the BER
  // threshold flag and threshold units from 8, the axis label flag from 11; an absent field
  // keeps its value. Each field is set through its subject, observers hear of changes.
  virtual HRESULT PersistLoad(IStream* stream, std::int32_t version);
  virtual HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version);
  // Gates every attribute subject by this object's gatekeeper.
  virtual void PublishAll();
  virtual void SetUnitInterval(double) {}
  virtual double GetUnitInterval() { return 1.0; }
  virtual void SetPrecision(std::int32_t) {}
  virtual std::int32_t GetPrecision() { return 0; }

  NqzTools::CqzGatekeeper& GetGatekeeper() { return gatekeeper_; }
  ColorSubject& GetForeColor() { return foreColor_; }
  ColorSubject& GetBackColor() { return backColor_; }
  FlagSubject& GetDisplayPoints() { return displayPoints_; }
  FlagSubject& GetShowMarkers() { return showMarkers_; }
  // Whether the BER threshold is shown.
  FlagSubject& GetFlag3() { return showBerThreshold_; }
  // Whether the zoom graph is shown.
  FlagSubject& GetFlag4() { return showZoomGraph_; }
  FlagSubject& GetFlag5() { return spareFlag_; }
  FlagSubject& GetFlag6() { return zoomTracksMouse_; }
  FlagSubject& GetZoomTracksMouse() { return zoomTracksMouse_; }
  // Grid lines at the axis labels.
  FlagSubject& GetFlag7() { return showGridLines_; }
  FlagSubject& GetShowGridLines() { return showGridLines_; }
  TimeSubject& GetStartTime() { return startTime_; }
  TimeSubject& GetStopTime() { return stopTime_; }
  // ThresholdUnitEnums: 0 volts, 1 watts, 2 dBm.
  UnitsSubject& GetThresholdUnits() { return thresholdUnits_; }

 private:
  NqzTools::CqzGatekeeper gatekeeper_;
  ColorSubject foreColor_;
  ColorSubject backColor_;
  FlagSubject displayPoints_{false};
  FlagSubject showMarkers_{false};
  FlagSubject showBerThreshold_{true};
  FlagSubject showZoomGraph_{false};
  FlagSubject spareFlag_{false};
  FlagSubject zoomTracksMouse_{true};
  FlagSubject showGridLines_{false};
  TimeSubject startTime_{0};
  TimeSubject stopTime_{0};
  UnitsSubject thresholdUnits_{0};
};
