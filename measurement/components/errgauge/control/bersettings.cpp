// bersettings.cpp - the bit-error-ratio control's run settings (sent to the instrument), its
// pass/fail setting and its log file members
#include "com/bstr.h"
#include "errgauge/qzMeasureBerControl.h"

HRESULT CqzMeasureBer::SetSetupFlag(DISPID dispid, void (Setup::*put)(bool), VARIANT_BOOL value) {
  return Guarded(
      [&] { return Change(dispid, Kind::kSetup, [&] { (model_->GetSetup().*put)(value != VARIANT_FALSE); }); });
}

HRESULT CqzMeasureBer::GetSetupFlag(VARIANT_BOOL* out, bool (Setup::*get)()) {
  return GetFlag(out, [&] { return (model_->GetSetup().*get)(); });
}

HRESULT CqzMeasureBer::SetSetupNumber(DISPID dispid, void (Setup::*put)(double), double value) {
  return Guarded([&] { return Change(dispid, Kind::kSetup, [&] { (model_->GetSetup().*put)(value); }); });
}

HRESULT CqzMeasureBer::GetSetupNumber(double* out, double (Setup::*get)()) {
  return Read(out, [&] { *out = (model_->GetSetup().*get)(); });
}

HRESULT CqzMeasureBer::get_UseMaxComparedBits(VARIANT_BOOL* use) {
  return GetSetupFlag(use, &Setup::GetUseMaxComparedBits);
}
HRESULT CqzMeasureBer::put_UseMaxComparedBits(VARIANT_BOOL use) {
  return SetSetupFlag(berid::kUseMaxComparedBits, &Setup::PutUseMaxComparedBits, use);
}
HRESULT CqzMeasureBer::get_UseSingleMaxTimeMode(VARIANT_BOOL* use) {
  return GetSetupFlag(use, &Setup::GetUseSingleMaxTimeMode);
}
HRESULT CqzMeasureBer::put_UseSingleMaxTimeMode(VARIANT_BOOL use) {
  return SetSetupFlag(berid::kUseSingleMaxTimeMode, &Setup::PutUseSingleMaxTimeMode, use);
}
HRESULT CqzMeasureBer::get_UseRepetitiveResyncMode(VARIANT_BOOL* use) {
  return GetSetupFlag(use, &Setup::GetUseRepetitiveResyncMode);
}
HRESULT CqzMeasureBer::put_UseRepetitiveResyncMode(VARIANT_BOOL use) {
  return SetSetupFlag(berid::kUseRepetitiveResyncMode, &Setup::PutUseRepetitiveResyncMode, use);
}
HRESULT CqzMeasureBer::get_SingleMaxTime(double* seconds) { return GetSetupNumber(seconds, &Setup::GetSingleMaxTime); }
HRESULT CqzMeasureBer::put_SingleMaxTime(double seconds) {
  return SetSetupNumber(berid::kSingleMaxTime, &Setup::PutSingleMaxTime, seconds);
}
HRESULT CqzMeasureBer::get_RepetitiveMeasTime(double* seconds) {
  return GetSetupNumber(seconds, &Setup::GetRepetitiveMeasTime);
}
HRESULT CqzMeasureBer::put_RepetitiveMeasTime(double seconds) {
  return SetSetupNumber(berid::kRepetitiveMeasTime, &Setup::PutRepetitiveMeasTime, seconds);
}
HRESULT CqzMeasureBer::get_RepetitiveResyncBER(double* ratio) {
  return GetSetupNumber(ratio, &Setup::GetRepetitiveResyncBER);
}
HRESULT CqzMeasureBer::put_RepetitiveResyncBER(double ratio) {
  return SetSetupNumber(berid::kRepetitiveResyncBER, &Setup::PutRepetitiveResyncBER, ratio);
}

HRESULT CqzMeasureBer::get_RunMode(RunModeEnums* mode) {
  return Read(mode, [&] { *mode = model_->GetSetup().GetRepetitive() ? ModeRepetitive : ModeSingle; });
}

HRESULT CqzMeasureBer::put_RunMode(RunModeEnums mode) {
  return Guarded([&] {
    CheckRange(mode, ModeRepetitive, "RunMode");
    return Change(berid::kRunMode, Kind::kSetup, [&] { model_->GetSetup().PutRepetitive(mode == ModeRepetitive); });
  });
}

HRESULT CqzMeasureBer::ChangePassFail(DISPID dispid, const std::function<void(CqzBERDataPassFailAnalysis&)>& change) {
  return Guarded([&] {
    return Change(dispid, Kind::kPlain, [&] {
      CqzBERMeasModelAttributes::PassFailSubject& subject = model_->GetAttributes().GetPassFailAnalysis();
      CqzBERDataPassFailAnalysis setting = subject.Value();
      change(setting);
      subject.SetValue(setting);
    });
  });
}

HRESULT CqzMeasureBer::get_UseBERThreshold(VARIANT_BOOL* use) {
  return GetFlag(use, [&] {
    const CqzBERDataPassFailAnalysis& setting = model_->GetAttributes().GetPassFailAnalysis().Value();
    return setting.enabled && setting.useThreshold;
  });
}

HRESULT CqzMeasureBer::put_UseBERThreshold(VARIANT_BOOL use) {
  return ChangePassFail(berid::kUseBERThreshold, [&](CqzBERDataPassFailAnalysis& setting) {
    setting.enabled = setting.useThreshold = use != VARIANT_FALSE;
  });
}

HRESULT CqzMeasureBer::get_BERThreshold(double* threshold) {
  return Read(threshold, [&] { *threshold = model_->GetAttributes().GetPassFailAnalysis().Value().threshold; });
}

HRESULT CqzMeasureBer::put_BERThreshold(double threshold) {
  if (model_->GetAttributes().GetPassFailAnalysis().Value().threshold == CqzBERValue(threshold)) return S_OK;
  return ChangePassFail(berid::kBERThreshold,
                        [&](CqzBERDataPassFailAnalysis& setting) { setting.threshold = threshold; });
}

HRESULT CqzMeasureBer::get_UseLogFile(VARIANT_BOOL* use) {
  return GetFlag(use, [&] { return model_->GetAttributes().GetUseLogFile().Value(); });
}

HRESULT CqzMeasureBer::put_UseLogFile(VARIANT_BOOL use) {
  return Guarded([&] {
    return Change(berid::kUseLogFile, Kind::kPlain, [&] {
      const bool formatMode = use == berid::kLogFormatMode;
      model_->GetDataMgr().SetLogFormatMode(formatMode);
      if (!formatMode) model_->GetAttributes().GetUseLogFile().SetValue(use != VARIANT_FALSE);
    });
  });
}

HRESULT CqzMeasureBer::get_LogFileName(BSTR* name) {
  return Read(name, [&] { *name = com::BstrFromUtf8(model_->GetAttributes().GetLogFileName().Value()); });
}

HRESULT CqzMeasureBer::put_LogFileName(BSTR name) {
  return Guarded([&] {
    return Change(berid::kLogFileName, Kind::kPlain,
                  [&] { model_->GetAttributes().GetLogFileName().SetValue(com::Utf8FromBstr(name)); });
  });
}

HRESULT CqzMeasureBer::ShowLogFile() { return model_->ShowLogFile() ? S_OK : E_FAIL; }
