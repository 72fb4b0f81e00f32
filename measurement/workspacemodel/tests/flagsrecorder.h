// flagsrecorder.h - what the tests of the run flags watch: the notifications of each flag and
// the message boxes shown, answered at once
#pragma once

#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzSubject.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzRunFlags.h"

// Records "<flag>=<value>" for each notification of the four run flags, in order.
class FlagsRecorder {
 public:
  explicit FlagsRecorder(CqzRunFlags& flags)
      : observers_{{this, "connected", &flags.m_connected},
                   {this, "running", &flags.m_running},
                   {this, "ready", &flags.m_ready},
                   {this, "initialized", &flags.m_initialized}} {
    for (Watch& watch : observers_) watch.Observe(watch.flag);
  }

  std::vector<std::string> notes;

 private:
  struct Watch : NqzTools::IqzObserver {
    Watch(FlagsRecorder* owner, const char* name, CqzRunFlags::Flag* flag) : owner(owner), name(name), flag(flag) {}
    ~Watch() override { DisconnectAll(); }
    void Update(NqzTools::CqzSubjectBase*) override {
      owner->notes.push_back(std::string(name) + (flag->Value() ? "=1" : "=0"));
    }
    FlagsRecorder* owner;
    const char* name;
    CqzRunFlags::Flag* flag;
  };
  Watch observers_[4];
};

// Answers every message box with OK and keeps its text, for the life of the object.
class BoxRecorder {
 public:
  BoxRecorder() {
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      texts.push_back(request.text);
      return 1;
    });
  }
  ~BoxRecorder() { winlite::SetMessageBoxHandler(nullptr); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::vector<std::string> texts;
};
