// The question item's answer state, and the bank with its scoring key.
#include "model/QuestionBase.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <utility>

class TestQuestionBase : public QObject {
    Q_OBJECT

private slots:
    void operationsFollowTheAnswerState_data();
    void operationsFollowTheAnswerState();
    void bankEntryHoldsItsNumberAndKeyRow_data();
    void bankEntryHoldsItsNumberAndKeyRow();
    void keyPairsEveryTwoTypesExactlyOnce();
    void keyOrderGivesTheStatementCounts_data();
    void keyOrderGivesTheStatementCounts();
    void bankStartsUnansweredWithItsWording();
    void stemlessQuestionHeadsWithItsNumberAlone();
};

namespace {
// Steps applied to a fresh item: a positive number is SetAnswer(n), 0 is ClearAnswer().
using Steps = std::vector<int>;
} // namespace

void TestQuestionBase::operationsFollowTheAnswerState_data()
{
    // Each row gives steps applied in order to a new item, then the expected answered flag, answer
    // and answer type.
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("answerType");

    QTest::newRow("new item") << Steps{} << false << 0 << 0;
    // The item pairs type 4 with statement 1 and type 6 with statement 2, so answer 1 gives type 4
    // and answer 2 gives type 6.
    QTest::newRow("first chosen") << Steps{1} << true << 1 << 4;
    QTest::newRow("second chosen") << Steps{2} << true << 2 << 6;
    QTest::newRow("first then second") << Steps{1, 2} << true << 2 << 6;
    QTest::newRow("second then first") << Steps{2, 1} << true << 1 << 4;
    QTest::newRow("same choice twice") << Steps{1, 1} << true << 1 << 4;
    // Clearing sets both the answer and its type back to 0.
    QTest::newRow("cleared after answer") << Steps{2, 0} << false << 0 << 0;
    QTest::newRow("cleared when unanswered") << Steps{0} << false << 0 << 0;
    QTest::newRow("answered again after clear") << Steps{1, 0, 2} << true << 2 << 6;
}

void TestQuestionBase::operationsFollowTheAnswerState()
{
    QFETCH(Steps, steps);
    QFETCH(bool, answered);
    QFETCH(int, answer);
    QFETCH(int, answerType);

    // Number 1, then type A 4 and type B 6, then the stem and the two statements.
    Question q(1, 4, 6, "Most of my life I have been", "first.", "second.");
    for (const int step : steps) {
        if (step == 0)
            q.ClearAnswer();
        else
            q.SetAnswer(step);
    }
    QCOMPARE(q.IsAnswered(), answered);
    QCOMPARE(q.GetAnswer(), answer);
    QCOMPARE(q.GetAnswerType(), answerType);
}

void TestQuestionBase::bankEntryHoldsItsNumberAndKeyRow_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("typeA");
    QTest::addColumn<int>("typeB");
    // Row n - 1 holds the type pair of question n.
    const std::pair<int, int> key[] = {
        {4, 6}, {8, 9}, {3, 1}, {5, 7}, {2, 4}, {6, 9}, {8, 1}, {2, 5}, {3, 7}, {4, 9}, {5, 8}, {6, 1},
        {2, 3}, {4, 7}, {5, 1}, {6, 8}, {9, 2}, {3, 4}, {6, 7}, {2, 1}, {8, 3}, {5, 9}, {6, 2}, {7, 8},
        {4, 1}, {9, 7}, {6, 3}, {5, 4}, {8, 2}, {7, 1}, {9, 3}, {5, 6}, {4, 8}, {9, 1}, {7, 2}, {3, 5},
    };
    for (int n = 1; n <= 36; ++n) {
        QTest::addRow("question %d", n) << n << key[n - 1].first << key[n - 1].second;
    }
}

void TestQuestionBase::bankEntryHoldsItsNumberAndKeyRow()
{
    QFETCH(int, number);
    QFETCH(int, typeA);
    QFETCH(int, typeB);

    QuestionBank bank;
    BuildQuestions(bank);
    // The bank is indexed from 1, by question number.
    const Question& q = *bank[number];
    QCOMPARE(q.Number, number);
    QCOMPARE(q.TypeA, typeA);
    QCOMPARE(q.TypeB, typeB);
}

void TestQuestionBase::keyPairsEveryTwoTypesExactlyOnce()
{
    std::set<std::pair<int, int>> pairs;
    // Ten slots so that types 1 to 9 can be used as indexes; slot 0 stays unused.
    int occurrences[10] = {};
    for (int n = 1; n <= QuestionCount; ++n) {
        const KeyRow row = ScoringKey[n];
        QVERIFY2(row.TypeA != row.TypeB, qPrintable(QString("question %1 pairs a type with itself").arg(n)));
        QVERIFY(row.TypeA >= 1 && row.TypeA <= 9 && row.TypeB >= 1 && row.TypeB <= 9);
        // minmax makes (3, 1) and (1, 3) the same pair. Nine types give 9 × 8 / 2 = 36 distinct
        // pairs, and each type meets the other eight once, so it appears 8 times.
        pairs.insert(std::minmax(row.TypeA, row.TypeB));
        ++occurrences[row.TypeA];
        ++occurrences[row.TypeB];
    }
    QCOMPARE(pairs.size(), std::size_t{36});
    for (int t = 1; t <= 9; ++t)
        QCOMPARE(occurrences[t], 8);
}

void TestQuestionBase::keyOrderGivesTheStatementCounts_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("counts");
    // Type 1 is always the second statement in the key, so it gets 0 when all first statements are
    // chosen and 8 when all second statements are. Each list adds up to 36.
    QTest::newRow("every first statement") << 1 << QList<int>{0, 4, 4, 5, 6, 6, 3, 4, 4};
    QTest::newRow("every second statement") << 2 << QList<int>{8, 4, 4, 3, 2, 2, 5, 4, 4};
}

void TestQuestionBase::keyOrderGivesTheStatementCounts()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, counts);

    QuestionBank bank;
    BuildQuestions(bank);
    QList<int> seen(9, 0);
    for (int n = 1; n <= QuestionCount; ++n) {
        bank[n]->SetAnswer(choice);
        // Answer types run from 1 to 9, and they are stored at index type - 1.
        ++seen[bank[n]->GetAnswerType() - 1];
    }
    QCOMPARE(seen, counts);
}

void TestQuestionBase::bankStartsUnansweredWithItsWording()
{
    QuestionBank bank;
    BuildQuestions(bank);
    for (int n = 1; n <= QuestionCount; ++n) {
        const Question& q = *bank[n];
        QVERIFY(!q.IsAnswered());
        QCOMPARE(q.GetAnswer(), 0);
        // Both statements must be present and must differ.
        QVERIFY2(!q.TextA.empty() && !q.TextB.empty() && q.TextA != q.TextB,
                 qPrintable(QString("question %1 needs two different statements").arg(n)));
    }
}

void TestQuestionBase::stemlessQuestionHeadsWithItsNumberAlone()
{
    QuestionBank bank;
    BuildQuestions(bank);
    // Question 32 is the only question without a stem.
    QVERIFY(bank[32]->Stem.empty());
    for (int n = 1; n <= QuestionCount; ++n) {
        if (n != 32)
            QVERIFY2(!bank[n]->Stem.empty(), qPrintable(QString("question %1 has no stem").arg(n)));
    }
}

QTEST_APPLESS_MAIN(TestQuestionBase)
#include "tst_questionbase.moc"
