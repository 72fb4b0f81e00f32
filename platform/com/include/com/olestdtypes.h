// olestdtypes.h - the standard types that describe a control's properties to a property browser:
// the colour alias and the font and picture dispatch interfaces, with the members a browser reads
#pragma once

#include "com/dispatch.h"

// The alias of a 32-bit colour number (OLE_COLOR).
constexpr GUID GUID_COLOR = {0x66504301, 0xBE0F, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
constexpr IID IID_IFontDisp = {0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
constexpr IID IID_IPictureDisp = {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

// A font's name and a picture's type, as their dispatch interfaces answer them.
constexpr DISPID DISPID_FONT_NAME = 0;
constexpr DISPID DISPID_PICT_TYPE = 3;
constexpr SHORT PICTYPE_BITMAP = 1;
constexpr SHORT PICTYPE_METAFILE = 2;
constexpr SHORT PICTYPE_ICON = 3;
constexpr SHORT PICTYPE_ENHMETAFILE = 4;
