#pragma once

#include <QObject>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace lookup {
class DictionaryLookup;
}
namespace store {
class Connection;
template <typename Result> class BackgroundRead;
} // namespace store

namespace mainwindow {

// What is still read about the dictionary once its words are listed, without holding up the
// window: the engine's quick check of the whole file and the Krama forms, each on a thread of its
// own. Nothing may be written before the check has found the file sound: every change asks
// verdict() first, which waits for it.
class DictionaryWatch : public QObject {
    Q_OBJECT

public:
    // Starts the check of the connection's file; the lookup reads its forms already.
    DictionaryWatch(lookup::DictionaryLookup& lookup, store::Connection& connection,
                    QObject* parent = nullptr);
    ~DictionaryWatch() override;

    // Called once the Krama forms are in the lookup.
    std::function<void()> onFormsArrived;
    // Called when the file turns out damaged while the window is in use.
    std::function<void(const std::exception_ptr& failure)> onDamage;

    // Waits for the check (and the forms); null when the file was found sound, else what is
    // wrong with it.
    std::exception_ptr verdict();
    // Whether the forms are in and the check has ended.
    bool finished() const;
    // The file was replaced by a copy known to be sound.
    void trustFile();

    // Leaves the check out, to measure what it costs the start.
    static void setCheckEnabled(bool enabled);

private:
    void poll();
    // Takes the check's result; when the background check could not run to its end (the file
    // was locked, the read cut short), checks again on the program's own connection.
    void takeCheck();
    // Takes a failure to read the forms; true when it is the first thing found wrong.
    bool takeFormsFailure();

    lookup::DictionaryLookup& lookup_;
    store::Connection& connection_;
    std::unique_ptr<store::BackgroundRead<std::string>> check_;
    std::exception_ptr failure_;
    QTimer poll_;
};

} // namespace mainwindow
