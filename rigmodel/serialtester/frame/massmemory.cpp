// massmemory.cpp - MMEMory commands: accepted without effect
#include "serialtester/frame/massmemory.h"

ExState LumiMassMemory::Query(LumiTransActionItem&, DataParcel&, ConditionList&) { return 0; }
ExState LumiMassMemory::Check(LumiTransActionItem&, ConditionList&) { return 0; }
ExState LumiMassMemory::Execute(LumiTransActionItem&, ConditionList&) { return 0; }
