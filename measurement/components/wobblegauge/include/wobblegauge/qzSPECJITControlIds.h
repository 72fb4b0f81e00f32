// qzSPECJITControlIds.h - the identities of the spectral-jitter control: its class, ProgIDs,
// events interface and type library
#pragma once

#include "com/comtypes.h"

inline constexpr CLSID kMeasureSpectralJitterClsid = {
    0xCB861B88, 0x543F, 0x48D2, {0x9F, 0xD7, 0x96, 0xFD, 0x12, 0x19, 0x42, 0x31}};
inline constexpr IID kMeasureSpectralJitterEventsIid = {
    0x8B0DF579, 0x1716, 0x470F, {0x99, 0x35, 0x24, 0x12, 0x7F, 0x70, 0xCB, 0x23}};
inline constexpr GUID kSpectralJitterLibraryId = {
    0xC0272949, 0x5A4B, 0x43C1, {0xB0, 0x54, 0xBE, 0xB0, 0xB2, 0x3F, 0xE4, 0x7D}};
constexpr const char* kMeasureSpectralJitterProgId = "qzMeasure.SpectralJitter";
