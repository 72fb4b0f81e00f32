// firmwareserverprogram.h - the firmware server program from start-up to its end
#pragma once

// Starts the firmware server as the single instance, builds the instrument model, serves it on
// the port setting until SIGTERM or SIGINT (SIGUSR1 writes the client table to the log), or with
// -Window until its window ends the server, and
// returns the exit code: 0 after a clean ending, 1 when start-up failed. Messages go to
// standard error.
int RunFirmwareServerProgram(int argc, char** argv);
