// sessioncalls.h - firmware calls in the session of the current command context
#pragma once

#include "basetypes/exstate.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kesscommandcontext.h"

class ConditionList;

// Runs call on the context's firmware and session; a state other than 0 moves the session's
// conditions into the caller's list.
template <class Call>
ExState InSession(ConditionList& conditions, Call call) {
  KessCommandContext* context = KessAdmTransActionHdlg::Current();
  const ExState state = call(*context->firmware, context->session);
  if (state != 0) context->firmware->GetConditionList(conditions, context->session);
  return state;
}

// Calls the firmware's member with the arguments followed by the context's session.
template <class... Params, class... Args>
ExState CallInSession(ConditionList& conditions, ExState (FirmwareInterface::*member)(Params...),
                      Args&&... args) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    return (fw.*member)(args..., session);
  });
}
