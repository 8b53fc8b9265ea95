// Return on a focused push button clicks it, as Space does. Qt gives Return to a button only
// when it is a dialog's default or auto-default button, and none of the window's buttons is a
// default button.
#pragma once

class QPushButton;

namespace rumbalis {

// From now on Return and Enter on `button`, while it has the focus, click it.
void ClickWithReturn(QPushButton& button);

}  // namespace rumbalis
