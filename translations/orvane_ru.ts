<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Orvane Sampler v1.0, August 2009

The Orvane Sampler is a free test. It is also a short
introduction to the complete version of the test,
which asks many more questions and gives a fuller
report for a small fee. The complete test can be
taken online.

To learn more, please visit our web site at
www.orvanepress.example


Copyright © 2009 Orvane Press. All rights reserved.
This program may be copied and given away freely,
provided that it is not changed or sold.
</source>
        <extracomment>The about text: every line is centred in a box 393 pixels wide. Keep the program&apos;s name, the web address and the copyright line&apos;s name and year as they are.</extracomment>
        <translation>Orvane Sampler v1.0, август 2009 г.

Orvane Sampler — бесплатный тест. Кроме того,
он даёт представление о полной версии теста:
в ней гораздо больше вопросов, а за небольшую
плату вы получите более подробный отчёт.
Полную версию теста можно пройти онлайн.

Чтобы узнать больше, посетите наш сайт
www.orvanepress.example


© 2009 Orvane Press. Все права защищены.
Программу можно свободно копировать
и распространять без изменений, но не продавать.
</translation>
    </message>
</context>
<context>
    <name>Different Ways</name>
    <message>
        <source>The basic way to take the Orvane Sampler is to answer as
you have behaved for most of your life. After that, taking
the test again in other ways can be revealing, and
entertaining too: each way shows you from another angle.
 
Whichever way you choose, answer consistently within it, and
write down the scores you get each time. Your basic type
should stay your top score, or at least remain among your
top three, whichever way you answer.
 
Here are some points of view you might answer from:
 
    * Your own self-image: the way you see yourself.
    * How others see you: answer as a close friend
                would answer about you.
    * As you were at college age.
    * As you are now, after personal growth work.
    * At work.
    * At home.
    * As your opposite: pick the statement that fits
                you less, and see which type comes out on top.</source>
        <extracomment>Ways of taking the test again. Lines are broken by hand to fit a box 473 pixels wide without scrolling; a line holding one space separates paragraphs; each list item begins with four spaces and an asterisk, and its second line is indented by sixteen spaces.</extracomment>
        <translation>Сначала отвечайте, исходя из того, как вы вели себя
большую часть жизни. Потом пройдите тест ещё раз
по-другому (способы ниже) — это познавательно и
увлекательно: каждый способ покажет вас с новой стороны.
 
Какой бы способ вы ни выбрали, отвечайте в его рамках
последовательно и каждый раз записывайте свои баллы. Ваш
основной тип при любом способе должен оставаться первым
или хотя бы входить в тройку лидеров.
 
Вот несколько способов отвечать:
 
    * Ваше представление о себе: как вы сами себя видите.
    * Как вас видят другие: отвечайте так, как ответил
                бы за вас близкий друг.
    * Вы в юности.
    * Вы сейчас, после работы над собой.
    * Вы на работе.
    * Вы дома.
    * Наоборот: выбирайте утверждение, которое подходит
                вам меньше, и посмотрите, какой тип победит.</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Instructions:
This is a forced-choice test. Each question offers two
statements; choose the one that describes you better, as
you have been for most of your life rather than only today.
Answer spontaneously: go with your first honest impression
instead of analysing each statement or looking for
exceptions. Neither statement has to fit you perfectly;
simply choose the one that fits you more.

Some questions ask for a close call between two ways of
behaving that may both seem familiar. If you cannot decide,
leave the question and go on; you can come back to it after
you have answered the others.

The test takes about ten minutes. When all 36 questions are
answered, click the Score Test button to see a profile
graph of your scores. If you have answered honestly, your
basic type should be among your three highest scores.
Reading the thumbnail descriptions of the types will help
you confirm which of them is yours.</source>
        <extracomment>The instructions: a heading line, then paragraphs separated by an empty line. Lines are broken by hand to fit a box 401 pixels wide.</extracomment>
        <translation>Инструкция
В каждом вопросе нужно выбрать одно из двух утверждений —
то, которое лучше описывает вас на протяжении большей
части жизни, а не только сегодня. Отвечайте не раздумывая:
доверьтесь первому впечатлению, не анализируйте каждое
утверждение и не ищите исключений. Утверждение не
обязательно подойдёт вам идеально — просто выберите
то, которое подходит лучше.

В некоторых вопросах придётся выбирать между двумя
близкими вариантами поведения, и оба могут показаться
знакомыми. Если не можете выбрать, пропустите вопрос
и перейдите к следующему, а к пропущенному можно
вернуться, когда вы ответите на остальные.

Тест занимает около десяти минут. Когда вы ответите на все
36 вопросов, нажмите кнопку «Подвести итоги», и вы увидите
профиль — график ваших баллов. Если вы отвечали честно,
ваш основной тип должен оказаться среди трёх типов
с самыми высокими баллами. Краткие описания типов помогут
вам определить, какой из них ваш.</translation>
    </message>
</context>
<context>
    <name>Orvane</name>
    <message>
        <source>Orvane Sampler Test</source>
        <translation>Тест Orvane Sampler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Reset Test</source>
        <translation>&amp;Сбросить тест</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Show Types</source>
        <translation>Показывать типы</translation>
    </message>
    <message>
        <source>Type Descriptions</source>
        <translation>Описания типов</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Разные способы пройти тест</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Score Test</source>
        <translation>Подвести итоги</translation>
    </message>
    <message>
        <source>Randomize</source>
        <extracomment>A hidden button for testing that answers every question at random.</extracomment>
        <translation>Наугад</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <extracomment>Tooltip of the &quot;&lt; Previous Page&quot; button.</extracomment>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <extracomment>Tooltip of the &quot;Next Page &gt;&quot; button.</extracomment>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>What a screen reader hears before a question&apos;s sentence; %1 is its number.</extracomment>
        <translation>Вопрос %1</translation>
    </message>
    <message>
        <source>Questions %1-%2 of %3</source>
        <extracomment>The page&apos;s questions, as in &quot;Questions 5-8 of 36&quot;.</extracomment>
        <translation>Вопросы %1–%2 из %3</translation>
    </message>
    <message>
        <source>Answered %1 of %2</source>
        <extracomment>How many questions are answered, as in &quot;Answered 12 of 36&quot;.</extracomment>
        <translation>Отвечено: %1 из %2</translation>
    </message>
    <message>
        <source>Unanswered: %1</source>
        <extracomment>Tooltip listing the numbers of the questions not yet answered, as in &quot;Unanswered: 3, 17&quot;.</extracomment>
        <translation>Без ответа: %1</translation>
    </message>
    <message>
        <source>Back to Results</source>
        <translation>К результатам</translation>
    </message>
    <message>
        <source>Questions %1 to %2 of %3</source>
        <extracomment>Said to a screen reader&apos;s user at a page step, as in &quot;Questions 5 to 8 of 36&quot;.</extracomment>
        <translation>Вопросы с %1 по %2 из %3</translation>
    </message>
    <message>
        <source>All questions answered. %1 is available.</source>
        <extracomment>Said to a screen reader&apos;s user when the last question is answered; %1 is the button&apos;s caption.</extracomment>
        <translation>Вы ответили на все вопросы. Теперь можно нажать кнопку «%1».</translation>
    </message>
    <message>
        <source>First question shown</source>
        <comment>scroll bar</comment>
        <extracomment>What a screen reader calls the scroll bar that pages through the questions; it reads the scroll bar&apos;s position after it, the number of the page&apos;s first question.</extracomment>
        <translation>Первый показанный вопрос</translation>
    </message>
</context>
<context>
    <name>Orvane_About</name>
    <message>
        <source>About The Orvane Sampler</source>
        <translation>О программе Orvane Sampler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Orvane_Instructions</name>
    <message>
        <source>Orvane Sampler Instructions</source>
        <translation>Инструкция к Orvane Sampler</translation>
    </message>
    <message>
        <source>Orvane Sampler Instructions:</source>
        <translation>Инструкция к Orvane Sampler</translation>
    </message>
</context>
<context>
    <name>Orvane_Options</name>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Разные способы пройти тест</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler:</source>
        <translation>Разные способы пройти тест</translation>
    </message>
</context>
<context>
    <name>Orvane_Results</name>
    <message>
        <source>%1: %2</source>
        <comment>type and its score</comment>
        <extracomment>A type&apos;s heading and its score, as in &quot;Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvane Sampler results</source>
        <extracomment>The first line of the scores copied to the clipboard.</extracomment>
        <translation>Результаты Orvane Sampler</translation>
    </message>
    <message>
        <source>Top type: %1</source>
        <extracomment>The last line of the copied scores, as in &quot;Top type: Type 5, The Investigator&quot;.</extracomment>
        <translation>Ведущий тип: %1</translation>
    </message>
    <message>
        <source>Orvane Sampler Results</source>
        <translation>Результаты Orvane Sampler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy Scores</source>
        <translation>Копировать баллы</translation>
    </message>
    <message>
        <source>Orvane Sampler Results:</source>
        <translation>Результаты Orvane Sampler</translation>
    </message>
    <message>
        <source>For a thumbnail description, click on a Type below.</source>
        <translation>Щёлкните по типу ниже, чтобы увидеть краткое описание.</translation>
    </message>
    <message>
        <source>Reset Test and Start Again</source>
        <translation>Сбросить и начать заново</translation>
    </message>
    <message>
        <source>&lt; Previous Type</source>
        <translation>&lt; Предыдущий</translation>
    </message>
    <message>
        <source>Next Type &gt;</source>
        <translation>Следующий &gt;</translation>
    </message>
    <message>
        <source>Review Answers, Show Types</source>
        <translation>Просмотреть ответы и типы</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Разные способы пройти тест</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>The label of a bar in the chart, as in &quot;Type 5&quot;; the type&apos;s name stands below it.</extracomment>
        <translation>Тип %1</translation>
    </message>
    <message>
        <source>About these results</source>
        <extracomment>What a screen reader calls the note below the type&apos;s description in the results window.</extracomment>
        <translation>Об этих результатах</translation>
    </message>
    <message>
        <source>Highest score: %1</source>
        <extracomment>Said to a screen reader&apos;s user as the results open, as in &quot;Highest score: Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>Наивысший балл: %1</translation>
    </message>
    <message>
        <source>Highest score %1, shared by: %2</source>
        <extracomment>Said to a screen reader&apos;s user as the results open when types share the highest score, as in &quot;Highest score 6, shared by: Type 2, The Helper; Type 5, The Investigator&quot;.</extracomment>
        <translation>Наивысший балл %1 у нескольких типов: %2</translation>
    </message>
</context>
<context>
    <name>Orvane_Type_Descriptions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Типы</translation>
    </message>
    <message>
        <source>Type &amp;1</source>
        <translation>Тип &amp;1</translation>
    </message>
    <message>
        <source>Type &amp;2</source>
        <translation>Тип &amp;2</translation>
    </message>
    <message>
        <source>Type &amp;3</source>
        <translation>Тип &amp;3</translation>
    </message>
    <message>
        <source>Type &amp;4</source>
        <translation>Тип &amp;4</translation>
    </message>
    <message>
        <source>Type &amp;5</source>
        <translation>Тип &amp;5</translation>
    </message>
    <message>
        <source>Type &amp;6</source>
        <translation>Тип &amp;6</translation>
    </message>
    <message>
        <source>Type &amp;7</source>
        <translation>Тип &amp;7</translation>
    </message>
    <message>
        <source>Type &amp;8</source>
        <translation>Тип &amp;8</translation>
    </message>
    <message>
        <source>Type &amp;9</source>
        <translation>Тип &amp;9</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>The heading of a type&apos;s description, as in &quot;Type 4, The Individualist&quot;.</extracomment>
        <translation>Тип %1 — %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 1</comment>
        <extracomment>Opens question 1, whose two sentences read: &quot;Most of my life I have been full of original ideas, and happiest when I could give things a personal touch.&quot; and &quot;Most of my life I have been loyal to my friends through thick and thin, and always alert to what could go wrong for them.&quot;</extracomment>
        <translation>Сколько себя помню, я —</translation>
    </message>
    <message>
        <source>When I have disagreed with someone, I have usually</source>
        <comment>question 2</comment>
        <extracomment>Opens question 2, whose two sentences read: &quot;When I have disagreed with someone, I have usually said plainly what I thought—people have always known where they stood with me.&quot; and &quot;When I have disagreed with someone, I have usually let it go for the sake of peace, even when I was fairly sure I was right.&quot;</extracomment>
        <translation>Когда я с кем-то расхожусь во мнениях, я обычно</translation>
    </message>
    <message>
        <source>At work, what has mattered most to me is</source>
        <comment>question 3</comment>
        <extracomment>Opens question 3, whose two sentences read: &quot;At work, what has mattered most to me is getting results and keeping things moving, without fussing over every detail.&quot; and &quot;At work, what has mattered most to me is getting every detail right, even if it has meant staying late to check everything twice.&quot;</extracomment>
        <translation>В работе для меня главное —</translation>
    </message>
    <message>
        <source>In my free time I have preferred</source>
        <comment>question 4</comment>
        <extracomment>Opens question 4, whose two sentences read: &quot;In my free time I have preferred to dig into one subject on my own and get to know it inside out.&quot; and &quot;In my free time I have preferred to keep busy with new plans, outings and people, with something always going on.&quot;</extracomment>
        <translation>В свободное время я предпочитаю</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 5</comment>
        <extracomment>Opens question 5, whose two sentences read: &quot;Most of my life I have been the first to turn up with soup when a friend was ill, and happy to be needed.&quot; and &quot;Most of my life I have been someone who found beauty and meaning where others saw none.&quot;</extracomment>
        <translation>Сколько себя помню, я —</translation>
    </message>
    <message>
        <source>When a decision has been hard for me, I have</source>
        <comment>question 6</comment>
        <extracomment>Opens question 6, whose two sentences read: &quot;When a decision has been hard for me, I have talked it over with friends I trusted until I felt sure enough to go ahead.&quot; and &quot;When a decision has been hard for me, I have weighed every side calmly, even if it meant deciding later than planned.&quot;</extracomment>
        <translation>Когда мне трудно принять решение, я</translation>
    </message>
    <message>
        <source>When I have been in charge, I have</source>
        <comment>question 7</comment>
        <extracomment>Opens question 7, whose two sentences read: &quot;When I have been in charge, I have made the hard calls myself and stood by them, even when people disagreed.&quot; and &quot;When I have been in charge, I have set high standards, starting with myself, and checked the team&apos;s work closely.&quot;</extracomment>
        <translation>Когда я в роли руководителя, я</translation>
    </message>
    <message>
        <source>With other people, I have usually</source>
        <comment>question 8</comment>
        <extracomment>Opens question 8, whose two sentences read: &quot;With other people, I have usually been quick to make myself useful, often before anyone asked me to.&quot; and &quot;With other people, I have usually been curious and asked plenty of questions before saying much about myself.&quot;</extracomment>
        <translation>В общении с людьми я обычно</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 9</comment>
        <extracomment>Opens question 9, whose two sentences read: &quot;What has driven me most is the wish to set myself goals and reach them, one after another.&quot; and &quot;What has driven me most is the wish to enjoy life to the full and try everything it has to offer.&quot;</extracomment>
        <translation>Больше всего мной движет</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 10</comment>
        <extracomment>Opens question 10, whose two sentences read: &quot;Most of my life I have been passionate and intense, putting my whole heart into whatever I cared about.&quot; and &quot;Most of my life I have been easygoing and steady, hard to rattle and pleasant to be around.&quot;</extracomment>
        <translation>Сколько себя помню, я —</translation>
    </message>
    <message>
        <source>When faced with a problem, I have usually</source>
        <comment>question 11</comment>
        <extracomment>Opens question 11, whose two sentences read: &quot;When faced with a problem, I have usually stepped back to study it on my own—understanding it first and acting second.&quot; and &quot;When faced with a problem, I have usually tackled it head-on and taken charge of putting it right at once.&quot;</extracomment>
        <translation>Столкнувшись с проблемой, я обычно</translation>
    </message>
    <message>
        <source>tackled it head-on and taken charge of putting it right at once.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>не отступаю, а сразу беру дело в свои руки, чтобы всё исправить.</translation>
    </message>
    <message>
        <source>What has worried me most is</source>
        <comment>question 12</comment>
        <extracomment>Opens question 12, whose two sentences read: &quot;What has worried me most is that I might be caught unprepared and fail the people relying on me.&quot; and &quot;What has worried me most is that I might treat someone unfairly without realising it.&quot;</extracomment>
        <translation>Больше всего я переживаю, что</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 13</comment>
        <extracomment>Opens question 13, whose two sentences read: &quot;What has driven me most is the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;&quot; and &quot;What has driven me most is the wish to succeed and to be known as someone who gets things done.&quot;</extracomment>
        <translation>Больше всего мной движет</translation>
    </message>
    <message>
        <source>When life has disappointed me, I have</source>
        <comment>question 14</comment>
        <extracomment>Opens question 14, whose two sentences read: &quot;When life has disappointed me, I have let myself feel it fully, and come out of it knowing myself better.&quot; and &quot;When life has disappointed me, I have looked on the bright side and moved straight on to the next plan.&quot;</extracomment>
        <translation>Когда меня постигает разочарование, я</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 15</comment>
        <extracomment>Opens question 15, whose two sentences read: &quot;I have generally thought of myself as a private, reflective person, keen to know my field better than anyone else.&quot; and &quot;I have generally thought of myself as a serious, conscientious person, keen to see things done properly.&quot;</extracomment>
        <translation>В целом я считаю себя</translation>
    </message>
    <message>
        <source>With people in authority, I have</source>
        <comment>question 16</comment>
        <extracomment>Opens question 16, whose two sentences read: &quot;With people in authority, I have been loyal and hard- working, though slow to trust them at first.&quot; and &quot;With people in authority, I have spoken my mind plainly, just as I would with anyone else.&quot;</extracomment>
        <translation>С начальством я</translation>
    </message>
    <message>
        <source>In my relationships, I have</source>
        <comment>question 17</comment>
        <extracomment>Opens question 17, whose two sentences read: &quot;In my relationships, I have been accepting and easy to be with, content to let things take their course.&quot; and &quot;In my relationships, I have put in most of the effort, always noticing what the other person needed.&quot;</extracomment>
        <translation>В близких отношениях я</translation>
    </message>
    <message>
        <source>I have cared most about</source>
        <comment>question 18</comment>
        <extracomment>Opens question 18, whose two sentences read: &quot;I have cared most about making real progress and having something to show for my efforts.&quot; and &quot;I have cared most about doing work that felt truly my own, even if it paid less.&quot;</extracomment>
        <translation>Для меня важнее всего</translation>
    </message>
    <message>
        <source>I have felt best about myself when I have</source>
        <comment>question 20</comment>
        <extracomment>Opens question 20, whose two sentences read: &quot;I have felt best about myself when I have helped someone who needed me and known I had made a real difference.&quot; and &quot;I have felt best about myself when I have done the right thing, even when no one else would ever have known.&quot;</extracomment>
        <translation>Больше всего я нравлюсь себе, когда</translation>
    </message>
    <message>
        <source>When I have wanted something, I have</source>
        <comment>question 21</comment>
        <extracomment>Opens question 21, whose two sentences read: &quot;When I have wanted something, I have asked for it straight out and worked hard until I got it.&quot; and &quot;When I have wanted something, I have made it my goal and enjoyed the chase almost as much as the prize.&quot;</extracomment>
        <translation>Когда мне чего-то хочется, я</translation>
    </message>
    <message>
        <source>In a group, I have usually</source>
        <comment>question 22</comment>
        <extracomment>Opens question 22, whose two sentences read: &quot;In a group, I have usually listened more than I talked, and noticed a lot about the people around me.&quot; and &quot;In a group, I have usually gone along with what most people wanted and helped keep the peace.&quot;</extracomment>
        <translation>В компании я обычно</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 23</comment>
        <extracomment>Opens question 23, whose two sentences read: &quot;I have found it hard to open up to new people until I felt sure I could trust them.&quot; and &quot;I have found it hard to ask anyone for help, even when I badly needed it.&quot;</extracomment>
        <translation>Мне трудно</translation>
    </message>
    <message>
        <source>My energy has mostly gone into</source>
        <comment>question 24</comment>
        <extracomment>Opens question 24, whose two sentences read: &quot;My energy has mostly gone into trying new things, learning new skills and keeping life interesting.&quot; and &quot;My energy has mostly gone into taking on big challenges and pushing hard to see them through on my own terms.&quot;</extracomment>
        <translation>Больше всего сил я трачу на то, чтобы</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 25</comment>
        <extracomment>Opens question 25, whose two sentences read: &quot;I have found it hard to feel that I truly belonged, even among people who liked me.&quot; and &quot;I have found it hard to change course once I had settled on the right way to do something.&quot;</extracomment>
        <translation>Мне трудно</translation>
    </message>
    <message>
        <source>What I have wanted most from life is</source>
        <comment>question 26</comment>
        <extracomment>Opens question 26, whose two sentences read: &quot;What I have wanted most from life is peace of mind, and a steady, comfortable home among people at ease with one another.&quot; and &quot;What I have wanted most from life is plenty of variety and freedom, with nothing to tie me down for long.&quot;</extracomment>
        <translation>Главное, чего я хочу от жизни, —</translation>
    </message>
    <message>
        <source>What I have looked for in a job is</source>
        <comment>question 27</comment>
        <extracomment>Opens question 27, whose two sentences read: &quot;What I have looked for in a job is security, a team I could rely on and a boss whose word I could trust.&quot; and &quot;What I have looked for in a job is the chance to prove myself, take on more and move up quickly.&quot;</extracomment>
        <translation>В работе я ищу</translation>
    </message>
    <message>
        <source>When I have been upset, I have</source>
        <comment>question 28</comment>
        <extracomment>Opens question 28, whose two sentences read: &quot;When I have been upset, I have taken time alone to think things through and make sense of what had happened.&quot; and &quot;When I have been upset, I have let my feelings show and tried to put them into words.&quot;</extracomment>
        <translation>Когда что-то меня расстраивает, я</translation>
    </message>
    <message>
        <source>When someone close to me has been in trouble, I have</source>
        <comment>question 29</comment>
        <extracomment>Opens question 29, whose two sentences read: &quot;When someone close to me has been in trouble, I have gone straight to their side, ready to fight their corner against anyone.&quot; and &quot;When someone close to me has been in trouble, I have organised whatever they needed, from meals to lifts, often without being asked.&quot;</extracomment>
        <translation>Когда кто-то из близких попадает в беду, я</translation>
    </message>
    <message>
        <source>When there has been tension around me, I have</source>
        <comment>question 31</comment>
        <extracomment>Opens question 31, whose two sentences read: &quot;When there has been tension around me, I have calmed things down and helped people listen to each other and find common ground.&quot; and &quot;When there has been tension around me, I have rallied people round a common goal and made sure everyone&apos;s part was noticed.&quot;</extracomment>
        <translation>Когда вокруг меня возникает напряжение, я</translation>
    </message>
    <message>
        <source>calmed things down and helped people listen to each other and find common ground.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>разряжаю обстановку и помогаю людям услышать друг друга и найти общий язык.</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 33</comment>
        <extracomment>Opens question 33, whose two sentences read: &quot;I have generally thought of myself as a sensitive, creative person with a rich inner life.&quot; and &quot;I have generally thought of myself as a strong, independent person who has never liked being told what to do.&quot;</extracomment>
        <translation>В целом я считаю себя</translation>
    </message>
    <message>
        <source>a sensitive, creative person with a rich inner life.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком чутким и творческим, с богатым внутренним миром.</translation>
    </message>
    <message>
        <source>When something has gone wrong, I have</source>
        <comment>question 34</comment>
        <extracomment>Opens question 34, whose two sentences read: &quot;When something has gone wrong, I have kept a cool head and got everyone working calmly together until it was sorted out.&quot; and &quot;When something has gone wrong, I have owned up to my part in it and set it right—carefully, step by step.&quot;</extracomment>
        <translation>Когда что-то идёт не так, я</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 35</comment>
        <extracomment>Opens question 35, whose two sentences read: &quot;Most of my life I have been an optimist, full of ideas, with more plans than I have ever had time for.&quot; and &quot;Most of my life I have been a helper, always ready to drop everything for a friend.&quot;</extracomment>
        <translation>Сколько себя помню, я —</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 36</comment>
        <extracomment>Opens question 36, whose two sentences read: &quot;I have generally thought of myself as a doer, full of energy and happiest with a goal to chase.&quot; and &quot;I have generally thought of myself as a thinker, curious about how things work and quick to solve problems.&quot;</extracomment>
        <translation>В целом я считаю себя</translation>
    </message>
    <message>
        <source>full of original ideas, and happiest when I could give things a personal touch.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек с массой оригинальных идей, который больше всего любит привносить во всё что-то своё.</translation>
    </message>
    <message>
        <source>loyal to my friends through thick and thin, and always alert to what could go wrong for them.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек, преданный друзьям несмотря ни на что, который всегда настороже: вдруг у них что-то пойдёт не так.</translation>
    </message>
    <message>
        <source>let it go for the sake of peace, even when I was fairly sure I was right.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>не настаиваю на своём ради мира и спокойствия, даже если почти не сомневаюсь в своей правоте.</translation>
    </message>
    <message>
        <source>getting results and keeping things moving, without fussing over every detail.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>добиваться результата и двигать дело вперёд, не зацикливаясь на каждой мелочи.</translation>
    </message>
    <message>
        <source>getting every detail right, even if it has meant staying late to check everything twice.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>добиваться точности в каждой мелочи, даже если ради этого приходится задерживаться допоздна и всё перепроверять.</translation>
    </message>
    <message>
        <source>to keep busy with new plans, outings and people, with something always going on.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>строить новые планы, куда-то выбираться и встречаться с людьми, чтобы всё время что-то происходило.</translation>
    </message>
    <message>
        <source>talked it over with friends I trusted until I felt sure enough to go ahead.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>советуюсь с друзьями, которым доверяю, пока не почувствую себя достаточно уверенно, чтобы действовать.</translation>
    </message>
    <message>
        <source>weighed every side calmly, even if it meant deciding later than planned.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>спокойно взвешиваю все за и против, даже если из-за этого приходится определяться позже, чем планировалось.</translation>
    </message>
    <message>
        <source>made the hard calls myself and stood by them, even when people disagreed.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>принимаю трудные решения лично и отстаиваю их, даже если другие не согласны.</translation>
    </message>
    <message>
        <source>been quick to make myself useful, often before anyone asked me to.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>быстро нахожу, чем помочь, часто ещё до того, как меня об этом попросят.</translation>
    </message>
    <message>
        <source>been curious and asked plenty of questions before saying much about myself.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>с любопытством расспрашиваю собеседника, прежде чем подробно рассказывать о себе.</translation>
    </message>
    <message>
        <source>the wish to set myself goals and reach them, one after another.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>желание ставить себе цели и достигать их — одну за другой.</translation>
    </message>
    <message>
        <source>the wish to enjoy life to the full and try everything it has to offer.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>желание наслаждаться жизнью сполна и попробовать всё, что она может предложить.</translation>
    </message>
    <message>
        <source>stepped back to study it on my own—understanding it first and acting second.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>беру паузу и разбираюсь в ней в одиночку: сначала понять, потом действовать.</translation>
    </message>
    <message>
        <source>that I might be caught unprepared and fail the people relying on me.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>меня застанут врасплох и я подведу тех, кто на меня рассчитывает.</translation>
    </message>
    <message>
        <source>the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>желание помогать — и услышать от кого-то: «Без тебя ничего бы не вышло».</translation>
    </message>
    <message>
        <source>let myself feel it fully, and come out of it knowing myself better.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>позволяю себе прочувствовать его до конца и в итоге лучше понимаю себя.</translation>
    </message>
    <message>
        <source>looked on the bright side and moved straight on to the next plan.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>ищу во всём хорошее и сразу переключаюсь на новые планы.</translation>
    </message>
    <message>
        <source>a serious, conscientious person, keen to see things done properly.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком серьёзным и добросовестным, для которого важно, чтобы всё делалось как следует.</translation>
    </message>
    <message>
        <source>been loyal and hard-working, though slow to trust them at first.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>веду себя лояльно и работаю с полной отдачей, хотя поначалу не спешу ему доверять.</translation>
    </message>
    <message>
        <source>spoken my mind plainly, just as I would with anyone else.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>прямо говорю, что думаю, — так же, как и с любым другим человеком.</translation>
    </message>
    <message>
        <source>been accepting and easy to be with, content to let things take their course.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>принимаю другого человека таким, какой он есть, не создаю сложностей и позволяю всему идти своим чередом.</translation>
    </message>
    <message>
        <source>put in most of the effort, always noticing what the other person needed.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>вкладываю больше сил, чем другая сторона, и всегда замечаю, что ему нужно.</translation>
    </message>
    <message>
        <source>making real progress and having something to show for my efforts.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>видеть реальный прогресс и ощутимые плоды своих усилий.</translation>
    </message>
    <message>
        <source>doing work that felt truly my own, even if it paid less.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>заниматься делом, которое я ощущаю по-настоящему своим, даже если оно хуже оплачивается.</translation>
    </message>
    <message>
        <source>When I have thought about the future, I have</source>
        <comment>question 19</comment>
        <extracomment>Opens question 19, whose two sentences read: &quot;When I have thought about the future, I have worked out what might go wrong and made sure I had a plan B ready.&quot; and &quot;When I have thought about the future, I have pictured all the exciting things that might lie ahead and kept my options open.&quot;</extracomment>
        <translation>Думая о будущем, я</translation>
    </message>
    <message>
        <source>worked out what might go wrong and made sure I had a plan B ready.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>прикидываю, что может пойти не так, и слежу, чтобы у меня был наготове план Б.</translation>
    </message>
    <message>
        <source>pictured all the exciting things that might lie ahead and kept my options open.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>представляю, сколько всего интересного может ждать впереди, и не закрываю для себя никаких вариантов.</translation>
    </message>
    <message>
        <source>asked for it straight out and worked hard until I got it.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>прямо прошу об этом и упорно тружусь, пока не добьюсь желаемого.</translation>
    </message>
    <message>
        <source>trying new things, learning new skills and keeping life interesting.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>пробовать новое, осваивать новые навыки и не давать жизни стать скучной.</translation>
    </message>
    <message>
        <source>feel that I truly belonged, even among people who liked me.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>по-настоящему почувствовать, что я на своём месте, даже среди людей, которым я нравлюсь.</translation>
    </message>
    <message>
        <source>peace of mind, and a steady, comfortable home among people at ease with one another.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>душевный покой и надёжный, уютный дом, где всем легко друг с другом.</translation>
    </message>
    <message>
        <source>plenty of variety and freedom, with nothing to tie me down for long.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>много разнообразия и свободы, чтобы ничто меня надолго не связывало.</translation>
    </message>
    <message>
        <source>security, a team I could rely on and a boss whose word I could trust.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>стабильность, команду, на которую можно положиться, и начальника, которому можно верить на слово.</translation>
    </message>
    <message>
        <source>the chance to prove myself, take on more and move up quickly.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>возможность проявить себя, замахнуться на большее и быстро сделать карьеру.</translation>
    </message>
    <message>
        <source>let my feelings show and tried to put them into words.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>не скрываю своих чувств и стараюсь выразить их словами.</translation>
    </message>
    <message>
        <source>organised whatever they needed, from meals to lifts, often without being asked.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>организую всё, что ему нужно: привожу еду, подвожу куда надо — часто даже без просьбы.</translation>
    </message>
    <message>
        <source>A motto I have lived by is</source>
        <comment>question 30</comment>
        <extracomment>Opens question 30, whose two sentences read: &quot;A motto I have lived by is &quot;Say yes to every new chance and learn as you go.&quot;&quot; and &quot;A motto I have lived by is &quot;Better to do one thing perfectly than many things badly.&quot;&quot;</extracomment>
        <translation>Всю жизнь я следую девизу</translation>
    </message>
    <message>
        <source>&quot;Say yes to every new chance and learn as you go.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«Хватайся за любую новую возможность, а учиться будешь по ходу дела».</translation>
    </message>
    <message>
        <source>&quot;Better to do one thing perfectly than many things badly.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«Лучше сделать одно дело идеально, чем много дел — плохо».</translation>
    </message>
    <message>
        <source>I have needed plenty of time to myself, and I have always been happy to allow others the same.</source>
        <extracomment>The first statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>Мне всегда нужно много времени наедине с собой, и я охотно даю другим такую же возможность.</translation>
    </message>
    <message>
        <source>I have needed clear expectations and a manager I could trust, and I have been loyal in return.</source>
        <extracomment>The second statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>Мне всегда нужны ясные требования и руководитель, которому можно доверять, — и я отвечаю на это верностью.</translation>
    </message>
    <message>
        <source>a strong, independent person who has never liked being told what to do.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком сильным и независимым, который не любит, когда ему указывают, что делать.</translation>
    </message>
    <message>
        <source>an optimist, full of ideas, with more plans than I have ever had time for.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек, полный оптимизма и идей, у которого планов всегда больше, чем времени на них.</translation>
    </message>
    <message>
        <source>a helper, always ready to drop everything for a friend.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек, который всегда рад помочь и готов бросить всё ради друга.</translation>
    </message>
    <message>
        <source>a doer, full of energy and happiest with a goal to chase.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком дела, полным энергии, которому лучше всего, когда впереди есть цель.</translation>
    </message>
    <message>
        <source>a thinker, curious about how things work and quick to solve problems.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком мысли, которому интересно, как всё устроено, и который быстро решает задачи.</translation>
    </message>
    <message>
        <source>the first to turn up with soup when a friend was ill, and happy to be needed.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек, который первым приходит с супом к заболевшему другу и любит быть нужным.</translation>
    </message>
    <message>
        <source>passionate and intense, putting my whole heart into whatever I cared about.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек увлечённый и глубоко чувствующий, который вкладывает всю душу во всё, что ему дорого.</translation>
    </message>
    <message>
        <source>that I might treat someone unfairly without realising it.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>могу несправедливо обойтись с кем-то, даже не осознавая этого.</translation>
    </message>
    <message>
        <source>listened more than I talked, and noticed a lot about the people around me.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>больше слушаю, чем говорю, и многое подмечаю в окружающих.</translation>
    </message>
    <message>
        <source>kept a cool head and got everyone working calmly together until it was sorted out.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>сохраняю хладнокровие и помогаю всем спокойно действовать сообща, пока всё не уладится.</translation>
    </message>
    <message>
        <source>owned up to my part in it and set it right—carefully, step by step.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>признаю свою долю вины и всё исправляю — тщательно, шаг за шагом.</translation>
    </message>
    <message>
        <source>someone who found beauty and meaning where others saw none.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек, который находит красоту и смысл там, где другие их не видят.</translation>
    </message>
    <message>
        <source>easygoing and steady, hard to rattle and pleasant to be around.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>человек спокойный и уравновешенный, которого трудно выбить из колеи и с которым приятно общаться.</translation>
    </message>
    <message>
        <source>ask anyone for help, even when I badly needed it.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>просить кого-то о помощи, даже когда она мне очень нужна.</translation>
    </message>
    <message>
        <source>rallied people round a common goal and made sure everyone&apos;s part was noticed.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>объединяю людей общей целью и слежу, чтобы вклад каждого был замечен.</translation>
    </message>
    <message>
        <source>to dig into one subject on my own and get to know it inside out.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>в одиночку с головой погружаться в какую-нибудь тему и изучать её вдоль и поперёк.</translation>
    </message>
    <message>
        <source>set high standards, starting with myself, and checked the team&apos;s work closely.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>ставлю высокую планку прежде всего себе и внимательно проверяю работу команды.</translation>
    </message>
    <message>
        <source>a private, reflective person, keen to know my field better than anyone else.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>человеком сдержанным и вдумчивым, который стремится разбираться в своей области лучше всех.</translation>
    </message>
    <message>
        <source>made it my goal and enjoyed the chase almost as much as the prize.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>ставлю это своей целью, и сам путь к ней радует меня почти так же, как результат.</translation>
    </message>
    <message>
        <source>open up to new people until I felt sure I could trust them.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>открываться новым людям, пока я не пойму наверняка, что им можно доверять.</translation>
    </message>
    <message>
        <source>taking on big challenges and pushing hard to see them through on my own terms.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>браться за большие, трудные задачи и упорно доводить их до конца по-своему.</translation>
    </message>
    <message>
        <source>taken time alone to think things through and make sense of what had happened.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>беру паузу, чтобы наедине с собой всё обдумать и понять, что произошло.</translation>
    </message>
    <message>
        <source>helped someone who needed me and known I had made a real difference.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>помогаю тому, кто во мне нуждается, и вижу, что моя помощь многое для него меняет.</translation>
    </message>
    <message>
        <source>done the right thing, even when no one else would ever have known.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>поступаю правильно, даже если об этом никто никогда не узнает.</translation>
    </message>
    <message>
        <source>change course once I had settled on the right way to do something.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>отказываться от своего подхода, если он кажется мне единственно верным.</translation>
    </message>
    <message>
        <source>the wish to succeed and to be known as someone who gets things done.</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>желание добиться успеха и прослыть человеком, который доводит дело до конца.</translation>
    </message>
    <message>
        <source>gone along with what most people wanted and helped keep the peace.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>поддерживаю то, чего хочет большинство, и стараюсь, чтобы не было ссор.</translation>
    </message>
    <message>
        <source>gone straight to their side, ready to fight their corner against anyone.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>сразу оказываюсь рядом, чтобы встать за него горой против кого угодно.</translation>
    </message>
    <message>
        <source>said plainly what I thought—people have always known where they stood with me.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>прямо говорю, что думаю, — и люди всегда знают, чего от меня ждать.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend doing so if your results show ties or are otherwise ambiguous.

Now that your test has been scored, you may want to turn on &quot;Show Types&quot; under the &quot;Options&quot; menu of the test window, to double-check your choices and think them over.</source>
        <extracomment>Two paragraphs beside the results, which the window wraps itself. &quot;Show Types&quot; and &quot;Options&quot; name the menu item and menu of the test window.</extracomment>
        <translation>Вы можете бесплатно проходить Orvane Sampler сколько угодно раз. Рекомендуем пройти его ещё раз, если у нескольких типов одинаковые баллы или результаты неоднозначны.

Теперь, когда результаты подсчитаны, включите параметр «Показывать типы» в меню «Параметры» окна теста, чтобы перепроверить и обдумать свои ответы.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 menu</source>
        <extracomment>What a screen reader&apos;s user hears as a menu opens; %1 is the menu&apos;s title, as in &quot;File menu&quot;.</extracomment>
        <translation>Меню «%1»</translation>
    </message>
</context>
<context>
    <name>Types</name>
    <message>
        <source>The Reformer</source>
        <extracomment>The name of type 1, shown as &quot;Type 1, The Reformer&quot; and in the results&apos; chart.</extracomment>
        <translation>Реформатор</translation>
    </message>
    <message>
        <source>The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a wish to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to high standards. That strictness can turn harsh: they may judge others sternly, be rigid about details, and resent it when others try less hard. Typically they have problems with anger they will not show and with impatience. At their Best: wise, tolerant and discerning, they accept that not all can be perfect.</source>
        <extracomment>The description of type 1, The Reformer.</extracomment>
        <translation>Принципиальный, взыскательный тип. Реформаторы добросовестны, твёрдо знают, что правильно, а что нет, и стремятся улучшить всё, к чему прикасаются. Они организованны, надёжны, справедливы и многого ждут от себя. Строгость может перейти в жёсткость: они бывают суровы к людям, педантичны в мелочах и недовольны, когда другие стараются меньше, чем они. Типичные проблемы: скрытый гнев и нетерпеливость. В лучшем проявлении: мудрые, терпимые и проницательные, они готовы признать, что не всё может быть совершенным.</translation>
    </message>
    <message>
        <source>The Helper</source>
        <extracomment>The name of type 2, shown as &quot;Type 2, The Helper&quot; and in the results&apos; chart.</extracomment>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and glad to offer their time and help. They make friends easily and remember the small things that matter. Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt when their care goes unthanked. Typically they have problems with possessiveness and with neglecting their own needs. At their Best: unselfish and humble, they love freely, with no strings attached.</source>
        <extracomment>The description of type 2, The Helper.</extracomment>
        <translation>Сердечный, щедрый тип. Помощники заботливы и великодушны, сразу замечают, что нужно другим, и охотно тратят на них время и силы. Они легко заводят друзей и помнят о мелочах, которые много значат. Но они могут отдавать себя другим, чтобы заслужить любовь, с трудом просят что-то для себя и обижаются, когда их забота остаётся без благодарности. Типичные проблемы: собственничество и пренебрежение своими нуждами. В лучшем проявлении: бескорыстные и скромные, они любят искренне, ничего не требуя взамен.</translation>
    </message>
    <message>
        <source>The Achiever</source>
        <extracomment>The name of type 3, shown as &quot;Type 3, The Achiever&quot; and in the results&apos; chart.</extracomment>
        <translation>Победитель</translation>
    </message>
    <message>
        <source>The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well and know precisely how to get things done. They motivate others and often rise quickly in their field. Because they value success so much, they can become overly concerned with their image and lose touch with their feelings. Typically they have problems with workaholism and competitiveness. At their Best: sincere and self-accepting, they become a real inspiration to others.</source>
        <extracomment>The description of type 3, The Achiever.</extracomment>
        <translation>Целеустремлённый, гибкий тип. Победители энергичны, уверены в себе и нацелены на результат; они производят хорошее впечатление и точно знают, как добиться своего. Они мотивируют других и нередко быстро делают карьеру. Поскольку успех для них так важен, они могут чрезмерно заботиться о своём имидже и переставать прислушиваться к своим чувствам. Типичные проблемы: трудоголизм и дух соперничества. В лучшем проявлении: искренние и в ладу с собой, они становятся для других настоящим источником вдохновения.</translation>
    </message>
    <message>
        <source>The Individualist</source>
        <extracomment>The name of type 4, shown as &quot;Type 4, The Individualist&quot; and in the results&apos; chart.</extracomment>
        <translation>Индивидуалист</translation>
    </message>
    <message>
        <source>The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look for meaning in their experience and want to be true to who they really are. They have a gift for beauty and for understanding pain. They often feel different from other people, and can withdraw into moods, self-pity or longing for what is missing. Typically they have problems with melancholy, envy and feeling misunderstood. At their Best: inspired and renewed, they turn their experiences into something lasting.</source>
        <extracomment>The description of type 4, The Individualist.</extracomment>
        <translation>Глубоко чувствующий, экспрессивный тип. Индивидуалисты искренни, креативны и самобытны; они ищут смысл в своём опыте и хотят быть верными себе. У них есть дар видеть красоту и понимать боль. Они часто ощущают себя не такими, как все, и могут замыкаться в своих настроениях, жалости к себе или тоске по тому, чего нет. Типичные проблемы: меланхолия, зависть и чувство, что их не понимают. В лучшем проявлении: вдохновенные и полные новых сил, они превращают пережитое в нечто непреходящее.</translation>
    </message>
    <message>
        <source>The Investigator</source>
        <extracomment>The name of type 5, shown as &quot;Type 5, The Investigator&quot; and in the results&apos; chart.</extracomment>
        <translation>Исследователь</translation>
    </message>
    <message>
        <source>The curious, observant type. Fives are alert, insightful and independent; they want to understand how the world works and can concentrate for hours on what interests them. Many become experts in their fields. They also tend to hold back, treating their time and energy as scarce, and may live more in their heads than in their lives. Typically they have problems with detachment and with feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways of seeing the world.</source>
        <extracomment>The description of type 5, The Investigator.</extracomment>
        <translation>Любознательный, наблюдательный тип. Исследователи внимательны, проницательны и независимы; они хотят понять, как устроен мир, и могут часами сосредоточенно заниматься тем, что им интересно. Многие становятся экспертами в своей области. Они склонны держаться в стороне, экономят время и силы, словно их всегда не хватает, и живут больше в мыслях, чем в реальности. Типичные проблемы: отстранённость и неловкость в общении. В лучшем проявлении: трезвомыслящие и дальновидные, они предлагают другим свежий взгляд на мир.</translation>
    </message>
    <message>
        <source>The Loyalist</source>
        <extracomment>The name of type 6, shown as &quot;Type 6, The Loyalist&quot; and in the results&apos; chart.</extracomment>
        <translation>Верный соратник</translation>
    </message>
    <message>
        <source>The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value security and stand by the people and causes they believe in. They are good at spotting problems before they arise. Their alertness can turn to worry: they may doubt themselves, look to others for reassurance, and swing between caution and defiance. Typically they have problems with anxiety, suspicion and indecision. At their Best: steady and self-reliant, they find their own courage and become a rock for others.</source>
        <extracomment>The description of type 6, The Loyalist.</extracomment>
        <translation>Надёжный, бдительный тип. Верные соратники ответственны, трудолюбивы, преданны и обязательны; они ценят безопасность и стоят горой за людей и идеи, в которые верят. Они заранее замечают проблемы. Их бдительность может перейти в тревогу: они сомневаются в себе, ищут поддержки и мечутся между осторожностью и бунтарством. Типичные проблемы: тревожность, подозрительность и нерешительность. В лучшем проявлении: стойкие и самостоятельные, они обретают смелость и становятся опорой для других.</translation>
    </message>
    <message>
        <source>The Enthusiast</source>
        <extracomment>The name of type 7, shown as &quot;Type 7, The Enthusiast&quot; and in the results&apos; chart.</extracomment>
        <translation>Энтузиаст</translation>
    </message>
    <message>
        <source>The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to be with. Always after the next new thing, they may spread themselves too thin, rush from plan to plan and avoid whatever is boring or painful. Typically they have problems with impatience, impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find lasting joy in ordinary life.</source>
        <extracomment>The description of type 7, The Enthusiast.</extracomment>
        <translation>Живой, любящий приключения тип. Энтузиасты общительны, оптимистичны и всем интересуются; они обожают новые впечатления и повсюду видят возможности. Они сообразительны, любят пошутить, и с ними весело. Вечно в погоне за новым, они могут распыляться, метаться от плана к плану и избегать всего скучного или болезненного. Типичные проблемы: нетерпеливость, импульсивность и неумение доводить начатое до конца. В лучшем проявлении: собранные и искренне благодарные, они находят неиссякаемую радость в обычной жизни.</translation>
    </message>
    <message>
        <source>The Challenger</source>
        <extracomment>The name of type 8, shown as &quot;Type 8, The Challenger&quot; and in the results&apos; chart.</extracomment>
        <translation>Борец</translation>
    </message>
    <message>
        <source>The forceful, protective type. Eights are self-confident, strong and direct; they say what they think, decide fast and take charge when needed. They stand up for anyone who cannot defend themselves. Wanting to control their own lives and disliking any sign of weakness, they can become domineering or confrontational, and find it hard to let others close. Typically they have problems with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they put their strength at the service of others.</source>
        <extracomment>The description of type 8, The Challenger.</extracomment>
        <translation>Напористый тип, оберегающий своих. Борцы уверены в себе, сильны и прямолинейны; они говорят, что думают, быстро принимают решения и при необходимости берут всё в свои руки. Они заступаются за тех, кто не может защитить себя. Стремясь управлять своей жизнью и не терпя слабости, они могут становиться властными или конфликтными. Кроме того, им трудно подпускать других к себе. Типичные проблемы: вспыльчивость и страх показаться уязвимыми. В лучшем проявлении: великодушные и владеющие собой, они ставят свою силу на службу другим.</translation>
    </message>
    <message>
        <source>The Peacemaker</source>
        <extracomment>The name of type 9, shown as &quot;Type 9, The Peacemaker&quot; and in the results&apos; chart.</extracomment>
        <translation>Миротворец</translation>
    </message>
    <message>
        <source>The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side of a question and help people get along well. They are good listeners who bring calm to tense situations. But wanting to keep the peace, they may go along with others to avoid conflict, play down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. Typically they have problems with inertia and with knowing what they want. At their Best: present, steady and fully engaged, they help divided people find common ground.</source>
        <extracomment>The description of type 9, The Peacemaker.</extracomment>
        <translation>Мягкий, покладистый тип. Миротворцы терпеливы, восприимчивы и умеют ободрить; они видят все стороны вопроса и мирят людей. Они хорошо слушают и вносят спокойствие в напряжённые ситуации. Но, не желая конфликтов, они могут уступать, забывать о своих желаниях и уходить в удобную рутину, а под давлением — тихо упрямиться. Типичные проблемы: инертность и непонимание того, чего они хотят. В лучшем проявлении: осознанные, стойкие и деятельные, они помогают разобщённым людям найти общий язык.</translation>
    </message>
</context>
</TS>
