// pagebase.cpp - what the spectral-jitter control's own pages share: its interface of an edited
// object, powers and frequencies in their engineering edits, and failed reads reported once
#include <strings.h>

#include <string>

#include "qzframework/controls/qzEngEdit.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

com::ComPtr<IqzMeasureSpectralJitter> CqzSpectralJitterPropPage::SpectralJitterOf(IUnknown* object) {
  com::ComPtr<IqzMeasureSpectralJitter> control;
  if (object) object->QueryInterface(IqzMeasureSpectralJitter::Iid(), control.ReceiveVoid());
  return control;
}

com::ComPtr<IqzMeasureSpectralJitter> CqzSpectralJitterPropPage::FirstControl() {
  return ObjectCount() > 0 ? SpectralJitterOf(Objects()[0]) : com::ComPtr<IqzMeasureSpectralJitter>();
}

PowerUnitsEnums CqzSpectralJitterPropPage::EnteredPowerUnits(const CqzEngEdit& edit) {
  return strcasecmp(edit.UnitText().c_str(), "dB") == 0 ? PowerDB : PowerLinear;
}

void CqzSpectralJitterPropPage::ReportFailedRead(ITavMeasureBase* control, HRESULT failure, DISPID dispid,
                                                 const std::string& label) {
  if (SUCCEEDED(failure)) return;
  // The refresh that follows reads the same value again: it reports, but refreshes no further.
  const bool refresh = !refreshingAfterFailure_;
  const struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{refreshingAfterFailure_, refreshingAfterFailure_};
  refreshingAfterFailure_ = true;
  ReportSettingsError(control, failure, dispid, label, refresh);
}

void CqzSpectralJitterPropPage::ShowPower(CqzEngEdit& edit, double value, PowerUnitsEnums units) {
  edit.ClearUnits();
  edit.AddUnit("[-]", PowerStep(PowerLinear), "");
  edit.AddUnit("dB", PowerStep(PowerDB), "");
  edit.AddUnit("db", PowerStep(PowerDB), "");
  edit.SetUnitText(units == PowerDB ? "dB" : "");
  std::string text;
  if (FormatEngValue(edit, value, text)) edit.SetValue(value, text);
}

void CqzSpectralJitterPropPage::ShowFrequency(CqzEngEdit& edit, double hertz) {
  edit.ClearUnits();
  edit.AddUnit("hz", FrequencyStep(), "TGMKk");
  edit.AddUnit("Hz", FrequencyStep(), "TGMKk");
  edit.SetUnitText("Hz");
  std::string text;
  if (FormatEngValue(edit, hertz, text)) edit.SetValue(hertz, text);
}
