// gpibsimctl.cpp - a controller on a simulated GPIB bus for a person at a terminal
//   gpibsimctl <interface> write <text>   the text with LF and END
//   gpibsimctl <interface> query <text>   the same, then prints the answer
//   gpibsimctl <interface> clear          device clear
#include <cstdio>
#include <cstring>
#include <string>

#include "gpibsim/simcontroller.h"

namespace {

constexpr int kAnswerTimeoutMs = 5000;

int Usage() {
  std::fprintf(stderr, "usage: gpibsimctl <interface> write|query <text> | clear\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  gpibsim::SimController controller(argv[1]);
  const std::string action = argv[2];
  if (action == "clear" && argc == 3) return controller.DeviceClear() ? 0 : 1;
  if ((action != "write" && action != "query") || argc != 4) return Usage();
  if (!controller.Write(std::string(argv[3]) + "\n")) {
    std::fprintf(stderr, "no board on %s\n", argv[1]);
    return 1;
  }
  if (action == "write") return 0;
  std::string answer;
  if (!controller.ReadAnswer(answer, kAnswerTimeoutMs)) {
    std::fprintf(stderr, "no answer\n");
    return 1;
  }
  std::fwrite(answer.data(), 1, answer.size(), stdout);
  return 0;
}
