// dtewrite.cpp - a parameter write: one program message, refused values re-sent, coupled read-back
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/lorvodebug.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "dtestate.h"

namespace {

void AddHeader(RWSet& headers, const Dstring& header) {
  auto* item = new RWCollectableString(header.c_str());
  const std::size_t before = headers.entries();
  headers.insert(item);
  if (headers.entries() == before) delete item;
}

std::set<std::string> HeaderNames(RWSet& headers) {
  std::set<std::string> names;
  RWSetIterator it(headers);
  while (RWCollectable* item = it()) names.insert(static_cast<RWCollectableString*>(item)->data());
  return names;
}

int QueryCoupled(const char* prefix, const Dstring& header, RWSet& headers, ConditionList& conditions) {
  LorvoDebug trace(prefix[1] == 'V' ? "Dte::QueryValueCoupled " : "Dte::QueryRangeCoupled ", "ur,dte");
  headers.clear();
  const Dstring command = prefix + header;
  if (trace.Active()) trace.o("theDsName=%s\n", header.c_str());
  if (trace.Active()) trace.o("cmd=%s\n", command.c_str());
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  if (trace.Active()) trace.o("resp=%s\n", answer.c_str());
  const std::string text = answer.c_str();
  const std::size_t start = text.find_first_not_of('"');
  const std::string run = start == std::string::npos ? "" : text.substr(start, text.find('"', start) - start);
  std::size_t from = 0;
  while (from < run.size()) {
    std::size_t end = run.find(';', from);
    if (end == std::string::npos) end = run.size();
    const std::string element = run.substr(from, end - from);
    if (!element.empty())
      AddHeader(headers, element.size() > 1 && element[1] == '_'
                             ? Dstring(element.c_str())
                             : ":" + FrontdeskInst::GetAppHandle() + element.c_str());
    from = end + 1;
  }
  AddHeader(headers, header);
  return 0;
}

void Append(Dstring& message, const Dstring& command) {
  if (command.length() == 0) return;
  if (message.length() != 0) message += ";";
  message += command;
}

// The first header of a message: up to a blank, "?" or ";".
Dstring FirstHeader(const Dstring& message) {
  const std::string text = message.c_str();
  const std::size_t end = text.find_first_of(" ?;");
  return Dstring(text.substr(0, end).c_str());
}

void ToErrorManager(const ConditionList& conditions) {
  if (CoreSources::mErrorMgr != nullptr) CoreSources::mErrorMgr->add(conditions);
}

// Accepted: the value-coupled, clashing, unused and re-sent sources lose their failed mark and
// read their values again.
int RefreshAccepted(const Dstring& first, const std::vector<VyrParamDs*>& resent, ConditionList& conditions) {
  if (CoreSources::mErrorMgr != nullptr) CoreSources::mErrorMgr->clear();
  RWSet headers;
  int result = Dte::QueryValueCoupled(first, headers, conditions);
  if (result == 0) {
    for (VyrParamDs* source : RepositorySources())
      if (source->IsClashing() != 0 || source->IsUsed() == 0) AddHeader(headers, source->GetProgramHeader());
    for (VyrParamDs* source : resent) AddHeader(headers, source->GetProgramHeader());
    const std::set<std::string> names = HeaderNames(headers);
    std::vector<VyrParamDs*> refreshed;
    for (VyrParamDs* source : RepositorySources())
      if (names.count(source->GetProgramHeader().c_str()) != 0) refreshed.push_back(source);
    for (VyrParamDs* source : refreshed) source->SetFailed(0);
    for (VyrParamDs* source : refreshed) {
      const int notified = source->Update(conditions, 1);
      if (notified != 0) {
        source->SetFailed(1);
        result = notified;
      }
    }
    if (result != 0) ToErrorManager(conditions);
  }
  headers.clearAndDestroy();
  return result;
}

// Refused: the instrument keeps its settings, so the sources the message wrote and those
// range-coupled with its first header read the instrument's values again, and no field goes on
// showing a value the instrument refused; the refusal is shown in the error box at once.
void ShowRefusal(const Dstring& first, const std::vector<VyrParamDs*>& written, ConditionList& conditions,
                 int result) {
  // Each source is asked once, however many of the lists name it.
  std::vector<VyrParamDs*> reread;
  const auto add = [&reread](VyrParamDs* source) {
    if (std::find(reread.begin(), reread.end(), source) == reread.end()) reread.push_back(source);
  };
  for (VyrParamDs* source : written) add(source);
  ConditionList own;
  RWSet headers;
  if (Dte::QueryRangeCoupled(first, headers, own) == 0) {
    const std::set<std::string> names = HeaderNames(headers);
    for (VyrParamDs* source : RepositorySources())
      if (names.count(source->GetProgramHeader().c_str()) != 0) add(source);
  }
  headers.clearAndDestroy();
  for (VyrParamDs* source : reread) source->SetFailed(0);
  for (VyrParamDs* source : reread) {
    Dstring value;
    source->QueryStrValue(value, own);
    source->Update(own, 1);
  }
  FrontdeskInst::ShowErrorDlg(conditions, result);
  conditions.remove();
}

}  // namespace

int Dte::QueryValueCoupled(const Dstring& header, RWSet& headers, ConditionList& conditions) {
  return QueryCoupled(":VC", header, headers, conditions);
}

int Dte::QueryRangeCoupled(const Dstring& header, RWSet& headers, ConditionList& conditions) {
  return QueryCoupled(":RC", header, headers, conditions);
}

int Dte::Write(VyrParamDs* source, ConditionList& conditions) {
  LorvoDebug trace("Dte::Write(VyrParamDs) ", "ur,dte");
  if (trace.Active()) trace.o("theDs=%p\n", static_cast<void*>(source));
  DteState& state = TheDteState();
  if (state.inTransaction != 0 && source != nullptr) {
    source->SetInTransaction(1);
    return 0;
  }
  FWBlocker blocker("Dte::Write", conditions);
  if (int result = blocker.Block()) return result;

  Dstring message = state.cmds;
  std::vector<VyrParamDs*> written;
  if (source != nullptr) {
    Leave(source);
    DteRepository().prepend(source);
    Append(message, source->GetWriteCmdStr());
    written.push_back(source);
  } else {
    for (VyrParamDs* collected : RepositorySources()) {
      if (collected->IsUsed() == 0 || collected->IsInTransaction() == 0 || collected->IsReadOnly() != 0) continue;
      Append(message, collected->GetWriteCmdStr());
      collected->SetInTransaction(0);
      written.push_back(collected);
    }
  }
  if (message.length() == 0) return 0;
  const Dstring first = FirstHeader(message);

  std::vector<VyrParamDs*> resent;
  for (VyrParamDs* failed : RepositorySources()) {
    if (failed->IsFailed() == 0 || failed->IsUsed() == 0 || failed->IsClashing() != 0 ||
        failed->IsReadOnly() != 0 || failed == source)
      continue;
    const Dstring command = failed->GetWriteCmdStr();
    if (command.length() == 0) continue;
    message += ";";
    message += command;
    resent.push_back(failed);
  }

  const Dstring continuous = FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:INIT:CONT";
  bool continuousWasOn = false;
  if (!resent.empty()) {
    Dstring answer;
    if (int result = FrontdeskInst::Call(":" + continuous + "?", answer, conditions)) return result;
    if (answer == "ON") {
      if (int result = FrontdeskInst::Call(":" + continuous + " OFF", answer, conditions)) return result;
      continuousWasOn = true;
    }
  }

  Dstring answer;
  int result = FrontdeskInst::Call(message, answer, conditions);
  state.cmds = "";
  if (result == 0) {
    result = RefreshAccepted(first, resent, conditions);
  } else if (result == -18 || result == -19) {
    // Server gone or instrument locked by another client: nothing was refused.
    ToErrorManager(conditions);
  } else {
    written.insert(written.end(), resent.begin(), resent.end());
    ShowRefusal(first, written, conditions, result);
    result = 0;
  }

  if (continuousWasOn) {
    ConditionList own;
    Dstring ignored;
    const int restarted = FrontdeskInst::Call(":" + continuous + " ON", ignored, own);
    if (restarted != 0) {
      result = restarted;
      conditions.append(own);
    }
  }
  return result;
}
