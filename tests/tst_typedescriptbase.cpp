// The catalogue of nine types and how a type is headed.
#include "model/TypeDescriptBase.h"

#include <QTest>

class TestTypeDescriptBase : public QObject {
    Q_OBJECT

private slots:
    void entryHoldsItsNumberAndName_data();
    void entryHoldsItsNumberAndName();
    void clampKeepsTypeNumbersInRange_data();
    void clampKeepsTypeNumbersInRange();
};

// Builds one row for each type number from 1 to 9, pairing n with names[n - 1], so the row "type
// 1" expects the first name in the list and the row "type 9" the last.
void TestTypeDescriptBase::entryHoldsItsNumberAndName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    const char* names[] = {"The Reformer",      "The Helper",       "The Achiever",
                           "The Individualist", "The Investigator", "The Loyalist",
                           "The Enthusiast",    "The Challenger",   "The Peacemaker"};
    for (int n = 1; n <= 9; ++n) {
        const QString name = QString::fromLatin1(names[n - 1]);
        QTest::addRow("type %d", n) << n << name;
    }
}

void TestTypeDescriptBase::entryHoldsItsNumberAndName()
{
    QFETCH(int, number);
    QFETCH(QString, name);

    TypeCatalogue catalogue;
    BuildTypeDescriptions(catalogue);
    // The catalogue is indexed directly by the type number, not by number - 1: the row "type 3"
    // dereferences catalogue[3] and expects that entry's Number to be 3.
    const TypeDescript& type = *catalogue[number];
    QCOMPARE(type.Number, number);
    QCOMPARE(QString::fromLatin1(type.Name), name);
    QVERIFY(!type.Description.empty());
}

// Zero and a negative number are both raised to 1, the ends 1 and 9 and a middle value are kept,
// and 10 is lowered to 9.
void TestTypeDescriptBase::clampKeepsTypeNumbersInRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("clamped");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("below") << -5 << 1;
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("middle") << 5 << 5;
    QTest::newRow("last") << 9 << 9;
    QTest::newRow("above") << 10 << 9;
}

void TestTypeDescriptBase::clampKeepsTypeNumbersInRange()
{
    QFETCH(int, type);
    QFETCH(int, clamped);
    QCOMPARE(ClampType(type), clamped);
}

QTEST_APPLESS_MAIN(TestTypeDescriptBase)
#include "tst_typedescriptbase.moc"
