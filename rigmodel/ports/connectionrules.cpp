// connectionrules.cpp - connector type, family, species and channel-add checks of connections
#include "connectionrules.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/chanlist.h"
#include "portcodes.h"
#include "rigmodel/kessschemegeneral.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

enum class ModuleFamily { A, B, C, Other };

// Read on every check, so that the setting of the environment takes effect at once.
bool SpeciesCheckDisabled() { return std::getenv("DISABLE_OPTIC_TRY_CMD") != nullptr; }

bool ProductIn(const Dstring& product, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (product == name) return true;
  return false;
}

ModuleFamily FamilyOfProduct(const Dstring& product) {
  if (ProductIn(product, {"R2316A", "R2319A", "R2312A", "R2310A"})) return ModuleFamily::A;
  if (ProductIn(product, {"R2316B", "R2319B", "R2312B", "R2310B", "FE_R2385A", "FE_R2388A"}))
    return ModuleFamily::B;
  if (ProductIn(product, {"FE_R2311A", "FE_R2314A", "FE_S2346A", "FE_S2349A", "FE_S2342A",
                          "FE_S2340A", "FE_R2338A", "FE_R2336A"}))
    return ModuleFamily::C;
  return ModuleFamily::Other;
}

bool RefusedByPort(const Dstring& product, int listIndex) {
  if (ProductIn(product, {"S2313A", "FE_S2313A"})) return true;
  return listIndex == 1 && ProductIn(product, {"FE_R2311A", "FE_S2346A", "FE_S2342A",
                                               "FE_R2338A"});
}

// A numeric pin property; value stays ~0 when the answer holds no number.
ExState ReadPinNumber(const char* property, const Dstring& pin, unsigned long& value,
                      ConditionList& conditions) {
  DataParcel answer;
  const ExState state = Handler::GetProperty(property, pin, answer, conditions);
  double number = 0.0;
  value = state < 2 && FirstNumber(answer, number) ? static_cast<unsigned long>(number) : ~0ul;
  return state;
}

ExState ReadPinText(const char* property, const Dstring& pin, Dstring& text,
                    ConditionList& conditions) {
  DataParcel answer;
  const ExState state = Handler::GetProperty(property, pin, answer, conditions);
  if (state < 2) FirstText(answer, text);
  return state;
}

ExState WrongPortType(ConditionList& conditions, const Dstring& pin, const Dstring& type) {
  return RefuseWith(conditions, "KESS_CFG_TRY_TO_CONNECT_TO_WRONG_PORT_TYPE", {pin, type});
}

ExState CheckCacConnectable(const PinIds& pins, ConditionList& conditions) {
  for (const Dstring& pin : pins) {
    int connectable = 0;
    const ExState state = Handler::IsPinConnectable(connectable, pin, conditions);
    if (state >= 2) return state;
    if (connectable == 0) return Refuse(conditions, "KESS_CONNECTION_NOT_ALLOWED_IN_CAC_MODE");
  }
  return 0;
}

// The pins a port holds with the new ones in place from the start terminal (or, with
// append, after its last terminal), their products of one family, the new ones of the port's
// species.
ExState CheckPortPins(const KessPort& port, int listIndex, const PinIds& fresh,
                      unsigned long start, bool append, ConditionList& conditions) {
  struct Placed {
    Dstring pin;
    bool isNew;
  };
  std::vector<Placed> placed;
  const unsigned long count = port.GetTerminalCount();
  std::size_t next = 0;
  for (unsigned long t = 1; t <= count + (append ? 1 : 0); ++t) {
    const bool takesNew = append ? t == count + 1 : t >= start && next < fresh.size();
    Placed entry{takesNew ? fresh[next] : port.TerminalAt(t)->GetPin(), takesNew};
    if (takesNew) ++next;
    if (entry.pin.length() != 0) placed.push_back(entry);
  }
  ExState state = 0;
  std::vector<Dstring> products;
  for (const Placed& entry : placed) {
    Dstring product;
    Raise(state, ReadPinText(prName_ProdNo, entry.pin, product, conditions));
    if (state >= 2) return state;
    products.push_back(product);
    if (!entry.isNew || SpeciesCheckDisabled()) continue;
    unsigned long species = 0;
    Raise(state, ReadPinNumber(prName_SpeciesState, entry.pin, species, conditions));
    if (state >= 2) return state;
    if (species != static_cast<unsigned long>(port.GetSpecies()))
      return WrongPortType(conditions, entry.pin, port.GetType());
  }
  Dstring lastNew;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (placed[i].isNew) lastNew = placed[i].pin;
    if (RefusedByPort(products[i], listIndex))
      return WrongPortType(conditions, lastNew, Dstring(kInputPort));
  }
  for (std::size_t i = 1; i < products.size(); ++i)
    if (FamilyOfProduct(products[i]) != FamilyOfProduct(products[0]))
      return Refuse(conditions, "KESS_MIX_OF_KORRUN_AND_QUELLMONT");
  return state;
}

}  // namespace

ExState ParsePinExpression(const Dstring& expression, PinIds& pins, ConditionList& conditions) {
  ChanList list;
  const ExState state = list.Expression(expression, conditions);
  if (state >= 2) return state;
  for (list.Reset(); !list.IsDone(); list.Next()) pins.push_back(list.CurrentItem());
  return state;
}

ExState CheckConnectionLocks(const KessSchemeGeneral& scheme, int portClass, unsigned long port,
                             const PinIds& pins, ConditionList& conditions) {
  if (scheme.GetMuxMode() == 0) return 0;
  if (ArchitectureLocked(portClass, port))
    return Refuse(conditions, "FWFW_LOCKED_PROPERTY",
                  Dstring("port architecture (terminal connection)"));
  const KessPort* frozen = scheme.PortAt(0, 1);
  if (frozen == nullptr) return 0;
  for (const Dstring& pin : pins)
    for (unsigned long t = 1; t <= frozen->GetTerminalCount(); ++t)
      if (frozen->TerminalAt(t)->GetPin() == pin)
        return Refuse(conditions, "FWFW_LOCKED_PROPERTY",
                      Dstring("port architecture (locked terminal connection)"));
  return 0;
}

ExState CheckConnection(const KessSchemeGeneral& scheme, int portClass, unsigned long port,
                        unsigned long terminal, const Dstring& expression, int& accepted,
                        ConditionList& conditions) {
  accepted = 0;
  if (portClass < 1 || portClass > 4)
    return Refuse(conditions, "KESS_SCHEME_UNSUPPORTED_PORT_CLASS");
  const int listIndex = ListIndexOfClass(portClass);
  const KessPort* first = scheme.PortAt(listIndex, port);
  if (first == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  if (first->TerminalAt(terminal) == nullptr)
    return Refuse(conditions, "KESS_SCHEME_INVALID_TERM_SUFFIX");
  PinIds pins;
  ExState state = ParsePinExpression(expression, pins, conditions);
  if (state >= 2) return state;
  if (pins.empty()) return Refuse(conditions, "KESS_EMPTY_PIN_NAME_LIST");
  Raise(state, CheckCacConnectable(pins, conditions));
  if (state >= 2) return state;
  // The pins fill the terminals from the first one on, then the following ports' terminals.
  std::size_t next = 0;
  for (unsigned long p = port; next < pins.size() && state < 2; ++p) {
    const KessPort* target = scheme.PortAt(listIndex, p);
    if (target == nullptr) return Refuse(conditions, "KESS_CFG_TRY_TOO_MANY_PINS");
    const unsigned long start = p == port ? terminal : 1;
    if (start > target->GetTerminalCount()) continue;
    const std::size_t room = target->GetTerminalCount() - start + 1;
    const PinIds share(pins.begin() + static_cast<long>(next),
                       pins.begin() + static_cast<long>(std::min(pins.size(), next + room)));
    next += share.size();
    for (const Dstring& pin : share) {
      unsigned long type = 0;
      Raise(state, ReadPinNumber(prName_ConnType, pin, type, conditions));
      if (state >= 2) return state;
      if (!ConnectorSuitsPortType(type, target->GetType()))
        return WrongPortType(conditions, pin, target->GetType());
    }
    Raise(state, CheckPortPins(*target, listIndex, share, start, false, conditions));
  }
  accepted = state < 2 ? 1 : 0;
  return state;
}

ExState CheckSinglePinConnection(const KessSchemeGeneral& scheme, int portClass,
                                 unsigned long port, const Dstring& expression, int& accepted,
                                 ConditionList& conditions) {
  accepted = 0;
  const int listIndex = ListIndexOfClass(portClass);
  const KessPort* target = scheme.PortAt(listIndex, port);
  PinIds pins;
  ExState state = ParsePinExpression(expression, pins, conditions);
  if (state >= 2) return state;
  if (pins.size() != 1) return Refuse(conditions, "KESS_EMPTY_PIN_NAME_LIST");
  const Dstring& pin = pins[0];
  Raise(state, CheckCacConnectable(pins, conditions));
  if (state >= 2) return state;
  unsigned long type = 0;
  unsigned long species = 0;
  Raise(state, ReadPinNumber(prName_ConnType, pin, type, conditions));
  if (state < 2) Raise(state, ReadPinNumber(prName_SpeciesState, pin, species, conditions));
  if (state >= 2) return state;
  const bool pulse = listIndex == 1;
  if (target != nullptr) {
    const bool suits = ConnectorSuitsPortType(type, target->GetType()) && (!pulse || type == 2) &&
                       (SpeciesCheckDisabled() ||
                        species == static_cast<unsigned long>(target->GetSpecies()));
    if (!suits) return WrongPortType(conditions, pin, target->GetType());
  } else if (pulse && type != 2) {
    return WrongPortType(conditions, pin, Dstring(kInputPort));
  }
  Dstring product;
  Raise(state, ReadPinText(prName_ProdNo, pin, product, conditions));
  if (state >= 2) return state;
  if (RefusedByPort(product, listIndex)) return WrongPortType(conditions, pin, Dstring(kInputPort));
  if (target != nullptr && target->GetTerminalCount() > 0)
    Raise(state, CheckPortPins(*target, listIndex, pins, 1, true, conditions));
  accepted = state < 2 ? 1 : 0;
  return state;
}
