#pragma once

#include <QObject>
#include <QTimer>

// Watches for modal boxes while a test runs. One that no ModalAnswerer is there to answer would
// wait for a click forever; this closes it and fails the test that raised it, naming the box.
class UnexpectedModalCloser : public QObject {
    Q_OBJECT

public:
    explicit UnexpectedModalCloser(QObject* parent = nullptr);

    // While at least one is expected, boxes are left to whoever expects them.
    static void expectBoxes(bool expected);

private:
    void closeUnexpected();

    QTimer timer_;
};
