// bring_requests.h - asking a running process to bring its windows to the front
#pragma once

// Signals the request event of process pid; nothing when that process does not listen.
void AskToBringWindowsToTop(int pid);
