// cacpage.cpp - the channel-added clock page of the generator with a second clock output: only
// the front end's second and fourth channels (or a resource whose front end can add the clock)
// offer it
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndnbook.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"

namespace {

// The notebook page of the channel-added clock.
constexpr int kCacPage = 2;

}  // namespace

unsigned ParameditParamEdWin::HasCacPage() const { return OwnLayoutName() == "ParamEd_Generator2" ? 1 : 0; }

int ParameditParamEdWin::FindCacPageAvailable(ConditionList& conditions) {
  mCacPageAvailable = 1;
  if (HasCacPage() == 0) return 0;
  if (static_cast<ParameditResType>(mInfo->GetResType()) != PARAMEDIT_CONNECTOR) {
    mCacPageAvailable = mRecord && mRecord->CanCAC() != 0 ? 1 : 0;
    return 0;
  }
  const Dstring pattern = ":" + FrontdeskInst::GetAppHandle() + ":CGR%lu:MOD%lu:CONN%lu";
  unsigned long group = 0, module = 0, connector = 0, channel = 0;
  if (std::sscanf(mInfo->GetCmdPath().data(), pattern.c_str(), &group, &module, &connector) != 3) return 0;
  if (int result = CPortInfo::GetChannel(group, module, connector, channel, conditions)) return result;
  mCacPageAvailable = channel == 2 || channel == 4 ? 1 : 0;
  return 0;
}

void ParameditParamEdWin::ShowCacPage() {
  if (HasCacPage() == 0 || mNBook == nullptr || mNBook->GetPage(kCacPage) == nullptr) return;
  mNBook->EnablePage(kCacPage, static_cast<int>(mCacPageAvailable));
  if (mCacPageAvailable == 0 && mNBook->GetActivePage() == kCacPage) mNBook->ActivatePage(kCacPage - 1);
}

Dstring ParameditParamEdWin::PagePath(int page, const Dstring& path) const {
  return HasCacPage() != 0 && page == kCacPage && mCacPageAvailable == 0 ? Dstring() : path;
}
