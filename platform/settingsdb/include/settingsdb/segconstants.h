// segconstants.h - coding texts, parameter names and PRBS polynomials of segments
#pragma once

// Codings: one character per state, the state's value is the character's
// position. A "_" in a name stands for a blank in the text.
inline constexpr char SegCoding01[] = "01";
inline constexpr char SegCoding0x1[] = "0x1";
inline constexpr char SegCoding0X1[] = "0X1";
inline constexpr char SegCoding0_x1[] = "0 x1";
inline constexpr char SegCoding0_X1[] = "0 X1";
inline constexpr char SegCoding0ix1[] = "0ix1";
inline constexpr char SegCoding0IX1[] = "0IX1";
// Codings of captured analyzer data: the captured bit, and the captured bit
// times 2 plus the error bit.
inline constexpr char UploadSegCoding01[] = "01";
inline constexpr char UploadSegCoding0K1R[] = "0K1R";

// The codings a client may give a segment, in the order they are compared.
inline constexpr const char* SegCodingCreatable[] = {
    SegCoding01, "10", SegCoding0_x1, SegCoding0_X1, SegCoding0ix1, SegCoding0IX1, "01z lhx"};

// Names of the parameters that describe a generated (PRBS, PRWS, SFI-5) stream.
// Their values are expression texts such as ("2^7-1"), (PURE) or ().
inline constexpr char SegPolynomS[] = "_Polynom";            // "2^n-1": degree n
inline constexpr char SegRotatingS[] = "_Rotating";          // present: rotating
inline constexpr char SegPRxSLogicS[] = "_Logic";            // NORMAL or INVERTED
inline constexpr char SegPRxSTypeS[] = "_PRxSType";          // PURE, ERRORED, DENSITY, EXTENDED
inline constexpr char SegPRxSErrorsS[] = "_Errors";          // inserted errors
inline constexpr char SegPRxSDensityS[] = "_Density";        // mark density "1/8" .. "7/8"
inline constexpr char SegPRxSWhichS[] = "_Which";            // extended run of ZERO or ONE
inline constexpr char SegPRxSNumberS[] = "_Number";          // length of the extended run
inline constexpr char SegPrxsBitRepetitionS[] = "_BitRepetition";
inline constexpr char SegFramingBytesS[] = "_FramingBytes";  // SFI-5: 32 binary digits
inline constexpr char SegExpHeaderS[] = "_ExpansionHeader";  // SFI-5: 32 binary digits

// PRBS polynomials as the _Polynom parameter names them.
inline constexpr char Prbs2_07_1[] = "2^7-1";
inline constexpr char Prbs2_10_1[] = "2^10-1";
inline constexpr char Prbs2_11_1[] = "2^11-1";
inline constexpr char Prbs2_15_1[] = "2^15-1";
inline constexpr char Prbs2_23_1[] = "2^23-1";
inline constexpr char Prbs2_31_1[] = "2^31-1";
