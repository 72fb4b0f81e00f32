// contextfirmwarecalls.cpp - firmware calls in the session of the current command context
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "hwengine/firmwareinterface.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"

namespace {

// Runs call on the context's firmware and session; a state other than 0 moves the session's
// conditions into the caller's list.
template <class Call>
ExState InSession(ConditionList& conditions, Call call) {
  // The context is looked up again on each call and used without a null test, so SetCurrent or
  // InitContext must have given this thread a context first.
  KessCommandContext* context = KessAdmTransActionHdlg::Current();
  // The call runs here, before InSession returns, so the lambdas below may capture their arguments
  // by reference.
  const ExState state = call(*context->firmware, context->session);
  // A state of 1 fetches conditions too, although callers go on below 2. The fetch names the
  // session of the call, because the conditions are kept per session; after state 0 the caller's
  // list stays as it was.
  if (state != 0) context->firmware->GetConditionList(conditions, context->session);
  return state;
}

}  // namespace

// Opens the transaction in the session of the current context. EndTransaction looks that session
// up anew, so the same context must be current at both calls, or the end goes to another session.
ExState KessAdmTransActionHdlg::BeginTransaction(ConditionList& conditions) {
  return InSession(conditions, [](FirmwareInterface& fw, unsigned short session) {
    return fw.BeginTransaction(session);
  });
}

// Hands mode to the firmware unchanged and closes what BeginTransaction opened in this session.
ExState KessAdmTransActionHdlg::EndTransaction(VcRcMode mode, ConditionList& conditions) {
  return InSession(conditions, [mode](FirmwareInterface& fw, unsigned short session) {
    return fw.EndTransaction(mode, session);
  });
}

// The value goes to the firmware as a non-const reference, so callers need a named parcel; a
// temporary does not bind to it.
ExState KessAdmTransActionHdlg::SetProperty(const Dstring& property, const Dstring& signal,
                                            DataParcel& value, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.SetProperty(property, signal, value, session);
  });
}

// Takes the same arguments as SetProperty but reaches the firmware's separate overwrite call.
// ApplyCacMode uses it to put the head pin's values on the partners, so the two are not
// interchangeable.
ExState KessAdmTransActionHdlg::OverWriteProperty(const Dstring& property, const Dstring& signal,
                                                  DataParcel& value, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.OverWriteProperty(property, signal, value, session);
  });
}

ExState KessAdmTransActionHdlg::GetProperty(const Dstring& property, const Dstring& signal,
                                            DataParcel& value, ConditionList& conditions,
                                            int fromModule) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    // The argument order differs from the method's own: fromModule comes last there, but before
    // the session here.
    return fw.GetProperty(property, signal, value, fromModule, session);
  });
}

// Asks for the new value, where GetProperty asks for the current one. KeepClockConsistent relies
// on the difference: it takes the clock mode from here and the measured input frequency from
// GetProperty.
ExState KessAdmTransActionHdlg::GetNewValueOfProperty(const Dstring& property,
                                                      const Dstring& signal, DataParcel& value,
                                                      ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.GetNewValueOfProperty(property, signal, value, session);
  });
}

// The answer comes back in exists, while the state tells only whether the test itself worked. A
// caller has to look at both, since a failed test may leave exists as it was.
ExState KessAdmTransActionHdlg::ExistProperty(const Dstring& property, const Dstring& signal,
                                              int& exists, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.ExistProperty(property, signal, exists, session);
  });
}

ExState KessAdmTransActionHdlg::SetAttribute(const Dstring& property, const Dstring& signal,
                                             Dstring& text, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.SetAttribute(property, signal, text, session);
  });
}

ExState KessAdmTransActionHdlg::GetAttribute(const Dstring& property, const Dstring& signal,
                                             Dstring& text, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.GetAttribute(property, signal, text, session);
  });
}

ExState KessAdmTransActionHdlg::SetSCPIstring(const Dstring& property, const Dstring& signal,
                                              Dstring& text, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.SetSCPIstring(property, signal, text, session);
  });
}

// Opens no transaction of its own, unlike QuerySCPIstringsVC, which wraps the same firmware read
// in a begin and an end.
ExState KessAdmTransActionHdlg::GetSCPIstringsVC(Dstring& text, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.GetSCPIstringsVC(text, session);
  });
}

ExState KessAdmTransActionHdlg::GetSCPIstringsRC(Dstring& text, ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return fw.GetSCPIstringsRC(text, session);
  });
}

// One entry for four firmware calls, chosen by kind; the value comes back in the caller's parcel.
// For example, kind 1 ends in GetLLimOfProperty and kind 2 in GetHMaxOfProperty.
ExState KessAdmTransActionHdlg::GetPropertyLimit(const Dstring& property, const Dstring& signal,
                                                 int kind, DataParcel& value,
                                                 ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    switch (kind) {
      case 0: return fw.GetHLimOfProperty(property, signal, value, session);
      case 1: return fw.GetLLimOfProperty(property, signal, value, session);
      case 2: return fw.GetHMaxOfProperty(property, signal, value, session);
      // Takes 3 and also every number outside 0 to 2, so a kind of 7 or -1 is answered like 3 and
      // not refused.
      default: return fw.GetLMaxOfProperty(property, signal, value, session);
    }
  });
}

ExState KessAdmTransActionHdlg::GetSystemInfo(int query, DataParcel& output,
                                              ConditionList& conditions) {
  // This form has no input to pass on, so the shared call gets an empty parcel that lives until it
  // returns.
  DataParcel input;
  return KessConfiguration::GetSystemInfo(query, input, output, conditions);
}

// Uses the firmware and session of the current context, not data of a configuration, so it too
// needs a context to be set.
ExState KessConfiguration::GetSystemInfo(int query, DataParcel& input, DataParcel& output,
                                         ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    // The cast does no range check; a number without a matching query reaches the firmware as it
    // is.
    return fw.GetSystemInfo(static_cast<SystQueries>(query), input, output, session);
  });
}
