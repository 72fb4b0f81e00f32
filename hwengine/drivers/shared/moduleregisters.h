// moduleregisters.h - register numbers, module commands and status words the module drivers share
#pragma once

// Named apart from the files' own constants, which share a unity-build batch.
namespace modulereg {

// Register 33 frames a module command sequence between the two frame words; register 34 takes
// store and fabrication commands behind the store opening word.
inline constexpr unsigned long kFrame = 33;
inline constexpr unsigned long kStoreCommand = 34;
inline constexpr unsigned long kFrameOpening = 0x20001;
inline constexpr unsigned long kFrameClosing = 0x20002;
inline constexpr unsigned long kStoreOpening = 0x40001;

// Register 32 takes module commands (run commands, connect, delay modes).
inline constexpr unsigned long kCommand = 32;

// Module commands: read one value, read a block, write a block.
inline constexpr unsigned long kReadValue = 400;
// The value read while the central module runs the sequence.
inline constexpr unsigned long kReadValueWhileRunning = 401;
inline constexpr unsigned long kReadBlock = 402;
inline constexpr unsigned long kWriteBlock = 384;

// The module status "done, ready for more".
inline constexpr unsigned long kReady = 1;
// The usual time-out of a module access, in seconds.
inline constexpr unsigned long kTimeOut = 30;

}  // namespace modulereg
