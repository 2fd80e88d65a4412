#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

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

// Replaces what openDocument does (tests record the requests); empty restores the desktop.
using DocumentOpener = std::function<void(const DocumentRequest&)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace platform
