<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Orvane Sampler v1.0, August 2009

Der Orvane Sampler ist ein kostenloser Test.
Er bietet zugleich einen Vorgeschmack auf die
Vollversion, die viel mehr Fragen stellt und für
eine kleine Gebühr einen ausführlicheren Bericht
liefert. Die Vollversion ist online verfügbar.

Mehr erfahren Sie auf unserer Website unter
www.orvanepress.example


Copyright © 2009 Orvane Press.
Alle Rechte vorbehalten. Kopieren und Weitergabe
sind gestattet, Änderung und Verkauf nicht.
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
        <translation>Zunächst beantworten Sie die Fragen so, wie Sie sich die
meiste Zeit Ihres Lebens verhalten haben. Danach
kann es aufschlussreich und auch unterhaltsam sein, den Test
aus anderen Blickwinkeln zu wiederholen: Jeder zeigt Sie
von einer anderen Seite.
 
Für welchen Blickwinkel Sie sich auch entscheiden, bleiben
Sie beim ganzen Test dabei, und notieren Sie jedes Mal Ihre Werte.
Ihr Grundtyp sollte dabei stets den höchsten Wert oder
zumindest einen der drei höchsten Werte erreichen.
 
Sie können zum Beispiel aus diesen Blickwinkeln antworten:
 
    * Ihr Selbstbild: wie Sie sich selbst sehen.
    * Wie andere Sie sehen: aus der Sicht von jemandem,
                der Sie gut kennt.
    * Wie Sie mit Anfang zwanzig waren.
    * Wie Sie heute sind, nachdem Sie an sich gearbeitet haben.
    * Bei der Arbeit.
    * Zu Hause.
    * Als Ihr Gegenteil: Wählen Sie die Aussage, die weniger
                zutrifft. Welcher Typ liegt dann vorn?</translation>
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
        <translation>Anleitung:
Bei diesem Test müssen Sie sich jeweils entscheiden: Jede
Frage bietet zwei Aussagen. Wählen Sie diejenige, die Sie
besser beschreibt – so, wie Sie die meiste Zeit Ihres
Lebens waren, nicht nur heute. Antworten Sie spontan:
Folgen Sie Ihrem ersten ehrlichen Eindruck, statt jede
Aussage zu analysieren oder nach Ausnahmen zu suchen.
Keine Aussage muss perfekt auf Sie zutreffen; wählen Sie
einfach die Aussage, die eher passt.

Bei manchen Fragen wird Ihnen die Entscheidung
schwerfallen, weil Ihnen beide Verhaltensweisen vertraut
vorkommen. Wenn Sie sich nicht entscheiden können, lassen
Sie die Frage aus und machen Sie weiter; Sie können darauf
zurückkommen, wenn Sie die anderen beantwortet haben.

Der Test dauert etwa zehn Minuten. Wenn alle 36 Fragen
beantwortet sind, klicken Sie auf „Test auswerten“, um
Ihre Werte als Profilgrafik zu sehen. Haben Sie ehrlich
geantwortet, sollte Ihr Grundtyp unter den drei Typen mit
den höchsten Werten sein. Die Kurzbeschreibungen der
Typen helfen Ihnen, Ihren Grundtyp darunter zu erkennen.</translation>
    </message>
</context>
<context>
    <name>Orvane</name>
    <message>
        <source>Orvane Sampler Test</source>
        <translation>Orvane Sampler – Test</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset Test</source>
        <translation>Test &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show Types</source>
        <translation>Typnummern anzeigen</translation>
    </message>
    <message>
        <source>Type Descriptions</source>
        <translation>Typbeschreibungen</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Test aus anderen Blickwinkeln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Nächste Seite &gt;</translation>
    </message>
    <message>
        <source>Score Test</source>
        <translation>Test auswerten</translation>
    </message>
    <message>
        <source>Randomize</source>
        <extracomment>A hidden button for testing that answers every question at random.</extracomment>
        <translation>Zufallswahl</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <extracomment>Tooltip of the &quot;&lt; Previous Page&quot; button.</extracomment>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <extracomment>Tooltip of the &quot;Next Page &gt;&quot; button.</extracomment>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>What a screen reader hears before a question&apos;s sentence; %1 is its number.</extracomment>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Questions %1-%2 of %3</source>
        <extracomment>The page&apos;s questions, as in &quot;Questions 5-8 of 36&quot;.</extracomment>
        <translation>Fragen %1–%2 von %3</translation>
    </message>
    <message>
        <source>Answered %1 of %2</source>
        <extracomment>How many questions are answered, as in &quot;Answered 12 of 36&quot;.</extracomment>
        <translation>%1/%2 beantwortet</translation>
    </message>
    <message>
        <source>Unanswered: %1</source>
        <extracomment>Tooltip listing the numbers of the questions not yet answered, as in &quot;Unanswered: 3, 17&quot;.</extracomment>
        <translation>Unbeantwortet: %1</translation>
    </message>
    <message>
        <source>Back to Results</source>
        <translation>Zur Auswertung</translation>
    </message>
    <message>
        <source>Questions %1 to %2 of %3</source>
        <extracomment>Said to a screen reader&apos;s user at a page step, as in &quot;Questions 5 to 8 of 36&quot;.</extracomment>
        <translation>Fragen %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>All questions answered. %1 is available.</source>
        <extracomment>Said to a screen reader&apos;s user when the last question is answered; %1 is the button&apos;s caption.</extracomment>
        <translation>Alle Fragen beantwortet. Die Schaltfläche „%1“ ist jetzt verfügbar.</translation>
    </message>
    <message>
        <source>First question shown</source>
        <comment>scroll bar</comment>
        <extracomment>What a screen reader calls the scroll bar that pages through the questions; it reads the scroll bar&apos;s position after it, the number of the page&apos;s first question.</extracomment>
        <translation>Erste angezeigte Frage</translation>
    </message>
</context>
<context>
    <name>Orvane_About</name>
    <message>
        <source>About The Orvane Sampler</source>
        <translation>Über den Orvane Sampler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Orvane_Instructions</name>
    <message>
        <source>Orvane Sampler Instructions</source>
        <translation>Anleitung zum Orvane Sampler</translation>
    </message>
    <message>
        <source>Orvane Sampler Instructions:</source>
        <translation>Anleitung zum Orvane Sampler:</translation>
    </message>
</context>
<context>
    <name>Orvane_Options</name>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Test aus anderen Blickwinkeln</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler:</source>
        <translation>Test aus anderen Blickwinkeln:</translation>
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
        <translation>Orvane Sampler – Ergebnisse</translation>
    </message>
    <message>
        <source>Top type: %1</source>
        <extracomment>The last line of the copied scores, as in &quot;Top type: Type 5, The Investigator&quot;.</extracomment>
        <translation>Stärkster Typ: %1</translation>
    </message>
    <message>
        <source>Orvane Sampler Results</source>
        <translation>Orvane Sampler – Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy Scores</source>
        <translation>Werte kopieren</translation>
    </message>
    <message>
        <source>Orvane Sampler Results:</source>
        <translation>Orvane Sampler – Ergebnisse:</translation>
    </message>
    <message>
        <source>For a thumbnail description, click on a Type below.</source>
        <translation>Klicken Sie unten auf einen Typ, um seine Kurzbeschreibung zu sehen.</translation>
    </message>
    <message>
        <source>Reset Test and Start Again</source>
        <translation>Test von vorn beginnen</translation>
    </message>
    <message>
        <source>&lt; Previous Type</source>
        <translation>&lt; Voriger Typ</translation>
    </message>
    <message>
        <source>Next Type &gt;</source>
        <translation>Nächster Typ &gt;</translation>
    </message>
    <message>
        <source>Review Answers, Show Types</source>
        <translation>Antworten und Typen ansehen</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Test aus anderen Blickwinkeln</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>The label of a bar in the chart, as in &quot;Type 5&quot;; the type&apos;s name stands below it.</extracomment>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>About these results</source>
        <extracomment>What a screen reader calls the note below the type&apos;s description in the results window.</extracomment>
        <translation>Zu diesen Ergebnissen</translation>
    </message>
    <message>
        <source>Highest score: %1</source>
        <extracomment>Said to a screen reader&apos;s user as the results open, as in &quot;Highest score: Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>Höchste Punktzahl: %1</translation>
    </message>
    <message>
        <source>Highest score %1, shared by: %2</source>
        <extracomment>Said to a screen reader&apos;s user as the results open when types share the highest score, as in &quot;Highest score 6, shared by: Type 2, The Helper; Type 5, The Investigator&quot;.</extracomment>
        <translation>Höchste Punktzahl %1, geteilt von: %2</translation>
    </message>
</context>
<context>
    <name>Orvane_Type_Descriptions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Typen</translation>
    </message>
    <message>
        <source>Type &amp;1</source>
        <translation>Typ &amp;1</translation>
    </message>
    <message>
        <source>Type &amp;2</source>
        <translation>Typ &amp;2</translation>
    </message>
    <message>
        <source>Type &amp;3</source>
        <translation>Typ &amp;3</translation>
    </message>
    <message>
        <source>Type &amp;4</source>
        <translation>Typ &amp;4</translation>
    </message>
    <message>
        <source>Type &amp;5</source>
        <translation>Typ &amp;5</translation>
    </message>
    <message>
        <source>Type &amp;6</source>
        <translation>Typ &amp;6</translation>
    </message>
    <message>
        <source>Type &amp;7</source>
        <translation>Typ &amp;7</translation>
    </message>
    <message>
        <source>Type &amp;8</source>
        <translation>Typ &amp;8</translation>
    </message>
    <message>
        <source>Type &amp;9</source>
        <translation>Typ &amp;9</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>The heading of a type&apos;s description, as in &quot;Type 4, The Individualist&quot;.</extracomment>
        <translation>Typ %1 – %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 1</comment>
        <extracomment>Opens question 1, whose two sentences read: &quot;Most of my life I have been full of original ideas, and happiest when I could give things a personal touch.&quot; and &quot;Most of my life I have been loyal to my friends through thick and thin, and always alert to what could go wrong for them.&quot;</extracomment>
        <translation>Die meiste Zeit meines Lebens habe ich</translation>
    </message>
    <message>
        <source>When I have disagreed with someone, I have usually</source>
        <comment>question 2</comment>
        <extracomment>Opens question 2, whose two sentences read: &quot;When I have disagreed with someone, I have usually said plainly what I thought—people have always known where they stood with me.&quot; and &quot;When I have disagreed with someone, I have usually let it go for the sake of peace, even when I was fairly sure I was right.&quot;</extracomment>
        <translation>Bei Meinungsverschiedenheiten habe ich</translation>
    </message>
    <message>
        <source>At work, what has mattered most to me is</source>
        <comment>question 3</comment>
        <extracomment>Opens question 3, whose two sentences read: &quot;At work, what has mattered most to me is getting results and keeping things moving, without fussing over every detail.&quot; and &quot;At work, what has mattered most to me is getting every detail right, even if it has meant staying late to check everything twice.&quot;</extracomment>
        <translation>Bei der Arbeit ist es mir vor allem darum gegangen,</translation>
    </message>
    <message>
        <source>In my free time I have preferred</source>
        <comment>question 4</comment>
        <extracomment>Opens question 4, whose two sentences read: &quot;In my free time I have preferred to dig into one subject on my own and get to know it inside out.&quot; and &quot;In my free time I have preferred to keep busy with new plans, outings and people, with something always going on.&quot;</extracomment>
        <translation>In meiner Freizeit habe ich</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 5</comment>
        <extracomment>Opens question 5, whose two sentences read: &quot;Most of my life I have been the first to turn up with soup when a friend was ill, and happy to be needed.&quot; and &quot;Most of my life I have been someone who found beauty and meaning where others saw none.&quot;</extracomment>
        <translation>Die meiste Zeit meines Lebens habe ich</translation>
    </message>
    <message>
        <source>When a decision has been hard for me, I have</source>
        <comment>question 6</comment>
        <extracomment>Opens question 6, whose two sentences read: &quot;When a decision has been hard for me, I have talked it over with friends I trusted until I felt sure enough to go ahead.&quot; and &quot;When a decision has been hard for me, I have weighed every side calmly, even if it meant deciding later than planned.&quot;</extracomment>
        <translation>Bei schwierigen Entscheidungen habe ich</translation>
    </message>
    <message>
        <source>When I have been in charge, I have</source>
        <comment>question 7</comment>
        <extracomment>Opens question 7, whose two sentences read: &quot;When I have been in charge, I have made the hard calls myself and stood by them, even when people disagreed.&quot; and &quot;When I have been in charge, I have set high standards, starting with myself, and checked the team&apos;s work closely.&quot;</extracomment>
        <translation>Wenn ich das Sagen hatte, habe ich</translation>
    </message>
    <message>
        <source>With other people, I have usually</source>
        <comment>question 8</comment>
        <extracomment>Opens question 8, whose two sentences read: &quot;With other people, I have usually been quick to make myself useful, often before anyone asked me to.&quot; and &quot;With other people, I have usually been curious and asked plenty of questions before saying much about myself.&quot;</extracomment>
        <translation>Im Umgang mit anderen habe ich</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 9</comment>
        <extracomment>Opens question 9, whose two sentences read: &quot;What has driven me most is the wish to set myself goals and reach them, one after another.&quot; and &quot;What has driven me most is the wish to enjoy life to the full and try everything it has to offer.&quot;</extracomment>
        <translation>Am meisten angetrieben hat mich</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 10</comment>
        <extracomment>Opens question 10, whose two sentences read: &quot;Most of my life I have been passionate and intense, putting my whole heart into whatever I cared about.&quot; and &quot;Most of my life I have been easygoing and steady, hard to rattle and pleasant to be around.&quot;</extracomment>
        <translation>Die meiste Zeit meines Lebens habe ich</translation>
    </message>
    <message>
        <source>When faced with a problem, I have usually</source>
        <comment>question 11</comment>
        <extracomment>Opens question 11, whose two sentences read: &quot;When faced with a problem, I have usually stepped back to study it on my own—understanding it first and acting second.&quot; and &quot;When faced with a problem, I have usually tackled it head-on and taken charge of putting it right at once.&quot;</extracomment>
        <translation>Probleme habe ich meist</translation>
    </message>
    <message>
        <source>tackled it head-on and taken charge of putting it right at once.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>direkt angepackt und sofort selbst in die Hand genommen.</translation>
    </message>
    <message>
        <source>What has worried me most is</source>
        <comment>question 12</comment>
        <extracomment>Opens question 12, whose two sentences read: &quot;What has worried me most is that I might be caught unprepared and fail the people relying on me.&quot; and &quot;What has worried me most is that I might treat someone unfairly without realising it.&quot;</extracomment>
        <translation>Am meisten beunruhigt hat mich</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 13</comment>
        <extracomment>Opens question 13, whose two sentences read: &quot;What has driven me most is the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;&quot; and &quot;What has driven me most is the wish to succeed and to be known as someone who gets things done.&quot;</extracomment>
        <translation>Am meisten angetrieben hat mich</translation>
    </message>
    <message>
        <source>When life has disappointed me, I have</source>
        <comment>question 14</comment>
        <extracomment>Opens question 14, whose two sentences read: &quot;When life has disappointed me, I have let myself feel it fully, and come out of it knowing myself better.&quot; and &quot;When life has disappointed me, I have looked on the bright side and moved straight on to the next plan.&quot;</extracomment>
        <translation>Wenn mich das Leben enttäuscht hat, habe ich</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 15</comment>
        <extracomment>Opens question 15, whose two sentences read: &quot;I have generally thought of myself as a private, reflective person, keen to know my field better than anyone else.&quot; and &quot;I have generally thought of myself as a serious, conscientious person, keen to see things done properly.&quot;</extracomment>
        <translation>Im Großen und Ganzen habe ich mich als</translation>
    </message>
    <message>
        <source>With people in authority, I have</source>
        <comment>question 16</comment>
        <extracomment>Opens question 16, whose two sentences read: &quot;With people in authority, I have been loyal and hard- working, though slow to trust them at first.&quot; and &quot;With people in authority, I have spoken my mind plainly, just as I would with anyone else.&quot;</extracomment>
        <translation>Autoritätspersonen gegenüber</translation>
    </message>
    <message>
        <source>In my relationships, I have</source>
        <comment>question 17</comment>
        <extracomment>Opens question 17, whose two sentences read: &quot;In my relationships, I have been accepting and easy to be with, content to let things take their course.&quot; and &quot;In my relationships, I have put in most of the effort, always noticing what the other person needed.&quot;</extracomment>
        <translation>In meinen Beziehungen</translation>
    </message>
    <message>
        <source>I have cared most about</source>
        <comment>question 18</comment>
        <extracomment>Opens question 18, whose two sentences read: &quot;I have cared most about making real progress and having something to show for my efforts.&quot; and &quot;I have cared most about doing work that felt truly my own, even if it paid less.&quot;</extracomment>
        <translation>Mir ist es vor allem darauf angekommen,</translation>
    </message>
    <message>
        <source>I have felt best about myself when I have</source>
        <comment>question 20</comment>
        <extracomment>Opens question 20, whose two sentences read: &quot;I have felt best about myself when I have helped someone who needed me and known I had made a real difference.&quot; and &quot;I have felt best about myself when I have done the right thing, even when no one else would ever have known.&quot;</extracomment>
        <translation>Am wohlsten in meiner Haut habe ich mich gefühlt, wenn ich</translation>
    </message>
    <message>
        <source>When I have wanted something, I have</source>
        <comment>question 21</comment>
        <extracomment>Opens question 21, whose two sentences read: &quot;When I have wanted something, I have asked for it straight out and worked hard until I got it.&quot; and &quot;When I have wanted something, I have made it my goal and enjoyed the chase almost as much as the prize.&quot;</extracomment>
        <translation>Wenn ich etwas wollte, habe ich</translation>
    </message>
    <message>
        <source>In a group, I have usually</source>
        <comment>question 22</comment>
        <extracomment>Opens question 22, whose two sentences read: &quot;In a group, I have usually listened more than I talked, and noticed a lot about the people around me.&quot; and &quot;In a group, I have usually gone along with what most people wanted and helped keep the peace.&quot;</extracomment>
        <translation>In Gruppen habe ich meist</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 23</comment>
        <extracomment>Opens question 23, whose two sentences read: &quot;I have found it hard to open up to new people until I felt sure I could trust them.&quot; and &quot;I have found it hard to ask anyone for help, even when I badly needed it.&quot;</extracomment>
        <translation>Es ist mir schwergefallen,</translation>
    </message>
    <message>
        <source>My energy has mostly gone into</source>
        <comment>question 24</comment>
        <extracomment>Opens question 24, whose two sentences read: &quot;My energy has mostly gone into trying new things, learning new skills and keeping life interesting.&quot; and &quot;My energy has mostly gone into taking on big challenges and pushing hard to see them through on my own terms.&quot;</extracomment>
        <translation>Meine Energie habe ich vor allem dafür eingesetzt,</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 25</comment>
        <extracomment>Opens question 25, whose two sentences read: &quot;I have found it hard to feel that I truly belonged, even among people who liked me.&quot; and &quot;I have found it hard to change course once I had settled on the right way to do something.&quot;</extracomment>
        <translation>Es ist mir schwergefallen,</translation>
    </message>
    <message>
        <source>What I have wanted most from life is</source>
        <comment>question 26</comment>
        <extracomment>Opens question 26, whose two sentences read: &quot;What I have wanted most from life is peace of mind, and a steady, comfortable home among people at ease with one another.&quot; and &quot;What I have wanted most from life is plenty of variety and freedom, with nothing to tie me down for long.&quot;</extracomment>
        <translation>Vom Leben habe ich mir vor allem gewünscht:</translation>
    </message>
    <message>
        <source>What I have looked for in a job is</source>
        <comment>question 27</comment>
        <extracomment>Opens question 27, whose two sentences read: &quot;What I have looked for in a job is security, a team I could rely on and a boss whose word I could trust.&quot; and &quot;What I have looked for in a job is the chance to prove myself, take on more and move up quickly.&quot;</extracomment>
        <translation>Bei einer Stelle war mir vor allem wichtig:</translation>
    </message>
    <message>
        <source>When I have been upset, I have</source>
        <comment>question 28</comment>
        <extracomment>Opens question 28, whose two sentences read: &quot;When I have been upset, I have taken time alone to think things through and make sense of what had happened.&quot; and &quot;When I have been upset, I have let my feelings show and tried to put them into words.&quot;</extracomment>
        <translation>Wenn mich etwas aufgewühlt hat, habe ich</translation>
    </message>
    <message>
        <source>When someone close to me has been in trouble, I have</source>
        <comment>question 29</comment>
        <extracomment>Opens question 29, whose two sentences read: &quot;When someone close to me has been in trouble, I have gone straight to their side, ready to fight their corner against anyone.&quot; and &quot;When someone close to me has been in trouble, I have organised whatever they needed, from meals to lifts, often without being asked.&quot;</extracomment>
        <translation>Wenn mir nahestehende Menschen in Schwierigkeiten geraten sind, habe ich</translation>
    </message>
    <message>
        <source>When there has been tension around me, I have</source>
        <comment>question 31</comment>
        <extracomment>Opens question 31, whose two sentences read: &quot;When there has been tension around me, I have calmed things down and helped people listen to each other and find common ground.&quot; and &quot;When there has been tension around me, I have rallied people round a common goal and made sure everyone&apos;s part was noticed.&quot;</extracomment>
        <translation>Bei Spannungen in meinem Umfeld habe ich</translation>
    </message>
    <message>
        <source>calmed things down and helped people listen to each other and find common ground.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>für Ruhe gesorgt und allen geholfen, einander zuzuhören und Gemeinsamkeiten zu finden.</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 33</comment>
        <extracomment>Opens question 33, whose two sentences read: &quot;I have generally thought of myself as a sensitive, creative person with a rich inner life.&quot; and &quot;I have generally thought of myself as a strong, independent person who has never liked being told what to do.&quot;</extracomment>
        <translation>Im Großen und Ganzen habe ich mich als</translation>
    </message>
    <message>
        <source>a sensitive, creative person with a rich inner life.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>sensiblen, kreativen Menschen mit einem reichen Innenleben gesehen.</translation>
    </message>
    <message>
        <source>When something has gone wrong, I have</source>
        <comment>question 34</comment>
        <extracomment>Opens question 34, whose two sentences read: &quot;When something has gone wrong, I have kept a cool head and got everyone working calmly together until it was sorted out.&quot; and &quot;When something has gone wrong, I have owned up to my part in it and set it right—carefully, step by step.&quot;</extracomment>
        <translation>Wenn etwas schiefgegangen ist, habe ich</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 35</comment>
        <extracomment>Opens question 35, whose two sentences read: &quot;Most of my life I have been an optimist, full of ideas, with more plans than I have ever had time for.&quot; and &quot;Most of my life I have been a helper, always ready to drop everything for a friend.&quot;</extracomment>
        <translation>Die meiste Zeit meines Lebens habe ich</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 36</comment>
        <extracomment>Opens question 36, whose two sentences read: &quot;I have generally thought of myself as a doer, full of energy and happiest with a goal to chase.&quot; and &quot;I have generally thought of myself as a thinker, curious about how things work and quick to solve problems.&quot;</extracomment>
        <translation>Im Großen und Ganzen habe ich mich als</translation>
    </message>
    <message>
        <source>full of original ideas, and happiest when I could give things a personal touch.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>viele originelle Ideen gehabt und mich am wohlsten gefühlt, wenn ich den Dingen eine persönliche Note geben konnte.</translation>
    </message>
    <message>
        <source>loyal to my friends through thick and thin, and always alert to what could go wrong for them.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>durch dick und dünn zu meinen Freunden gehalten und immer im Blick gehabt, was ihnen schaden könnte.</translation>
    </message>
    <message>
        <source>let it go for the sake of peace, even when I was fairly sure I was right.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>die Sache meist auf sich beruhen lassen, um den Frieden zu wahren, auch wenn ich mir ziemlich sicher war, recht zu haben.</translation>
    </message>
    <message>
        <source>getting results and keeping things moving, without fussing over every detail.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>Ergebnisse zu erzielen und die Dinge voranzubringen, ohne mich mit jedem Detail aufzuhalten.</translation>
    </message>
    <message>
        <source>getting every detail right, even if it has meant staying late to check everything twice.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>alles bis ins kleinste Detail richtig zu machen, auch wenn ich dafür länger bleiben und jeden Schritt doppelt prüfen musste.</translation>
    </message>
    <message>
        <source>to keep busy with new plans, outings and people, with something always going on.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>am liebsten Neues geplant, Ausflüge gemacht und Leute getroffen – es sollte immer etwas los sein.</translation>
    </message>
    <message>
        <source>talked it over with friends I trusted until I felt sure enough to go ahead.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>mit Freunden, denen ich vertraute, darüber gesprochen, bis ich mir sicher genug war, den Schritt zu wagen.</translation>
    </message>
    <message>
        <source>weighed every side calmly, even if it meant deciding later than planned.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>in Ruhe das Für und Wider abgewogen, auch wenn ich mich dadurch später entschied als geplant.</translation>
    </message>
    <message>
        <source>made the hard calls myself and stood by them, even when people disagreed.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>schwierige Entscheidungen selbst getroffen und dazu gestanden, auch wenn andere widersprachen.</translation>
    </message>
    <message>
        <source>been quick to make myself useful, often before anyone asked me to.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>mich meist schnell nützlich gemacht, oft bevor mich jemand darum bat.</translation>
    </message>
    <message>
        <source>been curious and asked plenty of questions before saying much about myself.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>meist neugierig nachgefragt, bevor ich viel von mir preisgab.</translation>
    </message>
    <message>
        <source>the wish to set myself goals and reach them, one after another.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>der Wunsch, mir Ziele zu setzen und sie eines nach dem anderen zu erreichen.</translation>
    </message>
    <message>
        <source>the wish to enjoy life to the full and try everything it has to offer.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>der Wunsch, das Leben voll auszukosten und alles auszuprobieren, was es zu bieten hat.</translation>
    </message>
    <message>
        <source>stepped back to study it on my own—understanding it first and acting second.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>zunächst mit etwas Abstand betrachtet und allein für mich durchdacht – erst verstehen, dann handeln.</translation>
    </message>
    <message>
        <source>that I might be caught unprepared and fail the people relying on me.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>die Vorstellung, unvorbereitet dazustehen und die Menschen im Stich zu lassen, die auf mich zählten.</translation>
    </message>
    <message>
        <source>the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>der Wunsch, zu helfen und jemanden sagen zu hören: „Ohne dich hätte ich das nicht geschafft.“</translation>
    </message>
    <message>
        <source>let myself feel it fully, and come out of it knowing myself better.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>die Enttäuschung ganz zugelassen und mich dadurch selbst besser kennengelernt.</translation>
    </message>
    <message>
        <source>looked on the bright side and moved straight on to the next plan.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>das Positive gesehen und mich sofort dem nächsten Plan zugewandt.</translation>
    </message>
    <message>
        <source>a serious, conscientious person, keen to see things done properly.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>ernsthaften, gewissenhaften Menschen gesehen, dem es wichtig war, dass alles ordentlich erledigt wurde.</translation>
    </message>
    <message>
        <source>been loyal and hard-working, though slow to trust them at first.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>bin ich loyal und pflichtbewusst gewesen, habe ihnen anfangs aber nur zögerlich vertraut.</translation>
    </message>
    <message>
        <source>spoken my mind plainly, just as I would with anyone else.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>habe ich genauso klar meine Meinung gesagt wie allen anderen auch.</translation>
    </message>
    <message>
        <source>been accepting and easy to be with, content to let things take their course.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>bin ich tolerant und unkompliziert gewesen und habe den Dingen gern ihren Lauf gelassen.</translation>
    </message>
    <message>
        <source>put in most of the effort, always noticing what the other person needed.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>habe ich meist mehr gegeben als bekommen und immer gespürt, was mein Gegenüber brauchte.</translation>
    </message>
    <message>
        <source>making real progress and having something to show for my efforts.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>echte Fortschritte zu machen und für meine Mühe etwas vorweisen zu können.</translation>
    </message>
    <message>
        <source>doing work that felt truly my own, even if it paid less.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>eine Arbeit zu tun, mit der ich mich wirklich identifizieren konnte – auch für weniger Geld.</translation>
    </message>
    <message>
        <source>When I have thought about the future, I have</source>
        <comment>question 19</comment>
        <extracomment>Opens question 19, whose two sentences read: &quot;When I have thought about the future, I have worked out what might go wrong and made sure I had a plan B ready.&quot; and &quot;When I have thought about the future, I have pictured all the exciting things that might lie ahead and kept my options open.&quot;</extracomment>
        <translation>Beim Gedanken an die Zukunft habe ich</translation>
    </message>
    <message>
        <source>worked out what might go wrong and made sure I had a plan B ready.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>überlegt, was schiefgehen könnte, und dafür gesorgt, dass ich einen Plan B parat hatte.</translation>
    </message>
    <message>
        <source>pictured all the exciting things that might lie ahead and kept my options open.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>mir ausgemalt, was alles Spannendes auf mich zukommen könnte, und mir alle Möglichkeiten offengehalten.</translation>
    </message>
    <message>
        <source>asked for it straight out and worked hard until I got it.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>das offen ausgesprochen und mich beharrlich dafür eingesetzt, bis ich es hatte.</translation>
    </message>
    <message>
        <source>trying new things, learning new skills and keeping life interesting.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>Neues auszuprobieren, Fähigkeiten zu erwerben und für Abwechslung in meinem Leben zu sorgen.</translation>
    </message>
    <message>
        <source>feel that I truly belonged, even among people who liked me.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>mich wirklich zugehörig zu fühlen, selbst unter Menschen, die mich mochten.</translation>
    </message>
    <message>
        <source>peace of mind, and a steady, comfortable home among people at ease with one another.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>inneren Frieden und ein ruhiges, gemütliches Zuhause, in dem alle entspannt miteinander umgingen.</translation>
    </message>
    <message>
        <source>plenty of variety and freedom, with nothing to tie me down for long.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>viel Abwechslung und Freiheit – und nichts, was mich lange festhielt.</translation>
    </message>
    <message>
        <source>security, a team I could rely on and a boss whose word I could trust.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>Sicherheit, ein Team, auf das Verlass war, und eine Führungskraft, deren Wort ich trauen konnte.</translation>
    </message>
    <message>
        <source>the chance to prove myself, take on more and move up quickly.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>die Chance, mich zu beweisen, mehr Verantwortung zu übernehmen und schnell aufzusteigen.</translation>
    </message>
    <message>
        <source>let my feelings show and tried to put them into words.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>meine Gefühle gezeigt und versucht, sie in Worte zu fassen.</translation>
    </message>
    <message>
        <source>organised whatever they needed, from meals to lifts, often without being asked.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>alles organisiert, was sie brauchten, vom Essen bis zum Fahrdienst, oft ungefragt.</translation>
    </message>
    <message>
        <source>A motto I have lived by is</source>
        <comment>question 30</comment>
        <extracomment>Opens question 30, whose two sentences read: &quot;A motto I have lived by is &quot;Say yes to every new chance and learn as you go.&quot;&quot; and &quot;A motto I have lived by is &quot;Better to do one thing perfectly than many things badly.&quot;&quot;</extracomment>
        <translation>Nach diesem Motto habe ich gelebt:</translation>
    </message>
    <message>
        <source>&quot;Say yes to every new chance and learn as you go.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>„Jede neue Chance ergreifen und unterwegs dazulernen.“</translation>
    </message>
    <message>
        <source>&quot;Better to do one thing perfectly than many things badly.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>„Lieber eine Sache perfekt machen als viele schlecht.“</translation>
    </message>
    <message>
        <source>I have needed plenty of time to myself, and I have always been happy to allow others the same.</source>
        <extracomment>The first statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>Ich habe viel Zeit für mich allein gebraucht und anderen ebenso gern ihre Zeit für sich zugestanden.</translation>
    </message>
    <message>
        <source>I have needed clear expectations and a manager I could trust, and I have been loyal in return.</source>
        <extracomment>The second statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>Ich habe klare Vorgaben und eine vertrauenswürdige Führung gebraucht und bin im Gegenzug loyal gewesen.</translation>
    </message>
    <message>
        <source>a strong, independent person who has never liked being told what to do.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>starken, unabhängigen Menschen gesehen, der sich nie gern etwas vorschreiben ließ.</translation>
    </message>
    <message>
        <source>an optimist, full of ideas, with more plans than I have ever had time for.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>optimistisch nach vorn geschaut, viele Ideen gehabt und mehr Pläne gemacht, als meine Zeit je zuließ.</translation>
    </message>
    <message>
        <source>a helper, always ready to drop everything for a friend.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>gern geholfen, stets bereit, für Freunde alles stehen und liegen zu lassen.</translation>
    </message>
    <message>
        <source>a doer, full of energy and happiest with a goal to chase.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>tatkräftigen Menschen gesehen, der am glücklichsten war, wenn es ein Ziel zu verfolgen gab.</translation>
    </message>
    <message>
        <source>a thinker, curious about how things work and quick to solve problems.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>analytischen Menschen gesehen, der wissen wollte, wie die Dinge funktionieren, und Probleme rasch lösen konnte.</translation>
    </message>
    <message>
        <source>the first to turn up with soup when a friend was ill, and happy to be needed.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>Freunden, die krank waren, sofort eine Suppe vorbeigebracht und mich gefreut, gebraucht zu werden.</translation>
    </message>
    <message>
        <source>passionate and intense, putting my whole heart into whatever I cared about.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>leidenschaftlich und intensiv gelebt und mein ganzes Herz in alles gelegt, was mir wichtig war.</translation>
    </message>
    <message>
        <source>that I might treat someone unfairly without realising it.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>die Vorstellung, jemanden ungerecht zu behandeln, ohne es zu merken.</translation>
    </message>
    <message>
        <source>listened more than I talked, and noticed a lot about the people around me.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>mehr zugehört als geredet und viel über die Menschen um mich herum mitbekommen.</translation>
    </message>
    <message>
        <source>kept a cool head and got everyone working calmly together until it was sorted out.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>einen kühlen Kopf bewahrt und dafür gesorgt, dass alle in Ruhe zusammenarbeiteten, bis die Sache geklärt war.</translation>
    </message>
    <message>
        <source>owned up to my part in it and set it right—carefully, step by step.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>zu meinem Anteil daran gestanden und es in Ordnung gebracht – sorgfältig, Schritt für Schritt.</translation>
    </message>
    <message>
        <source>someone who found beauty and meaning where others saw none.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>Schönheit und Sinn entdeckt, wo andere nichts davon sahen.</translation>
    </message>
    <message>
        <source>easygoing and steady, hard to rattle and pleasant to be around.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>gelassen und ausgeglichen gelebt – kaum aus der Ruhe zu bringen und angenehm im Umgang.</translation>
    </message>
    <message>
        <source>ask anyone for help, even when I badly needed it.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>andere um Hilfe zu bitten, selbst wenn ich sie dringend brauchte.</translation>
    </message>
    <message>
        <source>rallied people round a common goal and made sure everyone&apos;s part was noticed.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>die Leute für ein gemeinsames Ziel gewonnen und dafür gesorgt, dass jeder Beitrag wahrgenommen wurde.</translation>
    </message>
    <message>
        <source>to dig into one subject on my own and get to know it inside out.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>mich am liebsten auf eigene Faust in ein Thema vertieft, bis ich es in- und auswendig kannte.</translation>
    </message>
    <message>
        <source>set high standards, starting with myself, and checked the team&apos;s work closely.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>hohe Ansprüche gestellt, angefangen bei mir selbst, und die Arbeit des Teams genau geprüft.</translation>
    </message>
    <message>
        <source>a private, reflective person, keen to know my field better than anyone else.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>zurückhaltenden, nachdenklichen Menschen gesehen, dem es wichtig war, das eigene Fachgebiet gründlicher zu kennen als andere.</translation>
    </message>
    <message>
        <source>made it my goal and enjoyed the chase almost as much as the prize.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>es mir zum Ziel gesetzt und das Hinarbeiten darauf fast so genossen wie den Erfolg.</translation>
    </message>
    <message>
        <source>open up to new people until I felt sure I could trust them.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>mich neuen Menschen gegenüber zu öffnen, solange ich nicht sicher war, ihnen vertrauen zu können.</translation>
    </message>
    <message>
        <source>taking on big challenges and pushing hard to see them through on my own terms.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>große Herausforderungen anzugehen und sie mit aller Kraft auf meine Weise zu meistern.</translation>
    </message>
    <message>
        <source>taken time alone to think things through and make sense of what had happened.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>mir Zeit für mich genommen, um alles zu durchdenken und zu verstehen, was passiert war.</translation>
    </message>
    <message>
        <source>helped someone who needed me and known I had made a real difference.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>jemandem geholfen hatte, der mich brauchte, und wusste, dass ich wirklich etwas bewirkt hatte.</translation>
    </message>
    <message>
        <source>done the right thing, even when no one else would ever have known.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>das Richtige getan hatte, auch wenn niemand sonst davon erfuhr.</translation>
    </message>
    <message>
        <source>change course once I had settled on the right way to do something.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>von meinem Vorgehen abzurücken, wenn ich überzeugt war, den richtigen Weg zu kennen.</translation>
    </message>
    <message>
        <source>the wish to succeed and to be known as someone who gets things done.</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>der Wunsch, erfolgreich zu sein und als jemand zu gelten, der die Dinge voranbringt.</translation>
    </message>
    <message>
        <source>gone along with what most people wanted and helped keep the peace.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>das getan, was die Mehrheit wollte, und dafür gesorgt, dass es keinen Streit gab.</translation>
    </message>
    <message>
        <source>gone straight to their side, ready to fight their corner against anyone.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>mich sofort an ihre Seite gestellt, bereit, es für sie mit jedem aufzunehmen.</translation>
    </message>
    <message>
        <source>said plainly what I thought—people have always known where they stood with me.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>meist geradeheraus gesagt, was ich dachte – bei mir wusste man immer, woran man war.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend doing so if your results show ties or are otherwise ambiguous.

Now that your test has been scored, you may want to turn on &quot;Show Types&quot; under the &quot;Options&quot; menu of the test window, to double-check your choices and think them over.</source>
        <extracomment>Two paragraphs beside the results, which the window wraps itself. &quot;Show Types&quot; and &quot;Options&quot; name the menu item and menu of the test window.</extracomment>
        <translation>Sie können den Test kostenlos wiederholen, so oft Sie möchten. Das empfiehlt sich besonders, wenn mehrere Typen gleichauf liegen oder Ihr Ergebnis sonst unklar ist.

Da Ihr Test nun ausgewertet ist, können Sie im Testfenster im Menü „Optionen“ den Befehl „Typnummern anzeigen“ einschalten, um Ihre Antworten zu prüfen und zu überdenken.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 menu</source>
        <extracomment>What a screen reader&apos;s user hears as a menu opens; %1 is the menu&apos;s title, as in &quot;File menu&quot;.</extracomment>
        <translation>Menü %1</translation>
    </message>
</context>
<context>
    <name>Types</name>
    <message>
        <source>The Reformer</source>
        <extracomment>The name of type 1, shown as &quot;Type 1, The Reformer&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Reformertyp</translation>
    </message>
    <message>
        <source>The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a wish to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to high standards. That strictness can turn harsh: they may judge others sternly, be rigid about details, and resent it when others try less hard. Typically they have problems with anger they will not show and with impatience. At their Best: wise, tolerant and discerning, they accept that not all can be perfect.</source>
        <extracomment>The description of type 1, The Reformer.</extracomment>
        <translation>Aufrecht und streng. Menschen vom Typ 1 sind gewissenhaft, haben einen klaren Sinn für Recht und Unrecht und wollen alles verbessern, was sie anfassen. Sie sind ordentlich, verlässlich und fair und stellen hohe Ansprüche an sich. Das kann in Härte umschlagen; dann urteilen sie scharf über andere, sind pedantisch und ärgern sich, wenn jemand es lockerer nimmt. Typische Probleme sind unterdrückter Ärger und Ungeduld. In Bestform sind sie weise, tolerant und besonnen und wissen, dass nicht alles perfekt sein kann.</translation>
    </message>
    <message>
        <source>The Helper</source>
        <extracomment>The name of type 2, shown as &quot;Type 2, The Helper&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Helfertyp</translation>
    </message>
    <message>
        <source>The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and glad to offer their time and help. They make friends easily and remember the small things that matter. Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt when their care goes unthanked. Typically they have problems with possessiveness and with neglecting their own needs. At their Best: unselfish and humble, they love freely, with no strings attached.</source>
        <extracomment>The description of type 2, The Helper.</extracomment>
        <translation>Warmherzig und hilfsbereit. Menschen vom Typ 2 sind fürsorglich und großzügig, erkennen schnell, was andere brauchen, und sind gern mit Zeit und Hilfe zur Stelle. Sie finden leicht Freunde und merken sich die kleinen Dinge, die zählen. Doch sie geben manchmal, um geliebt zu werden, bitten ungern um etwas und sind gekränkt, wenn ihre Fürsorge keinen Dank findet. Typische Probleme sind besitzergreifendes Verhalten und das Vernachlässigen eigener Bedürfnisse. In Bestform sind sie selbstlos und bescheiden und lieben, ohne etwas zu erwarten.</translation>
    </message>
    <message>
        <source>The Achiever</source>
        <extracomment>The name of type 3, shown as &quot;Type 3, The Achiever&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Machertyp</translation>
    </message>
    <message>
        <source>The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well and know precisely how to get things done. They motivate others and often rise quickly in their field. Because they value success so much, they can become overly concerned with their image and lose touch with their feelings. Typically they have problems with workaholism and competitiveness. At their Best: sincere and self-accepting, they become a real inspiration to others.</source>
        <extracomment>The description of type 3, The Achiever.</extracomment>
        <translation>Ehrgeizig und anpassungsfähig. Menschen vom Typ 3 sind energiegeladen, selbstsicher und zielstrebig; sie kommen gut an und wissen genau, wie man etwas erreicht. Sie motivieren andere und steigen in ihrem Bereich oft schnell auf. Weil ihnen Erfolg so viel bedeutet, wird ihnen ihr Image leicht zu wichtig, und sie verlieren den Draht zu ihren Gefühlen. Typische Probleme sind Arbeitssucht und Konkurrenzdenken. In Bestform sind sie aufrichtig, nehmen sich an, wie sie sind, und werden anderen zur echten Inspiration.</translation>
    </message>
    <message>
        <source>The Individualist</source>
        <extracomment>The name of type 4, shown as &quot;Type 4, The Individualist&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Romantikertyp</translation>
    </message>
    <message>
        <source>The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look for meaning in their experience and want to be true to who they really are. They have a gift for beauty and for understanding pain. They often feel different from other people, and can withdraw into moods, self-pity or longing for what is missing. Typically they have problems with melancholy, envy and feeling misunderstood. At their Best: inspired and renewed, they turn their experiences into something lasting.</source>
        <extracomment>The description of type 4, The Individualist.</extracomment>
        <translation>Empfindsam und ausdrucksstark. Menschen vom Typ 4 gehen ehrlich mit ihren Gefühlen um, sind kreativ und eigenwillig; sie suchen Sinn in ihrem Erleben und wollen sich selbst treu bleiben. Sie haben ein Gespür für Schönheit und sind auch mit Schmerz vertraut. Oft fühlen sie sich anders als ihre Mitmenschen und verlieren sich in Stimmungen, Selbstmitleid und Sehnsüchten. Typische Probleme sind Melancholie, Neid und das Gefühl, missverstanden zu werden. In Bestform sind sie inspiriert, schöpfen neue Kraft und machen aus Erlebtem etwas Bleibendes.</translation>
    </message>
    <message>
        <source>The Investigator</source>
        <extracomment>The name of type 5, shown as &quot;Type 5, The Investigator&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Forschertyp</translation>
    </message>
    <message>
        <source>The curious, observant type. Fives are alert, insightful and independent; they want to understand how the world works and can concentrate for hours on what interests them. Many become experts in their fields. They also tend to hold back, treating their time and energy as scarce, and may live more in their heads than in their lives. Typically they have problems with detachment and with feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways of seeing the world.</source>
        <extracomment>The description of type 5, The Investigator.</extracomment>
        <translation>Neugierig und aufmerksam. Menschen vom Typ 5 sind wach, scharfsinnig und unabhängig; sie wollen verstehen, wie die Welt funktioniert, und können sich stundenlang in ihre Interessen vertiefen. Viele werden zu Fachleuten auf ihrem Gebiet. Sie halten sich gern zurück, gehen mit Zeit und Kraft sparsam um und leben eher in ihren Gedanken als im Hier und Jetzt. Typische Probleme sind Distanziertheit und soziale Unsicherheit. In Bestform sind sie klarsichtig und visionär und eröffnen neue Sichtweisen auf die Welt.</translation>
    </message>
    <message>
        <source>The Loyalist</source>
        <extracomment>The name of type 6, shown as &quot;Type 6, The Loyalist&quot; and in the results&apos; chart.</extracomment>
        <translation>Der loyale Typ</translation>
    </message>
    <message>
        <source>The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value security and stand by the people and causes they believe in. They are good at spotting problems before they arise. Their alertness can turn to worry: they may doubt themselves, look to others for reassurance, and swing between caution and defiance. Typically they have problems with anxiety, suspicion and indecision. At their Best: steady and self-reliant, they find their own courage and become a rock for others.</source>
        <extracomment>The description of type 6, The Loyalist.</extracomment>
        <translation>Verlässlich und wachsam. Menschen vom Typ 6 sind verantwortungsbewusst, fleißig und loyal; sie schätzen Sicherheit und stehen zu Personen und Anliegen, an die sie glauben. Sie sehen Probleme früh kommen. Ihre Wachsamkeit wird leicht zur Sorge; dann zweifeln sie an sich, suchen Bestätigung bei anderen und schwanken zwischen Vorsicht und Trotz. Typische Probleme sind Angst, Misstrauen und Unentschlossenheit. In Bestform sind sie standfest und eigenständig, finden ihren Mut und werden zum Fels für andere.</translation>
    </message>
    <message>
        <source>The Enthusiast</source>
        <extracomment>The name of type 7, shown as &quot;Type 7, The Enthusiast&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Enthusiastentyp</translation>
    </message>
    <message>
        <source>The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to be with. Always after the next new thing, they may spread themselves too thin, rush from plan to plan and avoid whatever is boring or painful. Typically they have problems with impatience, impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find lasting joy in ordinary life.</source>
        <extracomment>The description of type 7, The Enthusiast.</extracomment>
        <translation>Lebhaft und abenteuerlustig. Menschen vom Typ 7 sind kontaktfreudig, optimistisch und neugierig auf alles; sie lieben neue Erfahrungen und sehen überall Möglichkeiten. Sie denken schnell, sind verspielt und unterhaltsam. Stets auf Neues aus, verzetteln sie sich leicht, hetzen von Plan zu Plan und meiden alles Langweilige oder Schmerzhafte. Typische Probleme sind Ungeduld, Impulsivität und unvollendete Vorhaben. In Bestform sind sie fokussiert und wirklich dankbar und finden dauerhafte Freude im Alltag.</translation>
    </message>
    <message>
        <source>The Challenger</source>
        <extracomment>The name of type 8, shown as &quot;Type 8, The Challenger&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Kämpfertyp</translation>
    </message>
    <message>
        <source>The forceful, protective type. Eights are self-confident, strong and direct; they say what they think, decide fast and take charge when needed. They stand up for anyone who cannot defend themselves. Wanting to control their own lives and disliking any sign of weakness, they can become domineering or confrontational, and find it hard to let others close. Typically they have problems with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they put their strength at the service of others.</source>
        <extracomment>The description of type 8, The Challenger.</extracomment>
        <translation>Kraftvoll und beschützend. Menschen vom Typ 8 sind selbstbewusst, stark und direkt; sie sagen, was sie denken, entscheiden schnell und übernehmen wenn nötig die Führung. Sie treten für Schwächere ein. Weil sie ihr Leben im Griff haben wollen und sich keine Schwäche erlauben, werden sie leicht herrisch oder streitlustig und lassen andere kaum an sich heran. Typische Probleme sind Jähzorn und die Scheu vor Verletzlichkeit. In Bestform sind sie großherzig und selbstbeherrscht und stellen ihre Stärke in den Dienst anderer.</translation>
    </message>
    <message>
        <source>The Peacemaker</source>
        <extracomment>The name of type 9, shown as &quot;Type 9, The Peacemaker&quot; and in the results&apos; chart.</extracomment>
        <translation>Der Vermittlertyp</translation>
    </message>
    <message>
        <source>The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side of a question and help people get along well. They are good listeners who bring calm to tense situations. But wanting to keep the peace, they may go along with others to avoid conflict, play down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. Typically they have problems with inertia and with knowing what they want. At their Best: present, steady and fully engaged, they help divided people find common ground.</source>
        <extracomment>The description of type 9, The Peacemaker.</extracomment>
        <translation>Sanft und entgegenkommend. Menschen vom Typ 9 sind geduldig, offen und ausgleichend; sie sehen alle Seiten einer Frage und fördern ein gutes Miteinander. Sie hören gut zu und glätten die Wogen. Dem Frieden zuliebe passen sie sich an und nehmen sich selbst zurück; leicht verfallen sie in bequeme Routinen, und unter Druck leisten sie stillen Widerstand. Typische Probleme sind Trägheit und Unklarheit über die eigenen Wünsche. In Bestform sind sie präsent, standfest und engagiert und helfen Zerstrittenen, Gemeinsamkeiten zu finden.</translation>
    </message>
</context>
</TS>
