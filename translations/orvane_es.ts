<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Orvane Sampler v1.0, agosto de 2009

Orvane Sampler es un test gratuito. Es también
una breve introducción a la versión completa,
que plantea muchas más preguntas y ofrece un
informe más detallado por un precio módico.
El test completo se puede hacer en línea.

Para más información, visite nuestro sitio web:
www.orvanepress.example


Copyright © 2009 Orvane Press. Todos los derechos
reservados. Se permite copiar y distribuir gratis
el programa, siempre que no se modifique ni se venda.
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
        <translation>La forma básica de hacer el Orvane Sampler es responder
según haya actuado durante la mayor parte de su vida.
Después, repetirlo de otras maneras puede ser revelador
y también divertido: cada una ofrece otra visión de usted.
 
Sea cual sea la manera elegida, responda con coherencia y
anote sus puntuaciones cada vez. Su tipo básico debería
seguir siendo el de mayor puntuación, o al menos estar entre
los tres primeros, responda como responda.
 
Estos son algunos puntos de vista desde los que responder:
 
    * Su propia imagen: cómo se percibe usted.
    * La visión de los demás: responda como lo haría
                una persona cercana al hablar de usted.
    * Como era usted a los veinte años.
    * Como es hoy, si ha trabajado en su desarrollo personal.
    * En el trabajo.
    * En casa.
    * Como su opuesto: elija la afirmación que menos
                le encaje y vea qué tipo queda primero.</translation>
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
        <translation>Instrucciones:
En este test siempre hay que elegir. Cada pregunta
presenta dos afirmaciones: elija la que mejor describa
cómo ha sido usted durante la mayor parte de su vida, no
solo cómo es hoy. Responda de forma espontánea: quédese
con su primera impresión sincera, sin analizar cada
afirmación ni buscar excepciones. Ninguna de las dos
tiene por qué encajarle a la perfección; simplemente elija
la que más se le ajuste.

Algunas preguntas plantean una elección difícil entre dos
formas de actuar que quizá le resulten igual de familiares.
Si no logra decidirse, deje esa pregunta para más tarde y
siga adelante; podrá volver a ella cuando haya respondido
las demás.

El test dura unos diez minutos. Cuando haya respondido las
36 preguntas, haga clic en el botón «Evaluar test» para
ver un gráfico con el perfil de sus puntuaciones. Si ha
respondido con sinceridad, su tipo básico debería estar
entre los tres con mayor puntuación. Leer las breves
descripciones de los tipos le ayudará a confirmar cuál de
ellos es el suyo.</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset Test</source>
        <translation>&amp;Reiniciar test</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Show Types</source>
        <translation>Mostrar tipos</translation>
    </message>
    <message>
        <source>Type Descriptions</source>
        <translation>Descripciones de los tipos</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Formas de hacer el Sampler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt; Previous Page</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next Page &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Score Test</source>
        <translation>Evaluar test</translation>
    </message>
    <message>
        <source>Randomize</source>
        <extracomment>A hidden button for testing that answers every question at random.</extracomment>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <extracomment>Tooltip of the &quot;&lt; Previous Page&quot; button.</extracomment>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <extracomment>Tooltip of the &quot;Next Page &gt;&quot; button.</extracomment>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Question %1</source>
        <extracomment>What a screen reader hears before a question&apos;s sentence; %1 is its number.</extracomment>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Questions %1-%2 of %3</source>
        <extracomment>The page&apos;s questions, as in &quot;Questions 5-8 of 36&quot;.</extracomment>
        <translation>Preguntas %1–%2 de %3</translation>
    </message>
    <message>
        <source>Answered %1 of %2</source>
        <extracomment>How many questions are answered, as in &quot;Answered 12 of 36&quot;.</extracomment>
        <translation>%1/%2 respondidas</translation>
    </message>
    <message>
        <source>Unanswered: %1</source>
        <extracomment>Tooltip listing the numbers of the questions not yet answered, as in &quot;Unanswered: 3, 17&quot;.</extracomment>
        <translation>Sin responder: %1</translation>
    </message>
    <message>
        <source>Back to Results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Questions %1 to %2 of %3</source>
        <extracomment>Said to a screen reader&apos;s user at a page step, as in &quot;Questions 5 to 8 of 36&quot;.</extracomment>
        <translation>Preguntas %1 a %2 de %3</translation>
    </message>
    <message>
        <source>All questions answered. %1 is available.</source>
        <extracomment>Said to a screen reader&apos;s user when the last question is answered; %1 is the button&apos;s caption.</extracomment>
        <translation>Ha respondido todas las preguntas. El botón «%1» ya está disponible.</translation>
    </message>
    <message>
        <source>First question shown</source>
        <comment>scroll bar</comment>
        <extracomment>What a screen reader calls the scroll bar that pages through the questions; it reads the scroll bar&apos;s position after it, the number of the page&apos;s first question.</extracomment>
        <translation>Primera pregunta mostrada</translation>
    </message>
</context>
<context>
    <name>Orvane_About</name>
    <message>
        <source>About The Orvane Sampler</source>
        <translation>Acerca de Orvane Sampler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Orvane_Instructions</name>
    <message>
        <source>Orvane Sampler Instructions</source>
        <translation>Instrucciones de Orvane Sampler</translation>
    </message>
    <message>
        <source>Orvane Sampler Instructions:</source>
        <translation>Instrucciones de Orvane Sampler:</translation>
    </message>
</context>
<context>
    <name>Orvane_Options</name>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Formas de hacer el Sampler</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler:</source>
        <translation>Formas de hacer el Sampler:</translation>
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
        <translation>Resultados de Orvane Sampler</translation>
    </message>
    <message>
        <source>Top type: %1</source>
        <extracomment>The last line of the copied scores, as in &quot;Top type: Type 5, The Investigator&quot;.</extracomment>
        <translation>Tipo predominante: %1</translation>
    </message>
    <message>
        <source>Orvane Sampler Results</source>
        <translation>Resultados de Orvane Sampler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy Scores</source>
        <translation>Copiar puntuaciones</translation>
    </message>
    <message>
        <source>Orvane Sampler Results:</source>
        <translation>Orvane Sampler: resultados</translation>
    </message>
    <message>
        <source>For a thumbnail description, click on a Type below.</source>
        <translation>Para ver una breve descripción, haga clic en un tipo.</translation>
    </message>
    <message>
        <source>Reset Test and Start Again</source>
        <translation>Reiniciar test</translation>
    </message>
    <message>
        <source>&lt; Previous Type</source>
        <translation>&lt; Tipo anterior</translation>
    </message>
    <message>
        <source>Next Type &gt;</source>
        <translation>Tipo siguiente &gt;</translation>
    </message>
    <message>
        <source>Review Answers, Show Types</source>
        <translation>Revisar respuestas y tipos</translation>
    </message>
    <message>
        <source>Different Ways to Take the Sampler</source>
        <translation>Formas de hacer el Sampler</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>The label of a bar in the chart, as in &quot;Type 5&quot;; the type&apos;s name stands below it.</extracomment>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>About these results</source>
        <extracomment>What a screen reader calls the note below the type&apos;s description in the results window.</extracomment>
        <translation>Sobre estos resultados</translation>
    </message>
    <message>
        <source>Highest score: %1</source>
        <extracomment>Said to a screen reader&apos;s user as the results open, as in &quot;Highest score: Type 5, The Investigator: 6&quot;.</extracomment>
        <translation>Puntuación más alta: %1</translation>
    </message>
    <message>
        <source>Highest score %1, shared by: %2</source>
        <extracomment>Said to a screen reader&apos;s user as the results open when types share the highest score, as in &quot;Highest score 6, shared by: Type 2, The Helper; Type 5, The Investigator&quot;.</extracomment>
        <translation>Puntuación más alta %1, compartida por: %2</translation>
    </message>
</context>
<context>
    <name>Orvane_Type_Descriptions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Types</source>
        <translation>&amp;Tipos</translation>
    </message>
    <message>
        <source>Type &amp;1</source>
        <translation>Tipo &amp;1</translation>
    </message>
    <message>
        <source>Type &amp;2</source>
        <translation>Tipo &amp;2</translation>
    </message>
    <message>
        <source>Type &amp;3</source>
        <translation>Tipo &amp;3</translation>
    </message>
    <message>
        <source>Type &amp;4</source>
        <translation>Tipo &amp;4</translation>
    </message>
    <message>
        <source>Type &amp;5</source>
        <translation>Tipo &amp;5</translation>
    </message>
    <message>
        <source>Type &amp;6</source>
        <translation>Tipo &amp;6</translation>
    </message>
    <message>
        <source>Type &amp;7</source>
        <translation>Tipo &amp;7</translation>
    </message>
    <message>
        <source>Type &amp;8</source>
        <translation>Tipo &amp;8</translation>
    </message>
    <message>
        <source>Type &amp;9</source>
        <translation>Tipo &amp;9</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanzar &gt;</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>The heading of a type&apos;s description, as in &quot;Type 4, The Individualist&quot;.</extracomment>
        <translation>Tipo %1, %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 1</comment>
        <extracomment>Opens question 1, whose two sentences read: &quot;Most of my life I have been full of original ideas, and happiest when I could give things a personal touch.&quot; and &quot;Most of my life I have been loyal to my friends through thick and thin, and always alert to what could go wrong for them.&quot;</extracomment>
        <translation>La mayor parte de mi vida he sido</translation>
    </message>
    <message>
        <source>When I have disagreed with someone, I have usually</source>
        <comment>question 2</comment>
        <extracomment>Opens question 2, whose two sentences read: &quot;When I have disagreed with someone, I have usually said plainly what I thought—people have always known where they stood with me.&quot; and &quot;When I have disagreed with someone, I have usually let it go for the sake of peace, even when I was fairly sure I was right.&quot;</extracomment>
        <translation>Cuando no he estado de acuerdo con alguien, por lo general he</translation>
    </message>
    <message>
        <source>At work, what has mattered most to me is</source>
        <comment>question 3</comment>
        <extracomment>Opens question 3, whose two sentences read: &quot;At work, what has mattered most to me is getting results and keeping things moving, without fussing over every detail.&quot; and &quot;At work, what has mattered most to me is getting every detail right, even if it has meant staying late to check everything twice.&quot;</extracomment>
        <translation>En el trabajo, lo que más me ha importado es</translation>
    </message>
    <message>
        <source>In my free time I have preferred</source>
        <comment>question 4</comment>
        <extracomment>Opens question 4, whose two sentences read: &quot;In my free time I have preferred to dig into one subject on my own and get to know it inside out.&quot; and &quot;In my free time I have preferred to keep busy with new plans, outings and people, with something always going on.&quot;</extracomment>
        <translation>En mi tiempo libre he preferido</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 5</comment>
        <extracomment>Opens question 5, whose two sentences read: &quot;Most of my life I have been the first to turn up with soup when a friend was ill, and happy to be needed.&quot; and &quot;Most of my life I have been someone who found beauty and meaning where others saw none.&quot;</extracomment>
        <translation>La mayor parte de mi vida he sido</translation>
    </message>
    <message>
        <source>When a decision has been hard for me, I have</source>
        <comment>question 6</comment>
        <extracomment>Opens question 6, whose two sentences read: &quot;When a decision has been hard for me, I have talked it over with friends I trusted until I felt sure enough to go ahead.&quot; and &quot;When a decision has been hard for me, I have weighed every side calmly, even if it meant deciding later than planned.&quot;</extracomment>
        <translation>Cuando me ha costado tomar una decisión, he</translation>
    </message>
    <message>
        <source>When I have been in charge, I have</source>
        <comment>question 7</comment>
        <extracomment>Opens question 7, whose two sentences read: &quot;When I have been in charge, I have made the hard calls myself and stood by them, even when people disagreed.&quot; and &quot;When I have been in charge, I have set high standards, starting with myself, and checked the team&apos;s work closely.&quot;</extracomment>
        <translation>Cuando me ha tocado estar al mando, he</translation>
    </message>
    <message>
        <source>With other people, I have usually</source>
        <comment>question 8</comment>
        <extracomment>Opens question 8, whose two sentences read: &quot;With other people, I have usually been quick to make myself useful, often before anyone asked me to.&quot; and &quot;With other people, I have usually been curious and asked plenty of questions before saying much about myself.&quot;</extracomment>
        <translation>Con los demás, por lo general</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 9</comment>
        <extracomment>Opens question 9, whose two sentences read: &quot;What has driven me most is the wish to set myself goals and reach them, one after another.&quot; and &quot;What has driven me most is the wish to enjoy life to the full and try everything it has to offer.&quot;</extracomment>
        <translation>Lo que más me ha movido es</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 10</comment>
        <extracomment>Opens question 10, whose two sentences read: &quot;Most of my life I have been passionate and intense, putting my whole heart into whatever I cared about.&quot; and &quot;Most of my life I have been easygoing and steady, hard to rattle and pleasant to be around.&quot;</extracomment>
        <translation>La mayor parte de mi vida he sido</translation>
    </message>
    <message>
        <source>When faced with a problem, I have usually</source>
        <comment>question 11</comment>
        <extracomment>Opens question 11, whose two sentences read: &quot;When faced with a problem, I have usually stepped back to study it on my own—understanding it first and acting second.&quot; and &quot;When faced with a problem, I have usually tackled it head-on and taken charge of putting it right at once.&quot;</extracomment>
        <translation>Ante un problema, por lo general</translation>
    </message>
    <message>
        <source>tackled it head-on and taken charge of putting it right at once.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>lo he abordado de frente y me he encargado de resolverlo enseguida.</translation>
    </message>
    <message>
        <source>What has worried me most is</source>
        <comment>question 12</comment>
        <extracomment>Opens question 12, whose two sentences read: &quot;What has worried me most is that I might be caught unprepared and fail the people relying on me.&quot; and &quot;What has worried me most is that I might treat someone unfairly without realising it.&quot;</extracomment>
        <translation>Lo que más me ha preocupado es</translation>
    </message>
    <message>
        <source>What has driven me most is</source>
        <comment>question 13</comment>
        <extracomment>Opens question 13, whose two sentences read: &quot;What has driven me most is the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;&quot; and &quot;What has driven me most is the wish to succeed and to be known as someone who gets things done.&quot;</extracomment>
        <translation>Lo que más me ha movido es</translation>
    </message>
    <message>
        <source>When life has disappointed me, I have</source>
        <comment>question 14</comment>
        <extracomment>Opens question 14, whose two sentences read: &quot;When life has disappointed me, I have let myself feel it fully, and come out of it knowing myself better.&quot; and &quot;When life has disappointed me, I have looked on the bright side and moved straight on to the next plan.&quot;</extracomment>
        <translation>Cuando la vida me ha decepcionado, he</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 15</comment>
        <extracomment>Opens question 15, whose two sentences read: &quot;I have generally thought of myself as a private, reflective person, keen to know my field better than anyone else.&quot; and &quot;I have generally thought of myself as a serious, conscientious person, keen to see things done properly.&quot;</extracomment>
        <translation>En general me he considerado</translation>
    </message>
    <message>
        <source>With people in authority, I have</source>
        <comment>question 16</comment>
        <extracomment>Opens question 16, whose two sentences read: &quot;With people in authority, I have been loyal and hard- working, though slow to trust them at first.&quot; and &quot;With people in authority, I have spoken my mind plainly, just as I would with anyone else.&quot;</extracomment>
        <translation>Con quienes han tenido autoridad sobre mí, he</translation>
    </message>
    <message>
        <source>In my relationships, I have</source>
        <comment>question 17</comment>
        <extracomment>Opens question 17, whose two sentences read: &quot;In my relationships, I have been accepting and easy to be with, content to let things take their course.&quot; and &quot;In my relationships, I have put in most of the effort, always noticing what the other person needed.&quot;</extracomment>
        <translation>En mis relaciones, he</translation>
    </message>
    <message>
        <source>I have cared most about</source>
        <comment>question 18</comment>
        <extracomment>Opens question 18, whose two sentences read: &quot;I have cared most about making real progress and having something to show for my efforts.&quot; and &quot;I have cared most about doing work that felt truly my own, even if it paid less.&quot;</extracomment>
        <translation>Me ha importado sobre todo</translation>
    </message>
    <message>
        <source>I have felt best about myself when I have</source>
        <comment>question 20</comment>
        <extracomment>Opens question 20, whose two sentences read: &quot;I have felt best about myself when I have helped someone who needed me and known I had made a real difference.&quot; and &quot;I have felt best about myself when I have done the right thing, even when no one else would ever have known.&quot;</extracomment>
        <translation>Lo que más satisfacción personal me ha dado es</translation>
    </message>
    <message>
        <source>When I have wanted something, I have</source>
        <comment>question 21</comment>
        <extracomment>Opens question 21, whose two sentences read: &quot;When I have wanted something, I have asked for it straight out and worked hard until I got it.&quot; and &quot;When I have wanted something, I have made it my goal and enjoyed the chase almost as much as the prize.&quot;</extracomment>
        <translation>Cuando he querido algo, lo he</translation>
    </message>
    <message>
        <source>In a group, I have usually</source>
        <comment>question 22</comment>
        <extracomment>Opens question 22, whose two sentences read: &quot;In a group, I have usually listened more than I talked, and noticed a lot about the people around me.&quot; and &quot;In a group, I have usually gone along with what most people wanted and helped keep the peace.&quot;</extracomment>
        <translation>En un grupo, por lo general he</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 23</comment>
        <extracomment>Opens question 23, whose two sentences read: &quot;I have found it hard to open up to new people until I felt sure I could trust them.&quot; and &quot;I have found it hard to ask anyone for help, even when I badly needed it.&quot;</extracomment>
        <translation>Me ha costado</translation>
    </message>
    <message>
        <source>My energy has mostly gone into</source>
        <comment>question 24</comment>
        <extracomment>Opens question 24, whose two sentences read: &quot;My energy has mostly gone into trying new things, learning new skills and keeping life interesting.&quot; and &quot;My energy has mostly gone into taking on big challenges and pushing hard to see them through on my own terms.&quot;</extracomment>
        <translation>He dedicado la mayor parte de mi energía a</translation>
    </message>
    <message>
        <source>I have found it hard to</source>
        <comment>question 25</comment>
        <extracomment>Opens question 25, whose two sentences read: &quot;I have found it hard to feel that I truly belonged, even among people who liked me.&quot; and &quot;I have found it hard to change course once I had settled on the right way to do something.&quot;</extracomment>
        <translation>Me ha costado</translation>
    </message>
    <message>
        <source>What I have wanted most from life is</source>
        <comment>question 26</comment>
        <extracomment>Opens question 26, whose two sentences read: &quot;What I have wanted most from life is peace of mind, and a steady, comfortable home among people at ease with one another.&quot; and &quot;What I have wanted most from life is plenty of variety and freedom, with nothing to tie me down for long.&quot;</extracomment>
        <translation>Lo que más he querido de la vida es</translation>
    </message>
    <message>
        <source>What I have looked for in a job is</source>
        <comment>question 27</comment>
        <extracomment>Opens question 27, whose two sentences read: &quot;What I have looked for in a job is security, a team I could rely on and a boss whose word I could trust.&quot; and &quot;What I have looked for in a job is the chance to prove myself, take on more and move up quickly.&quot;</extracomment>
        <translation>Lo que he buscado en un trabajo es</translation>
    </message>
    <message>
        <source>When I have been upset, I have</source>
        <comment>question 28</comment>
        <extracomment>Opens question 28, whose two sentences read: &quot;When I have been upset, I have taken time alone to think things through and make sense of what had happened.&quot; and &quot;When I have been upset, I have let my feelings show and tried to put them into words.&quot;</extracomment>
        <translation>Cuando algo me ha disgustado, he</translation>
    </message>
    <message>
        <source>When someone close to me has been in trouble, I have</source>
        <comment>question 29</comment>
        <extracomment>Opens question 29, whose two sentences read: &quot;When someone close to me has been in trouble, I have gone straight to their side, ready to fight their corner against anyone.&quot; and &quot;When someone close to me has been in trouble, I have organised whatever they needed, from meals to lifts, often without being asked.&quot;</extracomment>
        <translation>Cuando alguien cercano ha tenido problemas, he</translation>
    </message>
    <message>
        <source>When there has been tension around me, I have</source>
        <comment>question 31</comment>
        <extracomment>Opens question 31, whose two sentences read: &quot;When there has been tension around me, I have calmed things down and helped people listen to each other and find common ground.&quot; and &quot;When there has been tension around me, I have rallied people round a common goal and made sure everyone&apos;s part was noticed.&quot;</extracomment>
        <translation>Cuando ha habido tensión a mi alrededor, he</translation>
    </message>
    <message>
        <source>calmed things down and helped people listen to each other and find common ground.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>calmado los ánimos y he ayudado a que la gente se escuchara y encontrara puntos en común.</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 33</comment>
        <extracomment>Opens question 33, whose two sentences read: &quot;I have generally thought of myself as a sensitive, creative person with a rich inner life.&quot; and &quot;I have generally thought of myself as a strong, independent person who has never liked being told what to do.&quot;</extracomment>
        <translation>En general me he considerado</translation>
    </message>
    <message>
        <source>a sensitive, creative person with a rich inner life.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona sensible y creativa, con una rica vida interior.</translation>
    </message>
    <message>
        <source>When something has gone wrong, I have</source>
        <comment>question 34</comment>
        <extracomment>Opens question 34, whose two sentences read: &quot;When something has gone wrong, I have kept a cool head and got everyone working calmly together until it was sorted out.&quot; and &quot;When something has gone wrong, I have owned up to my part in it and set it right—carefully, step by step.&quot;</extracomment>
        <translation>Cuando algo ha salido mal, he</translation>
    </message>
    <message>
        <source>Most of my life I have been</source>
        <comment>question 35</comment>
        <extracomment>Opens question 35, whose two sentences read: &quot;Most of my life I have been an optimist, full of ideas, with more plans than I have ever had time for.&quot; and &quot;Most of my life I have been a helper, always ready to drop everything for a friend.&quot;</extracomment>
        <translation>La mayor parte de mi vida he sido</translation>
    </message>
    <message>
        <source>I have generally thought of myself as</source>
        <comment>question 36</comment>
        <extracomment>Opens question 36, whose two sentences read: &quot;I have generally thought of myself as a doer, full of energy and happiest with a goal to chase.&quot; and &quot;I have generally thought of myself as a thinker, curious about how things work and quick to solve problems.&quot;</extracomment>
        <translation>En general me he considerado</translation>
    </message>
    <message>
        <source>full of original ideas, and happiest when I could give things a personal touch.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona llena de ideas originales, y he disfrutado sobre todo dando a las cosas un toque personal.</translation>
    </message>
    <message>
        <source>loyal to my friends through thick and thin, and always alert to what could go wrong for them.</source>
        <extracomment>Ends question 1, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona leal a mis amigos en las buenas y en las malas, y siempre pendiente de lo que pudiera salirles mal.</translation>
    </message>
    <message>
        <source>let it go for the sake of peace, even when I was fairly sure I was right.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>dejado pasar el asunto para mantener la paz, aun cuando creía tener razón.</translation>
    </message>
    <message>
        <source>getting results and keeping things moving, without fussing over every detail.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>obtener resultados y hacer avanzar las cosas, sin enredarme en cada detalle.</translation>
    </message>
    <message>
        <source>getting every detail right, even if it has meant staying late to check everything twice.</source>
        <extracomment>Ends question 3, after &quot;At work, what has mattered most to me is&quot;.</extracomment>
        <translation>dejar cada detalle bien hecho, aunque eso haya supuesto quedarme hasta tarde para revisarlo todo dos veces.</translation>
    </message>
    <message>
        <source>to keep busy with new plans, outings and people, with something always going on.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>llenar la agenda de planes nuevos y de salidas con gente, y tener siempre algo en marcha.</translation>
    </message>
    <message>
        <source>talked it over with friends I trusted until I felt sure enough to go ahead.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>hablado con amigos en los que confiaba hasta tener la seguridad suficiente para dar el paso.</translation>
    </message>
    <message>
        <source>weighed every side calmly, even if it meant deciding later than planned.</source>
        <extracomment>Ends question 6, after &quot;When a decision has been hard for me, I have&quot;.</extracomment>
        <translation>sopesado con calma todos los aspectos, aunque eso supusiera decidir más tarde de lo previsto.</translation>
    </message>
    <message>
        <source>made the hard calls myself and stood by them, even when people disagreed.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>asumido personalmente las decisiones difíciles y las he mantenido, aunque otros no estuvieran de acuerdo.</translation>
    </message>
    <message>
        <source>been quick to make myself useful, often before anyone asked me to.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>he buscado enseguida la manera de ser útil, a menudo antes de que nadie me lo pidiera.</translation>
    </message>
    <message>
        <source>been curious and asked plenty of questions before saying much about myself.</source>
        <extracomment>Ends question 8, after &quot;With other people, I have usually&quot;.</extracomment>
        <translation>he sentido curiosidad y he hecho muchas preguntas antes de contar gran cosa de mí.</translation>
    </message>
    <message>
        <source>the wish to set myself goals and reach them, one after another.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>el deseo de ponerme metas y alcanzarlas, una tras otra.</translation>
    </message>
    <message>
        <source>the wish to enjoy life to the full and try everything it has to offer.</source>
        <extracomment>Ends question 9, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>el deseo de disfrutar la vida al máximo y probar todo lo que ofrece.</translation>
    </message>
    <message>
        <source>stepped back to study it on my own—understanding it first and acting second.</source>
        <extracomment>Ends question 11, after &quot;When faced with a problem, I have usually&quot;.</extracomment>
        <translation>he tomado distancia para estudiarlo a solas: primero entenderlo y después actuar.</translation>
    </message>
    <message>
        <source>that I might be caught unprepared and fail the people relying on me.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>que algo me tomara por sorpresa y yo fallara a quienes contaban conmigo.</translation>
    </message>
    <message>
        <source>the wish to help, and to hear someone say, &quot;I couldn&apos;t have managed without you.&quot;</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>el deseo de ayudar y de oír a alguien decir: «Sin ti no lo habría conseguido».</translation>
    </message>
    <message>
        <source>let myself feel it fully, and come out of it knowing myself better.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>vivido la decepción a fondo y he salido de ella conociéndome mejor.</translation>
    </message>
    <message>
        <source>looked on the bright side and moved straight on to the next plan.</source>
        <extracomment>Ends question 14, after &quot;When life has disappointed me, I have&quot;.</extracomment>
        <translation>mirado el lado positivo y he pasado enseguida al siguiente plan.</translation>
    </message>
    <message>
        <source>a serious, conscientious person, keen to see things done properly.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona seria y concienzuda, con afán de que las cosas se hagan como es debido.</translation>
    </message>
    <message>
        <source>been loyal and hard-working, though slow to trust them at first.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>sido leal y me he esforzado, aunque al principio me costaba confiar en ellos.</translation>
    </message>
    <message>
        <source>spoken my mind plainly, just as I would with anyone else.</source>
        <extracomment>Ends question 16, after &quot;With people in authority, I have&quot;.</extracomment>
        <translation>dicho lo que pensaba sin rodeos, igual que con cualquier otra persona.</translation>
    </message>
    <message>
        <source>been accepting and easy to be with, content to let things take their course.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>sido una persona tolerante y fácil de llevar, dispuesta a dejar que las cosas sigan su curso.</translation>
    </message>
    <message>
        <source>put in most of the effort, always noticing what the other person needed.</source>
        <extracomment>Ends question 17, after &quot;In my relationships, I have&quot;.</extracomment>
        <translation>puesto la mayor parte del esfuerzo, siempre pendiente de lo que necesitaba la otra persona.</translation>
    </message>
    <message>
        <source>making real progress and having something to show for my efforts.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>avanzar de verdad y ver resultados concretos de mi esfuerzo.</translation>
    </message>
    <message>
        <source>doing work that felt truly my own, even if it paid less.</source>
        <extracomment>Ends question 18, after &quot;I have cared most about&quot;.</extracomment>
        <translation>hacer un trabajo que sintiera de verdad como propio, aunque me pagaran menos.</translation>
    </message>
    <message>
        <source>When I have thought about the future, I have</source>
        <comment>question 19</comment>
        <extracomment>Opens question 19, whose two sentences read: &quot;When I have thought about the future, I have worked out what might go wrong and made sure I had a plan B ready.&quot; and &quot;When I have thought about the future, I have pictured all the exciting things that might lie ahead and kept my options open.&quot;</extracomment>
        <translation>Al pensar en el futuro, he</translation>
    </message>
    <message>
        <source>worked out what might go wrong and made sure I had a plan B ready.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>calculado lo que podía salir mal y me he asegurado de tener un plan B.</translation>
    </message>
    <message>
        <source>pictured all the exciting things that might lie ahead and kept my options open.</source>
        <extracomment>Ends question 19, after &quot;When I have thought about the future, I have&quot;.</extracomment>
        <translation>imaginado todas las cosas emocionantes que podían llegar y no me he cerrado ninguna puerta.</translation>
    </message>
    <message>
        <source>asked for it straight out and worked hard until I got it.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>pedido directamente y he trabajado duro hasta conseguirlo.</translation>
    </message>
    <message>
        <source>trying new things, learning new skills and keeping life interesting.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>probar cosas nuevas, aprender habilidades distintas y hacer que la vida siga siendo interesante.</translation>
    </message>
    <message>
        <source>feel that I truly belonged, even among people who liked me.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>sentir que de verdad encajaba, incluso entre gente que me apreciaba.</translation>
    </message>
    <message>
        <source>peace of mind, and a steady, comfortable home among people at ease with one another.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>tranquilidad y un hogar estable y cómodo entre personas que se sintieran a gusto unas con otras.</translation>
    </message>
    <message>
        <source>plenty of variety and freedom, with nothing to tie me down for long.</source>
        <extracomment>Ends question 26, after &quot;What I have wanted most from life is&quot;.</extracomment>
        <translation>mucha variedad y libertad, sin nada que me ate por mucho tiempo.</translation>
    </message>
    <message>
        <source>security, a team I could rely on and a boss whose word I could trust.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>seguridad, un equipo en el que apoyarme y un jefe de palabra.</translation>
    </message>
    <message>
        <source>the chance to prove myself, take on more and move up quickly.</source>
        <extracomment>Ends question 27, after &quot;What I have looked for in a job is&quot;.</extracomment>
        <translation>la oportunidad de demostrar mi valía, asumir más responsabilidades y ascender rápido.</translation>
    </message>
    <message>
        <source>let my feelings show and tried to put them into words.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>dejado ver lo que sentía y he intentado ponerlo en palabras.</translation>
    </message>
    <message>
        <source>organised whatever they needed, from meals to lifts, often without being asked.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>organizado todo lo que le hacía falta, desde comidas hasta transporte, a menudo sin que nadie me lo pidiera.</translation>
    </message>
    <message>
        <source>A motto I have lived by is</source>
        <comment>question 30</comment>
        <extracomment>Opens question 30, whose two sentences read: &quot;A motto I have lived by is &quot;Say yes to every new chance and learn as you go.&quot;&quot; and &quot;A motto I have lived by is &quot;Better to do one thing perfectly than many things badly.&quot;&quot;</extracomment>
        <translation>Un lema que ha guiado mi vida es</translation>
    </message>
    <message>
        <source>&quot;Say yes to every new chance and learn as you go.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«Di que sí a cada nueva oportunidad y aprende sobre la marcha».</translation>
    </message>
    <message>
        <source>&quot;Better to do one thing perfectly than many things badly.&quot;</source>
        <extracomment>Ends question 30, after &quot;A motto I have lived by is&quot;.</extracomment>
        <translation>«Más vale hacer una cosa a la perfección que muchas mal».</translation>
    </message>
    <message>
        <source>I have needed plenty of time to myself, and I have always been happy to allow others the same.</source>
        <extracomment>The first statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>He necesitado mucho tiempo para mí, y siempre he dejado con gusto que los demás tuvieran el suyo.</translation>
    </message>
    <message>
        <source>I have needed clear expectations and a manager I could trust, and I have been loyal in return.</source>
        <extracomment>The second statement of question 32, a whole sentence that has no opening.</extracomment>
        <translation>He necesitado saber con claridad qué se esperaba de mí y tener un jefe en quien confiar, y a cambio he sido leal.</translation>
    </message>
    <message>
        <source>a strong, independent person who has never liked being told what to do.</source>
        <extracomment>Ends question 33, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona fuerte e independiente, a la que nunca le ha gustado que le digan qué hacer.</translation>
    </message>
    <message>
        <source>an optimist, full of ideas, with more plans than I have ever had time for.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona optimista y llena de ideas, con más planes de los que nunca he tenido tiempo de llevar a cabo.</translation>
    </message>
    <message>
        <source>a helper, always ready to drop everything for a friend.</source>
        <extracomment>Ends question 35, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona servicial, siempre dispuesta a dejarlo todo por un amigo.</translation>
    </message>
    <message>
        <source>a doer, full of energy and happiest with a goal to chase.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona de acción, llena de energía, a la que nada ha hecho tan feliz como tener una meta que perseguir.</translation>
    </message>
    <message>
        <source>a thinker, curious about how things work and quick to solve problems.</source>
        <extracomment>Ends question 36, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona de reflexión, con curiosidad por cómo funcionan las cosas y rápida para resolver problemas.</translation>
    </message>
    <message>
        <source>the first to turn up with soup when a friend was ill, and happy to be needed.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>la primera persona en presentarme con un caldo cuando algún amigo estaba enfermo, feliz de que me necesitaran.</translation>
    </message>
    <message>
        <source>passionate and intense, putting my whole heart into whatever I cared about.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona apasionada, de emociones intensas, volcada de lleno en todo lo que me importaba.</translation>
    </message>
    <message>
        <source>that I might treat someone unfairly without realising it.</source>
        <extracomment>Ends question 12, after &quot;What has worried me most is&quot;.</extracomment>
        <translation>que pudiera tratar a alguien de forma injusta sin darme cuenta.</translation>
    </message>
    <message>
        <source>listened more than I talked, and noticed a lot about the people around me.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>escuchado más de lo que he hablado y me he fijado en muchas cosas de las personas que me rodeaban.</translation>
    </message>
    <message>
        <source>kept a cool head and got everyone working calmly together until it was sorted out.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>mantenido la cabeza fría y he conseguido que la gente trabajara unida y con calma hasta resolverlo.</translation>
    </message>
    <message>
        <source>owned up to my part in it and set it right—carefully, step by step.</source>
        <extracomment>Ends question 34, after &quot;When something has gone wrong, I have&quot;.</extracomment>
        <translation>reconocido mi parte de responsabilidad y lo he arreglado con cuidado, paso a paso.</translation>
    </message>
    <message>
        <source>someone who found beauty and meaning where others saw none.</source>
        <extracomment>Ends question 5, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>alguien que ha encontrado belleza y sentido donde otros no veían nada.</translation>
    </message>
    <message>
        <source>easygoing and steady, hard to rattle and pleasant to be around.</source>
        <extracomment>Ends question 10, after &quot;Most of my life I have been&quot;.</extracomment>
        <translation>una persona tranquila y estable, difícil de alterar y agradable de tratar.</translation>
    </message>
    <message>
        <source>ask anyone for help, even when I badly needed it.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>pedir ayuda a los demás, incluso cuando me hacía muchísima falta.</translation>
    </message>
    <message>
        <source>rallied people round a common goal and made sure everyone&apos;s part was noticed.</source>
        <extracomment>Ends question 31, after &quot;When there has been tension around me, I have&quot;.</extracomment>
        <translation>unido a la gente en torno a un objetivo común y me he asegurado de que se reconociera la aportación de cada persona.</translation>
    </message>
    <message>
        <source>to dig into one subject on my own and get to know it inside out.</source>
        <extracomment>Ends question 4, after &quot;In my free time I have preferred&quot;.</extracomment>
        <translation>sumergirme a solas en un tema hasta llegar a conocerlo a fondo.</translation>
    </message>
    <message>
        <source>set high standards, starting with myself, and checked the team&apos;s work closely.</source>
        <extracomment>Ends question 7, after &quot;When I have been in charge, I have&quot;.</extracomment>
        <translation>exigido un alto nivel, empezando por mí, y he revisado con detalle el trabajo del equipo.</translation>
    </message>
    <message>
        <source>a private, reflective person, keen to know my field better than anyone else.</source>
        <extracomment>Ends question 15, after &quot;I have generally thought of myself as&quot;.</extracomment>
        <translation>una persona reservada y reflexiva, con afán de conocer mi campo mejor que nadie.</translation>
    </message>
    <message>
        <source>made it my goal and enjoyed the chase almost as much as the prize.</source>
        <extracomment>Ends question 21, after &quot;When I have wanted something, I have&quot;.</extracomment>
        <translation>convertido en mi meta y he disfrutado del camino casi tanto como del premio.</translation>
    </message>
    <message>
        <source>open up to new people until I felt sure I could trust them.</source>
        <extracomment>Ends question 23, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>abrirme a personas que no conocía hasta tener la certeza de que podía confiar en ellas.</translation>
    </message>
    <message>
        <source>taking on big challenges and pushing hard to see them through on my own terms.</source>
        <extracomment>Ends question 24, after &quot;My energy has mostly gone into&quot;.</extracomment>
        <translation>asumir grandes retos y esforzarme al máximo para llevarlos hasta el final a mi manera.</translation>
    </message>
    <message>
        <source>taken time alone to think things through and make sense of what had happened.</source>
        <extracomment>Ends question 28, after &quot;When I have been upset, I have&quot;.</extracomment>
        <translation>buscado un tiempo a solas para pensarlo todo bien y entender lo que había pasado.</translation>
    </message>
    <message>
        <source>helped someone who needed me and known I had made a real difference.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>ayudar a alguien que me necesitaba y saber que mi ayuda había marcado la diferencia.</translation>
    </message>
    <message>
        <source>done the right thing, even when no one else would ever have known.</source>
        <extracomment>Ends question 20, after &quot;I have felt best about myself when I have&quot;.</extracomment>
        <translation>hacer lo correcto, aunque nadie más fuera a enterarse nunca.</translation>
    </message>
    <message>
        <source>change course once I had settled on the right way to do something.</source>
        <extracomment>Ends question 25, after &quot;I have found it hard to&quot;.</extracomment>
        <translation>cambiar de rumbo una vez que había decidido cuál era la manera correcta de hacer algo.</translation>
    </message>
    <message>
        <source>the wish to succeed and to be known as someone who gets things done.</source>
        <extracomment>Ends question 13, after &quot;What has driven me most is&quot;.</extracomment>
        <translation>el deseo de tener éxito y de que se me conozca como alguien que saca las cosas adelante.</translation>
    </message>
    <message>
        <source>gone along with what most people wanted and helped keep the peace.</source>
        <extracomment>Ends question 22, after &quot;In a group, I have usually&quot;.</extracomment>
        <translation>aceptado lo que quería la mayoría y he ayudado a evitar roces.</translation>
    </message>
    <message>
        <source>gone straight to their side, ready to fight their corner against anyone.</source>
        <extracomment>Ends question 29, after &quot;When someone close to me has been in trouble, I have&quot;.</extracomment>
        <translation>acudido enseguida a su lado, sin dudar en salir en su defensa frente a cualquiera.</translation>
    </message>
    <message>
        <source>said plainly what I thought—people have always known where they stood with me.</source>
        <extracomment>Ends question 2, after &quot;When I have disagreed with someone, I have usually&quot;.</extracomment>
        <translation>dicho claramente lo que pensaba, y la gente siempre ha sabido a qué atenerse conmigo.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>You are welcome to take the Orvane Sampler again, free of charge, as often as you like. We recommend doing so if your results show ties or are otherwise ambiguous.

Now that your test has been scored, you may want to turn on &quot;Show Types&quot; under the &quot;Options&quot; menu of the test window, to double-check your choices and think them over.</source>
        <extracomment>Two paragraphs beside the results, which the window wraps itself. &quot;Show Types&quot; and &quot;Options&quot; name the menu item and menu of the test window.</extracomment>
        <translation>Puede volver a hacer el Orvane Sampler gratis tantas veces como quiera. Se lo recomendamos si sus resultados muestran empates o no son claros.

Ahora que se ha evaluado el test, puede activar «Mostrar tipos» en el menú «Opciones» de la ventana del test para revisar sus respuestas y reflexionar sobre ellas.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 menu</source>
        <extracomment>What a screen reader&apos;s user hears as a menu opens; %1 is the menu&apos;s title, as in &quot;File menu&quot;.</extracomment>
        <translation>Menú %1</translation>
    </message>
</context>
<context>
    <name>Types</name>
    <message>
        <source>The Reformer</source>
        <extracomment>The name of type 1, shown as &quot;Type 1, The Reformer&quot; and in the results&apos; chart.</extracomment>
        <translation>Reformador</translation>
    </message>
    <message>
        <source>The upright, exacting type. Ones are conscientious, with a firm sense of right and wrong and a wish to improve whatever they touch. They are orderly, reliable and fair, and hold themselves to high standards. That strictness can turn harsh: they may judge others sternly, be rigid about details, and resent it when others try less hard. Typically they have problems with anger they will not show and with impatience. At their Best: wise, tolerant and discerning, they accept that not all can be perfect.</source>
        <extracomment>The description of type 1, The Reformer.</extracomment>
        <translation>El tipo recto y exigente. Son personas concienzudas, con un firme sentido del bien y del mal y el deseo de mejorar todo lo que tocan. Son ordenadas, fiables y justas, y se exigen mucho. Ese rigor puede volverse dureza: pueden juzgar con severidad a los demás, ser rígidas con los detalles y molestarse cuando otros se esfuerzan menos. Suelen tener problemas con la ira contenida y con la impaciencia. En su mejor versión: sabias, tolerantes y perspicaces, aceptan que no todo puede ser perfecto.</translation>
    </message>
    <message>
        <source>The Helper</source>
        <extracomment>The name of type 2, shown as &quot;Type 2, The Helper&quot; and in the results&apos; chart.</extracomment>
        <translation>Servicial</translation>
    </message>
    <message>
        <source>The warm-hearted, giving type. Twos are caring and generous, quick to see what others need and glad to offer their time and help. They make friends easily and remember the small things that matter. Yet they may give in order to be loved, find it hard to ask for anything, and feel hurt when their care goes unthanked. Typically they have problems with possessiveness and with neglecting their own needs. At their Best: unselfish and humble, they love freely, with no strings attached.</source>
        <extracomment>The description of type 2, The Helper.</extracomment>
        <translation>El tipo cálido y generoso. Son personas atentas y desprendidas; captan enseguida lo que otros necesitan y ofrecen con gusto su tiempo y su ayuda. Hacen amigos con facilidad y recuerdan los pequeños detalles que importan. Pero a veces se entregan a los demás para sentirse queridas, les cuesta pedir algo para sí y se sienten heridas si nadie agradece sus cuidados. Suelen tener problemas con la posesividad y con la tendencia a descuidar sus propias necesidades. En su mejor versión: desinteresadas y humildes, aman de forma incondicional, sin esperar nada a cambio.</translation>
    </message>
    <message>
        <source>The Achiever</source>
        <extracomment>The name of type 3, shown as &quot;Type 3, The Achiever&quot; and in the results&apos; chart.</extracomment>
        <translation>Triunfador</translation>
    </message>
    <message>
        <source>The driven, adaptable type. Threes are energetic, confident and goal-minded; they come across well and know precisely how to get things done. They motivate others and often rise quickly in their field. Because they value success so much, they can become overly concerned with their image and lose touch with their feelings. Typically they have problems with workaholism and competitiveness. At their Best: sincere and self-accepting, they become a real inspiration to others.</source>
        <extracomment>The description of type 3, The Achiever.</extracomment>
        <translation>El tipo ambicioso y adaptable. Son personas enérgicas, seguras de sí y centradas en sus metas; causan buena impresión y saben exactamente cómo lograr resultados. Motivan a los demás y suelen ascender rápido en su campo. Como valoran tanto el éxito, pueden preocuparse en exceso por su imagen y perder el contacto con sus sentimientos. Suelen tener problemas con la adicción al trabajo y con la competitividad. En su mejor versión: sinceras y en paz consigo mismas, son una verdadera inspiración para los demás.</translation>
    </message>
    <message>
        <source>The Individualist</source>
        <extracomment>The name of type 4, shown as &quot;Type 4, The Individualist&quot; and in the results&apos; chart.</extracomment>
        <translation>Romántico</translation>
    </message>
    <message>
        <source>The deep-feeling, expressive type. Fours are emotionally honest, creative and personal; they look for meaning in their experience and want to be true to who they really are. They have a gift for beauty and for understanding pain. They often feel different from other people, and can withdraw into moods, self-pity or longing for what is missing. Typically they have problems with melancholy, envy and feeling misunderstood. At their Best: inspired and renewed, they turn their experiences into something lasting.</source>
        <extracomment>The description of type 4, The Individualist.</extracomment>
        <translation>El tipo sensible y expresivo. Son personas auténticas en lo que sienten, creativas y singulares; buscan sentido en lo que viven y quieren ser fieles a sí mismas. Tienen un don para la belleza y para entender el dolor. A menudo se sienten distintas y pueden encerrarse en sus estados de ánimo, en la autocompasión o en el anhelo de lo que no tienen. Suelen tener problemas con la melancolía, la envidia y la sensación de no ser comprendidas. En su mejor versión: inspiradas y en paz consigo mismas, convierten sus vivencias en algo duradero.</translation>
    </message>
    <message>
        <source>The Investigator</source>
        <extracomment>The name of type 5, shown as &quot;Type 5, The Investigator&quot; and in the results&apos; chart.</extracomment>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>The curious, observant type. Fives are alert, insightful and independent; they want to understand how the world works and can concentrate for hours on what interests them. Many become experts in their fields. They also tend to hold back, treating their time and energy as scarce, and may live more in their heads than in their lives. Typically they have problems with detachment and with feeling out of their depth socially. At their Best: clear-sighted visionaries, they open new ways of seeing the world.</source>
        <extracomment>The description of type 5, The Investigator.</extracomment>
        <translation>El tipo curioso y observador. Son personas despiertas, perspicaces e independientes; quieren entender cómo funciona el mundo y pueden pasar horas concentradas en lo que les interesa. Muchas llegan a ser expertas en su campo. También tienden a ser reservadas, administran su tiempo y su energía como bienes escasos y pueden vivir más en sus pensamientos que en la realidad. Suelen tener problemas con el desapego y con la inseguridad en el trato social. En su mejor versión: visionarias lúcidas, aportan nuevas formas de ver el mundo.</translation>
    </message>
    <message>
        <source>The Loyalist</source>
        <extracomment>The name of type 6, shown as &quot;Type 6, The Loyalist&quot; and in the results&apos; chart.</extracomment>
        <translation>Leal</translation>
    </message>
    <message>
        <source>The dependable, watchful type. Sixes are responsible, hard-working, loyal and reliable; they value security and stand by the people and causes they believe in. They are good at spotting problems before they arise. Their alertness can turn to worry: they may doubt themselves, look to others for reassurance, and swing between caution and defiance. Typically they have problems with anxiety, suspicion and indecision. At their Best: steady and self-reliant, they find their own courage and become a rock for others.</source>
        <extracomment>The description of type 6, The Loyalist.</extracomment>
        <translation>El tipo fiable y vigilante. Son personas responsables, trabajadoras, leales y cumplidoras; valoran la seguridad y apoyan a la gente y a las causas en las que creen. Se anticipan a los problemas. Su vigilancia puede volverse preocupación: dudan de sí mismas, buscan que otros las tranquilicen y oscilan entre la cautela y la rebeldía. Suelen tener problemas con la ansiedad, la desconfianza y la indecisión. En su mejor versión: firmes y autónomas, descubren su propia valentía y son un pilar para los demás.</translation>
    </message>
    <message>
        <source>The Enthusiast</source>
        <extracomment>The name of type 7, shown as &quot;Type 7, The Enthusiast&quot; and in the results&apos; chart.</extracomment>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>The lively, adventurous type. Sevens are outgoing, optimistic and curious about everything; they love new experiences and see possibilities everywhere. They are quick-minded, playful and fun to be with. Always after the next new thing, they may spread themselves too thin, rush from plan to plan and avoid whatever is boring or painful. Typically they have problems with impatience, impulsiveness and finishing what they start. At their Best: focused and truly grateful, they find lasting joy in ordinary life.</source>
        <extracomment>The description of type 7, The Enthusiast.</extracomment>
        <translation>El tipo vital y aventurero. Son personas extrovertidas y optimistas, con curiosidad por todo; les encantan las vivencias nuevas y ven posibilidades en todas partes. Son ágiles de mente, desenfadadas y divertidas. Siempre en busca de algo nuevo, pueden dispersarse, saltar de un plan a otro y evitar lo aburrido o doloroso. Suelen tener problemas con la impaciencia y la impulsividad, y les cuesta terminar lo que empiezan. En su mejor versión: centradas y agradecidas de verdad, hallan una alegría duradera en la vida diaria.</translation>
    </message>
    <message>
        <source>The Challenger</source>
        <extracomment>The name of type 8, shown as &quot;Type 8, The Challenger&quot; and in the results&apos; chart.</extracomment>
        <translation>Retador</translation>
    </message>
    <message>
        <source>The forceful, protective type. Eights are self-confident, strong and direct; they say what they think, decide fast and take charge when needed. They stand up for anyone who cannot defend themselves. Wanting to control their own lives and disliking any sign of weakness, they can become domineering or confrontational, and find it hard to let others close. Typically they have problems with their temper and with being vulnerable. At their Best: big-hearted and self-mastering, they put their strength at the service of others.</source>
        <extracomment>The description of type 8, The Challenger.</extracomment>
        <translation>El tipo enérgico y protector. Son personas seguras de sí mismas, fuertes y directas; dicen lo que piensan, deciden rápido y toman las riendas cuando hace falta. Defienden a quien no puede defenderse. Como quieren controlar su vida y les disgusta cualquier signo de debilidad, pueden volverse dominantes o combativas, y les cuesta dejar que otros se acerquen. Suelen tener problemas con su mal genio y no se permiten mostrarse vulnerables. En su mejor versión: magnánimas y dueñas de sí, ponen su fuerza al servicio de los demás.</translation>
    </message>
    <message>
        <source>The Peacemaker</source>
        <extracomment>The name of type 9, shown as &quot;Type 9, The Peacemaker&quot; and in the results&apos; chart.</extracomment>
        <translation>Pacificador</translation>
    </message>
    <message>
        <source>The gentle, accommodating type. Nines are patient, receptive and reassuring; they see every side of a question and help people get along well. They are good listeners who bring calm to tense situations. But wanting to keep the peace, they may go along with others to avoid conflict, play down their own wishes and drift into comfortable routines, becoming quietly stubborn if pushed. Typically they have problems with inertia and with knowing what they want. At their Best: present, steady and fully engaged, they help divided people find common ground.</source>
        <extracomment>The description of type 9, The Peacemaker.</extracomment>
        <translation>El tipo apacible y conciliador. Son personas pacientes, receptivas y tranquilizadoras; ven todos los puntos de vista y ayudan a la gente a entenderse. Saben escuchar y calmar las tensiones. Pero, para evitar conflictos, pueden plegarse a los demás, restar importancia a sus deseos y caer en rutinas cómodas; si se las presiona, responden con una terquedad silenciosa. Suelen tener problemas con la inercia y les cuesta saber lo que quieren. En su mejor versión: atentas al presente, firmes y comprometidas, acercan a quienes están divididos.</translation>
    </message>
</context>
</TS>
