// measstate.cpp - the run state of one measurement window
#include "mdimeasurement/qzMeasState.h"

#include "framework/qzTavGlobals.h"
#include "workspacemodel/qzSystemState.h"

CqzMeasState::CqzMeasState() : CqzRunFlags("MDIMeasurement/qzMeasState") {}

void CqzMeasState::OnEndRunFailure() { GetSystemState()->EndRun(); }
