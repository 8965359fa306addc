// The program's built-in texts: the 36 questions, the nine type descriptions and the reference texts,
// in UTF-8. Each is marked for lupdate, which extracts it for the translators, with a comment that
// tells them where it stands; a window translates it when it shows it.
#include "content/Texts.h"

// The marks lupdate reads; here they only build the message.
#define QT_TRANSLATE_NOOP(context, source) Message{context, source, nullptr}
#define QT_TRANSLATE_NOOP3(context, source, disambiguation) Message{context, source, disambiguation}

namespace Content {

// Each statement must end its stem as one sentence and, with " (9)" added while types are shown, still
// wrap to two lines in the 449-pixel statement label. The comment names the types of the two statements.
// Equal stems are told apart by their question, since a translation may word them apart.
const std::array<QuestionText, 36> QuestionTexts{{
    // 1: The Individualist, The Loyalist
     //: Opens question 1, whose two sentences read: "Most of my life I have been full of original ideas, and
     //: happiest when I could give things a personal touch." and "Most of my life I have been loyal to my
     //: friends through thick and thin, and always alert to what could go wrong for them."
    {QT_TRANSLATE_NOOP3("Questions", "Most of my life I have been", "question 1"),
     //: Ends question 1, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions",
         "full of original ideas, and happiest when I could give things a personal touch."),
     //: Ends question 1, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions",
         "loyal to my friends through thick and thin, and always alert to what could go wrong for them.")},
    // 2: The Challenger, The Peacemaker
     //: Opens question 2, whose two sentences read: "When I have disagreed with someone, I have usually said
     //: plainly what I thought—people have always known where they stood with me." and "When I have
     //: disagreed with someone, I have usually let it go for the sake of peace, even when I was fairly sure I
     //: was right."
    {QT_TRANSLATE_NOOP3("Questions", "When I have disagreed with someone, I have usually", "question 2"),
     //: Ends question 2, after "When I have disagreed with someone, I have usually".
     QT_TRANSLATE_NOOP("Questions",
         "said plainly what I thought—people have always known where they stood with me."),
     //: Ends question 2, after "When I have disagreed with someone, I have usually".
     QT_TRANSLATE_NOOP("Questions",
         "let it go for the sake of peace, even when I was fairly sure I was right.")},
    // 3: The Achiever, The Reformer
     //: Opens question 3, whose two sentences read: "At work, what has mattered most to me is getting results
     //: and keeping things moving, without fussing over every detail." and "At work, what has mattered most
     //: to me is getting every detail right, even if it has meant staying late to check everything twice."
    {QT_TRANSLATE_NOOP3("Questions", "At work, what has mattered most to me is", "question 3"),
     //: Ends question 3, after "At work, what has mattered most to me is".
     QT_TRANSLATE_NOOP("Questions",
         "getting results and keeping things moving, without fussing over every detail."),
     //: Ends question 3, after "At work, what has mattered most to me is".
     QT_TRANSLATE_NOOP("Questions",
         "getting every detail right, even if it has meant staying late to check everything twice.")},
    // 4: The Investigator, The Enthusiast
     //: Opens question 4, whose two sentences read: "In my free time I have preferred to dig into one subject
     //: on my own and get to know it inside out." and "In my free time I have preferred to keep busy with new
     //: plans, outings and people, with something always going on."
    {QT_TRANSLATE_NOOP3("Questions", "In my free time I have preferred", "question 4"),
     //: Ends question 4, after "In my free time I have preferred".
     QT_TRANSLATE_NOOP("Questions", "to dig into one subject on my own and get to know it inside out."),
     //: Ends question 4, after "In my free time I have preferred".
     QT_TRANSLATE_NOOP("Questions",
         "to keep busy with new plans, outings and people, with something always going on.")},
    // 5: The Helper, The Individualist
     //: Opens question 5, whose two sentences read: "Most of my life I have been the first to turn up with
     //: soup when a friend was ill, and happy to be needed." and "Most of my life I have been someone who
     //: found beauty and meaning where others saw none."
    {QT_TRANSLATE_NOOP3("Questions", "Most of my life I have been", "question 5"),
     //: Ends question 5, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions",
         "the first to turn up with soup when a friend was ill, and happy to be needed."),
     //: Ends question 5, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions", "someone who found beauty and meaning where others saw none.")},
    // 6: The Loyalist, The Peacemaker
     //: Opens question 6, whose two sentences read: "When a decision has been hard for me, I have talked it
     //: over with friends I trusted until I felt sure enough to go ahead." and "When a decision has been hard
     //: for me, I have weighed every side calmly, even if it meant deciding later than planned."
    {QT_TRANSLATE_NOOP3("Questions", "When a decision has been hard for me, I have", "question 6"),
     //: Ends question 6, after "When a decision has been hard for me, I have".
     QT_TRANSLATE_NOOP("Questions",
         "talked it over with friends I trusted until I felt sure enough to go ahead."),
     //: Ends question 6, after "When a decision has been hard for me, I have".
     QT_TRANSLATE_NOOP("Questions",
         "weighed every side calmly, even if it meant deciding later than planned.")},
    // 7: The Challenger, The Reformer
     //: Opens question 7, whose two sentences read: "When I have been in charge, I have made the hard calls
     //: myself and stood by them, even when people disagreed." and "When I have been in charge, I have set
     //: high standards, starting with myself, and checked the team's work closely."
    {QT_TRANSLATE_NOOP3("Questions", "When I have been in charge, I have", "question 7"),
     //: Ends question 7, after "When I have been in charge, I have".
     QT_TRANSLATE_NOOP("Questions",
         "made the hard calls myself and stood by them, even when people disagreed."),
     //: Ends question 7, after "When I have been in charge, I have".
     QT_TRANSLATE_NOOP("Questions",
         "set high standards, starting with myself, and checked the team's work closely.")},
    // 8: The Helper, The Investigator
     //: Opens question 8, whose two sentences read: "With other people, I have usually been quick to make
     //: myself useful, often before anyone asked me to." and "With other people, I have usually been curious
     //: and asked plenty of questions before saying much about myself."
    {QT_TRANSLATE_NOOP3("Questions", "With other people, I have usually", "question 8"),
     //: Ends question 8, after "With other people, I have usually".
     QT_TRANSLATE_NOOP("Questions", "been quick to make myself useful, often before anyone asked me to."),
     //: Ends question 8, after "With other people, I have usually".
     QT_TRANSLATE_NOOP("Questions",
         "been curious and asked plenty of questions before saying much about myself.")},
    // 9: The Achiever, The Enthusiast
     //: Opens question 9, whose two sentences read: "What has driven me most is the wish to set myself goals
     //: and reach them, one after another." and "What has driven me most is the wish to enjoy life to the
     //: full and try everything it has to offer."
    {QT_TRANSLATE_NOOP3("Questions", "What has driven me most is", "question 9"),
     //: Ends question 9, after "What has driven me most is".
     QT_TRANSLATE_NOOP("Questions", "the wish to set myself goals and reach them, one after another."),
     //: Ends question 9, after "What has driven me most is".
     QT_TRANSLATE_NOOP("Questions", "the wish to enjoy life to the full and try everything it has to offer.")},
    // 10: The Individualist, The Peacemaker
     //: Opens question 10, whose two sentences read: "Most of my life I have been passionate and intense,
     //: putting my whole heart into whatever I cared about." and "Most of my life I have been easygoing and
     //: steady, hard to rattle and pleasant to be around."
    {QT_TRANSLATE_NOOP3("Questions", "Most of my life I have been", "question 10"),
     //: Ends question 10, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions",
         "passionate and intense, putting my whole heart into whatever I cared about."),
     //: Ends question 10, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions", "easygoing and steady, hard to rattle and pleasant to be around.")},
    // 11: The Investigator, The Challenger
     //: Opens question 11, whose two sentences read: "When faced with a problem, I have usually stepped back
     //: to study it on my own—understanding it first and acting second." and "When faced with a problem, I
     //: have usually tackled it head-on and taken charge of putting it right at once."
    {QT_TRANSLATE_NOOP3("Questions", "When faced with a problem, I have usually", "question 11"),
     //: Ends question 11, after "When faced with a problem, I have usually".
     QT_TRANSLATE_NOOP("Questions",
         "stepped back to study it on my own—understanding it first and acting second."),
     //: Ends question 11, after "When faced with a problem, I have usually".
     QT_TRANSLATE_NOOP("Questions", "tackled it head-on and taken charge of putting it right at once.")},
    // 12: The Loyalist, The Reformer
     //: Opens question 12, whose two sentences read: "What has worried me most is that I might be caught
     //: unprepared and fail the people relying on me." and "What has worried me most is that I might treat
     //: someone unfairly without realising it."
    {QT_TRANSLATE_NOOP3("Questions", "What has worried me most is", "question 12"),
     //: Ends question 12, after "What has worried me most is".
     QT_TRANSLATE_NOOP("Questions", "that I might be caught unprepared and fail the people relying on me."),
     //: Ends question 12, after "What has worried me most is".
     QT_TRANSLATE_NOOP("Questions", "that I might treat someone unfairly without realising it.")},
    // 13: The Helper, The Achiever
     //: Opens question 13, whose two sentences read: "What has driven me most is the wish to help, and to
     //: hear someone say, "I couldn't have managed without you."" and "What has driven me most is the wish to
     //: succeed and to be known as someone who gets things done."
    {QT_TRANSLATE_NOOP3("Questions", "What has driven me most is", "question 13"),
     //: Ends question 13, after "What has driven me most is".
     QT_TRANSLATE_NOOP("Questions",
         "the wish to help, and to hear someone say, \"I couldn't have managed without you.\""),
     //: Ends question 13, after "What has driven me most is".
     QT_TRANSLATE_NOOP("Questions",
         "the wish to succeed and to be known as someone who gets things done.")},
    // 14: The Individualist, The Enthusiast
     //: Opens question 14, whose two sentences read: "When life has disappointed me, I have let myself feel
     //: it fully, and come out of it knowing myself better." and "When life has disappointed me, I have
     //: looked on the bright side and moved straight on to the next plan."
    {QT_TRANSLATE_NOOP3("Questions", "When life has disappointed me, I have", "question 14"),
     //: Ends question 14, after "When life has disappointed me, I have".
     QT_TRANSLATE_NOOP("Questions", "let myself feel it fully, and come out of it knowing myself better."),
     //: Ends question 14, after "When life has disappointed me, I have".
     QT_TRANSLATE_NOOP("Questions", "looked on the bright side and moved straight on to the next plan.")},
    // 15: The Investigator, The Reformer
     //: Opens question 15, whose two sentences read: "I have generally thought of myself as a private,
     //: reflective person, keen to know my field better than anyone else." and "I have generally thought of
     //: myself as a serious, conscientious person, keen to see things done properly."
    {QT_TRANSLATE_NOOP3("Questions", "I have generally thought of myself as", "question 15"),
     //: Ends question 15, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions",
         "a private, reflective person, keen to know my field better than anyone else."),
     //: Ends question 15, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions", "a serious, conscientious person, keen to see things done properly.")},
    // 16: The Loyalist, The Challenger
     //: Opens question 16, whose two sentences read: "With people in authority, I have been loyal and hard-
     //: working, though slow to trust them at first." and "With people in authority, I have spoken my mind
     //: plainly, just as I would with anyone else."
    {QT_TRANSLATE_NOOP3("Questions", "With people in authority, I have", "question 16"),
     //: Ends question 16, after "With people in authority, I have".
     QT_TRANSLATE_NOOP("Questions", "been loyal and hard-working, though slow to trust them at first."),
     //: Ends question 16, after "With people in authority, I have".
     QT_TRANSLATE_NOOP("Questions", "spoken my mind plainly, just as I would with anyone else.")},
    // 17: The Peacemaker, The Helper
     //: Opens question 17, whose two sentences read: "In my relationships, I have been accepting and easy to
     //: be with, content to let things take their course." and "In my relationships, I have put in most of
     //: the effort, always noticing what the other person needed."
    {QT_TRANSLATE_NOOP3("Questions", "In my relationships, I have", "question 17"),
     //: Ends question 17, after "In my relationships, I have".
     QT_TRANSLATE_NOOP("Questions",
         "been accepting and easy to be with, content to let things take their course."),
     //: Ends question 17, after "In my relationships, I have".
     QT_TRANSLATE_NOOP("Questions",
         "put in most of the effort, always noticing what the other person needed.")},
    // 18: The Achiever, The Individualist
     //: Opens question 18, whose two sentences read: "I have cared most about making real progress and having
     //: something to show for my efforts." and "I have cared most about doing work that felt truly my own,
     //: even if it paid less."
    {QT_TRANSLATE_NOOP3("Questions", "I have cared most about", "question 18"),
     //: Ends question 18, after "I have cared most about".
     QT_TRANSLATE_NOOP("Questions", "making real progress and having something to show for my efforts."),
     //: Ends question 18, after "I have cared most about".
     QT_TRANSLATE_NOOP("Questions", "doing work that felt truly my own, even if it paid less.")},
    // 19: The Loyalist, The Enthusiast
     //: Opens question 19, whose two sentences read: "When I have thought about the future, I have worked out
     //: what might go wrong and made sure I had a plan B ready." and "When I have thought about the future, I
     //: have pictured all the exciting things that might lie ahead and kept my options open."
    {QT_TRANSLATE_NOOP3("Questions", "When I have thought about the future, I have", "question 19"),
     //: Ends question 19, after "When I have thought about the future, I have".
     QT_TRANSLATE_NOOP("Questions", "worked out what might go wrong and made sure I had a plan B ready."),
     //: Ends question 19, after "When I have thought about the future, I have".
     QT_TRANSLATE_NOOP("Questions",
         "pictured all the exciting things that might lie ahead and kept my options open.")},
    // 20: The Helper, The Reformer
     //: Opens question 20, whose two sentences read: "I have felt best about myself when I have helped
     //: someone who needed me and known I had made a real difference." and "I have felt best about myself
     //: when I have done the right thing, even when no one else would ever have known."
    {QT_TRANSLATE_NOOP3("Questions", "I have felt best about myself when I have", "question 20"),
     //: Ends question 20, after "I have felt best about myself when I have".
     QT_TRANSLATE_NOOP("Questions", "helped someone who needed me and known I had made a real difference."),
     //: Ends question 20, after "I have felt best about myself when I have".
     QT_TRANSLATE_NOOP("Questions",
         "done the right thing, even when no one else would ever have known.")},
    // 21: The Challenger, The Achiever
     //: Opens question 21, whose two sentences read: "When I have wanted something, I have asked for it
     //: straight out and worked hard until I got it." and "When I have wanted something, I have made it my
     //: goal and enjoyed the chase almost as much as the prize."
    {QT_TRANSLATE_NOOP3("Questions", "When I have wanted something, I have", "question 21"),
     //: Ends question 21, after "When I have wanted something, I have".
     QT_TRANSLATE_NOOP("Questions", "asked for it straight out and worked hard until I got it."),
     //: Ends question 21, after "When I have wanted something, I have".
     QT_TRANSLATE_NOOP("Questions", "made it my goal and enjoyed the chase almost as much as the prize.")},
    // 22: The Investigator, The Peacemaker
     //: Opens question 22, whose two sentences read: "In a group, I have usually listened more than I talked,
     //: and noticed a lot about the people around me." and "In a group, I have usually gone along with what
     //: most people wanted and helped keep the peace."
    {QT_TRANSLATE_NOOP3("Questions", "In a group, I have usually", "question 22"),
     //: Ends question 22, after "In a group, I have usually".
     QT_TRANSLATE_NOOP("Questions",
         "listened more than I talked, and noticed a lot about the people around me."),
     //: Ends question 22, after "In a group, I have usually".
     QT_TRANSLATE_NOOP("Questions", "gone along with what most people wanted and helped keep the peace.")},
    // 23: The Loyalist, The Helper
     //: Opens question 23, whose two sentences read: "I have found it hard to open up to new people until I
     //: felt sure I could trust them." and "I have found it hard to ask anyone for help, even when I badly
     //: needed it."
    {QT_TRANSLATE_NOOP3("Questions", "I have found it hard to", "question 23"),
     //: Ends question 23, after "I have found it hard to".
     QT_TRANSLATE_NOOP("Questions", "open up to new people until I felt sure I could trust them."),
     //: Ends question 23, after "I have found it hard to".
     QT_TRANSLATE_NOOP("Questions", "ask anyone for help, even when I badly needed it.")},
    // 24: The Enthusiast, The Challenger
     //: Opens question 24, whose two sentences read: "My energy has mostly gone into trying new things,
     //: learning new skills and keeping life interesting." and "My energy has mostly gone into taking on big
     //: challenges and pushing hard to see them through on my own terms."
    {QT_TRANSLATE_NOOP3("Questions", "My energy has mostly gone into", "question 24"),
     //: Ends question 24, after "My energy has mostly gone into".
     QT_TRANSLATE_NOOP("Questions", "trying new things, learning new skills and keeping life interesting."),
     //: Ends question 24, after "My energy has mostly gone into".
     QT_TRANSLATE_NOOP("Questions",
         "taking on big challenges and pushing hard to see them through on my own terms.")},
    // 25: The Individualist, The Reformer
     //: Opens question 25, whose two sentences read: "I have found it hard to feel that I truly belonged,
     //: even among people who liked me." and "I have found it hard to change course once I had settled on
     //: the right way to do something."
    {QT_TRANSLATE_NOOP3("Questions", "I have found it hard to", "question 25"),
     //: Ends question 25, after "I have found it hard to".
     QT_TRANSLATE_NOOP("Questions", "feel that I truly belonged, even among people who liked me."),
     //: Ends question 25, after "I have found it hard to".
     QT_TRANSLATE_NOOP("Questions", "change course once I had settled on the right way to do something.")},
    // 26: The Peacemaker, The Enthusiast
     //: Opens question 26, whose two sentences read: "What I have wanted most from life is peace of mind, and
     //: a steady, comfortable home among people at ease with one another." and "What I have wanted most from
     //: life is plenty of variety and freedom, with nothing to tie me down for long."
    {QT_TRANSLATE_NOOP3("Questions", "What I have wanted most from life is", "question 26"),
     //: Ends question 26, after "What I have wanted most from life is".
     QT_TRANSLATE_NOOP("Questions",
         "peace of mind, and a steady, comfortable home among people at ease with one another."),
     //: Ends question 26, after "What I have wanted most from life is".
     QT_TRANSLATE_NOOP("Questions", "plenty of variety and freedom, with nothing to tie me down for long.")},
    // 27: The Loyalist, The Achiever
     //: Opens question 27, whose two sentences read: "What I have looked for in a job is security, a team I
     //: could rely on and a boss whose word I could trust." and "What I have looked for in a job is the
     //: chance to prove myself, take on more and move up quickly."
    {QT_TRANSLATE_NOOP3("Questions", "What I have looked for in a job is", "question 27"),
     //: Ends question 27, after "What I have looked for in a job is".
     QT_TRANSLATE_NOOP("Questions", "security, a team I could rely on and a boss whose word I could trust."),
     //: Ends question 27, after "What I have looked for in a job is".
     QT_TRANSLATE_NOOP("Questions", "the chance to prove myself, take on more and move up quickly.")},
    // 28: The Investigator, The Individualist
     //: Opens question 28, whose two sentences read: "When I have been upset, I have taken time alone to
     //: think things through and make sense of what had happened." and "When I have been upset, I have let my
     //: feelings show and tried to put them into words."
    {QT_TRANSLATE_NOOP3("Questions", "When I have been upset, I have", "question 28"),
     //: Ends question 28, after "When I have been upset, I have".
     QT_TRANSLATE_NOOP("Questions",
         "taken time alone to think things through and make sense of what had happened."),
     //: Ends question 28, after "When I have been upset, I have".
     QT_TRANSLATE_NOOP("Questions", "let my feelings show and tried to put them into words.")},
    // 29: The Challenger, The Helper
     //: Opens question 29, whose two sentences read: "When someone close to me has been in trouble, I have
     //: gone straight to their side, ready to fight their corner against anyone." and "When someone close to
     //: me has been in trouble, I have organised whatever they needed, from meals to lifts, often without
     //: being asked."
    {QT_TRANSLATE_NOOP3("Questions", "When someone close to me has been in trouble, I have", "question 29"),
     //: Ends question 29, after "When someone close to me has been in trouble, I have".
     QT_TRANSLATE_NOOP("Questions",
         "gone straight to their side, ready to fight their corner against anyone."),
     //: Ends question 29, after "When someone close to me has been in trouble, I have".
     QT_TRANSLATE_NOOP("Questions",
         "organised whatever they needed, from meals to lifts, often without being asked.")},
    // 30: The Enthusiast, The Reformer
     //: Opens question 30, whose two sentences read: "A motto I have lived by is "Say yes to every new chance
     //: and learn as you go."" and "A motto I have lived by is "Better to do one thing perfectly than many
     //: things badly.""
    {QT_TRANSLATE_NOOP3("Questions", "A motto I have lived by is", "question 30"),
     //: Ends question 30, after "A motto I have lived by is".
     QT_TRANSLATE_NOOP("Questions", "\"Say yes to every new chance and learn as you go.\""),
     //: Ends question 30, after "A motto I have lived by is".
     QT_TRANSLATE_NOOP("Questions", "\"Better to do one thing perfectly than many things badly.\"")},
    // 31: The Peacemaker, The Achiever
     //: Opens question 31, whose two sentences read: "When there has been tension around me, I have calmed
     //: things down and helped people listen to each other and find common ground." and "When there has been
     //: tension around me, I have rallied people round a common goal and made sure everyone's part was
     //: noticed."
    {QT_TRANSLATE_NOOP3("Questions", "When there has been tension around me, I have", "question 31"),
     //: Ends question 31, after "When there has been tension around me, I have".
     QT_TRANSLATE_NOOP("Questions",
         "calmed things down and helped people listen to each other and find common ground."),
     //: Ends question 31, after "When there has been tension around me, I have".
     QT_TRANSLATE_NOOP("Questions",
         "rallied people round a common goal and made sure everyone's part was noticed.")},
    // 32: The Investigator, The Loyalist
    {Message{"Questions", "", nullptr},
     //: The first statement of question 32, a whole sentence that has no opening.
     QT_TRANSLATE_NOOP("Questions",
         "I have needed plenty of time to myself, and I have always been happy to allow others the same."),
     //: The second statement of question 32, a whole sentence that has no opening.
     QT_TRANSLATE_NOOP("Questions",
         "I have needed clear expectations and a manager I could trust, and I have been loyal in return.")},
    // 33: The Individualist, The Challenger
     //: Opens question 33, whose two sentences read: "I have generally thought of myself as a sensitive,
     //: creative person with a rich inner life." and "I have generally thought of myself as a strong,
     //: independent person who has never liked being told what to do."
    {QT_TRANSLATE_NOOP3("Questions", "I have generally thought of myself as", "question 33"),
     //: Ends question 33, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions", "a sensitive, creative person with a rich inner life."),
     //: Ends question 33, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions",
         "a strong, independent person who has never liked being told what to do.")},
    // 34: The Peacemaker, The Reformer
     //: Opens question 34, whose two sentences read: "When something has gone wrong, I have kept a cool head
     //: and got everyone working calmly together until it was sorted out." and "When something has gone
     //: wrong, I have owned up to my part in it and set it right—carefully, step by step."
    {QT_TRANSLATE_NOOP3("Questions", "When something has gone wrong, I have", "question 34"),
     //: Ends question 34, after "When something has gone wrong, I have".
     QT_TRANSLATE_NOOP("Questions",
         "kept a cool head and got everyone working calmly together until it was sorted out."),
     //: Ends question 34, after "When something has gone wrong, I have".
     QT_TRANSLATE_NOOP("Questions", "owned up to my part in it and set it right—carefully, step by step.")},
    // 35: The Enthusiast, The Helper
     //: Opens question 35, whose two sentences read: "Most of my life I have been an optimist, full of ideas,
     //: with more plans than I have ever had time for." and "Most of my life I have been a helper, always
     //: ready to drop everything for a friend."
    {QT_TRANSLATE_NOOP3("Questions", "Most of my life I have been", "question 35"),
     //: Ends question 35, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions",
         "an optimist, full of ideas, with more plans than I have ever had time for."),
     //: Ends question 35, after "Most of my life I have been".
     QT_TRANSLATE_NOOP("Questions", "a helper, always ready to drop everything for a friend.")},
    // 36: The Achiever, The Investigator
     //: Opens question 36, whose two sentences read: "I have generally thought of myself as a doer, full of
     //: energy and happiest with a goal to chase." and "I have generally thought of myself as a thinker,
     //: curious about how things work and quick to solve problems."
    {QT_TRANSLATE_NOOP3("Questions", "I have generally thought of myself as", "question 36"),
     //: Ends question 36, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions", "a doer, full of energy and happiest with a goal to chase."),
     //: Ends question 36, after "I have generally thought of myself as".
     QT_TRANSLATE_NOOP("Questions", "a thinker, curious about how things work and quick to solve problems.")},
}};

// Each description is one paragraph that the windows wrap: it must fit 305 by 161 pixels in the results
// window and 289 by 169 in the type descriptions window.
const std::array<TypeText, 9> TypeTexts{{
     //: The name of type 1, shown as "Type 1, The Reformer" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Reformer"),
     //: The description of type 1, The Reformer.
     QT_TRANSLATE_NOOP("Types",
         "The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a "
         "wish to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to "
         "high standards. That strictness can turn harsh: they may judge others sternly, be rigid about "
         "details, and resent it when others try less hard. Typically they have problems with anger they "
         "will not show and with impatience. At their Best: wise, tolerant and discerning, they accept that "
         "not all can be perfect.")},
     //: The name of type 2, shown as "Type 2, The Helper" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Helper"),
     //: The description of type 2, The Helper.
     QT_TRANSLATE_NOOP("Types",
         "The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and "
         "glad to offer their time and help. They make friends easily and remember the small things that "
         "matter. Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt "
         "when their care goes unthanked. Typically they have problems with possessiveness and with "
         "neglecting their own needs. At their Best: unselfish and humble, they love freely, with no strings "
         "attached.")},
     //: The name of type 3, shown as "Type 3, The Achiever" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Achiever"),
     //: The description of type 3, The Achiever.
     QT_TRANSLATE_NOOP("Types",
         "The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well "
         "and know precisely how to get things done. They motivate others and often rise quickly in their "
         "field. Because they value success so much, they can become overly concerned with their image and "
         "lose touch with their feelings. Typically they have problems with workaholism and competitiveness. "
         "At their Best: sincere and self-accepting, they become a real inspiration to others.")},
     //: The name of type 4, shown as "Type 4, The Individualist" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Individualist"),
     //: The description of type 4, The Individualist.
     QT_TRANSLATE_NOOP("Types",
         "The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look "
         "for meaning in their experience and want to be true to who they really are. They have a gift for "
         "beauty and for understanding pain. They often feel different from other people, and can withdraw "
         "into moods, self-pity or longing for what is missing. Typically they have problems with "
         "melancholy, envy and feeling misunderstood. At their Best: inspired and renewed, they turn their "
         "experiences into something lasting.")},
     //: The name of type 5, shown as "Type 5, The Investigator" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Investigator"),
     //: The description of type 5, The Investigator.
     QT_TRANSLATE_NOOP("Types",
         "The curious, observant type. Fives are alert, insightful and independent; they want to understand "
         "how the world works and can concentrate for hours on what interests them. Many become experts in "
         "their fields. They also tend to hold back, treating their time and energy as scarce, and may live "
         "more in their heads than in their lives. Typically they have problems with detachment and with "
         "feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways "
         "of seeing the world.")},
     //: The name of type 6, shown as "Type 6, The Loyalist" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Loyalist"),
     //: The description of type 6, The Loyalist.
     QT_TRANSLATE_NOOP("Types",
         "The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value "
         "security and stand by the people and causes they believe in. They are good at spotting problems "
         "before they arise. Their alertness can turn to worry: they may doubt themselves, look to others "
         "for reassurance, and swing between caution and defiance. Typically they have problems with "
         "anxiety, suspicion and indecision. At their Best: steady and self-reliant, they find their own "
         "courage and become a rock for others.")},
     //: The name of type 7, shown as "Type 7, The Enthusiast" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Enthusiast"),
     //: The description of type 7, The Enthusiast.
     QT_TRANSLATE_NOOP("Types",
         "The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they "
         "love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to "
         "be with. Always after the next new thing, they may spread themselves too thin, rush from plan to "
         "plan and avoid whatever is boring or painful. Typically they have problems with impatience, "
         "impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find "
         "lasting joy in ordinary life.")},
     //: The name of type 8, shown as "Type 8, The Challenger" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Challenger"),
     //: The description of type 8, The Challenger.
     QT_TRANSLATE_NOOP("Types",
         "The forceful, protective type. Eights are self-confident, strong and direct; they say what they "
         "think, decide fast and take charge when needed. They stand up for anyone who cannot defend "
         "themselves. Wanting to control their own lives and disliking any sign of weakness, they can become "
         "domineering or confrontational, and find it hard to let others close. Typically they have problems "
         "with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they "
         "put their strength at the service of others.")},
     //: The name of type 9, shown as "Type 9, The Peacemaker" and in the results' chart.
    {QT_TRANSLATE_NOOP("Types", "The Peacemaker"),
     //: The description of type 9, The Peacemaker.
     QT_TRANSLATE_NOOP("Types",
         "The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side "
         "of a question and help people get along well. They are good listeners who bring calm to tense "
         "situations. But wanting to keep the peace, they may go along with others to avoid conflict, play "
         "down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. "
         "Typically they have problems with inertia and with knowing what they want. At their Best: present, "
         "steady and fully engaged, they help divided people find common ground.")},
}};

// The instructions box scrolls and wraps any line wider than itself.
//: The instructions: a heading line, then paragraphs separated by an empty line. Lines are broken by hand to
//: fit a box 401 pixels wide.
const Message InstructionsText = QT_TRANSLATE_NOOP("Instructions",
    "Instructions:\n"
    "This is a forced-choice test. Each question offers two\n"
    "statements; choose the one that describes you better, as\n"
    "you have been for most of your life rather than only today.\n"
    "Answer spontaneously: go with your first honest impression\n"
    "instead of analysing each statement or looking for\n"
    "exceptions. Neither statement has to fit you perfectly;\n"
    "simply choose the one that fits you more.\n"
    "\n"
    "Some questions ask for a close call between two ways of\n"
    "behaving that may both seem familiar. If you cannot decide,\n"
    "leave the question and go on; you can come back to it after\n"
    "you have answered the others.\n"
    "\n"
    "The test takes about ten minutes. When all 36 questions are\n"
    "answered, click the Score Test button to see a profile\n"
    "graph of your scores. If you have answered honestly, your\n"
    "basic type should be among your three highest scores.\n"
    "Reading the thumbnail descriptions of the types will help\n"
    "you confirm which of them is yours.");

// Shown without scrolling in a 473-pixel box, so every line fits that width unwrapped.
//: Ways of taking the test again. Lines are broken by hand to fit a box 473 pixels wide without scrolling; a
//: line holding one space separates paragraphs; each list item begins with four spaces and an asterisk, and
//: its second line is indented by sixteen spaces.
const Message DifferentWaysText = QT_TRANSLATE_NOOP("Different Ways",
    "The basic way to take the Orvane Sampler is to answer as\n"
    "you have behaved for most of your life. After that, taking\n"
    "the test again in other ways can be revealing, and\n"
    "entertaining too: each way shows you from another angle.\n"
    " \n"
    "Whichever way you choose, answer consistently within it, and\n"
    "write down the scores you get each time. Your basic type\n"
    "should stay your top score, or at least remain among your\n"
    "top three, whichever way you answer.\n"
    " \n"
    "Here are some points of view you might answer from:\n"
    " \n"
    "    * Your own self-image: the way you see yourself.\n"
    "    * How others see you: answer as a close friend\n"
    "                would answer about you.\n"
    "    * As you were at college age.\n"
    "    * As you are now, after personal growth work.\n"
    "    * At work.\n"
    "    * At home.\n"
    "    * As your opposite: pick the statement that fits\n"
    "                you less, and see which type comes out on top.");

// Every line is centred in a 393-pixel box.
//: The about text: every line is centred in a box 393 pixels wide. Keep the program's name, the web address
//: and the copyright line's name and year as they are.
const Message AboutText = QT_TRANSLATE_NOOP("About",
    "Orvane Sampler v1.0, August 2009\n"
    "\n"
    "The Orvane Sampler is a free test. It is also a short\n"
    "introduction to the complete version of the test,\n"
    "which asks many more questions and gives a fuller\n"
    "report for a small fee. The complete test can be\n"
    "taken online.\n"
    "\n"
    "To learn more, please visit our web site at\n"
    "www.orvanepress.example\n"
    "\n"
    "\n"
    "Copyright © 2009 Orvane Press. All rights reserved.\n"
    "This program may be copied and given away freely,\n"
    "provided that it is not changed or sold.\n"
    "");

// Two paragraphs that the results window wraps into a box of 313 by 137 pixels.
//: Two paragraphs beside the results, which the window wraps itself. "Show Types" and "Options" name the menu
//: item and menu of the test window.
const Message ResultsNoteText = QT_TRANSLATE_NOOP("Results",
    "You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend "
    "doing so if your results show ties or are otherwise ambiguous.\n"
    "\n"
    "Now that your test has been scored, you may want to turn on \"Show Types\" under the \"Options\" menu "
    "of the test window, to double-check your choices and think them over.");

} // namespace Content
