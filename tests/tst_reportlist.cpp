#include "reportlist/ReportListModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using reportlist::ReportListModel;
using reportlist::ReportRows;

namespace {

// Rows of two shown sub-items and a third that travels unseen, as "word|meaning|key".
ReportRows rows(const QStringList& lines) {
    ReportRows result(3);
    for (const QString& line : lines) {
        for (const QString& subItem : line.split(QLatin1Char('|'))) {
            result.appendSubItem(subItem.toStdString());
        }
    }
    return result;
}

} // namespace

class ReportListTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheRulesOfAModelThroughEveryRefill() {
        ReportListModel model({"No.", "Word", "Meaning"}, 3);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const QStringList& fill :
             {QStringList{}, QStringList{"mangan|nedha|7", "turu|sare|9"}, QStringList{},
              QStringList{"omah|griya|1"}, QStringList{"a|b|2", "c|d|3", "e|f|4"}}) {
            model.setRows(rows(fill));
            QCOMPARE(model.rowCount(), fill.size());
            QCOMPARE(model.columnCount(), 3);
        }
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("3"));
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("d"));
        QCOMPARE(model.subItemText(3, 3), QStringLiteral("4"));
        QCOMPARE(model.subItemText(4, 1), QString());
        QCOMPARE(model.subItemText(1, 4), QString());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Word"));
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    }
};

QTEST_MAIN(ReportListTest)
#include "tst_reportlist.moc"
