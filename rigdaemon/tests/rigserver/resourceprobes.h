// resourceprobes.h - what the server tests measure and limit of the process's resources
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <thread>

// The process's resident size in bytes; 0 when the system cannot tell.
long ResidentBytes();

// Processor time the thread has used so far; the largest value when the system cannot tell.
std::chrono::nanoseconds ThreadCpuTime(std::thread& thread);

// An open-file limit under which the process can open exactly count more descriptors (none for
// 0): the system always gives the lowest free number.
rlim_t LimitLeavingRoomFor(int count);
