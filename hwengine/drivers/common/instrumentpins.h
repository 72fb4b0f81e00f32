// instrumentpins.h - the pins of an item's instrument in pin-number order
#pragma once

#include <vector>

class AnchoredItem;
class Pin;

// A non-zero reset value of "FIRST_PIN" at the pin marks the first pin of a front end.
bool IsFrontEndFirstPin(const Pin& pin);
// The pins of the instrument of the item's first pin, by ascending pin number; empty without.
std::vector<Pin*> InstrumentPins(const AnchoredItem& item);
// The distinct pins of the item's own anchors, by ascending pin number.
std::vector<Pin*> AnchorPins(const AnchoredItem& item);
