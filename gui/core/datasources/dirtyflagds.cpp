// dirtyflagds.cpp - the dirty-flag query and the pass that notifies the changed headers' entries
#include "panelcore/dirtyflagds.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/lorvodebug.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"

namespace {

// The distinct headers of the first run of characters other than double quotes, split at ";".
std::vector<Dstring> ChangedHeaders(const Dstring& answer) {
  const std::string text = answer.c_str();
  const std::size_t start = text.find_first_not_of('"');
  std::vector<Dstring> headers;
  if (start == std::string::npos) return headers;
  std::unordered_set<std::string> seen;
  const std::string run = text.substr(start, text.find('"', start) - start);
  std::size_t from = 0;
  while (from <= run.size()) {
    std::size_t end = run.find(';', from);
    if (end == std::string::npos) end = run.size();
    const std::string header = run.substr(from, end - from);
    if (!header.empty() && seen.insert(header).second) headers.emplace_back(header.c_str());
    from = end + 1;
  }
  return headers;
}

}  // namespace

int DirtyFlagDs::UpdateFromFW(ConditionList& conditions) {
  LorvoDebug trace("DirtyFlagDs::UpdateFromFW ", "DirtyFlagDs");
  FWBlocker blocker("DirtyFlagDs::UpdateFromFW", conditions);
  if (int result = blocker.Block()) return result;
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":DFL?", answer, conditions))
    return result;
  if (trace.Active() && answer != "\"\"") trace.o("Changed : %s\n", answer.c_str());
  if (answer == "\"ALL\"") {
    mDirty = 1;
    mInFWUpdate = 1;
    return 0;
  }
  if (answer == "\"\"") return 0;
  mInFWUpdate = 1;
  mDirty = 0;
  const int result = NotifyHeaders(answer, conditions);
  mInFWUpdate = 0;
  return result;
}

int DirtyFlagDs::NotifyHeaders(const Dstring& answer, ConditionList& conditions) {
  const std::vector<Dstring> headers = ChangedHeaders(answer);
  std::unordered_set<std::string_view> changed;
  for (const Dstring& header : headers) changed.insert(header.c_str());
  RWOrdered copy(NumViews() + 1);
  const unsigned long stamp = CopyNfyList(copy);
  int result = 0;
  for (std::size_t i = 0; result == 0 && i < copy.entries(); ++i) {
    const auto& entry = *static_cast<const DsNfyListEntry*>(copy[i]);
    if (entry.GetView() == nullptr && entry.GetMatchProc() == nullptr) continue;
    if (entry.GetView() != nullptr && entry.GetView()->MatchedHeader() != nullptr) {
      if (changed.count(entry.GetView()->MatchedHeader()) != 0 && IsRegistered(entry, stamp))
        result = Notify(entry, conditions);
      continue;
    }
    for (std::size_t h = 0; result == 0 && h < headers.size(); ++h) {
      if (!IsRegistered(entry, stamp)) break;
      const bool matches = entry.GetView() != nullptr
                               ? entry.GetView()->Match(headers[h]) != 0
                               : entry.GetMatchProc()(this, entry.GetClient(), headers[h]) != 0;
      if (matches) result = Notify(entry, conditions);
    }
  }
  for (std::size_t i = 0; result == 0 && i < copy.entries(); ++i) {
    const auto& entry = *static_cast<const DsNfyListEntry*>(copy[i]);
    if (entry.GetView() == nullptr && entry.GetMatchProc() == nullptr && IsRegistered(entry, stamp))
      result = Notify(entry, conditions);
  }
  copy.clearAndDestroy();
  return result;
}

int DirtyFlagDs::Update(ConditionList& conditions) {
  mDirty = 0;
  const int result = VyrDs::Update(conditions, 1);
  mInFWUpdate = 0;
  return result;
}
