// supportnotices.cpp - a support object's request for permission before a change and its
// notices after one
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

HRESULT IqzTavMeasurementBaseSupportImpl::Ask(DISPID dispid) {
  if (GetModel()->AreEventsFrozen()) return S_OK;
  return GetEventSupport()->FireOnRequestEdit(dispid) == S_FALSE ? S_FALSE : S_OK;
}

void IqzTavMeasurementBaseSupportImpl::Announce(DISPID dispid) {
  IqzTavMeasEventBaseSupport& events = *GetEventSupport();
  events.SetRequiresSave(true);
  GetModel()->SetSetupChanged(false);
  if (!GetModel()->AreEventsFrozen()) events.FireOnChanged(dispid);
  events.FireViewChange();
  events.SendOnDataChange(0);
}
