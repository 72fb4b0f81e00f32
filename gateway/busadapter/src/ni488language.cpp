// ni488language.cpp - binds the NI-488.2 calls to the driver library when first used
#include "ni488language.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "gpibsim/ni488.h"

namespace ni488 {
namespace {

struct Driver {
  decltype(&::ibfind) find = nullptr;
  decltype(&::ibpad) pad = nullptr;
  decltype(&::ibrsc) rsc = nullptr;
  decltype(&::ibeot) eot = nullptr;
  decltype(&::ibrd) rd = nullptr;
  decltype(&::ibwrt) wrt = nullptr;
  decltype(&::ibtmo) tmo = nullptr;
  decltype(&::ibonl) onl = nullptr;
  decltype(&::ThreadIbsta) sta = nullptr;
  decltype(&::ThreadIberr) err = nullptr;
  decltype(&::ThreadIbcntl) cntl = nullptr;
  bool complete = false;
};

template <typename Function>
void Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
}

const Driver& Loaded() {
  static Driver driver;
  static std::once_flag once;
  std::call_once(once, [] {
    const char* file = std::getenv("VYRKESSNI488LIB");
    void* library = ::dlopen(file != nullptr && *file != '\0' ? file : kNi488LibraryName,
                             RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    Bind(library, "ibfind", driver.find);
    Bind(library, "ibpad", driver.pad);
    Bind(library, "ibrsc", driver.rsc);
    Bind(library, "ibeot", driver.eot);
    Bind(library, "ibrd", driver.rd);
    Bind(library, "ibwrt", driver.wrt);
    Bind(library, "ibtmo", driver.tmo);
    Bind(library, "ibonl", driver.onl);
    Bind(library, "ThreadIbsta", driver.sta);
    Bind(library, "ThreadIberr", driver.err);
    Bind(library, "ThreadIbcntl", driver.cntl);
    driver.complete = driver.find && driver.pad && driver.rsc && driver.eot && driver.rd &&
                      driver.wrt && driver.tmo && driver.onl && driver.sta && driver.err && driver.cntl;
  });
  return driver;
}

// Runs the call when the driver is complete; else the status word reads ERR.
template <typename Call>
int Run(Call call) {
  const Driver& driver = Loaded();
  return driver.complete ? call(driver) : kIbstaErr;
}

}  // namespace

bool DriverPresent() { return Loaded().complete; }
int Find(const char* name) {
  const Driver& driver = Loaded();
  return driver.complete ? driver.find(name) : -1;
}
int Pad(int ud, int address) { return Run([&](const Driver& d) { return d.pad(ud, address); }); }
int Rsc(int ud, int value) { return Run([&](const Driver& d) { return d.rsc(ud, value); }); }
int Eot(int ud, int value) { return Run([&](const Driver& d) { return d.eot(ud, value); }); }
int Rd(int ud, void* buffer, long count) {
  return Run([&](const Driver& d) { return d.rd(ud, buffer, count); });
}
int Wrt(int ud, const void* buffer, long count) {
  return Run([&](const Driver& d) { return d.wrt(ud, buffer, count); });
}
int Tmo(int ud, int code) { return Run([&](const Driver& d) { return d.tmo(ud, code); }); }
int Onl(int ud, int value) { return Run([&](const Driver& d) { return d.onl(ud, value); }); }
int Sta() { return Run([](const Driver& d) { return d.sta(); }); }
int Err() {
  const Driver& driver = Loaded();
  return driver.complete ? driver.err() : kIberrEdvr;
}
long Cntl() {
  const Driver& driver = Loaded();
  return driver.complete ? driver.cntl() : 0;
}

}  // namespace ni488
