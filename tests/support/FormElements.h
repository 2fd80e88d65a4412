#pragma once

#include <QString>

class QWidget;

// The first element of a window with this name; index picks one element of an array (-1: none).
QWidget* findFormElement(const QWidget* root, const char* name, int index);

// A name for a test row: "Label4(1)" for an array element, the plain name otherwise.
QByteArray formElementTag(const char* name, int index);

// Checks that an element's font is the named family at the size, or that family's stand-in, and
// that it draws clearly heavier than the same font's regular weight. Records a test failure
// otherwise.
void checkBoldFont(const QWidget* widget, const char* family, double pointSize);
