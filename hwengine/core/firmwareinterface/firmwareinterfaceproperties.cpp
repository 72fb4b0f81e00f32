// firmwareinterfaceproperties.cpp - property values, limits and texts through the sessions
#include "basetypes/dstring.h"
#include "core/firmwareinterface/sessiontable.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/signalpropertyaccess.h"
#include "hwengine/transactions/transactionengine.h"

namespace {

using Access = SignalPropertyAccess;

// Appends the value of that kind of the signal's property, through the session's system.
ExState ReadOnSystem(SessionTable& table, unsigned short session, Access::ReadKind kind,
                     const Dstring& property, const Dstring& pin, DataParcel& value) {
  return OnSystem(table, session, [&](Session& s, System& system) {
    return Access(system).Read(kind, property, pin, value, s.Conditions());
  });
}

}  // namespace

ExState FirmwareInterface::SetSCPIstring(const Dstring& property, const Dstring& pin,
                                         const Dstring& text, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).SetScpiText(property, pin, text, false, session, s.Conditions());
  });
}

ExState FirmwareInterface::AppSCPIstring(const Dstring& property, const Dstring& pin,
                                         const Dstring& text, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).SetScpiText(property, pin, text, true, session, s.Conditions());
  });
}

ExState FirmwareInterface::GetSCPIstringsVC(Dstring& texts, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).GetScpiTexts(texts, false, session, s.Conditions());
  });
}

ExState FirmwareInterface::GetSCPIstringsRC(Dstring& texts, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).GetScpiTexts(texts, true, session, s.Conditions());
  });
}

ExState FirmwareInterface::SetAttribute(const Dstring& property, const Dstring& pin,
                                        const Dstring& text, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).SetAttribute(property, pin, text, session, s.Conditions());
  });
}

ExState FirmwareInterface::GetAttribute(const Dstring& property, const Dstring& pin,
                                        Dstring& text, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).GetAttribute(property, pin, text, session, s.Conditions());
  });
}

ExState FirmwareInterface::SetProperty(const Dstring& property, const Dstring& pin,
                                       const DataParcel& value, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).Set(property, pin, value, TransactionEngine::kSetNewValue, false,
                              session, s.Conditions());
  });
}

ExState FirmwareInterface::SetHLimOfProperty(const Dstring& property, const Dstring& pin,
                                             const DataParcel& value, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).Set(property, pin, value, TransactionEngine::kSetHighLimit, false,
                              session, s.Conditions());
  });
}

ExState FirmwareInterface::SetLLimOfProperty(const Dstring& property, const Dstring& pin,
                                             const DataParcel& value, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).Set(property, pin, value, TransactionEngine::kSetLowLimit, false,
                              session, s.Conditions());
  });
}

ExState FirmwareInterface::OverWriteProperty(const Dstring& property, const Dstring& pin,
                                             const DataParcel& value, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).Set(property, pin, value, TransactionEngine::kSetNewValue, true,
                              session, s.Conditions());
  });
}

ExState FirmwareInterface::SetProperty_BypassTransaction(const Dstring& property,
                                                         const Dstring& pin,
                                                         const DataParcel& value,
                                                         unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).SetBypassingTransaction(property, pin, value, s.Conditions());
  });
}

ExState FirmwareInterface::GetProperty(const Dstring& property, const Dstring& pin,
                                       DataParcel& value, int readBack,
                                       unsigned short session) {
  return ReadOnSystem(*table_, session,
                      readBack != 0 ? Access::kForcedValue : Access::kCurrentValue, property,
                      pin, value);
}

ExState FirmwareInterface::GetNewValueOfProperty(const Dstring& property, const Dstring& pin,
                                                 DataParcel& value, unsigned short session) {
  return ReadOnSystem(*table_, session, Access::kNewValue, property, pin, value);
}

ExState FirmwareInterface::GetHLimOfProperty(const Dstring& property, const Dstring& pin,
                                             DataParcel& value, unsigned short session) {
  return ReadOnSystem(*table_, session, Access::kHighLimit, property, pin, value);
}

ExState FirmwareInterface::GetLLimOfProperty(const Dstring& property, const Dstring& pin,
                                             DataParcel& value, unsigned short session) {
  return ReadOnSystem(*table_, session, Access::kLowLimit, property, pin, value);
}

ExState FirmwareInterface::GetHMaxOfProperty(const Dstring& property, const Dstring& pin,
                                             DataParcel& value, unsigned short session) {
  return ReadOnSystem(*table_, session, Access::kHighMax, property, pin, value);
}

ExState FirmwareInterface::GetLMaxOfProperty(const Dstring& property, const Dstring& pin,
                                             DataParcel& value, unsigned short session) {
  return ReadOnSystem(*table_, session, Access::kLowMax, property, pin, value);
}

ExState FirmwareInterface::ExistProperty(const Dstring& property, const Dstring& pin,
                                         int& exists, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    exists = Access(system).ExistProperty(property, pin);
    return 0;
  });
}

ExState FirmwareInterface::ListPropertiesOfSignal(DstringList& names, const Dstring& pin,
                                                  unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return Access(system).ListPropertiesOfSignal(names, pin, session, s.Conditions());
  });
}
