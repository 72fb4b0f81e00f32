// visa.h - the VISA calls, types and values the simulated board's VISA library offers
#pragma once

#include <cstdint>

using ViStatus = std::int32_t;
using ViSession = std::uint32_t;
using ViUInt32 = std::uint32_t;
using ViAttr = std::uint32_t;
using ViAttrState = std::uint64_t;
using ViAccessMode = std::uint32_t;

// Values of the published VISA standard.
constexpr ViStatus VI_SUCCESS = 0;
// The two special read results are positive, so a test for status < 0 counts them as success while
// a test against VI_SUCCESS does not.
constexpr ViStatus VI_SUCCESS_TERM_CHAR = 0x3FFF0005;
constexpr ViStatus VI_SUCCESS_MAX_CNT = 0x3FFF0006;
// The error codes have the top bit set and do not fit a signed 32-bit literal; the cast from
// unsigned makes them negative, which is how callers tell errors from successes.
constexpr ViStatus VI_ERROR_INV_OBJECT = static_cast<ViStatus>(0xBFFF000EU);
constexpr ViStatus VI_ERROR_RSRC_NFOUND = static_cast<ViStatus>(0xBFFF0011U);
constexpr ViStatus VI_ERROR_TMO = static_cast<ViStatus>(0xBFFF0015U);
constexpr ViStatus VI_ERROR_NSUP_ATTR = static_cast<ViStatus>(0xBFFF001DU);
constexpr ViStatus VI_ERROR_NSUP_ATTR_STATE = static_cast<ViStatus>(0xBFFF001EU);
constexpr ViStatus VI_ERROR_IO = static_cast<ViStatus>(0xBFFF003EU);
constexpr ViAttr VI_ATTR_SEND_END_EN = 0x3FFF0016;
constexpr ViAttr VI_ATTR_TERMCHAR = 0x3FFF0018;
constexpr ViAttr VI_ATTR_TMO_VALUE = 0x3FFF001A;
// The character and its use are separate attributes: VI_ATTR_TERMCHAR names the byte, this one
// switches ending reads on it on or off.
constexpr ViAttr VI_ATTR_TERMCHAR_EN = 0x3FFF0038;
constexpr ViAttr VI_ATTR_GPIB_PRIMARY_ADDR = 0x3FFF0172;
constexpr ViAttr VI_ATTR_GPIB_SECONDARY_ADDR = 0x3FFF0173;
constexpr ViAttrState VI_NO_SEC_ADDR = 0xFFFF;
constexpr ViAccessMode VI_NO_LOCK = 0;
// Typed as an attribute state so that it can be passed directly as the value of viSetAttribute.
constexpr ViAttrState VI_TRUE = 1;
constexpr ViAttrState VI_FALSE = 0;

extern "C" {
// Comes first: viOpen takes the session given here, and the session viOpen yields is the one for
// reading and writing.
ViStatus viOpenDefaultRM(ViSession* resourceManager);
// Resources "<board>::INTFC": the simulated board of that interface name.
ViStatus viOpen(ViSession resourceManager, const char* resource, ViAccessMode mode, ViUInt32 timeout,
                ViSession* session);
ViStatus viClose(ViSession session);
ViStatus viSetAttribute(ViSession session, ViAttr attribute, ViAttrState value);
// The status's text into description (at least 256 characters).
ViStatus viStatusDesc(ViSession session, ViStatus status, char* description);
ViStatus viRead(ViSession session, unsigned char* buffer, ViUInt32 count, ViUInt32* returned);
ViStatus viWrite(ViSession session, const unsigned char* buffer, ViUInt32 count, ViUInt32* returned);
}
