// sessionconditions.h - test helpers: the conditions a firmware session collected, taken over
#pragma once

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"

// The tokens of the conditions the session collected; the session hands them over.
inline std::vector<std::string> TakeSessionTokens(FirmwareInterface& firmware,
                                                  unsigned short session) {
  ConditionList list;
  firmware.GetConditionList(list, session);
  return Tokens(list);
}

// The same tokens as one text, each followed by a space.
inline std::string TakeSessionTokenText(FirmwareInterface& firmware, unsigned short session) {
  std::string text;
  for (const std::string& token : TakeSessionTokens(firmware, session)) text += token + " ";
  return text;
}
