// The program's built-in texts: question wording, type descriptions and the reference texts, in
// UTF-8 and in English, each with what a translation of it is looked up by.
#pragma once

#include <array>
#include <string_view>

namespace Content {

// A text as the translations know it: its context, its English source and, for equal sources that
// translate apart, a disambiguation (null for none).
struct Message {
    const char* Context;
    const char* Source;
    const char* Disambiguation;

    std::string_view Text() const { return Source; }
};

// The wording of one question: a sentence opening and its two alternative endings.
struct QuestionText {
    Message Stem;
    Message TextA;
    Message TextB;
};

// Index 0 holds question 1, index 35 question 36.
extern const std::array<QuestionText, 36> QuestionTexts;

struct TypeText {
    Message Name;
    Message Description;
};

// Index 0 holds type 1, index 8 type 9.
extern const std::array<TypeText, 9> TypeTexts;

// Fixed texts whose lines are broken by hand ("\n"); an empty line, or one holding a single blank,
// separates paragraphs.
extern const Message InstructionsText;
extern const Message DifferentWaysText;
extern const Message AboutText;

// The note beside the results: two paragraphs separated by an empty line, wrapped by the window.
extern const Message ResultsNoteText;

} // namespace Content
