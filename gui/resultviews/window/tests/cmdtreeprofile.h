// cmdtreeprofile.h - the command tree browser's check buttons back to plain in the setting
// profile, which the suite's one server keeps from test to test
#pragma once

#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "panelcore/profiles.h"

inline void PlainCheckButtons() {
  ConditionList conditions;
  for (const char* key : {"DteCmdTreeWinLongForm", "DteCmdTreeWinOptionalNodes", "DteCmdTreeWinArguments"})
    ASSERT_EQ(0, VYRSettingProfile::SetValue(key, 0ul, conditions));
}
