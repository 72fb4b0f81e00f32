// connectorwalk.cpp - where a pin lies among its module's channels and combined groups
#include <functional>

#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// Where the walk down a module's connectors ended.
enum class WalkEnd {
  kPin,       // at the pin's own connector, with its "PRODNO" text
  kChannel,   // the pin is the second connector of a two-connector channel
  kGroup,     // the pin lies inside a combined group
  kFinished   // the walk stopped without reaching the pin
};

// How many channels the connector k leads as a combination (0: none); may read properties,
// raising result.
using Combination = std::function<int(unsigned long group, unsigned long module, long k,
                                      ExState& result, ConditionList& conditions)>;

// Reads the property of connector k; false when the read failed or gave no value.
bool ReadConnector(const char* property, unsigned long group, unsigned long module, long k,
                   DataParcel& value, ExState& result, ConditionList& conditions) {
  value.length(0);
  const ExState state = Handler::GetProperty(property, ConnectorName(group, module, k), value,
                                             conditions);
  Raise(result, state);
  return state < 2 && value.length() != 0;
}

// Walks the pin's module from its highest connector down, a channel at a time (two connectors
// for a two-connector channel), and on an "R2396A" through the combined groups that its top
// positions lead. The walk advances only after reads that succeeded.
ExState WalkConnectors(const Dstring& pin, const Combination& combination, WalkEnd& end,
                       Dstring& prodNo, ConditionList& conditions) {
  end = WalkEnd::kFinished;
  unsigned long group = 0, module = 0, connector = 0;
  PinNumbers(pin, group, module, connector);
  KessConfiguration* configuration = Handler::GetConfiguration();
  if (group == 0 || configuration == nullptr || group - 1 >= configuration->GetEntryCount())
    return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  if (module == 0 || module - 1 >= configuration->GetEntryData(group - 1))
    return Refuse(conditions, "KESS_CFG_INVALID_MODULE_SUFFIX");

  const long c = static_cast<long>(connector);
  long k = configuration->GetConnectorCount(group - 1, module - 1);
  int position = configuration->GetModuleTypeText(group - 1, module - 1) == r2396a ? 4 : 0;
  ExState result = 0;
  DataParcel value;
  while (k > 0) {
    const bool fitted = ReadConnector(prName_ProdNo, group, module, k, value, result, conditions);
    if (k == c) {
      end = WalkEnd::kPin;
      FirstText(value, prodNo);
      return result;
    }
    if (!fitted) return result;
    int count = 0;
    if (position == 2 || position == 4) {
      double type = 0.0;
      if (ReadConnector(prName_ConnType, group, module, k, value, result, conditions) &&
          FirstNumber(value, type) && type == 2.0)
        count = combination(group, module, k, result, conditions);
    }
    if (count > 0) {
      for (int n = 0; n < count && k > 0; ++n) {
        double connectors = 0.0;
        if (!ReadConnector(prName_NrOfCons, group, module, k, value, result, conditions) ||
            !FirstNumber(value, connectors))
          return result;
        if (connectors == 2.0 && c == k - 1) {
          end = WalkEnd::kChannel;
          return result;
        }
        if (connectors == 2.0) --k;
        --k;
        --position;
        if (c == k) {
          end = WalkEnd::kGroup;
          return result;
        }
      }
      continue;
    }
    if (result >= 2) return result;
    double connectors = 0.0;
    if (!ReadConnector(prName_NrOfCons, group, module, k, value, result, conditions) ||
        !FirstNumber(value, connectors))
      return result;
    if (connectors == 2.0) {
      --k;
      if (c == k) {
        end = WalkEnd::kChannel;
        return result;
      }
    }
    --k;
    --position;
  }
  return result;
}

// Channels combined by a mode: one for modes 1 and 2, three for mode 3.
int CombinedChannels(double mode) {
  if (mode == 3.0) return 3;
  if (mode == 1.0 || mode == 2.0) return 1;
  return 0;
}

}  // namespace

ExState KessAdmTransActionHdlg::CheckCacHeadPin(int& head, const Dstring& pin, int mode,
                                                ConditionList& conditions) {
  head = 1;
  const Combination byMode = [mode](unsigned long, unsigned long, long, ExState&,
                                    ConditionList&) { return CombinedChannels(mode); };
  WalkEnd end = WalkEnd::kFinished;
  Dstring prodNo;
  const ExState result = WalkConnectors(pin, byMode, end, prodNo, conditions);
  if (end == WalkEnd::kPin) head = prodNo.length() != 0 ? 1 : 0;
  if (end == WalkEnd::kChannel || end == WalkEnd::kGroup) head = 0;
  return result;
}

ExState KessAdmTransActionHdlg::CheckPinBlocked(int& blocked, const Dstring& pin, Dstring& head,
                                                ConditionList& conditions) {
  blocked = 0;
  if (pin.length() != 7) return Refuse(conditions, "KESS_WRONG_PIN_NAME_FORMAT", pin);
  const Combination byCacMode = [&head](unsigned long group, unsigned long module, long k,
                                        ExState& result, ConditionList& list) {
    const Dstring name = ConnectorName(group, module, k);
    int exists = 0;
    if (Raise(result, ExistProperty(prName_CAC_MODE, name, exists, list)) >= 2 || !exists)
      return 0;
    DataParcel value;
    double mode = 0.0;
    if (Raise(result, GetProperty(prName_CAC_MODE, name, value, list)) >= 2 ||
        !FirstNumber(value, mode))
      return 0;
    head = name;
    return CombinedChannels(mode);
  };
  WalkEnd end = WalkEnd::kFinished;
  Dstring prodNo;
  const ExState result = WalkConnectors(pin, byCacMode, end, prodNo, conditions);
  if (end == WalkEnd::kPin)
    blocked = prodNo.length() == 0 || prodNo == FE_r2313a || prodNo == FE_r2313b ||
                      prodNo == FE_r2317a || prodNo == FE_r2317b
                  ? 1
                  : 0;
  if (end == WalkEnd::kGroup) blocked = 1;
  return result;
}

ExState KessAdmTransActionHdlg::IsPinConnectable(int& connectable, const Dstring& pin,
                                                 ConditionList& conditions) {
  int blocked = 0;
  Dstring head;
  const ExState result = CheckPinBlocked(blocked, pin, head, conditions);
  connectable = blocked == 0 ? 1 : 0;
  return result;
}
