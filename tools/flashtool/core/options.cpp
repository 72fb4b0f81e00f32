// options.cpp - the update program's command line
#include "flashtool/update_log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace flashtool {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (const std::string& argument : arguments) {
    if (argument.empty() || (argument[0] != '/' && argument[0] != '-')) continue;
    std::string option = argument.substr(1);
    std::string lower = Lower(option);
    if (lower == "autorun") {
      options.autorun = true;
    } else if (lower == "silent") {
      options.silent = true;
    } else if (lower.rfind("proc=", 0) == 0) {
      options.callerProcess = std::strtoul(lower.c_str() + 5, nullptr, 10);
    } else if (lower != "vxi") {
      options.optionError = true;
      options.errorText = "Unknown command line option \"" + option + "\" !";
      break;
    }
  }
  return options;
}

}  // namespace flashtool
