// The fit of the built-in texts in the windows that show them, in English and in every translation: each
// text is measured in the font and the fixed area of its label or text box, wrapped the way a word-wrapped
// label lays out plain text. A translation that does not fit is shortened; the windows do not grow.
#include "content/Texts.h"
#include "ui/Translation.h"
#include "windows/Orvane_Type_Descriptions.h"
#include "windows/Wording.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <string_view>

namespace {

// English first, then every language the program carries.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages{"en"};
    for (const std::string& language : ui::AvailableLanguages())
        languages.push_back(language);
    return languages;
}

QString Shown(const Content::Message& message) { return QString::fromStdString(Translated(message)); }

QStringList ShownLines(const Content::Message& message)
{
    QStringList lines;
    for (const std::string& line : TranslatedLines(message))
        lines << QString::fromStdString(line);
    return lines;
}

QByteArray Row(const std::string& language, const QByteArray& name)
{
    return QByteArray::fromStdString(language) + ": " + name;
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
    const Content::TypeText& text = Content::TypeTexts.at(static_cast<std::size_t>(type - 1));
    return QString::fromStdString(TypeHeading(TypeDescript(type, Translated(text.Name), {})));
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
    void resultsNoteFitsItsBox_data();
    void resultsNoteFitsItsBox();
    void aboutLineFitsUnwrapped_data();
    void aboutLineFitsUnwrapped();
    void aboutTextFitsItsBox_data();
    void aboutTextFitsItsBox();
    void instructionsLineFitsUnwrapped_data();
    void instructionsLineFitsUnwrapped();
    void differentWaysLineFitsUnwrapped_data();
    void differentWaysLineFitsUnwrapped();
    void differentWaysTextFitsItsBox_data();
    void differentWaysTextFitsItsBox();

private:
    // Rows of a text broken by hand: one per line, or the whole text, in every language.
    static void EachLine(const Content::Message& message);
    static void WholeText(const Content::Message& message);
};

void TextsFitTest::EachLine(const Content::Message& message)
{
    QTest::addColumn<QString>("line");
    for (const std::string& language : Languages()) {
        ui::UseLanguage(language);
        const QStringList lines = ShownLines(message);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QTest::newRow(Row(language, "line " + QByteArray::number(i + 1))) << lines[i];
    }
}

void TextsFitTest::WholeText(const Content::Message& message)
{
    QTest::addColumn<QString>("text");
    for (const std::string& language : Languages()) {
        ui::UseLanguage(language);
        QTest::newRow(Row(language, "whole text")) << ShownLines(message).join(QLatin1Char('\n'));
    }
}

void TextsFitTest::initTestCase()
{
    qInfo("\"Verdana\" is measured as \"%s\", \"MS Sans Serif\" as \"%s\"",
          qPrintable(QFontInfo(Font("Verdana", 11)).family()),
          qPrintable(QFontInfo(Font("MS Sans Serif", 13)).family()));
}

void TextsFitTest::statementWrapsToTwoLines_data()
{
    QTest::addColumn<QString>("statement");
    for (const std::string& language : Languages()) {
        ui::UseLanguage(language);
        for (std::size_t i = 0; i < Content::QuestionTexts.size(); ++i) {
            const QByteArray n = QByteArray::number(static_cast<int>(i + 1));
            QTest::newRow(Row(language, "question " + n + " first"))
                << Shown(Content::QuestionTexts[i].TextA);
            QTest::newRow(Row(language, "question " + n + " second"))
                << Shown(Content::QuestionTexts[i].TextB);
        }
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
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    for (const std::string& language : Languages()) {
        ui::UseLanguage(language);
        for (int n = 1; n <= 9; ++n) {
            const QString text = Shown(Content::TypeTexts.at(static_cast<std::size_t>(n - 1)).Description);
            const QByteArray type = "type " + QByteArray::number(n);
            QTest::newRow(Row(language, type + " in the results window")) << text << QSize(305, 161);
            QTest::newRow(Row(language, type + " in the type descriptions window"))
                << text << QSize(289, 169);
        }
    }
}

// Neither window scrolls its description, so a paragraph taller than the label loses its last lines.
void TextsFitTest::descriptionFitsItsBox()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    const QRect rect = WrappedRect(Font("Verdana", 11), box.width(), text);
    QVERIFY2(rect.width() <= box.width() && rect.height() <= box.height(),
             qPrintable(QStringLiteral("needs %1 by %2").arg(rect.width()).arg(rect.height())));
}

void TextsFitTest::headingFitsOnOneLine_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("pixels");
    for (const std::string& language : Languages()) {
        ui::UseLanguage(language);
        for (int n = 1; n <= 9; ++n) {
            const QByteArray type = "type " + QByteArray::number(n);
            QTest::newRow(Row(language, type + " in the type descriptions window")) << Heading(n) << 16;
            QTest::newRow(Row(language, type + " in the results window")) << Heading(n) << 11;
        }
    }
}

// Both heading labels are 297 pixels wide and do not wrap.
void TextsFitTest::headingFitsOnOneLine()
{
    QFETCH(QString, heading);
    QFETCH(int, pixels);
    const int width = QFontMetrics(Font("Verdana", pixels, true)).horizontalAdvance(heading);
    QVERIFY2(width <= 297, qPrintable(heading + " needs " + QString::number(width) + " pixels"));
}

void TextsFitTest::resultsNoteFitsItsBox_data() { WholeText(Content::ResultsNoteText); }

void TextsFitTest::resultsNoteFitsItsBox()
{
    QFETCH(QString, text);
    const QRect rect = WrappedRect(Font("Verdana", 11), 313, text);
    QVERIFY2(rect.width() <= 313 && rect.height() <= 137,
             qPrintable(QStringLiteral("needs %1 by %2").arg(rect.width()).arg(rect.height())));
}

void TextsFitTest::aboutLineFitsUnwrapped_data() { EachLine(Content::AboutText); }

// Each line is centred on its own; one wrapped in two would no longer be centred as written.
void TextsFitTest::aboutLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("Verdana", 11)).horizontalAdvance(line);
    QVERIFY2(width <= 393, qPrintable(QString::number(width) + " pixels: " + line));
}

// The about box has no scroll bar: all its lines must fit 209 pixels.
void TextsFitTest::aboutTextFitsItsBox_data() { WholeText(Content::AboutText); }

void TextsFitTest::aboutTextFitsItsBox()
{
    QFETCH(QString, text);
    const QRect rect = WrappedRect(Font("Verdana", 11), 393, text);
    QVERIFY2(rect.height() <= 209, qPrintable(QStringLiteral("needs %1 pixels").arg(rect.height())));
}

void TextsFitTest::instructionsLineFitsUnwrapped_data() { EachLine(Content::InstructionsText); }

// The instructions box is 401 pixels wide; its sunken frame, scroll bar and text margins leave 377.
// A line wider than that would leave a single word on a line of its own.
void TextsFitTest::instructionsLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("MS Sans Serif", 11)).horizontalAdvance(line);
    QVERIFY2(width <= 377, qPrintable(QString::number(width) + " pixels: " + line));
}

void TextsFitTest::differentWaysLineFitsUnwrapped_data() { EachLine(Content::DifferentWaysText); }

// The list's continuation lines are aligned with blanks, which only holds while no line wraps.
void TextsFitTest::differentWaysLineFitsUnwrapped()
{
    QFETCH(QString, line);
    const int width = QFontMetrics(Font("MS Sans Serif", 13)).horizontalAdvance(line);
    QVERIFY2(width <= 473, qPrintable(QString::number(width) + " pixels: " + line));
}

// The "Different Ways" box has no scroll bar: all its lines must fit 353 pixels.
void TextsFitTest::differentWaysTextFitsItsBox_data() { WholeText(Content::DifferentWaysText); }

void TextsFitTest::differentWaysTextFitsItsBox()
{
    QFETCH(QString, text);
    const QRect rect = WrappedRect(Font("MS Sans Serif", 13), 473, text);
    QVERIFY2(rect.height() <= 353, qPrintable(QStringLiteral("needs %1 pixels").arg(rect.height())));
}

QTEST_MAIN(TextsFitTest)

#include "tst_contentfit.moc"
