#pragma once

class QWidget;

namespace forms {

// Window layouts keep, as dynamic properties of their elements, what a form cannot say itself:
// "foreColor" and "backColor" ("#RRGGBB" or "system:N"), "exactPointSize" (fractional font sizes
// such as 9.75) and "index" for the elements of one array, which share a name: a form needs
// unique names, so there they carry the index as a suffix ("Label4_1"), which is removed here.
// This applies them to a widget and everything inside it.
void applyFormProperties(QWidget* root);

} // namespace forms
