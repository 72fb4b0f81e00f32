// filepickfilter.cpp - the picker's file patterns as regular expressions
#include <string>

#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "segments/filepickcatalog.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void FilePickFilter::Set(const Dstring& filterText) {
  while (mExpressions.length() != 0) mExpressions.removeLast();
  std::string patterns = filterText.c_str();
  const std::size_t close = patterns.find(')');
  if (close != std::string::npos) patterns.erase(0, close + 1);
  patterns.erase(0, patterns.find_first_not_of(' ') == std::string::npos ? patterns.size()
                                                                          : patterns.find_first_not_of(' '));
  std::size_t start = 0;
  while (start <= patterns.size()) {
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    if (end > start) {
      std::string expression = ReplaceAll(patterns.substr(start, end - start), ".", "\\.");
      expression = ReplaceAll(ReplaceAll(expression, "*", ".*"), "?", ".?");
      // An expression that does not compile would hide every file; the pattern "*.*" stands in.
      if (RWCRegexp(expression.c_str()).status() != RWCRegexp::OK) expression = ".*\\..*";
      mExpressions.append(expression.c_str());
    }
    start = end + 1;
  }
}

bool FilePickFilter::Admits(const CFileInfo& entry) const {
  if (entry.GetItemType() != OBJ_FILE) return true;
  const RWCString name(entry.GetItemName().c_str());
  for (unsigned long i = 0; i < mExpressions.length(); ++i) {
    std::size_t length = 0;
    if (name.index(RWCRegexp(mExpressions[i].c_str()), &length, 0) != RW_NPOS && length == name.length())
      return true;
  }
  return false;
}
