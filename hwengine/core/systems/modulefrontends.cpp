// modulefrontends.cpp - collecting the front ends of a module's groups
#include "core/systems/modulefrontends.h"

#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/frontendgroups.h"

std::vector<const FrontEnd*> FrontEndsOf(const ModuleInfo& module) {
  std::vector<const FrontEnd*> frontEnds;
  for (unsigned long g = 0; const FrontEndGroup* group = module.GetGroup(g); ++g) {
    for (unsigned long m = 0; m < group->GetMemberCount(); ++m) {
      const FrontEndGroup* member = group->GetMember(m);
      if (member != nullptr && member->GetGroupKind() == kGroupFrontEnd)
        frontEnds.push_back(static_cast<const FrontEnd*>(member));
    }
  }
  return frontEnds;
}
