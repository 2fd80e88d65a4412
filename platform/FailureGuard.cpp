#include "platform/FailureGuard.h"

#include "platform/MessageBoxes.h"
#include "store/DatabaseError.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <exception>

namespace platform {
namespace {

ProgramEnder& programEnder() {
    // Leaves the event loop; queued events are not handled any more. Before the loop runs this
    // does nothing, and start-up returns the code itself.
    static ProgramEnder ender = [](int exitCode) {
        QCoreApplication::exit(exitCode);
    };
    return ender;
}

// Number shown for failures that carry none of their own.
constexpr int unnumberedFailure = -1;

} // namespace

void setProgramEnder(ProgramEnder ender) {
    programEnder() = std::move(ender);
}

void endProgram(int exitCode) {
    programEnder()(exitCode);
}

bool runGuarded(const std::function<void()>& handler) {
    int number = unnumberedFailure;
    QString description;
    try {
        handler();
        return true;
    } catch (const store::DatabaseError& error) {
        number = error.number();
        description = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        description = QString::fromUtf8(error.what());
    } catch (...) {
        description = QStringLiteral("Unknown failure");
    }
    showFailure(number, description);
    endProgram(EXIT_FAILURE);
    return false;
}

} // namespace platform
