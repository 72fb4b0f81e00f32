// propertywidgets.h - the widget steps the loop and block properties dialogs and the sync panel share
#pragma once

class ConditionList;
class Dstring;
class NDCBut;
class NDSTEd;
class NDWgt;

// A missing widget (null) is left alone.
void EnableWidget(NDWgt* wgt, bool enabled);
void SetChecked(NDCBut* button, bool checked);
unsigned IsChecked(const NDCBut* button);
// With a central clock module the VXI trigger field and its label are enabled and show the
// text (or "00" for a text of one character or none); without one both are disabled. Nothing
// happens when the question fails.
void ShowVxiTrigger(NDWgt* label, NDSTEd* field, const Dstring& text, ConditionList& conditions);
