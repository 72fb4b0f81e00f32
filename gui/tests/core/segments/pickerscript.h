// pickerscript.h - a script for the file pickers a test's command opens: alarms that give each
// picker the next name
#pragma once

#include <string>
#include <vector>

#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "segments/filepickdialog.h"

// The names the next pickers take, in turn ("" cancels the picker).
inline std::vector<std::string>& Picks() {
  static std::vector<std::string> picks;
  return picks;
}

// The names each picker showed when it opened, each followed by ";".
inline std::string& PresetSeen() {
  static std::string preset;
  return preset;
}

// The alarm that answers the open picker with the next name, and arms itself again while names
// are left (for a picker opened again).
//   NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
inline void StepPicker(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* picker = dynamic_cast<FilepickFilePick*>(win)) {
      const std::string pick = Picks().front();
      Picks().erase(Picks().begin());
      auto* field = dynamic_cast<NDSTEd*>(picker->GetNamedWgt("STEdFilename"));
      PresetSeen() += std::string(field->GetText()) + ";";
      if (!Picks().empty()) NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
      if (pick.empty()) {
        picker->EndModal(nullptr);
        return;
      }
      field->SetText(pick.c_str());
      picker->HitBOk();
      return;
    }
}
