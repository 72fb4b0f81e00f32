// qzGLGraphTerminals.h - the terminals a component's graph follows: every shown terminal of the
// live data set and of the copied ones, observed for its Show flag, its calculations and its data
#pragma once

#include "qzObserver.h"

namespace NqzGraphTerminals {

// Model gives GetDataMgr() and GetCopiedDataSets(); their terminals give IsShown() and the three
// subjects. The observer's earlier subjects are let go first.
template <class Model, class Observer>
void ObserveShownTerminals(Model& model, Observer& observer) {
  observer.DisconnectAll();
  const auto observe = [&observer](auto& data) {
    for (auto* terminal : data.Terminals()) {
      if (!terminal->IsShown()) continue;
      observer.Observe(&terminal->GetShowSubject());
      observer.Observe(&terminal->GetCalculationsSubject());
      observer.Observe(&terminal->GetDataUpdatedSubject());
    }
  };
  observe(model.GetDataMgr());
  for (auto& copied : model.GetCopiedDataSets()) observe(copied);
}

}  // namespace NqzGraphTerminals
