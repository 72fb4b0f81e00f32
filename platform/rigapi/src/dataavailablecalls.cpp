// dataavailablecalls.cpp - the exported call that asks how many values a measurement holds for
// one terminal
#include "rowcall.h"

#include "rigapi/qx38655.h"

extern "C" {

int32_t qx38655_measDataAvailable_Q(int32_t session, int32_t measurement, const char* group,
                                    int32_t port, int32_t terminal, int32_t* count) {
  return rigapi::RunRow(__func__, session, {measurement, group, port, terminal},
                        rigapi::IntegerOutput(count));
}

}  // extern "C"
