// ndstedkey.h - the key notification of the kit's single-line text field
#pragma once

class NDSTEd;
struct NDEventRec;

// A text field offers each key to its handler of this notification (data: the NDEventRec)
// before acting on it; a non-zero result consumes the key. Tab comes as key code 7, Return as 8.
constexpr int kNDSTEdNfyKey = 108;

// Sends the key notification; 1 when the handler consumed the key (marked handled), else 0.
int NDSTEdOfferKey(NDSTEd& field, NDEventRec* event);
