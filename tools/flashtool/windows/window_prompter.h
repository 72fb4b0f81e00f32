// window_prompter.h - the operations' boxes and questions as windows
#pragma once

#include "flashtool/prompter.h"

#include "winlite/types.h"

namespace flashtool {

class WindowPrompter : public Prompter {
public:
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                 BoxButtons buttons) override;
  std::string AskModuleName(const std::string& address, const std::string& slot,
                            const std::string& frame) override;
  winlite::HWND owner = nullptr;
};

}  // namespace flashtool
