// cataloguetext.h - finished conditions and texts of catalogue tokens
#pragma once

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"

#include <initializer_list>

namespace rigwire {

// The condition of a token of the message catalogue with its arguments filled in, for
// conditions that are logged or printed rather than handed to a caller's ConditionList.
//   Condition c = CatalogueCondition("RIGDAEMON_CLIENT_CONNECTED", {number, address});
Condition CatalogueCondition(const char* token, std::initializer_list<Dstring> arguments = {});

// Just its message text, for texts that are stored.
//   Dstring text = CatalogueText("RIGLINK_HOST_UNRESOLVED", {host});
Dstring CatalogueText(const char* token, std::initializer_list<Dstring> arguments = {});

}  // namespace rigwire
