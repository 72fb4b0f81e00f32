// nodenotfound.cpp - the condition for a command-tree path with a keyword that names no node
#include "nodenotfound.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"

ExState ReportNodeNotFound(ConditionList& conditions, const Dstring& path, const char* keyword) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("PARSER_NODE_NOT_FOUND");
  loader.ConditionArgument(path);
  loader.ConditionArgument(keyword);
  loader.ConditionDone();
  return 2;
}
