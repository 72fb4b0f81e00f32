// outputlevelcontrol.cpp - the output level setup's missing measurement period
#include "swinggauge/qzMeasureOutputLevelControl.h"

HRESULT CqzOutputLevelMeasSetupImpl::get_MeasPeriod(double*) { return E_NOTIMPL; }
