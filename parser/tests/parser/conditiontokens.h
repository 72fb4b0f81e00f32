// conditiontokens.h - test helper: the catalogue tokens of reported conditions
#pragma once

#include <string>
#include <vector>

class ConditionList;

// The token of each condition, in order, found by its id in the message
// catalogue; a condition whose id is not in the catalogue gives its message.
std::vector<std::string> Tokens(const ConditionList& conditions);
