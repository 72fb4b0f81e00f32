// thrown.h - the component status a call throws, S_OK when it returns
#pragma once

#include <functional>

#include "com/comtypes.h"

inline HRESULT Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (HRESULT code) {
    return code;
  }
  return S_OK;
}
