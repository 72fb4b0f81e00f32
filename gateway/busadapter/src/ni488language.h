// ni488language.h - the NI-488.2 calls, bound by name to the driver library on the first call
#pragma once

// When the driver library or one of its calls cannot be found, the calls do nothing and the
// status word reads ERR (error 0, count 0).
namespace ni488 {

bool DriverPresent();
int Find(const char* name);
int Pad(int ud, int address);
int Rsc(int ud, int value);
int Eot(int ud, int value);
int Rd(int ud, void* buffer, long count);
int Wrt(int ud, const void* buffer, long count);
int Tmo(int ud, int code);
int Onl(int ud, int value);
int Sta();
int Err();
long Cntl();

}  // namespace ni488
