// realfield.h - real numbers shown in dialog fields
#pragma once

namespace mfclite {
class CDataExchange;
}

// Shows the value in the field: "%1.3E" when 0 < |value| < 0.0001, else "%1.4f". Taking the
// fields back reads the text but leaves the value as it is; an empty field fails the exchange.
void ExchangeReal(mfclite::CDataExchange& dx, int id, double& value);
// The same with "%1.E" and "%1.f".
void ExchangeRealNoDecimals(mfclite::CDataExchange& dx, int id, double& value);
