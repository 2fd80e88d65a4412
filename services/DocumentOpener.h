#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace services {

// A request to the desktop to open a document, as the classic shell takes it.
struct DocumentRequest {
    QWidget* owner = nullptr; // the window asking
    QString verb;             // what to do with it, e.g. "open"
    QString file;             // relative to the working folder, or absolute
    QString parameters;
    QString workingFolder;
    int showCommand = 1; // 1: show normally
};

// Hands a request to the desktop; the desktop picks the viewer. Whether it succeeds is not
// reported: a missing document or viewer shows nothing.
void openDocument(const DocumentRequest& request);

// Asks the desktop to show a folder in the file manager, as a request to open it.
void openFolder(QWidget* owner, const QString& folder);

// Replaces what openDocument does (tests record the requests); empty restores the desktop.
using DocumentOpener = std::function<void(const DocumentRequest&)>;
void setDocumentOpener(DocumentOpener opener);

// How the desktop's opener starts a program, detached, in a folder; returns whether it started.
// Replaceable so tests see what would be started without starting it; empty restores the real
// start.
using ProgramLauncher = std::function<bool(const QString& program, const QStringList& arguments,
                                           const QString& folder)>;
void setProgramLauncher(ProgramLauncher launcher);

} // namespace services
