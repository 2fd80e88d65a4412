#pragma once

#include <QString>

class QWidget;

// The element of a window with this name; index picks one element of an array (-1: none).
QWidget* findFormElement(const QWidget* root, const char* name, int index);

// A name for a test row: "Label4(1)" for an array element, the plain name otherwise.
QByteArray formElementTag(const char* name, int index);

// Checks that an element is drawn bold in the named family at the size, or in that family's
// stand-in. Records a test failure otherwise.
void checkBoldFont(const QWidget* widget, const char* family, double pointSize);
