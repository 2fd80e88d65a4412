#include "mainwindow/DictionaryWatch.h"

#include "lookup/DictionaryLookup.h"
#include "store/BackgroundRead.h"
#include "store/Connection.h"
#include "store/DatabaseError.h"
#include "store/DictionaryTable.h"
#include "store/OpenFailure.h"

#include <sqlite3.h>

namespace mainwindow {
namespace {

bool checkEnabled = true;

// Often enough that the forms appear in hidden columns as soon as they are read, seldom enough to
// cost nothing.
constexpr int pollMilliseconds = 25;

} // namespace

DictionaryWatch::DictionaryWatch(lookup::DictionaryLookup& lookup, store::Connection& connection,
                                 QObject* parent)
    : QObject(parent)
    , lookup_(lookup)
    , connection_(connection) {
    if (checkEnabled) {
        check_ = std::make_unique<store::BackgroundRead<std::string>>(
            connection.path(), [](store::Connection& reader) {
                // Each page is read once: a large page cache would only add to the memory used.
                reader.runScript("PRAGMA cache_size = -2048");
                return reader.quickCheck();
            });
    }
    poll_.setInterval(pollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &DictionaryWatch::poll);
    poll_.start();
}

DictionaryWatch::~DictionaryWatch() = default;

void DictionaryWatch::setCheckEnabled(bool enabled) {
    checkEnabled = enabled;
}

void DictionaryWatch::takeCheck() {
    std::string finding;
    try {
        finding = check_->take();
    } catch (const store::DatabaseError&) {
        finding.clear();
    }
    check_.reset();
    try {
        if (finding.empty()) {
            store::DictionaryTable::checkIntact(connection_);
        } else if (finding != "ok") {
            throw store::DatabaseError(SQLITE_CORRUPT,
                                       "quick_check: " + finding + ": " + connection_.path());
        }
    } catch (const store::DatabaseError& error) {
        // A file another program holds locked could not be checked, but is not found damaged:
        // a change then says it is locked.
        if (store::classifyOpenFailure(error.number(), connection_.path()) !=
            store::OpenFailure::Locked) {
            failure_ = std::current_exception();
        }
    }
}

bool DictionaryWatch::takeFormsFailure() {
    const std::exception_ptr failure = lookup_.takeFormsFailure();
    if (failure == nullptr || failure_ != nullptr) {
        return false;
    }
    failure_ = failure;
    return true;
}

void DictionaryWatch::poll() {
    const bool arrived = lookup_.collectForms();
    // The forms may also have been waited for by a search; a failure is heard of here either way.
    bool damageFound = takeFormsFailure();
    if (arrived && onFormsArrived) {
        onFormsArrived();
    }
    if (check_ != nullptr && check_->finished()) {
        const bool wasSound = failure_ == nullptr;
        takeCheck();
        damageFound = damageFound || (wasSound && failure_ != nullptr);
    }
    const bool allRead = finished();
    if (allRead || damageFound) {
        poll_.stop();
    }
    if (damageFound && onDamage) {
        // The message box runs an event loop of its own: no poll meanwhile.
        onDamage(failure_);
        if (!allRead) {
            poll_.start();
        }
    }
}

std::exception_ptr DictionaryWatch::verdict() {
    if (check_ != nullptr) {
        takeCheck();
    }
    if (!lookup_.formsLoaded()) {
        lookup_.waitForForms();
        takeFormsFailure();
        if (onFormsArrived) {
            onFormsArrived();
        }
    }
    return failure_;
}

bool DictionaryWatch::finished() const {
    return lookup_.formsLoaded() && check_ == nullptr;
}

void DictionaryWatch::trustFile() {
    check_.reset();
    failure_ = nullptr;
}

} // namespace mainwindow
