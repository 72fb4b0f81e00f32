// lumiprocess.cpp - serial tester firmware detection from /proc/self/cmdline
#include "hwengine/firmwareinterface/lumiprocess.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <string_view>
#include <string>

namespace {

std::atomic<int> forcedAnswer{-1};

int ReadOwnCommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return IsLumiFirmwareCommandLine(text.data(), text.size());
}

}  // namespace

int IsLumiFirmwareCommandLine(const char* commandLine, std::size_t length) {
  if (commandLine == nullptr) return 0;
  const std::string_view text(commandLine, length);
  if (text.find("rigdaemon") != std::string_view::npos) return 0;
  return text.find("s275xfw") != std::string_view::npos ? 1 : 0;
}

int IsLumiFirmwareProcess() {
  const int forced = forcedAnswer.load();
  if (forced == 0 || forced == 1) return forced;
  static const int answer = ReadOwnCommandLine();
  return answer;
}

void ForceLumiFirmwareProcess(int answer) { forcedAnswer.store(answer); }
