// cataloguetext.h - the finished message text of a catalogue token
#pragma once

#include "basetypes/dstring.h"

#include <initializer_list>

namespace rigwire {

// The message of a token of the message catalogue with its arguments filled in, for texts that
// are stored or printed rather than reported in a ConditionList.
//   Dstring text = CatalogueText("RIGLINK_HOST_UNRESOLVED", {host});
Dstring CatalogueText(const char* token, std::initializer_list<Dstring> arguments = {});

}  // namespace rigwire
