// The fit of the built-in texts in the windows that show them: each text is measured in the font and the
// fixed area of its label or text box, wrapped the way a word-wrapped label lays out plain text.
#include "content/Texts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <string_view>

namespace {

// Our texts are Windows-1252: ASCII plus the em dash and the copyright sign.
QString FromWindows1252(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        switch (static_cast<unsigned char>(c)) {
        case 0x97: result += QChar(0x2014); break;
        case 0xA9: result += QChar(0x00A9); break;
        default: result += QLatin1Char(c);
        }
    }
    return result;
}

template <std::size_t N> QString Joined(const std::array<std::string_view, N>& lines)
{
    QStringList list;
    for (std::string_view line : lines)
        list << FromWindows1252(line);
    return list.join(QLatin1Char('\n'));
}

QFont Font(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QRect WrappedRect(const QFont& font, int width, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
}

int WrappedLines(const QFont& font, int width, const QString& text)
{
    return qRound(double(WrappedRect(font, width, text).height()) / QFontMetrics(font).lineSpacing());
}

QString Heading(int type)
{
    return QStringLiteral("Type %1, ").arg(type) +
           FromWindows1252(Content::TypeTexts.at(static_cast<std::size_t>(type - 1)).Name);
}

// The statement label is 449 pixels wide and 25 high: room for two lines of Verdana at 11 pixels.
constexpr int StatementWidth = 449;

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void statementWrapsToTwoLines_data();
    void statementWrapsToTwoLines();
    void descriptionFitsItsBox_data();
    void descriptionFitsItsBox();
    void headingFitsOnOneLine_data();
    void headingFitsOnOneLine();
    void resultsNoteFitsItsBox();
    void aboutLineFitsUnwrapped_data();
    void aboutLineFitsUnwrapped();
    void aboutTextFitsItsBox();
    void instructionsLineFitsUnwrapped_data();
    void instructionsLineFitsUnwrapped();
    void differentWaysLineFitsUnwrapped_data();
    void differentWaysLineFitsUnwrapped();
    void differentWaysTextFitsItsBox();
};

void TextsFitTest::initTestCase()
{
    qInfo("\"Verdana\" is measured as \"%s\", \"MS Sans Serif\" as \"%s\"",
          qPrintable(QFontInfo(Font("Verdana", 11)).family()),
          qPrintable(QFontInfo(Font("MS Sans Serif", 13)).family()));
}

void TextsFitTest::statementWrapsToTwoLines_data()
{
    QTest::addColumn<QString>("statement");
    for (std::size_t i = 0; i < Content::QuestionTexts.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        QTest::addRow("question %d first", n) << FromWindows1252(Content::QuestionTexts[i].TextA);
        QTest::addRow("question %d second", n) << FromWindows1252(Content::QuestionTexts[i].TextB);
    }
}

// While types are shown the label carries " (n)" after the statement, which must not push it to a third line.
void TextsFitTest::statementWrapsToTwoLines()
{
    QFETCH(QString, statement);
    const QFont font = Font("Verdana", 11);
    for (const QString& shown : {statement, statement + QStringLiteral(" (9)")}) {
        const int lines = WrappedLines(font, StatementWidth, shown);
        QVERIFY2(lines >= 1 && lines <= 2, qPrintable(QString::number(lines) + " lines: " + shown));
    }
}

void TextsFitTest::descriptionFitsItsBox_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("box");
    for (int n = 1; n <= 9; ++n) {
        QTest::addRow("type %d in the results window", n) << n << QSize(305, 161);
        QTest::addRow("type %d in the type descriptions window", n) << n << QSize(289, 169);
    }
}

// Neither window scrolls its description, so a paragraph taller than the label loses its last lines.
void TextsFitTest::descriptionFitsItsBox()
{
    QFETCH(int, type);
    QFETCH(QSize, box);
    const QString text =
        FromWindows1252(Content::TypeTexts.at(static_cast<std::size_t>(type - 1)).Description);
    const QRect rect = WrappedRect(Font("Verdana", 11), box.width(), text);
    QVERIFY2(rect.width() <= box.width() && rect.height() <= box.height(),
             qPrintable(QStringLiteral("needs %1 by %2").arg(rect.width()).arg(rect.height())));
}

void TextsFitTest::headingFitsOnOneLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pixels");
    for (int n = 1; n <= 9; ++n) {
        QTest::addRow("type %d in the type descriptions window", n) << n << 16;
        QTest::addRow("type %d in the results window", n) << n << 11;
    }
}

// Both heading labels are 297 pixels wide and do not wrap.
void TextsFitTest::headingFitsOnOneLine()
{
    QFETCH(int, type);
    QFETCH(int, pixels);
    const QString heading = Heading(type);
    const int width = QFontMetrics(Font("Verdana", pixels, true)).horizontalAdvance(heading);
    QVERIFY2(width <= 297, qPrintable(heading + " needs " + QString::number(width) + " pixels"));
}

void TextsFitTest::resultsNoteFitsItsBox()
{
    const QRect rect = WrappedRect(Font("Verdana", 11), 313, Joined(Content::ResultsNoteLines));
    QVERIFY2(rect.width() <= 313 && rect.height() <= 137,
             qPrintable(QStringLiteral("needs %1 by %2").arg(rect.width()).arg(rect.height())));
}

void TextsFitTest::aboutLineFitsUnwrapped_data()
{
    QTest::addColumn<QString>("line");
    for (std::size_t i = 0; i < Content::AboutLines.size(); ++i)
        QTest::addRow("line %d", static_cast<int>(i + 1)) << FromWindows1252(Content::AboutLines[i]);
}

// Each line is centred on its own; one wrapped in two would no longer be centred as written.
void TextsFitTest::aboutLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("Verdana", 11)).horizontalAdvance(line);
    QVERIFY2(width <= 393, qPrintable(QString::number(width) + " pixels: " + line));
}

// The about box has no scroll bar: its 16 lines must fit 209 pixels.
void TextsFitTest::aboutTextFitsItsBox()
{
    const QRect rect = WrappedRect(Font("Verdana", 11), 393, Joined(Content::AboutLines));
    QVERIFY2(rect.height() <= 209, qPrintable(QStringLiteral("needs %1 pixels").arg(rect.height())));
}

void TextsFitTest::instructionsLineFitsUnwrapped_data()
{
    QTest::addColumn<QString>("line");
    for (std::size_t i = 0; i < Content::InstructionsLines.size(); ++i)
        QTest::addRow("line %d", static_cast<int>(i + 1)) << FromWindows1252(Content::InstructionsLines[i]);
}

// The instructions box is 401 pixels wide; its sunken frame, scroll bar and text margins leave 377.
// A line wider than that would leave a single word on a line of its own.
void TextsFitTest::instructionsLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("MS Sans Serif", 11)).horizontalAdvance(line);
    QVERIFY2(width <= 377, qPrintable(QString::number(width) + " pixels: " + line));
}

void TextsFitTest::differentWaysLineFitsUnwrapped_data()
{
    QTest::addColumn<QString>("line");
    for (std::size_t i = 0; i < Content::DifferentWaysLines.size(); ++i)
        QTest::addRow("line %d", static_cast<int>(i + 1)) << FromWindows1252(Content::DifferentWaysLines[i]);
}

// The list's continuation lines are aligned with blanks, which only holds while no line wraps.
void TextsFitTest::differentWaysLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("MS Sans Serif", 13)).horizontalAdvance(line);
    QVERIFY2(width <= 473, qPrintable(QString::number(width) + " pixels: " + line));
}

// The "Different Ways" box has no scroll bar: all 21 lines must fit 353 pixels.
void TextsFitTest::differentWaysTextFitsItsBox()
{
    const QRect rect = WrappedRect(Font("MS Sans Serif", 13), 473, Joined(Content::DifferentWaysLines));
    QVERIFY2(rect.height() <= 353, qPrintable(QStringLiteral("needs %1 pixels").arg(rect.height())));
}

QTEST_MAIN(TextsFitTest)

#include "tst_contentfit.moc"
