// main.cpp - the firmware server program rigdaemon
#include "rigdaemon/firmwareserverprogram.h"

int main(int argc, char** argv) { return RunFirmwareServerProgram(argc, argv); }
