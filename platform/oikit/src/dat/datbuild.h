// datbuild.h - value resources from .dat nodes
#pragma once
#include <memory>
#include <string>

class NDRes;
struct DatNode;

namespace oikit_detail {
// The object of a value resource node; null with "line N: reason" in error.
std::unique_ptr<NDRes> BuildValue(const DatNode& node, const std::string& module, std::string& error);
// The kit class of a value resource kind ("color" is "NDColor", ...).
const char* ValueClassName(const std::string& kind);
// Whether the node refers to other resources and so is built after the plain ones.
bool ValueNeedsOthers(const DatNode& node);
}  // namespace oikit_detail
