// outputlevelsettings.cpp - the output level control's view members (the attributes)
#include "swinggauge/qzMeasureOutputLevelControl.h"

// Exposes the model's view attributes as control properties. Getters read the attribute's subject
// inside Read, and setters store through Change or SetEnumSubject under the property's dispid.
// Most setters that compare first skip a value already held, while put_Scale goes through Change
// even then.
HRESULT CqzMeasureOutputLevel::get_ViewType(ViewTypeEnums* value) {
  return Read(value, [&] { *value = ViewTypeEnums(model_->GetAttributes().GetViewType().Value()); });
}

HRESULT CqzMeasureOutputLevel::put_ViewType(ViewTypeEnums value) {
  return SetEnumSubject(olevdispid::kViewType, model_->GetAttributes().GetViewType(), value, qBERvsThreshold,
                        "ViewType");
}

HRESULT CqzMeasureOutputLevel::SetDouble(DISPID dispid, NqzTools::CqzSimpleSubject<double>& subject, double value) {
  return Guarded([&] {
    // An equal value ends here with S_OK and no Change. The comparison is exact, so the slightest
    // difference counts as a change, and NaN, which never equals itself, goes through each time.
    if (subject.Value() == value) return S_OK;
    return Change(dispid, Kind::kPlain, [&] { subject.SetValue(value); });
  });
}

HRESULT CqzMeasureOutputLevel::get_BERThreshold(double* value) {
  return Read(value, [&] { *value = model_->GetAttributes().GetBERThreshold().Value(); });
}
HRESULT CqzMeasureOutputLevel::put_BERThreshold(double value) {
  return SetDouble(olevdispid::kBERThreshold, model_->GetAttributes().GetBERThreshold(), value);
}
HRESULT CqzMeasureOutputLevel::get_MinBERforQ(double* value) {
  return Read(value, [&] { *value = model_->GetAttributes().GetMinBERforQ().Value(); });
}
HRESULT CqzMeasureOutputLevel::put_MinBERforQ(double value) {
  return SetDouble(olevdispid::kMinBERforQ, model_->GetAttributes().GetMinBERforQ(), value);
}

HRESULT CqzMeasureOutputLevel::get_Scale(ScaleEnums* value) {
  // The model holds the scale as a flag: true reads as Logarithmic, false as Linear.
  return Read(value, [&] { *value = model_->GetAttributes().GetLogScale().Value() ? Logarithmic : Linear; });
}

// Always notified, also for the scale held.
HRESULT CqzMeasureOutputLevel::put_Scale(ScaleEnums value) {
  return Guarded([&] {
    // Linear is the highest scale accepted. The check has to come first, because the comparison
    // below would store any other number as linear.
    CheckRange(value, Linear, "Scale");
    return Change(olevdispid::kScale, Kind::kPlain,
                  [&] { model_->GetAttributes().GetLogScale().SetValue(value == Logarithmic); });
  });
}

HRESULT CqzMeasureOutputLevel::get_DisplayRatioUnits(RatioUnitsEnums* units) {
  return Read(units, [&] { *units = RatioUnitsEnums(model_->GetAttributes().GetRatioUnits().Value()); });
}

HRESULT CqzMeasureOutputLevel::put_DisplayRatioUnits(RatioUnitsEnums units) {
  return Guarded([&] {
    CqzOLEVMeasModelAttributes::IntSubject& subject = model_->GetAttributes().GetRatioUnits();
    // Units already held return early without a Change, unlike the scale above.
    if (subject.Value() == units) return S_OK;
    return Change(olevdispid::kDisplayRatioUnits, Kind::kPlain, [&] { subject.SetValue(units); });
  });
}
