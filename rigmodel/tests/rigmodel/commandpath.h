// commandpath.h - test helper: the nodes of a command header added below a handle's root
#pragma once

#include <functional>
#include <string>

class ParserClass;

// Adds the missing nodes of text ("A:B:C", a leading colon allowed) below root (":_H") and
// makes the last one the reference node; suffixed tells which keywords take a numeric suffix
// (the keyword and the one before it). The node's path.
std::string AddCommandPath(ParserClass& parser, const std::string& root, const std::string& text,
                           const std::function<bool(const std::string&, const std::string&)>& suffixed);
