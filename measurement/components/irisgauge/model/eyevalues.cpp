// eyevalues.cpp - the calculated values and pass values of ports, terminals and the measurement
// as the control's methods ask for them
#include <string>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzUnits.h"

namespace {

constexpr std::int32_t kDbm = 2;

std::string Ids(std::int16_t portId, std::int16_t terminalId) {
  return "PortId = " + std::to_string(portId) + "  TermId = " + std::to_string(terminalId);
}

}  // namespace

HRESULT CqzEYEDataMgr::Fail(const std::string& text) {
  if (Model() != nullptr) Model()->SetLastMeasError(E_FAIL, text);
  return E_FAIL;
}

HRESULT CqzEYEDataMgr::CalculatedValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, double& value,
                                       const char* failure) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  CqzEYEMeasModelAttributes& attributes = Model()->GetAttributes();
  const bool inUnitIntervals = attributes.GetConversionContext().Value().unitType == UnitInterval;
  const bool inDbm = attributes.GetThresholdUnits().Value() == kDbm;
  const auto time = [&](double seconds) { return inUnitIntervals ? seconds / attributes.GetUnitInterval() : seconds; };
  const auto level = [&](double threshold) { return inDbm ? WattsToDbm(threshold, -90) : threshold; };
  switch (term) {
    case SampleDelay: value = time(object.GetOptimalSampleDelay(true)); break;
    case SampleThreshold: value = level(object.GetOptimalSampleThreshold()); break;
    case EyeOpeningTimeSpan:
      valid = valid && object.AreResultsValid();
      if (valid) value = time(object.GetTimeEyeOpening());
      break;
    case EyeOpeningThresholdSpan:
      valid = valid && object.AreResultsValid();
      if (valid) value = level(object.GetThresholdEyeOpening());
      break;
    default: return Fail(std::string(failure) + " failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}

HRESULT CqzEYEDataMgr::PassValue(IqzEYEDataAnalysis& object, std::int32_t term, bool& valid, bool& pass,
                                 const char* failure) {
  valid = object.IsCalculable();
  if (!valid) return S_OK;
  const CqzEYEDataPassFailAnalysisResults& results = object.GetPassFailResultsSubject().Value();
  switch (term) {
    case SampleDelay: pass = results.sampleDelay; break;
    case SampleThreshold: pass = results.sampleThreshold; break;
    case EyeOpeningTimeSpan:
      valid = valid && object.AreResultsValid();
      if (valid) pass = results.timeOpening;
      break;
    case EyeOpeningThresholdSpan:
      valid = valid && object.AreResultsValid();
      if (valid) pass = results.thresholdOpening;
      break;
    case AllAnalysis: pass = results.Passed(); break;
    default: return Fail(std::string(failure) + " failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}

HRESULT CqzEYEDataMgr::GetPortCalculatedValue(std::int16_t portId, std::int32_t term, bool& valid, double& value) {
  CqzEYEDataPort* port = GetPort(portId);
  if (port == nullptr) return Fail("GetPortCalculatedValue() - failed.\nInvalid Port = " + std::to_string(portId));
  return CalculatedValue(*port, term, valid, value, "GetPortCalculatedValue");
}

HRESULT CqzEYEDataMgr::GetTermCalculatedValue(std::int16_t portId, std::int16_t terminalId, std::int32_t term,
                                              bool& valid, double& value) {
  CqzEYEDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr)
    return Fail("GetTermCalculatedValue() - failed.\nInvalid terminal: " + Ids(portId, terminalId));
  return CalculatedValue(*terminal, term, valid, value, "GetTermCalculatedValue");
}

HRESULT CqzEYEDataMgr::GetPortPassValue(std::int16_t portId, std::int32_t term, bool& valid, bool& pass) {
  CqzEYEDataPort* port = GetPort(portId);
  if (port == nullptr) return Fail("GetPortPassValue() - failed.\nInvalid Port = " + std::to_string(portId));
  return PassValue(*port, term, valid, pass, "GetPortPassValue");
}

HRESULT CqzEYEDataMgr::GetTermPassValue(std::int16_t portId, std::int16_t terminalId, std::int32_t term, bool& valid,
                                        bool& pass) {
  CqzEYEDataTerminal* terminal = GetTerminal(portId, terminalId);
  if (terminal == nullptr) return Fail("GetTermPassValue() - failed.\nInvalid terminal: " + Ids(portId, terminalId));
  return PassValue(*terminal, term, valid, pass, "GetTermPassValue");
}

HRESULT CqzEYEDataMgr::GetMeasPassValue(std::int32_t term, bool& pass) {
  const CqzEYEDataPassFailAnalysisResults& results = GetPassFailResultsSubject().Value();
  switch (term) {
    case SampleDelay: pass = results.sampleDelay; break;
    case SampleThreshold: pass = results.sampleThreshold; break;
    case EyeOpeningTimeSpan: pass = results.timeOpening; break;
    case EyeOpeningThresholdSpan: pass = results.thresholdOpening; break;
    case AllAnalysis: pass = results.Passed(); break;
    default: return Fail("GetMeasPassValue failed.\nInvalid Analysis Term Value: = " + std::to_string(term));
  }
  return S_OK;
}
