// The program's built-in texts: the 36 questions, the nine type descriptions and the reference texts.
// Bytes are Windows-1252. An em dash is "\x97" and its literal ends right after it, since a hex escape
// would otherwise swallow the letters that follow.
#include "content/Texts.h"

namespace Content {

// Each statement must end its stem as one sentence and, with " (9)" added while types are shown, still
// wrap to two lines in the 449-pixel statement label. The comment names the types of the two statements.
const std::array<QuestionText, 36> QuestionTexts{{
    // 1: The Individualist, The Loyalist
    {"Most of my life I have been", "full of original ideas, and happiest when I could give things a personal touch.",
     "loyal to my friends through thick and thin, and always alert to what could go wrong for them."},
    // 2: The Challenger, The Peacemaker
    {"When I have disagreed with someone, I have usually",
     "said plainly what I thought\x97"
     "people have known where they stood with me.",
     "let it go for the sake of peace, even when I was fairly sure I was right."},
    // 3: The Achiever, The Reformer
    {"At work, what has mattered most to me is",
     "getting results and keeping things moving, without fussing over every detail.",
     "getting every detail right, even if it has meant staying late to check everything twice."},
    // 4: The Investigator, The Enthusiast
    {"In my free time I have preferred",
     "to dig into one subject on my own and get to know it inside out.",
     "to keep busy with new plans, outings and people, with something always going on."},
    // 5: The Helper, The Individualist
    {"Most of my life I have been",
     "the first to turn up with soup when a friend was ill, and happy to be needed.",
     "someone who found beauty and meaning where others saw none."},
    // 6: The Loyalist, The Peacemaker
    {"When a decision has been hard for me, I have",
     "talked it over with friends I trusted until I felt sure enough to go ahead.",
     "weighed every side calmly, even if it meant deciding later than planned."},
    // 7: The Challenger, The Reformer
    {"When I have been in charge, I have", "made the hard calls myself and stood by them, even when people disagreed.",
     "set high standards, starting with myself, and checked the team's work closely."},
    // 8: The Helper, The Investigator
    {"With other people, I have usually", "been quick to make myself useful, often before anyone asked me to.",
     "been curious and asked plenty of questions before saying much about myself."},
    // 9: The Achiever, The Enthusiast
    {"What has driven me most is", "the wish to set myself goals and reach them, one after another.",
     "the wish to enjoy life to the full and try everything it has to offer."},
    // 10: The Individualist, The Peacemaker
    {"Most of my life I have been", "passionate and intense, putting my whole heart into whatever I cared about.",
     "easygoing and steady, hard to rattle and pleasant to be around."},
    // 11: The Investigator, The Challenger
    {"When faced with a problem, I have usually",
     "stepped back to study it on my own\x97"
     "understanding it first and acting second.",
     "tackled it head-on and taken charge of putting it right at once."},
    // 12: The Loyalist, The Reformer
    {"What has worried me most is", "that I might be caught unprepared and fail the people relying on me.",
     "that I might treat someone unfairly without realising it."},
    // 13: The Helper, The Achiever
    {"What has driven me most is", "the wish to help, and to hear someone say, \"I couldn't have managed without you.\"",
     "the wish to succeed and to show what I am capable of."},
    // 14: The Individualist, The Enthusiast
    {"When life has disappointed me, I have",
     "let myself feel it fully, and come out of it knowing myself better.",
     "looked on the bright side and moved straight on to the next plan."},
    // 15: The Investigator, The Reformer
    {"I have generally thought of myself as",
     "a private, reflective person, keen to know my field better than anyone else.",
     "a serious, conscientious person, keen to see things done properly."},
    // 16: The Loyalist, The Challenger
    {"With people in authority, I have", "been loyal and hard-working, though slow to trust them at first.",
     "spoken my mind plainly, just as I would with anyone else."},
    // 17: The Peacemaker, The Helper
    {"In my relationships, I have",
     "been accepting and easy to be with, content to let things take their course.",
     "put in most of the effort, always noticing what the other person needed."},
    // 18: The Achiever, The Individualist
    {"I have cared most about", "making real progress and having something to show for my efforts.",
     "doing work that felt truly my own, even if it paid less."},
    // 19: The Loyalist, The Enthusiast
    {"When I have thought about the future, I have",
     "worked out what might go wrong and made sure I had a plan B ready.",
     "pictured all the exciting things that might lie ahead and kept my options open."},
    // 20: The Helper, The Reformer
    {"I have felt best about myself when I have", "helped someone who needed me and known I had made a real difference.",
     "done a job exactly right, down to the last detail."},
    // 21: The Challenger, The Achiever
    {"When I have wanted something, I have", "asked for it straight out and worked hard until I got it.",
     "made it my goal and enjoyed the chase almost as much as the prize."},
    // 22: The Investigator, The Peacemaker
    {"In a group, I have usually", "listened more than I talked, and noticed a lot about the people around me.",
     "gone along with what suited most people and helped everyone get on well."},
    // 23: The Loyalist, The Helper
    {"I have found it hard to", "open up to new people until I felt sure I could trust them.",
     "ask anyone for help, even when I badly needed it."},
    // 24: The Enthusiast, The Challenger
    {"My energy has mostly gone into", "trying new things, learning new skills and keeping life interesting.",
     "taking on big challenges and pushing hard to see them through on my own terms."},
    // 25: The Individualist, The Reformer
    {"I have found it hard to", "feel that I truly belonged, even among people who liked me.",
     "work alongside people who did things differently from me."},
    // 26: The Peacemaker, The Enthusiast
    {"What I have wanted most from life is",
     "peace of mind, and a steady, comfortable home among people at ease with one another.",
     "plenty of variety and freedom, with nothing to tie me down for long."},
    // 27: The Loyalist, The Achiever
    {"What I have looked for in a job is",
     "security, a team I could rely on and a boss whose word I could trust.",
     "the chance to prove myself, take on more and move up quickly."},
    // 28: The Investigator, The Individualist
    {"When I have been upset, I have",
     "taken time alone to think things through and make sense of what had happened.",
     "let my feelings show and tried to put them into words."},
    // 29: The Challenger, The Helper
    {"When someone close to me has been in trouble, I have",
     "been at their side at once, ready to fight their corner against anyone.",
     "organised whatever they needed, from meals to lifts, often without being asked."},
    // 30: The Enthusiast, The Reformer
    {"A motto I have lived by is", "\"Say yes to every new chance and learn as you go.\"",
     "\"Better to do one thing perfectly than many things badly.\""},
    // 31: The Peacemaker, The Achiever
    {"When there has been tension around me, I have",
     "calmed things down and helped people listen to each other and find common ground.",
     "rallied people round a common goal and made sure everyone's part was noticed."},
    // 32: The Investigator, The Loyalist
    {"", "I have needed plenty of time to myself, and I have always been happy to allow others the same.",
     "I have needed clear expectations and a manager I could trust, and I have been loyal in return."},
    // 33: The Individualist, The Challenger
    {"I have generally thought of myself as", "a sensitive, creative person with a rich inner life.",
     "a strong, independent person who has never liked being told what to do."},
    // 34: The Peacemaker, The Reformer
    {"When something has gone wrong, I have", "kept a cool head and got everyone working calmly together until it was sorted out.",
     "owned up to my part in it and set it right\x97"
     "carefully, step by step."},
    // 35: The Enthusiast, The Helper
    {"Most of my life I have been", "an optimist, full of ideas, with more plans than I have ever had time for.",
     "a helper, always ready to drop everything for a friend."},
    // 36: The Achiever, The Investigator
    {"I have generally thought of myself as", "a doer, full of energy and happiest with a goal to chase.",
     "a thinker, curious about how things work and quick to solve problems."},
}};

// Each description is one paragraph that the windows wrap: it must fit 305 by 161 pixels in the results
// window and 289 by 169 in the type descriptions window.
const std::array<TypeText, 9> TypeTexts{{
    {"The Reformer",
     "The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a wish "
     "to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to high "
     "standards. That strictness can turn harsh: they may judge others sternly, be rigid about details, "
     "and resent it when others try less hard. Typically they have problems with anger they will not show "
     "and with impatience. At their Best: wise, tolerant and discerning, they accept that not all can be "
     "perfect."},
    {"The Helper",
     "The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and glad "
     "to offer their time and help. They make friends easily and remember the small things that matter. "
     "Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt when their "
     "care goes unthanked. Typically they have problems with possessiveness and with neglecting their own "
     "needs. At their Best: unselfish and humble, they love freely, with no strings attached."},
    {"The Achiever",
     "The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well "
     "and know precisely how to get things done. They motivate others and often rise quickly in their "
     "field. Because they value success so much, they can become overly concerned with their image and "
     "lose touch with their feelings. Typically they have problems with workaholism and competitiveness. "
     "At their Best: sincere and self-accepting, they become a real inspiration to others."},
    {"The Individualist",
     "The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look "
     "for meaning in their experience and want to be true to who they really are. They have a gift for "
     "beauty and for understanding pain. They often feel different from other people, and can withdraw "
     "into moods, self-pity or longing for what is missing. Typically they have problems with melancholy, "
     "envy and feeling misunderstood. At their Best: inspired and renewed, they turn their experiences "
     "into something lasting."},
    {"The Investigator",
     "The curious, observant type. Fives are alert, insightful and independent; they want to understand "
     "how the world works and can concentrate for hours on what interests them. Many become experts in "
     "their fields. They also tend to hold back, treating their time and energy as scarce, and may live "
     "more in their heads than in their lives. Typically they have problems with detachment and with "
     "feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways "
     "of seeing the world."},
    {"The Loyalist",
     "The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value "
     "security and stand by the people and causes they believe in. They are good at spotting problems "
     "before they arise. Their alertness can turn to worry: they may doubt themselves, look to others for "
     "reassurance, and swing between caution and defiance. Typically they have problems with anxiety, "
     "suspicion and indecision. At their Best: steady and self-reliant, they find their own courage and "
     "become a rock for others."},
    {"The Enthusiast",
     "The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they "
     "love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to be "
     "with. Always after the next new thing, they may spread themselves too thin, rush from plan to plan "
     "and avoid whatever is boring or painful. Typically they have problems with impatience, "
     "impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find "
     "lasting joy in ordinary life."},
    {"The Challenger",
     "The forceful, protective type. Eights are self-confident, strong and direct; they say what they "
     "think, decide fast and take charge when needed. They stand up for anyone who cannot defend "
     "themselves. Wanting to control their own lives and disliking any sign of weakness, they can become "
     "domineering or confrontational, and find it hard to let others close. Typically they have problems "
     "with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they "
     "put their strength at the service of others."},
    {"The Peacemaker",
     "The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side of "
     "a question and help people get along well. They are good listeners who bring calm to tense "
     "situations. But wanting to keep the peace, they may go along with others to avoid conflict, play "
     "down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. "
     "Typically they have problems with inertia and with knowing what they want. At their Best: present, "
     "steady and fully engaged, they help divided people find common ground."},
}};

// The instructions box scrolls and wraps any line wider than itself.
const std::array<std::string_view, 20> InstructionsLines{
    "Instructions:",
    "This is a forced-choice test. Each question offers two",
    "statements; choose the one that describes you better, as",
    "you have been for most of your life rather than only today.",
    "Answer spontaneously: go with your first honest impression",
    "instead of analysing each statement or looking for",
    "exceptions. Neither statement has to fit you perfectly;",
    "simply choose the one that fits you more.",
    "",
    "Some questions ask for a close call between two ways of",
    "behaving that may both seem familiar. If you cannot decide,",
    "leave the question and go on; you can come back to it after",
    "you have answered the others.",
    "",
    "The test takes about ten minutes. When all 36 questions are",
    "answered, click the Score Test button to see a profile",
    "graph of your scores. If you have answered honestly, your",
    "basic type should be among your three highest scores.",
    "Reading the thumbnail descriptions of the types will help",
    "you confirm which of them is yours.",
};

// Shown without scrolling in a 473-pixel box, so every line fits that width unwrapped.
const std::array<std::string_view, 21> DifferentWaysLines{
    "The basic way to take the Orvane Sampler is to answer as",
    "you have behaved for most of your life. After that, taking",
    "the test again in other ways can be revealing, and",
    "entertaining too: each way shows you from another angle.",
    " ",
    "Whichever way you choose, answer consistently within it, and",
    "write down the scores you get each time. Your basic type",
    "should stay your top score, or at least remain among your",
    "top three, whichever way you answer.",
    " ",
    "Here are some points of view you might answer from:",
    " ",
    "    * Your own self-image: the way you see yourself.",
    "    * How others see you: answer as a close friend",
    "                would answer about you.",
    "    * As you were at college age.",
    "    * As you are now, after personal growth work.",
    "    * At work.",
    "    * At home.",
    "    * As your opposite: pick the statement that fits",
    "                you less, and see which type comes out on top.",
};

// Every line is centred in a 393-pixel box.
const std::array<std::string_view, 16> AboutLines{
    "Orvane Sampler v1.0, August 2009",
    "",
    "The Orvane Sampler is a free test. It is also a short",
    "introduction to the complete version of the test,",
    "which asks many more questions and gives a fuller",
    "report for a small fee. The complete test can be",
    "taken online.",
    "",
    "To learn more, please visit our web site at",
    "www.orvanepress.example",
    "",
    "",
    "Copyright \xA9"
    " 2009 Orvane Press. All rights reserved.",
    "This program may be copied and given away freely,",
    "provided that it is not changed or sold.",
    "",
};

// Two paragraphs that the results window wraps into a box of 313 by 137 pixels.
const std::array<std::string_view, 3> ResultsNoteLines{
    "You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend "
    "doing so if your results show ties or are otherwise ambiguous.",
    "",
    "Now that your test has been scored, you may want to turn on \"Show Types\" under the \"Options\" menu "
    "of the test window, to double-check your choices and think them over.",
};

} // namespace Content
