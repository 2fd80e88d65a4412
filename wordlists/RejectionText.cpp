#include "wordlists/RejectionText.h"

#include "wordlists/Columns.h"

#include <QCoreApplication>

namespace wordlists {
namespace {

// The catalogues' context for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(wordlists::RejectionText)
};

} // namespace

QString rejectionText(const RejectedRow& row) {
    switch (row.reason) {
    case Rejection::NotUtf8:
        return Texts::tr("not valid UTF-8");
    case Rejection::OnlyNgoko:
        return Texts::tr("no Krama Madya and no Krama Inggil: a row needs three forms");
    case Rejection::NoKramaInggil:
        return Texts::tr("no Krama Inggil: a row needs three forms");
    case Rejection::TooManyFields:
        if (row.columns > formColumns) {
            return Texts::tr("%n fields: the header names %1 columns", nullptr,
                             static_cast<int>(row.fields))
                .arg(row.columns);
        }
        return Texts::tr("%n fields: a row has three (Ngoko, Krama Madya, Krama Inggil)", nullptr,
                         static_cast<int>(row.fields));
    }
    return QString();
}

} // namespace wordlists
