// cataloguetext.cpp - the finished message text of a catalogue token
#include "rigwire/cataloguetext.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"

namespace rigwire {

Dstring CatalogueText(const char* token, std::initializer_list<Dstring> arguments) {
  ConditionList scratch;
  ConditionListLoader loader(scratch);
  loader.ConditionToken(token);
  for (const Dstring& argument : arguments) loader.ConditionArgument(argument);
  loader.ConditionDone();
  return scratch[0].message;
}

}  // namespace rigwire
