// qzMeasMarkerMembers.h - the graph's marker members several controls answer the same way on their
// model's attributes: whether the graph shows its markers and its points, and the BER marker's
// colour
#pragma once

#include "com/comtypes.h"
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzTavMeasureBase.h"

// How a control's marker members change its model: the DISPIDs of ShowMarkers, DisplayPoints and
// BERMarkerColor, the kind of their change, and whether a flag set to the value it holds is still
// asked for and notified.
struct QzMarkerMembers {
  DISPID showMarkers;
  DISPID displayPoints;
  DISPID markerColor;
  QzChangeKind kind;
  bool notifyUnchanged;
};

// Base is the control's layer beneath (model_ with GetAttributes(), the member protocol). A
// colour with the top bit set is stored as that system colour's RGB value now; a colour is always
// notified.
template <class Base, QzMarkerMembers Members>
class CqzMeasMarkerMembers : public Base {
 public:
  HRESULT get_ShowMarkers(VARIANT_BOOL* show) override {
    return this->GetFlag(show, [&] { return this->model_->GetAttributes().GetShowMarkers().Value(); });
  }
  HRESULT put_ShowMarkers(VARIANT_BOOL show) override {
    return SetFlag(Members.showMarkers, this->model_->GetAttributes().GetShowMarkers(), show);
  }
  HRESULT get_DisplayPoints(VARIANT_BOOL* display) override {
    return this->GetFlag(display, [&] { return this->model_->GetAttributes().GetDisplayPoints().Value(); });
  }
  HRESULT put_DisplayPoints(VARIANT_BOOL display) override {
    return SetFlag(Members.displayPoints, this->model_->GetAttributes().GetDisplayPoints(), display);
  }
  HRESULT get_BERMarkerColor(OLE_COLOR* color) override {
    return this->Read(color, [&] { *color = this->model_->GetAttributes().GetBERMarkerColor().Value(); });
  }
  HRESULT put_BERMarkerColor(OLE_COLOR color) override {
    return this->Guarded([&] {
      const OLE_COLOR stored = StoredControlColour(color);
      return this->Change(Members.markerColor, Members.kind,
                          [&] { this->model_->GetAttributes().GetBERMarkerColor().SetValue(stored); });
    });
  }

 private:
  HRESULT SetFlag(DISPID dispid, CqzMeasModelAttributesBase::FlagSubject& subject, VARIANT_BOOL value) {
    if (Members.notifyUnchanged) return this->SetFlagSubject(dispid, subject, value, Members.kind);
    return this->SetFlagSubjectIfChanged(dispid, subject, value, Members.kind);
  }
};
