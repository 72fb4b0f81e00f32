// setupports.cpp - the setup support object's limits, ports and terminals, involved flags,
// period, grid precision, measurement type, threshold units and precisions
#include <cstdint>
#include <functional>
#include <string>

#include "com/bstr.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/control/qzMeasSetupValue.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"

namespace {

// Serves COM callers by forwarding to the run model and its setup object. Reads mostly go through
// Get, on which GetNumber, GetShort and Status build; most changes go through Put together with
// the dispid of the property or method. Arguments that are refused as invalid end in Invalid,
// which records a text for the caller. Measurement type and threshold units constrain each other,
// so setting the type adjusts the units, and units that do not fit the current type are refused
// until the type has been changed.
std::string Ids(short portId) { return "PortId = " + std::to_string(portId); }

std::string Ids(short portId, short termId) { return Ids(portId) + "  TermId = " + std::to_string(termId); }

}  // namespace

// Reads into a local and copies it only on success, so a failed read leaves the caller's value as
// it was.
HRESULT CqzTavMeasSetupBaseImpl::GetNumber(double* value, const std::function<double()>& read) {
  if (value == nullptr) return E_POINTER;
  double number = 0;
  const HRESULT result = Get([&] { number = read(); });
  if (result >= 0) *value = number;
  return result;
}

// Keeps the same contract as GetNumber: null gives E_POINTER, and a failure leaves *value alone.
HRESULT CqzTavMeasSetupBaseImpl::GetShort(short* value, const std::function<short()>& read) {
  if (value == nullptr) return E_POINTER;
  short number = 0;
  const HRESULT result = Get([&] { number = read(); });
  if (result >= 0) *value = number;
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::Invalid(const std::string& text) {
  GetModel()->SetLastError(E_INVALIDARG, text);
  ReportLastError();
  // The code is fixed here, so callers get E_INVALIDARG whatever ReportLastError returns.
  return E_INVALIDARG;
}

// For an index with nothing behind it. Unlike Invalid it also writes the output, so the caller
// sees -1 as well as the failure. The id must not be null; both callers check that first.
HRESULT CqzTavMeasSetupBaseImpl::Missing(short* id, const std::string& text) {
  *id = -1;
  GetModel()->SetLastError(E_FAIL, text);
  return ReportLastError();
}

// Two kinds of failure meet here: a negative result of Get is returned as it is, while a negative
// status returned by the call itself goes through Reported. Positive statuses become S_OK.
HRESULT CqzTavMeasSetupBaseImpl::Status(const std::function<std::int32_t()>& call) {
  std::int32_t status = 0;
  const HRESULT result = Get([&] { status = call(); });
  if (result < 0) return result;
  return status < 0 ? Reported(status) : S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::get_MaxComparedBits(double* bits) {
  return GetNumber(bits, [this] { return GetModel()->GetSetup().GetMaxComparedBits(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_MaxComparedBits(double bits) {
  double current = 0;
  const HRESULT read = get_MaxComparedBits(&current);
  if (read < 0) return read;
  // An unchanged value never reaches Put. The comparison is exact, so a difference in the last bit
  // counts as a change.
  if (current == bits) return S_OK;
  return Put(kDispidMaxComparedBits, [&] { GetModel()->GetSetup().PutMaxComparedBits(bits); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_MaxError(double* errors) {
  return GetNumber(errors, [this] { return GetModel()->GetSetup().GetMaxError(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_MaxError(double errors) {
  return Put(kDispidMaxError, [&] { GetModel()->GetSetup().PutMaxError(errors); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_UseMaxError(VARIANT_BOOL* use) {
  return GetFlag(use, [this] { return GetModel()->GetSetup().GetUseMaxError(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_UseMaxError(VARIANT_BOOL use) {
  return Put(kDispidUseMaxError, [&] { GetModel()->GetSetup().PutUseMaxError(CqzMeasSetupValue(use)); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerPortCount(short* count) {
  return GetShort(count, [this] { return GetModel()->GetSetup().GetPortCount(); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerTermCount(short portId, short* count) {
  if (count == nullptr) return E_POINTER;
  short terminals = 0;
  const HRESULT result = Get([&] { terminals = GetModel()->GetSetup().GetTerminalCount(portId); });
  if (result < 0) return result;
  // A negative count is the setup's sign for an unknown port; zero is a valid answer and is passed
  // on.
  if (terminals < 0) return Invalid("GetAnalyzerTermCount failed.\nPort not available: " + Ids(portId));
  *count = terminals;
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::GetPortId(short index, short* portId) {
  if (portId == nullptr) return E_POINTER;
  short id = -1;
  const HRESULT result = Get([&] { id = GetModel()->GetSetup().GetPortIdAt(index); });
  if (result < 0) return result;
  // Any negative id means that the index has no port, and the caller then receives -1.
  if (id < 0) return Missing(portId, "GetPortId failed\n.Port not available at index = " + std::to_string(index));
  *portId = id;
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::GetTerminalId(short index, short portId, short* termId) {
  if (termId == nullptr) return E_POINTER;
  short id = -1;
  bool known = true;
  const HRESULT result = Get([&] {
    CqzMeasSetupBase& setup = GetModel()->GetSetup();
    // The port is checked before the index, so that the two mistakes stay apart: an unknown port
    // ends in Invalid with *termId untouched, a bad index on a known port in Missing with -1.
    known = setup.GetTerminalCount(portId) >= 0;
    id = known ? setup.GetTerminalIdAt(index, portId) : short{-1};
  });
  if (result < 0) return result;
  if (!known) return Invalid("GetTerminalId failed.\nPort not available: " + Ids(portId));
  if (id < 0)
    return Missing(termId, "GetTerminalId failed\n.Terminal not available at index = " + std::to_string(index));
  *termId = id;
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerPortName(short portId, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  std::string text;
  bool found = false;
  const HRESULT result = Get([&] { found = GetModel()->GetSetup().GetPortName(portId, text); });
  if (result < 0) return result;
  // The text is converted to a BSTR only when the port was found, so a failure leaves nothing for
  // the caller to free.
  if (!found) return Invalid("GetAnalyzerPortName failed.\nPort not available: " + Ids(portId));
  *name = com::BstrFromUtf8(text);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerTermName(short portId, short termId, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  std::string text;
  bool found = false;
  const HRESULT result = Get([&] { found = GetModel()->GetSetup().GetTerminalName(portId, termId, text); });
  if (result < 0) return result;
  // Port and terminal are both named in the text, because the lookup does not tell which of them
  // was wrong.
  if (!found) return Invalid("GetAnalyzerTermName failed.\nTerminal not available: " + Ids(portId, termId));
  *name = com::BstrFromUtf8(text);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::GetTermInvolved(short portId, short termId, VARIANT_BOOL* involved) {
  if (involved == nullptr) return E_POINTER;
  bool flag = true;
  // The setup answers with a status and fills flag on the side, so Status is used to check both
  // the wrapper's result and that answer.
  const HRESULT result = Status([&] { return GetModel()->GetSetup().GetTermInvolved(portId, termId, flag); });
  if (result >= 0) *involved = CqzMeasSetupValue(flag).ToVariantBool();
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::GetPortInvolved(short portId, VARIANT_BOOL* involved) {
  if (involved == nullptr) return E_POINTER;
  bool flag = true;
  const HRESULT result = Status([&] { return GetModel()->GetSetup().GetPortInvolved(portId, flag); });
  if (result >= 0) *involved = CqzMeasSetupValue(flag).ToVariantBool();
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::SetTermInvolved(short portId, short termId, VARIANT_BOOL involved) {
  return Put(kDispidSetTermInvolved, [&] {
    const std::int32_t status = GetModel()->GetSetup().SetTermInvolved(portId, termId, CqzMeasSetupValue(involved));
    // The call given to Put returns nothing, so a failing status can leave it only by being
    // thrown.
    if (status < 0) throw status;
  });
}

HRESULT CqzTavMeasSetupBaseImpl::SetPortInvolved(short portId, VARIANT_BOOL involved) {
  return Put(kDispidSetPortInvolved, [&] {
    bool flag = CqzMeasSetupValue(involved);
    const std::int32_t status = GetModel()->GetSetup().SetPortInvolved(portId, flag);
    if (status < 0) throw status;
  });
}

HRESULT CqzTavMeasSetupBaseImpl::get_MeasPeriod(double* period) {
  if (period == nullptr) return E_POINTER;
  IqzMeasRunModel& model = *GetModel();
  double value = 0;
  // Each step runs even when the other one failed. A failing query (its failure recorded by the
  // wrapper) keeps the period the attributes hold.
  const HRESULT read = Get([&] {
    value = model.GetMeasPeriod();
    double asked = 0;
    // The offline flag is tested first, so an offline setup never asks the instrument. With 2.0 in
    // the model and an answer of 1.5, the value becomes 1.5; offline or after a failing query it
    // stays 2.0.
    if (!*model.GetSetup().GetOfflineFlag() && model.GetPlugNPlay().GetMeasPeriod(asked) >= 0) value = asked;
  });
  // Writes the period back to the model, so reading this property can change what the model holds.
  const HRESULT stored = Get([&] { model.SetMeasPeriod(value); });
  *period = value;
  // When both steps fail, the read's failure is the one returned.
  return read < 0 ? read : stored;
}

HRESULT CqzTavMeasSetupBaseImpl::get_GridPrecision(std::int32_t* precision) {
  if (precision == nullptr) return E_POINTER;
  *precision = GetModel()->GetGridPrecision();
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::put_GridPrecision(std::int32_t precision) {
  // Setting the present precision succeeds without going through Put.
  if (precision == GetModel()->GetGridPrecision()) return S_OK;
  return Put(kDispidGridPrecision, [&] { GetModel()->SetGridPrecision(precision); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_MeasurementType(std::int32_t* type) {
  if (type == nullptr) return E_POINTER;
  std::int32_t value = 0;
  const HRESULT result = Get([&] { value = GetModel()->GetSetup().ReadMeasurementType(); });
  if (result >= 0) *type = value;
  return result;
}

std::int32_t CqzTavMeasSetupBaseImpl::ApplyType(std::int32_t type) {
  CqzMeasSetupBase& setup = GetModel()->GetSetup();
  const auto measType = static_cast<MeasTypeEnums>(type);
  std::int32_t status = setup.ApplyMeasurementType(measType);
  // A port list that cannot be rebuilt ends the change before the units.
  if (status >= 0) {
    // Runs only after the type was applied, and its status then replaces that one.
    status = setup.RebuildPortList(measType);
    if (status < 0) return status;
  }
  // The units follow the type whether or not it could be applied.
  std::int32_t units = Volts;
  get_DisplayThresholdUnits(&units);
  // put_DisplayThresholdUnits checks units against the type in the setup, so the type has to be
  // applied before this point. Going from electrical in Volts to optical gives Watts, while an
  // optical setup in dBm keeps dBm; a type that is neither leaves the units alone.
  if (type == MeasTypeElectrical && units != Volts) put_DisplayThresholdUnits(Volts);
  if (type == MeasTypeOptical && units != Watts && units != dBm) put_DisplayThresholdUnits(Watts);
  return status;
}

HRESULT CqzTavMeasSetupBaseImpl::put_MeasurementType(std::int32_t type) {
  if (type < MeasTypeElectrical || type > MeasTypeAll)
    return Invalid("Invalid measurement type: " + std::to_string(type));
  IqzMeasRunModel& model = *GetModel();
  // Tested before the comparison with the current type, so without a connection even setting the
  // same type fails.
  if (!model.GetPlugNPlayState().IsConnected()) {
    model.SetLastError(E_FAIL, "Unable to set measurement type - no firmware server connection available");
    ReportLastError();
    return E_FAIL;
  }
  std::int32_t current = 0;
  HRESULT result = get_MeasurementType(&current);
  if (result < 0) return result;
  // Nothing changes, so nobody is asked and nothing is announced.
  if (current == type) return S_OK;
  // Asked before anything is touched, so a refusal leaves type, ports and units as they were.
  // S_FALSE is a success code, so callers must compare with it to notice that the type was not
  // changed.
  if (Ask(kDispidMeasurementType) == S_FALSE) return S_FALSE;
  std::int32_t status = 0;
  result = Get([&] { status = ApplyType(type); });
  if (result < 0) return result;
  if (status < 0) return Reported(status);
  // Comes last, so only a change that went through completely is announced.
  Announce(kDispidMeasurementType);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::get_DisplayThresholdUnits(std::int32_t* units) {
  if (units == nullptr) return E_POINTER;
  *units = GetModel()->GetThresholdUnits();
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::put_DisplayThresholdUnits(std::int32_t units) {
  IqzMeasRunModel& model = *GetModel();
  // Equal units return before the type is read, so repeating the present setting succeeds even if
  // it would not fit the type.
  if (units == model.GetThresholdUnits()) return S_OK;
  std::int32_t type = 0;
  const HRESULT read = get_MeasurementType(&type);
  if (read < 0) return read;
  // Stays null when type and units go together. An optical type refuses Volts but lets Watts and
  // dBm pass; a type that is neither electrical nor optical refuses nothing here.
  const char* refused = nullptr;
  if (type == MeasTypeElectrical && units == Watts) refused = "Watts is an invalid unit for an electrical measurement";
  if (type == MeasTypeElectrical && units == dBm) refused = "dBm is an invalid unit for an electrical measurement";
  if (type == MeasTypeOptical && units == Volts) refused = "Volts is an invalid unit for an optical measurement";
  if (refused != nullptr) {
    model.SetLastError(E_FAIL,
                       std::string(refused) + ".\nPlease set measurement type before applying measurement units");
    return ReportLastError();
  }
  // Numbers outside the enumeration match none of the pairs above and are caught here. The test
  // relies on Volts being the lowest and dBm the highest enumerator.
  if (units < Volts || units > dBm) return Invalid("Invalid threshold units: " + std::to_string(units));
  return Put(kDispidDisplayThresholdUnits, [&] { model.SetThresholdUnits(units); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetMeasThresholdPrecision(std::int32_t units, double* precision) {
  // Capturing by reference is enough, because GetNumber runs the lambda before it returns.
  return GetNumber(precision, [&] {
    return GetModel()->GetSetup().GetThresholdPrecision(static_cast<ThresholdUnitEnums>(units));
  });
}

HRESULT CqzTavMeasSetupBaseImpl::GetMeasTimingPrecision(std::int32_t units, double* precision) {
  return GetNumber(precision,
                   [&] { return GetModel()->GetSetup().GetTimingPrecision(static_cast<TimingUnitEnums>(units)); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetMeasRatioPrecision(std::int32_t units, double* precision) {
  return GetNumber(precision,
                   [&] { return GetModel()->GetSetup().GetRatioPrecision(static_cast<RatioUnitsEnums>(units)); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetMeasPowerPrecision(std::int32_t units, double* precision) {
  return GetNumber(precision,
                   [&] { return GetModel()->GetSetup().GetPowerPrecision(static_cast<PowerUnitsEnums>(units)); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetMeasFreqPrecision(double* precision) {
  return GetNumber(precision, [this] { return GetModel()->GetSetup().GetFrequencyPrecision(); });
}
