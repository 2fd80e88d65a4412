#include "mainwindow/DictionaryWrite.h"

#include "mainwindow/Feedback.h"
#include "services/MessageBoxes.h"
#include "store/DatabaseError.h"
#include "store/Module1.h"

namespace mainwindow {

bool writeDictionary(QWidget* parent, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const store::DatabaseError& error) {
        const std::optional<store::WriteRefusal> refusal = store::writeRefusal(error);
        if (!refusal) {
            throw;
        }
        services::showAlert(
            parent,
            writeRefusalMessage(*refusal, QString::fromStdString(Module1::gConnection->path())));
        return false;
    }
}

} // namespace mainwindow
