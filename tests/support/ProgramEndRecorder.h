#pragma once

#include <QList>

// Stands in for the end of the program while it lives: records the exit codes the program
// asked to end with, so a test can go on and look.
class ProgramEndRecorder {
public:
    ProgramEndRecorder();
    ~ProgramEndRecorder();
    ProgramEndRecorder(const ProgramEndRecorder&) = delete;
    ProgramEndRecorder& operator=(const ProgramEndRecorder&) = delete;

    const QList<int>& exitCodes() const { return exitCodes_; }
    void clear() { exitCodes_.clear(); }

private:
    QList<int> exitCodes_;
};
