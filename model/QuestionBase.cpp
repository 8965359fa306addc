// The question item and the bank built from the scoring key and the built-in wording.
#include "model/QuestionBase.h"

#include "content/Texts.h"

#include <utility>

// Each parameter shares its member's name, and inside a member initializer the parenthesised name
// is the parameter, so the strings are moved from the arguments into the const members.
Question::Question(int Number, int TypeA, int TypeB, std::string Stem, std::string TextA, std::string TextB)
    : TextA(std::move(TextA)), TextB(std::move(TextB)), Stem(std::move(Stem)), TypeA(TypeA), TypeB(TypeB),
      Number(Number)
{
}

void Question::SetAnswer(int choice)
{
    Answer = choice;
    Answered = true;
}

bool Question::IsAnswered() const { return Answered; }

int Question::GetAnswer() const { return IsAnswered() ? Answer : 0; }

int Question::GetAnswerType() const
{
    if (!IsAnswered())
        return 0;
    // Any stored answer other than 1 counts as the second statement, so an answer of 2 gives
    // TypeB.
    return Answer == 1 ? TypeA : TypeB;
}

void Question::ClearAnswer()
{
    Answer = 0;
    Answered = false;
}

namespace {
OneBased<KeyRow, QuestionCount> MakeKey()
{
    // Row n - 1 holds question n's pair of type numbers, which the loop below copies into the
    // one-based key so that key[n] is question n.
    constexpr KeyRow rows[QuestionCount] = {
        {4, 6}, {8, 9}, {3, 1}, {5, 7}, {2, 4}, {6, 9}, {8, 1}, {2, 5}, {3, 7}, {4, 9}, {5, 8}, {6, 1},
        {2, 3}, {4, 7}, {5, 1}, {6, 8}, {9, 2}, {3, 4}, {6, 7}, {2, 1}, {8, 3}, {5, 9}, {6, 2}, {7, 8},
        {4, 1}, {9, 7}, {6, 3}, {5, 4}, {8, 2}, {7, 1}, {9, 3}, {5, 6}, {4, 8}, {9, 1}, {7, 2}, {3, 5},
    };
    OneBased<KeyRow, QuestionCount> key;
    for (int n = 1; n <= QuestionCount; ++n)
        key[n] = rows[n - 1];
    return key;
}
} // namespace

const OneBased<KeyRow, QuestionCount> ScoringKey = MakeKey();

std::string English(const Content::Message& message) { return std::string(message.Text()); }

void BuildQuestions(QuestionBank& bank, const Wording& wording)
{
    for (int n = 1; n <= QuestionCount; ++n) {
        const Content::QuestionText& text = Content::QuestionTexts.at(static_cast<std::size_t>(n - 1));
        // Question n takes key row n and wording entry n - 1, and wording is called once for each
        // of its three texts; an entry already in the bank is replaced.
        bank[n] = std::make_unique<Question>(n, ScoringKey[n].TypeA, ScoringKey[n].TypeB, wording(text.Stem),
                                             wording(text.TextA), wording(text.TextB));
    }
}
