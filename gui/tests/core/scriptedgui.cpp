// scriptedgui.cpp - a GUI session on a scripted peer
#include "scriptedgui.h"

#include <mutex>

#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "riglink/vyrinstrument.h"

namespace {

std::mutex scriptLock;

}  // namespace

void ScriptedGuiTest::SetUp() {
  peer_ = std::make_unique<ScriptedPeer>([this](const std::string& frame) { return Reply(frame); });
  auto* instrument = new riglink::VyrInstrument;
  ASSERT_EQ(0, instrument->ConnectToServer(peer_->Address().c_str()));
  FrontdeskInst::mInstrument = instrument;
  FrontdeskInst::SetAppHandle("_GUI");
  CoreSources::Create();
  Dte::Init();
}

void ScriptedGuiTest::TearDown() {
  Dte::End();
  CoreSources::Release();
  delete FrontdeskInst::mInstrument;
  FrontdeskInst::mInstrument = nullptr;
  FrontdeskInst::SetAppHandle("");
  peer_.reset();
}

void ScriptedGuiTest::Script(const std::string& command, std::vector<Answer> answers) {
  std::lock_guard<std::mutex> hold(scriptLock);
  script_[command] = std::move(answers);
}

std::vector<std::string> ScriptedGuiTest::Commands() const {
  std::lock_guard<std::mutex> hold(scriptLock);
  return commands_;
}

void ScriptedGuiTest::ClearCommands() {
  std::lock_guard<std::mutex> hold(scriptLock);
  commands_.clear();
}

ScriptedPeer::Reply ScriptedGuiTest::Reply(const std::string& frame) {
  std::lock_guard<std::mutex> hold(scriptLock);
  const std::string command = FrameCommand(frame);
  commands_.push_back(command);
  Answer answer;
  auto found = script_.find(command);
  if (found != script_.end() && !found->second.empty()) {
    answer = found->second.front();
    if (found->second.size() > 1) found->second.erase(found->second.begin());
  }
  char status[8];
  std::snprintf(status, sizeof status, "%3d\t", answer.status);
  return ScriptedPeer::Reply{status + answer.text + "\r"};
}
