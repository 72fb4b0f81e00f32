// runmodebuttons.h - the sequence editors' "Run once" and "Run continuously" buttons pressed as
// the user does, and the run mode the server answers then
#pragma once

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndevent.h"
#include "oikit/ndwgt.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrdswidgets.h"

// A space key on the button, the posted work done; the server's ":SGEN:GLOB:INIT:CONT?" answer
// ("" when the query fails).
inline std::string PressRunModeButton(VyrDsRBut& button) {
  NDEventRec key;
  key.ch = U' ';
  button.NfyKeyCirc(&key);
  NDEvent::ProcessPending();
  Dstring answer;
  ConditionList conditions;
  const Dstring query = Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:INIT:CONT?";
  return FrontdeskInst::Call(query, answer, conditions) == 0 ? answer.c_str() : "";
}
