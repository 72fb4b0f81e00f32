// commandpath.cpp - adding the nodes of a command header for the scripted test applications
#include "commandpath.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "parser/parserclass.h"

std::string AddCommandPath(ParserClass& parser, const std::string& root, const std::string& text,
                           const std::function<bool(const std::string&, const std::string&)>& suffixed) {
  ConditionList c;
  std::string path = root;
  std::string previous;
  std::size_t at = !text.empty() && text[0] == ':' ? 1 : 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(':', at), text.size());
    const std::string keyword = text.substr(at, end - at);
    const std::string child = path + ":" + keyword;
    if (!parser.Exists(child.c_str())) {
      parser.SetRefNode(path.c_str(), c);
      parser.AddNode(keyword.c_str(), 0, suffixed(keyword, previous) ? 1 : 0, c);
    }
    previous = keyword;
    path = child;
    at = end + 1;
  }
  parser.SetRefNode(path.c_str(), c);
  return path;
}
