// convertervoltage.cpp - the converter's 40G output: its even connector offers amplitude, offset
// and the attenuator only while the instrument says so
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "panelcore/frontdeskinst.h"

int ParameditParamEdWin::InitConverterVoltage(ParameditResType type, const Dstring& path, ConditionList& conditions) {
  if (type != PARAMEDIT_CONNECTOR || !(OwnLayoutName() == "ParamEd_CONV_S2313A")) return 0;
  unsigned long group = 0, module = 0, connector = 0;
  const Dstring pattern = ":" + FrontdeskInst::GetAppHandle() + ":CGR%lu:MOD%lu:CONN%lu";
  if (std::sscanf(path.c_str(), pattern.c_str(), &group, &module, &connector) != 3 || connector % 2 != 0) return 0;
  Dstring query, answer;
  query.sprintf(":%s:CGR%lu:MOD%lu:CONN%lu:VOLT:SEM?", FrontdeskInst::GetAppHandle().c_str(), group, module, connector);
  if (int result = FrontdeskInst::Call(query, answer, conditions)) return result;
  const bool offered = !(answer == "FALS");
  for (const char* name : {"PanelVoltage40G", "TAreaAmplitude", "TAreaOffset", "TAreaOffsetDisabled", "TAreaExtAttenuator"})
    if (NDWgt* wgt = FindWgt(name)) offered ? wgt->Enable() : wgt->Disable();
  return 0;
}
