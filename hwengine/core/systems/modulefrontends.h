// modulefrontends.h - the front ends of a built module, whatever groups they sit in
#pragma once

#include <vector>

class FrontEnd;
class ModuleInfo;

// Every member of kind FRONTEND of the module's groups, in group and member order.
std::vector<const FrontEnd*> FrontEndsOf(const ModuleInfo& module);
