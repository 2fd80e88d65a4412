#pragma once

#include <QString>

// An application folder holding a Lorvani.mdb of generated Javanese-looking entries, made once
// per size and run, and removed at the end of the run.
class GeneratedDictionary {
public:
    static const QString& folder(int entries);
};
