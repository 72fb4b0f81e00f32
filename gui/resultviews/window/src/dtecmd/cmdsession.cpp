// cmdsession.cpp - the command window's command texts and session files
#include "resultwin/cmdsession.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

bool OneOf(const std::string& word, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&word](const char* w) { return word == w; });
}

}  // namespace

std::string FullCommand(const std::string& prefix, const std::string& handle, const std::string& command) {
  return (prefix.empty() ? ":" : ":" + prefix + ":") + handle + ":" + command;
}

bool IsHandleAllowed(const std::string& handle, const std::string& own) {
  return handle == "VYR" || handle == "MEAS" || handle == own;
}

bool IsClientLockCommand(const std::string& command) {
  std::vector<std::string> tokens;
  std::istringstream in(command);
  for (std::string token; std::getline(in, token, ':');)
    if (!token.empty()) tokens.push_back(Upper(token));
  return tokens.size() >= 3 && OneOf(tokens[0], {"SYST", "SYSTEM"}) && OneOf(tokens[1], {"CLI", "CLIENT"}) &&
         OneOf(tokens[2], {"BLOC", "BLOCK", "LOCK", "UNL", "UNLOCK"});
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

bool ParseSessionLine(const std::string& line, const std::string& own, SessionLine& parsed) {
  if (!line.empty() && line[0] == '#') return false;
  const std::string text = FirstLine(line);
  std::size_t at = !text.empty() && text[0] == ':' ? 1 : 0;
  // The token from at up to the next ":" or the end; at moves behind the ":".
  auto next = [&text, &at]() {
    const std::size_t end = std::min(text.find(':', at), text.size());
    std::string token = Upper(text.substr(at, end - at));
    at = end < text.size() ? end + 1 : text.size() + 1;
    return token;
  };
  parsed = SessionLine();
  std::string first = next();
  if (OneOf(first, {"L", "VC", "RC", "SR"})) {
    parsed.prefix = first;
    parsed.handle = next();
  } else {
    parsed.handle = first;
  }
  if (at <= text.size()) parsed.command = text.substr(at);
  if (parsed.handle == "*") parsed.handle = own;
  return true;
}

std::string SessionText(const std::string& pane) {
  std::string out;
  std::istringstream in(pane);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("> ", 0) == 0) out += line.substr(2) + "\n";
  return out;
}

std::string SessionPath(const std::string& path) {
  return path.find('.') == std::string::npos ? path + ".dcs" : path;
}
