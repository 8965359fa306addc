// One questionnaire item with its answer state, and the bank of 36 items with its scoring key.
#pragma once

#include "content/Texts.h"
#include "model/OneBased.h"

#include <functional>

#include <memory>
#include <string>

class Question {
public:
    Question(int Number, int TypeA, int TypeB, std::string Stem, std::string TextA, std::string TextB);

    void SetAnswer(int choice);
    bool IsAnswered() const;
    int GetAnswer() const;
    int GetAnswerType() const;
    void ClearAnswer();

    const std::string TextA;
    const std::string TextB;
    const std::string Stem;
    const int TypeA;
    const int TypeB;
    const int Number;

private:
    int Answer = 0;
    bool Answered = false;
};

constexpr int QuestionCount = 36;
constexpr int TypeCount = 9;

// The types of each question's first and second statement. The order within a pair decides
// which statement is shown first, so it is part of the key.
struct KeyRow {
    int TypeA;
    int TypeB;
};
extern const OneBased<KeyRow, QuestionCount> ScoringKey;

using QuestionBank = OneBased<std::unique_ptr<Question>, QuestionCount>;

// A built-in text in the language the program speaks: the English source untouched, or the window
// layer's translation of it.
using Wording = std::function<std::string(const Content::Message&)>;
std::string English(const Content::Message& message);

// Fills entries 1 to 36 in rising order from the key and the built-in wording.
void BuildQuestions(QuestionBank& bank, const Wording& wording = English);
