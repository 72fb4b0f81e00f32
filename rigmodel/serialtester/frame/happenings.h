// happenings.h - the happening codes the serial tester application reports itself
#pragma once

namespace lumihappening {

constexpr int kErrorQueueNotEmpty = 30;
constexpr int kErrorQueueEmpty = 31;
constexpr int kOperationComplete = 80;
constexpr int kDeviceError = 86;
constexpr int kExecutionError = 88;
constexpr int kCommandError = 90;

}  // namespace lumihappening
