#include "translations/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace translations {
namespace {

const QString english = QStringLiteral("en");

// The catalogues in use; a new language replaces them.
struct InstalledLanguage {
    QString code = english;
    // Whether the default locale was set for a chosen language.
    bool localeChosen = false;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

InstalledLanguage& installed() {
    static InstalledLanguage language;
    return language;
}

// "jv", "jv-ID", "jv_ID" and "jv-Latn-ID" all name Javanese.
QString primaryLanguage(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

QStringList availableLanguages() {
    return {QStringLiteral("id"), QStringLiteral("jv"), english};
}

QString languageFor(const QStringList& desktopLanguages) {
    const QStringList available = availableLanguages();
    for (const QString& tag : desktopLanguages) {
        QString language = primaryLanguage(tag);
        // "in" is the code Indonesian had before 1989; some systems still give it.
        if (language == QLatin1String("in")) {
            language = QStringLiteral("id");
        }
        if (available.contains(language)) {
            return language;
        }
    }
    return english;
}

QString systemLanguage() {
    return languageFor(QLocale::system().uiLanguages());
}

QString useLanguage(const QString& code) {
    const QString language = availableLanguages().contains(code) ? code : systemLanguage();
    InstalledLanguage& current = installed();
    remove(current.program);
    remove(current.qt);
    current.code = language;
    // What reads the default locale (the help's language, the formats) follows a language chosen
    // in the program; back to the desktop's, the default is the system's again.
    if (availableLanguages().contains(code)) {
        QLocale::setDefault(QLocale(language));
        current.localeChosen = true;
    } else if (current.localeChosen) {
        QLocale::setDefault(QLocale::system());
        current.localeChosen = false;
    }
    // English has a catalogue too, for the plural forms of the texts with a count.
    auto program = std::make_unique<QTranslator>();
    if (program->load(QStringLiteral(":/translations/lorvani_%1.qm").arg(language))) {
        current.program = std::move(program);
        QCoreApplication::installTranslator(current.program.get());
    }
    if (language != english) {
        // Qt's own buttons and dialogs, when the system carries their translation.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            current.qt = std::move(qt);
            QCoreApplication::installTranslator(current.qt.get());
        }
    }
    return language;
}

QString currentLanguage() {
    return installed().code;
}

} // namespace translations
