<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Orvane Sampler v1.0, août 2009

Orvane Sampler est un test gratuit. C’est aussi
une courte introduction au test complet, qui
pose bien plus de questions et fournit un
rapport plus détaillé pour une somme modique.
Le test complet se passe en ligne.

Pour en savoir plus, consultez notre site web&#xa0;:
www.orvanepress.example


Copyright © 2009 Orvane Press.
Tous droits réservés. Copie et diffusion libres
si le programme n’est ni modifié ni vendu.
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
        <translation>Pour passer Orvane Sampler, répondez d’abord selon votre
comportement durant la majeure partie de votre vie. Ensuite,
repasser le test autrement peut être révélateur, et amusant
aussi&#xa0;: chaque approche vous montre sous un autre angle.
 
Une fois l’approche choisie, tenez-vous-y jusqu’au bout et
notez chaque fois vos scores. Votre type de base devrait
toujours arriver en tête, ou du moins parmi les trois
premiers, quelle que soit votre façon de répondre.
 
Voici quelques points de vue possibles pour répondre&#xa0;:
 
    * Votre image de vous-même&#xa0;: comment vous vous voyez.
    * Le regard des autres&#xa0;: répondez comme le ferait à
                votre place un ami proche.
    * À l’époque de vos études.
    * Aujourd’hui, après un travail sur vous-même.
    * Au travail.
    * À la maison.
    * À l’inverse&#xa0;: prenez l’affirmation qui vous correspond
                le moins et voyez quel type arrive en tête.</translation>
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
        <translation>Consignes&#xa0;:
Ce test est à choix forcé. Chaque question propose deux
affirmations&#xa0;: choisissez celle qui vous décrit le mieux,
en pensant à la plus grande partie de votre vie, et pas
seulement à aujourd’hui. Répondez spontanément&#xa0;: fiez-vous
à votre première impression sincère au lieu d’analyser
chaque affirmation ou de chercher des exceptions. Il n’est
pas nécessaire que l’une ou l’autre vous corresponde
parfaitement&#xa0;; retenez simplement la plus proche de vous.

Certaines questions vous demandent de trancher entre deux
façons d’agir qui peuvent toutes deux vous sembler
familières. Si vous n’arrivez pas à vous décider, laissez
la question de côté et continuez&#xa0;: vous pourrez y revenir
après avoir répondu aux autres.

Le test dure environ dix minutes. Après avoir répondu aux
36 questions, cliquez sur le bouton «&#xa0;Voir les scores&#xa0;»
pour afficher un graphique de votre profil. Si vous avez
répondu honnêtement, votre type de base devrait figurer
parmi les trois types les mieux notés. La lecture des
brefs portraits des types vous aidera à confirmer lequel
est le vôtre.</translation>
    </message>
</context>
<context>
    <name>Orvane</name>
    <message>
        <source>Orvane Sampler Test</source>
        <translation>Test Orvane Sampler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset Test</source>
        <translation>&amp;Réinitialiser le test</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Show Types</source>
        <translation>Afficher les types</translation>
    </message>
    <message>
        <source>Type Descriptions</source>
        <translation>Portraits des types</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Passer le test autrement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Score Test</source>
        <translation>Voir les scores</translation>
    </message>
    <message>
        <source>Randomize</source>
        <extracomment>A hidden button for testing that answers every question at random.</extracomment>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <extracomment>Tooltip of the &quot;&lt; Previous Page&quot; button.</extracomment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <extracomment>Tooltip of the &quot;Next Page &gt;&quot; button.</extracomment>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>What a screen reader hears before a question&apos;s sentence; %1 is its number.</extracomment>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Questions %1-%2 of %3</source>
        <extracomment>The page&apos;s questions, as in &quot;Questions 5-8 of 36&quot;.</extracomment>
        <translation>Questions %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>Answered %1 of %2</source>
        <extracomment>How many questions are answered, as in &quot;Answered 12 of 36&quot;.</extracomment>
        <translation>Réponses&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>Unanswered: %1</source>
        <extracomment>Tooltip listing the numbers of the questions not yet answered, as in &quot;Unanswered: 3, 17&quot;.</extracomment>
        <translation>Sans réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Back to Results</source>
        <translation>Retour aux résultats</translation>
    </message>
    <message>
        <source>Questions %1 to %2 of %3</source>
        <extracomment>Said to a screen reader&apos;s user at a page step, as in &quot;Questions 5 to 8 of 36&quot;.</extracomment>
        <translation>Questions %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>All questions answered. %1 is available.</source>
        <extracomment>Said to a screen reader&apos;s user when the last question is answered; %1 is the button&apos;s caption.</extracomment>
        <translation>Toutes les questions ont une réponse. Le bouton «&#xa0;%1&#xa0;» est disponible.</translation>
    </message>
    <message>
        <source>First question shown</source>
        <comment>scroll bar</comment>
        <extracomment>What a screen reader calls the scroll bar that pages through the questions; it reads the scroll bar&apos;s position after it, the number of the page&apos;s first question.</extracomment>
        <translation>Première question affichée</translation>
    </message>
</context>
<context>
    <name>Orvane_About</name>
    <message>
        <source>About The Orvane Sampler</source>
        <translation>À propos d’Orvane Sampler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Orvane_Instructions</name>
    <message>
        <source>Orvane Sampler Instructions</source>
        <translation>Consignes du test Orvane Sampler</translation>
    </message>
    <message>
        <source>Orvane Sampler Instructions:</source>
        <translation>Consignes du test Orvane Sampler&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Orvane_Options</name>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Passer le test autrement</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler:</source>
        <translation>Passer le test autrement&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Orvane_Results</name>
    <message>
        <source>%1: %2</source>
        <comment>type and its score</comment>
        <extracomment>A type&apos;s heading and its score, as in &quot;Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Orvane Sampler results</source>
        <extracomment>The first line of the scores copied to the clipboard.</extracomment>
        <translation>Résultats du test Orvane Sampler</translation>
    </message>
    <message>
        <source>Top type: %1</source>
        <extracomment>The last line of the copied scores, as in &quot;Top type: Type 5, The Investigator&quot;.</extracomment>
        <translation>Type dominant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Orvane Sampler Results</source>
        <translation>Résultats du test Orvane Sampler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy Scores</source>
        <translation>Copier les scores</translation>
    </message>
    <message>
        <source>Orvane Sampler Results:</source>
        <translation>Résultats Orvane Sampler&#xa0;:</translation>
    </message>
    <message>
        <source>For a thumbnail description, click on a Type below.</source>
        <translation>Cliquez sur un type ci-dessous pour lire son portrait.</translation>
    </message>
    <message>
        <source>Reset Test and Start Again</source>
        <translation>Effacer et recommencer</translation>
    </message>
    <message>
        <source>&lt; Previous Type</source>
        <translation>&lt; Type précédent</translation>
    </message>
    <message>
        <source>Next Type &gt;</source>
        <translation>Type suivant &gt;</translation>
    </message>
    <message>
        <source>Review Answers, Show Types</source>
        <translation>Revoir les réponses et les types</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Passer le test autrement</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>The label of a bar in the chart, as in &quot;Type 5&quot;; the type&apos;s name stands below it.</extracomment>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>About these results</source>
        <extracomment>What a screen reader calls the note below the type&apos;s description in the results window.</extracomment>
        <translation>À propos de ces résultats</translation>
    </message>
    <message>
        <source>Highest score: %1</source>
        <extracomment>Said to a screen reader&apos;s user as the results open, as in &quot;Highest score: Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>Score le plus élevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Highest score %1, shared by: %2</source>
        <extracomment>Said to a screen reader&apos;s user as the results open when types share the highest score, as in &quot;Highest score 6, shared by: Type 2, The Helper; Type 5, The Investigator&quot;.</extracomment>
        <translation>Score le plus élevé %1, partagé par&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Orvane_Type_Descriptions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Types</translation>
    </message>
    <message>
        <source>Type &amp;1</source>
        <translation>Type &amp;1</translation>
    </message>
    <message>
        <source>Type &amp;2</source>
        <translation>Type &amp;2</translation>
    </message>
    <message>
        <source>Type &amp;3</source>
        <translation>Type &amp;3</translation>
    </message>
    <message>
        <source>Type &amp;4</source>
        <translation>Type &amp;4</translation>
    </message>
    <message>
        <source>Type &amp;5</source>
        <translation>Type &amp;5</translation>
    </message>
    <message>
        <source>Type &amp;6</source>
        <translation>Type &amp;6</translation>
    </message>
    <message>
        <source>Type &amp;7</source>
        <translation>Type &amp;7</translation>
    </message>
    <message>
        <source>Type &amp;8</source>
        <translation>Type &amp;8</translation>
    </message>
    <message>
        <source>Type &amp;9</source>
        <translation>Type &amp;9</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>The heading of a type&apos;s description, as in &quot;Type 4, The Individualist&quot;.</extracomment>
        <translation>Type %1 – %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 1</comment>
        <extracomment>Opens question 1, whose two sentences read: &quot;Most of my life I have been full of original ideas, and happiest when I could give things a personal touch.&quot; and &quot;Most of my life I have been loyal to my friends through thick and thin, and always alert to what could go wrong for them.&quot;</extracomment>
        <translation>Pendant la plus grande partie de ma vie, j’ai</translation>
    </message>
    <message>
        <source>When I have disagreed with someone, I have usually</source>
        <comment>question 2</comment>
        <extracomment>Opens question 2, whose two sentences read: &quot;When I have disagreed with someone, I have usually said plainly what I thought—people have always known where they stood with me.&quot; and &quot;When I have disagreed with someone, I have usually let it go for the sake of peace, even when I was fairly sure I was right.&quot;</extracomment>
        <translation>Quand j’ai été en désaccord avec quelqu’un, j’ai généralement</translation>
    </message>
    <message>
        <source>At work, what has mattered most to me is</source>
        <comment>question 3</comment>
        <extracomment>Opens question 3, whose two sentences read: &quot;At work, what has mattered most to me is getting results and keeping things moving, without fussing over every detail.&quot; and &quot;At work, what has mattered most to me is getting every detail right, even if it has meant staying late to check everything twice.&quot;</extracomment>
        <translation>Au travail, ce qui a le plus compté pour moi, c’est</translation>
    </message>
    <message>
        <source>In my free time I have preferred</source>
        <comment>question 4</comment>
        <extracomment>Opens question 4, whose two sentences read: &quot;In my free time I have preferred to dig into one subject on my own and get to know it inside out.&quot; and &quot;In my free time I have preferred to keep busy with new plans, outings and people, with something always going on.&quot;</extracomment>
        <translation>Pendant mon temps libre, j’ai généralement préféré</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 5</comment>
        <extracomment>Opens question 5, whose two sentences read: &quot;Most of my life I have been the first to turn up with soup when a friend was ill, and happy to be needed.&quot; and &quot;Most of my life I have been someone who found beauty and meaning where others saw none.&quot;</extracomment>
        <translation>Pendant la plus grande partie de ma vie, j’ai</translation>
    </message>
    <message>
        <source>When a decision has been hard for me, I have</source>
        <comment>question 6</comment>
        <extracomment>Opens question 6, whose two sentences read: &quot;When a decision has been hard for me, I have talked it over with friends I trusted until I felt sure enough to go ahead.&quot; and &quot;When a decision has been hard for me, I have weighed every side calmly, even if it meant deciding later than planned.&quot;</extracomment>
        <translation>Quand j’ai eu une décision difficile à prendre, j’ai</translation>
    </message>
    <message>
        <source>When I have been in charge, I have</source>
        <comment>question 7</comment>
        <extracomment>Opens question 7, whose two sentences read: &quot;When I have been in charge, I have made the hard calls myself and stood by them, even when people disagreed.&quot; and &quot;When I have been in charge, I have set high standards, starting with myself, and checked the team&apos;s work closely.&quot;</extracomment>
        <translation>Quand j’ai eu à diriger, j’ai</translation>
    </message>
    <message>
        <source>With other people, I have usually</source>
        <comment>question 8</comment>
        <extracomment>Opens question 8, whose two sentences read: &quot;With other people, I have usually been quick to make myself useful, often before anyone asked me to.&quot; and &quot;With other people, I have usually been curious and asked plenty of questions before saying much about myself.&quot;</extracomment>
        <translation>Avec les autres, j’ai généralement</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 9</comment>
        <extracomment>Opens question 9, whose two sentences read: &quot;What has driven me most is the wish to set myself goals and reach them, one after another.&quot; and &quot;What has driven me most is the wish to enjoy life to the full and try everything it has to offer.&quot;</extracomment>
        <translation>Ce qui m’a le plus fait avancer, c’est</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 10</comment>
        <extracomment>Opens question 10, whose two sentences read: &quot;Most of my life I have been passionate and intense, putting my whole heart into whatever I cared about.&quot; and &quot;Most of my life I have been easygoing and steady, hard to rattle and pleasant to be around.&quot;</extracomment>
        <translation>Pendant la plus grande partie de ma vie, j’ai</translation>
    </message>
    <message>
        <source>When faced with a problem, I have usually</source>
        <comment>question 11</comment>
        <extracomment>Opens question 11, whose two sentences read: &quot;When faced with a problem, I have usually stepped back to study it on my own—understanding it first and acting second.&quot; and &quot;When faced with a problem, I have usually tackled it head-on and taken charge of putting it right at once.&quot;</extracomment>
        <translation>Face à une difficulté, j’ai généralement</translation>
    </message>
    <message>
        <source>tackled it head-on and taken charge of putting it right at once.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>attaqué le problème de front et pris aussitôt les choses en main pour le régler.</translation>
    </message>
    <message>
        <source>What has worried me most is</source>
        <comment>question 12</comment>
        <extracomment>Opens question 12, whose two sentences read: &quot;What has worried me most is that I might be caught unprepared and fail the people relying on me.&quot; and &quot;What has worried me most is that I might treat someone unfairly without realising it.&quot;</extracomment>
        <translation>Ma plus grande crainte a été</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 13</comment>
        <extracomment>Opens question 13, whose two sentences read: &quot;What has driven me most is the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;&quot; and &quot;What has driven me most is the wish to succeed and to be known as someone who gets things done.&quot;</extracomment>
        <translation>Ce qui m’a le plus fait avancer, c’est</translation>
    </message>
    <message>
        <source>When life has disappointed me, I have</source>
        <comment>question 14</comment>
        <extracomment>Opens question 14, whose two sentences read: &quot;When life has disappointed me, I have let myself feel it fully, and come out of it knowing myself better.&quot; and &quot;When life has disappointed me, I have looked on the bright side and moved straight on to the next plan.&quot;</extracomment>
        <translation>Face aux déceptions de la vie, j’ai</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 15</comment>
        <extracomment>Opens question 15, whose two sentences read: &quot;I have generally thought of myself as a private, reflective person, keen to know my field better than anyone else.&quot; and &quot;I have generally thought of myself as a serious, conscientious person, keen to see things done properly.&quot;</extracomment>
        <translation>J’ai généralement eu de moi l’image</translation>
    </message>
    <message>
        <source>With people in authority, I have</source>
        <comment>question 16</comment>
        <extracomment>Opens question 16, whose two sentences read: &quot;With people in authority, I have been loyal and hard- working, though slow to trust them at first.&quot; and &quot;With people in authority, I have spoken my mind plainly, just as I would with anyone else.&quot;</extracomment>
        <translation>Avec les personnes en position d’autorité, j’ai</translation>
    </message>
    <message>
        <source>In my relationships, I have</source>
        <comment>question 17</comment>
        <extracomment>Opens question 17, whose two sentences read: &quot;In my relationships, I have been accepting and easy to be with, content to let things take their course.&quot; and &quot;In my relationships, I have put in most of the effort, always noticing what the other person needed.&quot;</extracomment>
        <translation>Dans mes relations, j’ai</translation>
    </message>
    <message>
        <source>I have cared most about</source>
        <comment>question 18</comment>
        <extracomment>Opens question 18, whose two sentences read: &quot;I have cared most about making real progress and having something to show for my efforts.&quot; and &quot;I have cared most about doing work that felt truly my own, even if it paid less.&quot;</extracomment>
        <translation>Ce qui m’a le plus tenu à cœur, c’est</translation>
    </message>
    <message>
        <source>I have felt best about myself when I have</source>
        <comment>question 20</comment>
        <extracomment>Opens question 20, whose two sentences read: &quot;I have felt best about myself when I have helped someone who needed me and known I had made a real difference.&quot; and &quot;I have felt best about myself when I have done the right thing, even when no one else would ever have known.&quot;</extracomment>
        <translation>Mon estime de moi a été au plus haut quand j’ai</translation>
    </message>
    <message>
        <source>When I have wanted something, I have</source>
        <comment>question 21</comment>
        <extracomment>Opens question 21, whose two sentences read: &quot;When I have wanted something, I have asked for it straight out and worked hard until I got it.&quot; and &quot;When I have wanted something, I have made it my goal and enjoyed the chase almost as much as the prize.&quot;</extracomment>
        <translation>Quand j’ai voulu quelque chose,</translation>
    </message>
    <message>
        <source>In a group, I have usually</source>
        <comment>question 22</comment>
        <extracomment>Opens question 22, whose two sentences read: &quot;In a group, I have usually listened more than I talked, and noticed a lot about the people around me.&quot; and &quot;In a group, I have usually gone along with what most people wanted and helped keep the peace.&quot;</extracomment>
        <translation>En groupe, j’ai généralement</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 23</comment>
        <extracomment>Opens question 23, whose two sentences read: &quot;I have found it hard to open up to new people until I felt sure I could trust them.&quot; and &quot;I have found it hard to ask anyone for help, even when I badly needed it.&quot;</extracomment>
        <translation>J’ai eu du mal à</translation>
    </message>
    <message>
        <source>My energy has mostly gone into</source>
        <comment>question 24</comment>
        <extracomment>Opens question 24, whose two sentences read: &quot;My energy has mostly gone into trying new things, learning new skills and keeping life interesting.&quot; and &quot;My energy has mostly gone into taking on big challenges and pushing hard to see them through on my own terms.&quot;</extracomment>
        <translation>J’ai surtout consacré mon énergie</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 25</comment>
        <extracomment>Opens question 25, whose two sentences read: &quot;I have found it hard to feel that I truly belonged, even among people who liked me.&quot; and &quot;I have found it hard to change course once I had settled on the right way to do something.&quot;</extracomment>
        <translation>J’ai eu du mal à</translation>
    </message>
    <message>
        <source>What I have wanted most from life is</source>
        <comment>question 26</comment>
        <extracomment>Opens question 26, whose two sentences read: &quot;What I have wanted most from life is peace of mind, and a steady, comfortable home among people at ease with one another.&quot; and &quot;What I have wanted most from life is plenty of variety and freedom, with nothing to tie me down for long.&quot;</extracomment>
        <translation>Ce que j’ai le plus attendu de la vie, c’est</translation>
    </message>
    <message>
        <source>What I have looked for in a job is</source>
        <comment>question 27</comment>
        <extracomment>Opens question 27, whose two sentences read: &quot;What I have looked for in a job is security, a team I could rely on and a boss whose word I could trust.&quot; and &quot;What I have looked for in a job is the chance to prove myself, take on more and move up quickly.&quot;</extracomment>
        <translation>Ce que j’ai cherché dans un emploi, c’est</translation>
    </message>
    <message>
        <source>When I have been upset, I have</source>
        <comment>question 28</comment>
        <extracomment>Opens question 28, whose two sentences read: &quot;When I have been upset, I have taken time alone to think things through and make sense of what had happened.&quot; and &quot;When I have been upset, I have let my feelings show and tried to put them into words.&quot;</extracomment>
        <translation>Quand quelque chose m’a fait de la peine, j’ai</translation>
    </message>
    <message>
        <source>When someone close to me has been in trouble, I have</source>
        <comment>question 29</comment>
        <extracomment>Opens question 29, whose two sentences read: &quot;When someone close to me has been in trouble, I have gone straight to their side, ready to fight their corner against anyone.&quot; and &quot;When someone close to me has been in trouble, I have organised whatever they needed, from meals to lifts, often without being asked.&quot;</extracomment>
        <translation>Quand un de mes proches a été en difficulté, j’ai</translation>
    </message>
    <message>
        <source>When there has been tension around me, I have</source>
        <comment>question 31</comment>
        <extracomment>Opens question 31, whose two sentences read: &quot;When there has been tension around me, I have calmed things down and helped people listen to each other and find common ground.&quot; and &quot;When there has been tension around me, I have rallied people round a common goal and made sure everyone&apos;s part was noticed.&quot;</extracomment>
        <translation>Quand il y a eu des tensions autour de moi, j’ai</translation>
    </message>
    <message>
        <source>calmed things down and helped people listen to each other and find common ground.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>apaisé les choses et aidé les gens à s’écouter et à trouver un terrain d’entente.</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 33</comment>
        <extracomment>Opens question 33, whose two sentences read: &quot;I have generally thought of myself as a sensitive, creative person with a rich inner life.&quot; and &quot;I have generally thought of myself as a strong, independent person who has never liked being told what to do.&quot;</extracomment>
        <translation>J’ai généralement eu de moi l’image</translation>
    </message>
    <message>
        <source>a sensitive, creative person with a rich inner life.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne sensible et créative, dotée d’une riche vie intérieure.</translation>
    </message>
    <message>
        <source>When something has gone wrong, I have</source>
        <comment>question 34</comment>
        <extracomment>Opens question 34, whose two sentences read: &quot;When something has gone wrong, I have kept a cool head and got everyone working calmly together until it was sorted out.&quot; and &quot;When something has gone wrong, I have owned up to my part in it and set it right—carefully, step by step.&quot;</extracomment>
        <translation>Quand quelque chose a mal tourné, j’ai</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 35</comment>
        <extracomment>Opens question 35, whose two sentences read: &quot;Most of my life I have been an optimist, full of ideas, with more plans than I have ever had time for.&quot; and &quot;Most of my life I have been a helper, always ready to drop everything for a friend.&quot;</extracomment>
        <translation>Pendant la plus grande partie de ma vie, j’ai été</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 36</comment>
        <extracomment>Opens question 36, whose two sentences read: &quot;I have generally thought of myself as a doer, full of energy and happiest with a goal to chase.&quot; and &quot;I have generally thought of myself as a thinker, curious about how things work and quick to solve problems.&quot;</extracomment>
        <translation>J’ai généralement eu de moi l’image</translation>
    </message>
    <message>
        <source>full of original ideas, and happiest when I could give things a personal touch.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>débordé d’idées originales, et rien ne m’a plu autant que de donner aux choses une touche personnelle.</translation>
    </message>
    <message>
        <source>loyal to my friends through thick and thin, and always alert to what could go wrong for them.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>été fidèle à mes amis contre vents et marées, toujours à l’affût de ce qui pouvait mal tourner pour eux.</translation>
    </message>
    <message>
        <source>let it go for the sake of peace, even when I was fairly sure I was right.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>laissé passer pour préserver la bonne entente, même quand, à mon avis, j’avais raison.</translation>
    </message>
    <message>
        <source>getting results and keeping things moving, without fussing over every detail.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>d’obtenir des résultats et de faire avancer les choses, sans m’attarder sur chaque détail.</translation>
    </message>
    <message>
        <source>getting every detail right, even if it has meant staying late to check everything twice.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>que tout soit exact jusqu’au moindre détail, même s’il fallait rester tard pour tout revérifier.</translation>
    </message>
    <message>
        <source>to keep busy with new plans, outings and people, with something always going on.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>enchaîner les nouveaux projets, les sorties et les rencontres, pour qu’il se passe toujours quelque chose.</translation>
    </message>
    <message>
        <source>talked it over with friends I trusted until I felt sure enough to go ahead.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>demandé conseil à des amis de confiance, jusqu’à avoir assez d’assurance pour me lancer.</translation>
    </message>
    <message>
        <source>weighed every side calmly, even if it meant deciding later than planned.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>pesé calmement le pour et le contre, quitte à décider plus tard que prévu.</translation>
    </message>
    <message>
        <source>made the hard calls myself and stood by them, even when people disagreed.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>pris moi-même les décisions difficiles et je les ai assumées, même quand d’autres n’étaient pas d’accord.</translation>
    </message>
    <message>
        <source>been quick to make myself useful, often before anyone asked me to.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>cherché d’emblée à me rendre utile, souvent avant même qu’on me le demande.</translation>
    </message>
    <message>
        <source>been curious and asked plenty of questions before saying much about myself.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>posé de nombreuses questions, par curiosité, avant d’en dire beaucoup sur moi.</translation>
    </message>
    <message>
        <source>the wish to set myself goals and reach them, one after another.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>l’envie de me fixer des objectifs et de les atteindre, l’un après l’autre.</translation>
    </message>
    <message>
        <source>the wish to enjoy life to the full and try everything it has to offer.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>l’envie de profiter pleinement de la vie et de goûter à tout ce qu’elle offre.</translation>
    </message>
    <message>
        <source>stepped back to study it on my own—understanding it first and acting second.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>pris du recul pour l’étudier de mon côté, en cherchant à comprendre avant d’agir.</translation>
    </message>
    <message>
        <source>that I might be caught unprepared and fail the people relying on me.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>de me laisser surprendre par l’imprévu et de faire défaut à ceux qui comptaient sur moi.</translation>
    </message>
    <message>
        <source>the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>l’envie d’aider, et d’entendre quelqu’un me dire&#xa0;: «&#xa0;Sans toi, je n’aurais pas pu y arriver.&#xa0;»</translation>
    </message>
    <message>
        <source>let myself feel it fully, and come out of it knowing myself better.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>accepté de les ressentir pleinement, et j’en ai appris davantage sur moi-même.</translation>
    </message>
    <message>
        <source>looked on the bright side and moved straight on to the next plan.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>regardé le bon côté des choses et enchaîné aussitôt sur le projet suivant.</translation>
    </message>
    <message>
        <source>a serious, conscientious person, keen to see things done properly.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne sérieuse et consciencieuse, soucieuse que les choses soient bien faites.</translation>
    </message>
    <message>
        <source>been loyal and hard-working, though slow to trust them at first.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>fait preuve de loyauté et d’ardeur au travail, tout en mettant du temps à leur faire confiance.</translation>
    </message>
    <message>
        <source>spoken my mind plainly, just as I would with anyone else.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>parlé sans détour, comme je l’aurais fait avec n’importe qui d’autre.</translation>
    </message>
    <message>
        <source>been accepting and easy to be with, content to let things take their course.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>été facile à vivre et j’ai accepté l’autre tel qu’il était, en laissant les choses suivre leur cours.</translation>
    </message>
    <message>
        <source>put in most of the effort, always noticing what the other person needed.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>fourni l’essentiel des efforts, en remarquant toujours ce dont l’autre avait besoin.</translation>
    </message>
    <message>
        <source>making real progress and having something to show for my efforts.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>de progresser vraiment et de pouvoir montrer le fruit de mes efforts.</translation>
    </message>
    <message>
        <source>doing work that felt truly my own, even if it paid less.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>de faire un travail qui me ressemblait vraiment, même s’il était moins bien payé.</translation>
    </message>
    <message>
        <source>When I have thought about the future, I have</source>
        <comment>question 19</comment>
        <extracomment>Opens question 19, whose two sentences read: &quot;When I have thought about the future, I have worked out what might go wrong and made sure I had a plan B ready.&quot; and &quot;When I have thought about the future, I have pictured all the exciting things that might lie ahead and kept my options open.&quot;</extracomment>
        <translation>Quand j’ai pensé à l’avenir, j’ai</translation>
    </message>
    <message>
        <source>worked out what might go wrong and made sure I had a plan B ready.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>envisagé ce qui pouvait mal tourner et veillé à avoir un plan B tout prêt.</translation>
    </message>
    <message>
        <source>pictured all the exciting things that might lie ahead and kept my options open.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>imaginé tout ce qui pouvait m’attendre de passionnant et laissé toutes les portes ouvertes.</translation>
    </message>
    <message>
        <source>asked for it straight out and worked hard until I got it.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>je l’ai demandé sans détour et j’ai travaillé dur jusqu’à l’obtenir.</translation>
    </message>
    <message>
        <source>trying new things, learning new skills and keeping life interesting.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>à essayer de nouvelles choses, à acquérir de nouvelles compétences et à mener une vie stimulante.</translation>
    </message>
    <message>
        <source>feel that I truly belonged, even among people who liked me.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>me sentir vraiment à ma place, même parmi des gens qui m’appréciaient.</translation>
    </message>
    <message>
        <source>peace of mind, and a steady, comfortable home among people at ease with one another.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>la tranquillité d’esprit&#xa0;: un foyer stable et confortable, où chacun se sente bien avec les autres.</translation>
    </message>
    <message>
        <source>plenty of variety and freedom, with nothing to tie me down for long.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>beaucoup de variété et de liberté, sans que rien ne me retienne longtemps.</translation>
    </message>
    <message>
        <source>security, a team I could rely on and a boss whose word I could trust.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>la sécurité, une équipe sur qui compter et un chef qui tienne parole.</translation>
    </message>
    <message>
        <source>the chance to prove myself, take on more and move up quickly.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>l’occasion de faire mes preuves, de prendre plus de responsabilités et de gravir vite les échelons.</translation>
    </message>
    <message>
        <source>let my feelings show and tried to put them into words.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>laissé paraître mes émotions et cherché les mots pour les exprimer.</translation>
    </message>
    <message>
        <source>organised whatever they needed, from meals to lifts, often without being asked.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>organisé tout ce qu’il fallait, des repas aux trajets en voiture, souvent sans qu’on me le demande.</translation>
    </message>
    <message>
        <source>A motto I have lived by is</source>
        <comment>question 30</comment>
        <extracomment>Opens question 30, whose two sentences read: &quot;A motto I have lived by is &quot;Say yes to every new chance and learn as you go.&quot;&quot; and &quot;A motto I have lived by is &quot;Better to do one thing perfectly than many things badly.&quot;&quot;</extracomment>
        <translation>J’ai vécu selon cette devise&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Say yes to every new chance and learn as you go.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«&#xa0;Dire oui à chaque nouvelle occasion et apprendre en cours de route.&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Better to do one thing perfectly than many things badly.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«&#xa0;Mieux vaut faire une seule chose parfaitement que d’en bâcler plusieurs.&#xa0;»</translation>
    </message>
    <message>
        <source>I have needed plenty of time to myself, and I have always been happy to allow others the same.</source>
        <extracomment>The first statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>J’ai eu besoin de beaucoup de temps à moi, et j’ai toujours volontiers accordé la même chose aux autres.</translation>
    </message>
    <message>
        <source>I have needed clear expectations and a manager I could trust, and I have been loyal in return.</source>
        <extracomment>The second statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>J’ai eu besoin de consignes claires et d’un chef en qui avoir confiance, et j’ai été fidèle en retour.</translation>
    </message>
    <message>
        <source>a strong, independent person who has never liked being told what to do.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne forte et indépendante, qui n’a jamais aimé qu’on lui dicte sa conduite.</translation>
    </message>
    <message>
        <source>an optimist, full of ideas, with more plans than I have ever had time for.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>une personne optimiste, pleine d’idées, avec toujours plus de projets que de temps pour les réaliser.</translation>
    </message>
    <message>
        <source>a helper, always ready to drop everything for a friend.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>une personne serviable, toujours prête à tout laisser tomber pour un ami.</translation>
    </message>
    <message>
        <source>a doer, full of energy and happiest with a goal to chase.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne d’action, pleine d’énergie et jamais aussi heureuse qu’avec un objectif à atteindre.</translation>
    </message>
    <message>
        <source>a thinker, curious about how things work and quick to solve problems.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne de réflexion, curieuse de savoir comment fonctionnent les choses et prompte à résoudre les problèmes.</translation>
    </message>
    <message>
        <source>the first to turn up with soup when a friend was ill, and happy to be needed.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>été là avant tout le monde quand un ami était malade, et j’ai aimé qu’on ait besoin de moi.</translation>
    </message>
    <message>
        <source>passionate and intense, putting my whole heart into whatever I cared about.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>vécu avec passion et intensité, en mettant tout mon cœur dans ce qui comptait pour moi.</translation>
    </message>
    <message>
        <source>that I might treat someone unfairly without realising it.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>de traiter quelqu’un injustement sans m’en rendre compte.</translation>
    </message>
    <message>
        <source>listened more than I talked, and noticed a lot about the people around me.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>écouté plus que parlé, et j’ai remarqué beaucoup de choses chez les gens autour de moi.</translation>
    </message>
    <message>
        <source>kept a cool head and got everyone working calmly together until it was sorted out.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>gardé la tête froide et amené tout le monde à travailler ensemble dans le calme jusqu’à ce que tout soit réglé.</translation>
    </message>
    <message>
        <source>owned up to my part in it and set it right—carefully, step by step.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>assumé ma part de responsabilité et remis les choses en ordre, avec soin, étape par étape.</translation>
    </message>
    <message>
        <source>someone who found beauty and meaning where others saw none.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>trouvé de la beauté et du sens là où les autres n’en voyaient pas.</translation>
    </message>
    <message>
        <source>easygoing and steady, hard to rattle and pleasant to be around.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>été d’humeur égale et facile à vivre, difficile à déstabiliser et agréable à côtoyer.</translation>
    </message>
    <message>
        <source>ask anyone for help, even when I badly needed it.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>demander de l’aide à qui que ce soit, même quand j’en avais vraiment besoin.</translation>
    </message>
    <message>
        <source>rallied people round a common goal and made sure everyone&apos;s part was noticed.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>rallié les gens à un objectif commun et veillé à ce que l’apport de chacun soit reconnu.</translation>
    </message>
    <message>
        <source>to dig into one subject on my own and get to know it inside out.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>me plonger en solitaire dans un sujet, jusqu’à le connaître sur le bout des doigts.</translation>
    </message>
    <message>
        <source>set high standards, starting with myself, and checked the team&apos;s work closely.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>placé la barre haut pour tous, à commencer par moi-même, et vérifié de près le travail de l’équipe.</translation>
    </message>
    <message>
        <source>a private, reflective person, keen to know my field better than anyone else.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>d’une personne discrète et réfléchie, désireuse de connaître son domaine mieux que quiconque.</translation>
    </message>
    <message>
        <source>made it my goal and enjoyed the chase almost as much as the prize.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>j’en ai fait mon objectif et j’ai aimé le poursuivre presque autant que l’atteindre.</translation>
    </message>
    <message>
        <source>open up to new people until I felt sure I could trust them.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>m’ouvrir à de nouvelles personnes avant d’avoir la certitude de pouvoir leur faire confiance.</translation>
    </message>
    <message>
        <source>taking on big challenges and pushing hard to see them through on my own terms.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>à relever de grands défis et à me battre pour aller jusqu’au bout, à ma manière.</translation>
    </message>
    <message>
        <source>taken time alone to think things through and make sense of what had happened.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>pris le temps de m’isoler pour bien réfléchir et comprendre ce qui s’était passé.</translation>
    </message>
    <message>
        <source>helped someone who needed me and known I had made a real difference.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>aidé quelqu’un qui avait besoin de moi et que j’ai su que mon aide avait vraiment compté.</translation>
    </message>
    <message>
        <source>done the right thing, even when no one else would ever have known.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>fait ce qui était juste, même si personne d’autre ne devait jamais le savoir.</translation>
    </message>
    <message>
        <source>change course once I had settled on the right way to do something.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>changer de cap une fois que j’avais trouvé la bonne façon de faire quelque chose.</translation>
    </message>
    <message>
        <source>the wish to succeed and to be known as someone who gets things done.</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>l’envie de réussir et d’avoir la réputation de quelqu’un qui obtient des résultats.</translation>
    </message>
    <message>
        <source>gone along with what most people wanted and helped keep the peace.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>suivi ce que voulait la majorité et aidé à préserver la bonne entente.</translation>
    </message>
    <message>
        <source>gone straight to their side, ready to fight their corner against anyone.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>été aussitôt à ses côtés, pour prendre sa défense face à qui que ce soit.</translation>
    </message>
    <message>
        <source>said plainly what I thought—people have always known where they stood with me.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>dit franchement ce que je pensais, et les gens ont toujours su à quoi s’en tenir avec moi.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend doing so if your results show ties or are otherwise ambiguous.

Now that your test has been scored, you may want to turn on &quot;Show Types&quot; under the &quot;Options&quot; menu of the test window, to double-check your choices and think them over.</source>
        <extracomment>Two paragraphs beside the results, which the window wraps itself. &quot;Show Types&quot; and &quot;Options&quot; name the menu item and menu of the test window.</extracomment>
        <translation>Vous pouvez repasser Orvane Sampler gratuitement, aussi souvent que vous le voulez. Nous vous le conseillons en cas d’égalité entre types ou de résultats ambigus.

Maintenant que vos résultats sont calculés, vous pouvez activer «&#xa0;Afficher les types&#xa0;» dans le menu «&#xa0;Options&#xa0;» de la fenêtre du test pour revoir vos choix et y réfléchir.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 menu</source>
        <extracomment>What a screen reader&apos;s user hears as a menu opens; %1 is the menu&apos;s title, as in &quot;File menu&quot;.</extracomment>
        <translation>Menu %1</translation>
    </message>
</context>
<context>
    <name>Types</name>
    <message>
        <source>The Reformer</source>
        <extracomment>The name of type 1, shown as &quot;Type 1, The Reformer&quot; and in the results&apos; chart.</extracomment>
        <translation>Le Réformateur</translation>
    </message>
    <message>
        <source>The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a wish to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to high standards. That strictness can turn harsh: they may judge others sternly, be rigid about details, and resent it when others try less hard. Typically they have problems with anger they will not show and with impatience. At their Best: wise, tolerant and discerning, they accept that not all can be perfect.</source>
        <extracomment>The description of type 1, The Reformer.</extracomment>
        <translation>Le type droit et exigeant. Le Un est consciencieux, doté d’un sens aigu du bien et du mal et désireux d’améliorer tout ce qu’il touche. Ordonné, fiable et juste, il s’impose des exigences élevées. Cette rigueur peut devenir dureté&#xa0;: il peut juger sévèrement les autres, être rigide sur les détails et en vouloir à ceux qui font moins d’efforts. Ses difficultés typiques&#xa0;: la colère qu’il refuse de montrer et l’impatience. Au meilleur de lui-même&#xa0;: sage, tolérant et lucide, il accepte que tout ne puisse être parfait.</translation>
    </message>
    <message>
        <source>The Helper</source>
        <extracomment>The name of type 2, shown as &quot;Type 2, The Helper&quot; and in the results&apos; chart.</extracomment>
        <translation>L’Altruiste</translation>
    </message>
    <message>
        <source>The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and glad to offer their time and help. They make friends easily and remember the small things that matter. Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt when their care goes unthanked. Typically they have problems with possessiveness and with neglecting their own needs. At their Best: unselfish and humble, they love freely, with no strings attached.</source>
        <extracomment>The description of type 2, The Helper.</extracomment>
        <translation>Le type chaleureux et dévoué. Le Deux est attentionné et généreux, prompt à voir les besoins des autres et heureux d’offrir son temps et son aide. Il se fait facilement des amis et se souvient des petites choses qui comptent. Mais il peut donner pour être aimé, avoir du mal à demander quoi que ce soit et se sentir blessé quand on ne le remercie pas. Ses difficultés typiques&#xa0;: la possessivité et l’oubli de ses propres besoins. Au meilleur de lui-même&#xa0;: désintéressé et humble, il aime sans rien attendre en retour.</translation>
    </message>
    <message>
        <source>The Achiever</source>
        <extracomment>The name of type 3, shown as &quot;Type 3, The Achiever&quot; and in the results&apos; chart.</extracomment>
        <translation>Le Battant</translation>
    </message>
    <message>
        <source>The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well and know precisely how to get things done. They motivate others and often rise quickly in their field. Because they value success so much, they can become overly concerned with their image and lose touch with their feelings. Typically they have problems with workaholism and competitiveness. At their Best: sincere and self-accepting, they become a real inspiration to others.</source>
        <extracomment>The description of type 3, The Achiever.</extracomment>
        <translation>Le type volontaire et adaptable. Le Trois est énergique, sûr de lui et tourné vers ses objectifs&#xa0;; il fait bonne impression et sait exactement comment s’y prendre. Il motive les autres et progresse souvent vite dans son domaine. Comme il tient beaucoup à la réussite, il peut se soucier à l’excès de son image et se couper de ses émotions. Ses difficultés typiques&#xa0;: le travail à outrance et l’esprit de compétition. Au meilleur de lui-même&#xa0;: sincère et bien dans sa peau, il devient une vraie source d’inspiration.</translation>
    </message>
    <message>
        <source>The Individualist</source>
        <extracomment>The name of type 4, shown as &quot;Type 4, The Individualist&quot; and in the results&apos; chart.</extracomment>
        <translation>L’Individualiste</translation>
    </message>
    <message>
        <source>The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look for meaning in their experience and want to be true to who they really are. They have a gift for beauty and for understanding pain. They often feel different from other people, and can withdraw into moods, self-pity or longing for what is missing. Typically they have problems with melancholy, envy and feeling misunderstood. At their Best: inspired and renewed, they turn their experiences into something lasting.</source>
        <extracomment>The description of type 4, The Individualist.</extracomment>
        <translation>Le type sensible et expressif. Le Quatre est sincère dans ses émotions, créatif et original&#xa0;; il cherche un sens à ce qu’il vit et veut rester fidèle à lui-même. Il a le sens du beau et une compréhension intime de la douleur. Il se sent souvent différent des autres et peut s’enfermer dans ses états d’âme, s’apitoyer sur lui-même ou se languir de ce qui lui manque. Ses difficultés typiques&#xa0;: la mélancolie, l’envie et le sentiment d’être incompris. Au meilleur de lui-même&#xa0;: inspiré et porté par un élan nouveau, il fait de son vécu une œuvre durable.</translation>
    </message>
    <message>
        <source>The Investigator</source>
        <extracomment>The name of type 5, shown as &quot;Type 5, The Investigator&quot; and in the results&apos; chart.</extracomment>
        <translation>L’Observateur</translation>
    </message>
    <message>
        <source>The curious, observant type. Fives are alert, insightful and independent; they want to understand how the world works and can concentrate for hours on what interests them. Many become experts in their fields. They also tend to hold back, treating their time and energy as scarce, and may live more in their heads than in their lives. Typically they have problems with detachment and with feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways of seeing the world.</source>
        <extracomment>The description of type 5, The Investigator.</extracomment>
        <translation>Le type curieux et attentif. Le Cinq est vif, perspicace et indépendant&#xa0;; il veut comprendre comment fonctionne le monde et peut se concentrer des heures sur ce qui l’intéresse. Il devient souvent expert dans son domaine. Il tend aussi à rester en retrait, compte son temps et son énergie et peut vivre plus dans sa tête que dans la réalité. Ses difficultés typiques&#xa0;: le détachement et le malaise en société. Au meilleur de lui-même&#xa0;: visionnaire lucide, il ouvre de nouvelles perspectives sur le monde.</translation>
    </message>
    <message>
        <source>The Loyalist</source>
        <extracomment>The name of type 6, shown as &quot;Type 6, The Loyalist&quot; and in the results&apos; chart.</extracomment>
        <translation>Le Fidèle</translation>
    </message>
    <message>
        <source>The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value security and stand by the people and causes they believe in. They are good at spotting problems before they arise. Their alertness can turn to worry: they may doubt themselves, look to others for reassurance, and swing between caution and defiance. Typically they have problems with anxiety, suspicion and indecision. At their Best: steady and self-reliant, they find their own courage and become a rock for others.</source>
        <extracomment>The description of type 6, The Loyalist.</extracomment>
        <translation>Le type constant et vigilant. Le Six est responsable, travailleur, loyal et fiable&#xa0;; il tient à la sécurité et soutient les gens et les causes dignes de sa confiance. Il sait voir venir les problèmes. Sa vigilance peut tourner à l’inquiétude&#xa0;: il peut douter de lui, chercher à être rassuré et osciller entre prudence et provocation. Ses difficultés typiques&#xa0;: l’anxiété, la méfiance et l’indécision. Au meilleur de lui-même&#xa0;: stable et autonome, il puise son courage en lui et devient un roc pour les autres.</translation>
    </message>
    <message>
        <source>The Enthusiast</source>
        <extracomment>The name of type 7, shown as &quot;Type 7, The Enthusiast&quot; and in the results&apos; chart.</extracomment>
        <translation>L’Enthousiaste</translation>
    </message>
    <message>
        <source>The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to be with. Always after the next new thing, they may spread themselves too thin, rush from plan to plan and avoid whatever is boring or painful. Typically they have problems with impatience, impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find lasting joy in ordinary life.</source>
        <extracomment>The description of type 7, The Enthusiast.</extracomment>
        <translation>Le type enjoué et aventureux. Le Sept est extraverti, optimiste et curieux de tout&#xa0;; il adore les expériences nouvelles et voit des possibilités partout. Vif d’esprit et joueur, il est de bonne compagnie. Toujours en quête de nouveauté, il peut se disperser, courir d’un projet à l’autre et fuir ce qui est ennuyeux ou pénible. Ses difficultés typiques&#xa0;: l’impatience, l’impulsivité et les projets laissés en plan. Au meilleur de lui-même&#xa0;: concentré et capable de gratitude, il trouve une joie durable au quotidien.</translation>
    </message>
    <message>
        <source>The Challenger</source>
        <extracomment>The name of type 8, shown as &quot;Type 8, The Challenger&quot; and in the results&apos; chart.</extracomment>
        <translation>Le Meneur</translation>
    </message>
    <message>
        <source>The forceful, protective type. Eights are self-confident, strong and direct; they say what they think, decide fast and take charge when needed. They stand up for anyone who cannot defend themselves. Wanting to control their own lives and disliking any sign of weakness, they can become domineering or confrontational, and find it hard to let others close. Typically they have problems with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they put their strength at the service of others.</source>
        <extracomment>The description of type 8, The Challenger.</extracomment>
        <translation>Le type affirmé et protecteur. Le Huit est sûr de lui, fort et direct&#xa0;; il dit ce qu’il pense, décide vite et prend les commandes au besoin. Il défend ceux qui ne peuvent se défendre seuls. Voulant maîtriser sa vie et détestant tout signe de faiblesse, il peut devenir dominateur ou querelleur, et laisse difficilement les autres l’approcher. Ses difficultés typiques&#xa0;: la colère et la réticence à se montrer vulnérable. Au meilleur de lui-même&#xa0;: magnanime et maître de lui, il met sa force au service des autres.</translation>
    </message>
    <message>
        <source>The Peacemaker</source>
        <extracomment>The name of type 9, shown as &quot;Type 9, The Peacemaker&quot; and in the results&apos; chart.</extracomment>
        <translation>Le Médiateur</translation>
    </message>
    <message>
        <source>The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side of a question and help people get along well. They are good listeners who bring calm to tense situations. But wanting to keep the peace, they may go along with others to avoid conflict, play down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. Typically they have problems with inertia and with knowing what they want. At their Best: present, steady and fully engaged, they help divided people find common ground.</source>
        <extracomment>The description of type 9, The Peacemaker.</extracomment>
        <translation>Le type doux et conciliant. Le Neuf est patient, réceptif et rassurant&#xa0;; il voit tous les aspects d’une question et sait mettre les gens d’accord. À l’écoute, il apaise les tensions. Soucieux de paix, il peut suivre les autres pour éviter le conflit, minimiser ses désirs et glisser dans une routine confortable&#xa0;; si on le brusque, il se braque en silence. Ses difficultés typiques&#xa0;: l’inertie et le flou sur ce qu’il veut. Au meilleur de lui-même&#xa0;: présent, stable et pleinement engagé, il rapproche les gens divisés.</translation>
    </message>
</context>
</TS>
