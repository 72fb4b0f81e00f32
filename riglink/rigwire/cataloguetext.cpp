// cataloguetext.cpp - finished conditions and texts of catalogue tokens
#include "rigwire/cataloguetext.h"

#include "basetypes/conditionlistloader.h"

namespace rigwire {

// Builds one condition in a scratch list: the loader gets the token, then the arguments in their
// order, then the end mark. CatalogueText takes the same path and keeps only the message.
Condition CatalogueCondition(const char* token, std::initializer_list<Dstring> arguments) {
  ConditionList scratch;
  ConditionListLoader loader(scratch);
  loader.ConditionToken(token);
  for (const Dstring& argument : arguments) loader.ConditionArgument(argument);
  loader.ConditionDone();
  return scratch[0];
}

Dstring CatalogueText(const char* token, std::initializer_list<Dstring> arguments) {
  return CatalogueCondition(token, arguments).message;
}

}  // namespace rigwire
