// ni488.h - the NI-488.2 calls and values the simulated board's NI-488.2 library offers
#pragma once

// Status word bits and error codes with their published values.
constexpr int kIbstaErr = 0x8000;
constexpr int kIbstaTimo = 0x4000;
constexpr int kIbstaEnd = 0x2000;
constexpr int kIbstaCmpl = 0x0100;
constexpr int kIberrEdvr = 0;   // system error
constexpr int kIberrEarg = 4;   // invalid argument
constexpr int kIberrEabo = 6;   // transfer ended by time-out
constexpr int kIberrEneb = 7;   // no such board
constexpr int kIberrEbus = 14;  // bus error

// The library's file name, loaded on the first call by the language interface of busadapter;
// VYRKESSNI488LIB names another file (a missing one hides the driver).
constexpr const char kNi488LibraryName[] = "libgpibsim_ni488.so";

extern "C" {
int ibfind(const char* name);
int ibpad(int ud, int address);
int ibrsc(int ud, int value);
int ibeot(int ud, int value);
int ibrd(int ud, void* buffer, long count);
int ibwrt(int ud, const void* buffer, long count);
int ibtmo(int ud, int code);
int ibonl(int ud, int value);
int ThreadIbsta();
int ThreadIberr();
long ThreadIbcntl();
// The last time-out code ibtmo gave the board of this name; -1 when none.
int GpibSimNi488TimeoutCode(const char* name);
}
