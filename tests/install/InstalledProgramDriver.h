#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QWidget;

// Drives an installed program from inside, as a user would: once the main window is up it
// reports the number of listed words, types an entry into the editor and presses Save when one
// was given, reports again, and ends the program through File > Exit. Every message box that
// appears is reported and closed. Reports go to standard output, one line each.
class InstalledProgramDriver : public QObject {
    Q_OBJECT

public:
    // entry: Ngoko, Krama Madya and Krama Inggil separated by '|', or empty to add nothing.
    explicit InstalledProgramDriver(const QString& entry, QObject* parent = nullptr);

private:
    void poll();
    void drive(QWidget* window);

    QStringList entry_;
    QTimer timer_;
    bool driving_ = false;
};
