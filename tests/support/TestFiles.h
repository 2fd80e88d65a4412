#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a new file, replacing any there; records a test failure when it cannot.
void writeTestFile(const QString& path, const QByteArray& bytes);
// The bytes of a file, or "(missing)" when it cannot be read.
QByteArray readTestFile(const QString& path);
