// recordedboxes.h - what the property page tests share beside their pages: message boxes answered
// (OK unless a test says otherwise) and recorded as "caption: text" while the recorder lives, and
// the posted messages run
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

class RecordedBoxes {
 public:
  RecordedBoxes()
      : previous_(winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& box) {
          boxes.push_back(box.caption + ": " + box.text);
          return answer ? answer(box) : winlite::IDOK;
        })) {}
  ~RecordedBoxes() { winlite::SetMessageBoxHandler(previous_); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  std::vector<std::string> boxes;
  // The answer to a box; OK when empty.
  std::function<int(const winlite::MessageBoxRequest&)> answer;

 private:
  winlite::MessageBoxHandler previous_;
};

// Runs the messages posted so far.
inline void RunPostedMessages() {
  winlite::MSG msg;
  while (winlite::PeekMessage(msg)) winlite::DispatchMessage(msg);
}
