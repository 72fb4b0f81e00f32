// prompter.h - the message boxes the update program's operations ask, behind an interface
#pragma once

#include <string>

namespace flashtool {

enum class BoxIcon { None, Error, Information };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

// The windows answer with a real box; tests record the questions and script the answers.
class Prompter {
public:
  virtual ~Prompter() = default;
  virtual BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons) = 0;
  // The unknown-module question: the name chosen for the module at that place.
  virtual std::string AskModuleName(const std::string& address, const std::string& slot,
                                    const std::string& frame) = 0;
};

}  // namespace flashtool
