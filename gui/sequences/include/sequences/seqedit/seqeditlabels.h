// seqeditlabels.h - the labels the sequence editor's panels make at run time
#pragma once

#include "oikit/ndtypes.h"

class NDPanel;
class TextLabel;

namespace seqedit {

// A TextLabel at the box with the background colour of "Color" and, when it loads, the popup
// menu of "seqedit" (none for a null name), added to the panel.
TextLabel* AddLabel(NDPanel* panel, const NDRect16& box, const char* color, const char* menu);
// Removes the label from the panel, deletes it and clears the pointer.
void RemoveLabel(NDPanel* panel, TextLabel*& label);

}  // namespace seqedit
