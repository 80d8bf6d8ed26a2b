<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>forms::BoardTexts</name>
    <message>
        <source>Blue</source>
        <translation>Modry</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zeleny</translation>
    </message>
    <message>
        <source>Blue bubble</source>
        <translation>modra bublina</translation>
    </message>
    <message>
        <source>Green bubble</source>
        <translation>zelena bublina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazdne</translation>
    </message>
    <message>
        <source>, clone target</source>
        <translation>, cil klonu</translation>
    </message>
    <message>
        <source>, jump target</source>
        <translation>, cil skoku</translation>
    </message>
    <message>
        <source>, turns %1</source>
        <translation>, otoci %1</translation>
    </message>
    <message>
        <source>%1: jump, turns %2</source>
        <translation>%1: skok, otoci %2</translation>
    </message>
    <message>
        <source>%1: clone, turns %2</source>
        <translation>%1: klon, otoci %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Konec hry.</translation>
    </message>
    <message>
        <source>Board %1 by %2.</source>
        <translation>Hraci plocha %1 x %2.</translation>
    </message>
    <message>
        <source>The arrow keys move over the cells; Space or Return selects a bubble and then moves it.</source>
        <translation>Sipky presouvaji kurzor po polich; mezernik nebo Enter vybere bublinu a pak s ni tahne.</translation>
    </message>
    <message>
        <source>%1 jumps from %2 to %3</source>
        <translation>%1 skace z %2 na %3</translation>
    </message>
    <message>
        <source>%1 clones to %2</source>
        <translation>%1 klonuje na %2</translation>
    </message>
    <message>
        <source> and turns 1 bubble</source>
        <translation> a otaci 1 bublinu</translation>
    </message>
    <message>
        <source> and turns %1 bubbles</source>
        <comment>two to four</comment>
        <translation> a otaci %1 bubliny</translation>
    </message>
    <message>
        <source> and turns %1 bubbles</source>
        <comment>five or more</comment>
        <translation> a otaci %1 bublin</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <translation>%1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Na tahu je %1.</translation>
    </message>
    <message>
        <source>Game over: a draw, %1 to %2.</source>
        <translation>Konec hry: remiza, %1 : %2.</translation>
    </message>
    <message>
        <source>Game over: %1 wins, %2 to %3.</source>
        <translation>Konec hry: vyhral %1, %2 : %3.</translation>
    </message>
    <message>
        <source>Hint: jump from %1 to %2.</source>
        <translation>Napoveda: skok z %1 na %2.</translation>
    </message>
    <message>
        <source>Hint: clone from %1 to %2.</source>
        <translation>Napoveda: klon z %1 na %2.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 vybrana.</translation>
    </message>
    <message>
        <source>Selection cancelled.</source>
        <translation>Vyber zrusen.</translation>
    </message>
    <message>
        <source>That cell is out of reach.</source>
        <translation>Na tohle pole nedosahnete.</translation>
    </message>
    <message>
        <source>Choose one of your bubbles that can move.</source>
        <translation>Vyberte svou bublinu, ktera muze tahnout.</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Zatim se netahlo.</translation>
    </message>
</context>
<context>
    <name>forms::ComputerStrength</name>
    <message>
        <source>Easy</source>
        <translation>Snadna</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Tezka</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expertni</translation>
    </message>
</context>
<context>
    <name>forms::DisplayOptions</name>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Tvary i barvy</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Jak navrzeno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Zadne</translation>
    </message>
</context>
<context>
    <name>forms::KbApplication</name>
    <message>
        <source>Kalmex Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>forms::RecordCommands</name>
    <message>
        <source>Kalmex Bubbles record (*.kbrec)</source>
        <translation>Zaznam Kalmex Bubbles (*.kbrec)</translation>
    </message>
    <message>
        <source>this is not a Kalmex Bubbles record</source>
        <translation>toto neni zaznam Kalmex Bubbles</translation>
    </message>
    <message>
        <source>this is not plain UTF-8 text</source>
        <translation>toto neni prosty text v UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a header line (Name: value)</source>
        <translation>&quot;%1&quot; neni radek hlavicky (Nazev: hodnota)</translation>
    </message>
    <message>
        <source>there is no header &quot;%1&quot;</source>
        <translation>hlavicka &quot;%1&quot; neexistuje</translation>
    </message>
    <message>
        <source>the header &quot;%1&quot; is given twice</source>
        <translation>hlavicka &quot;%1&quot; je uvedena dvakrat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board size from 3x3 to 19x12</source>
        <translation>&quot;%1&quot; neni velikost plochy od 3x3 do 19x12</translation>
    </message>
    <message>
        <source>the moves begin before the board size is given</source>
        <translation>tahy zacinaji drive, nez je udana velikost plochy</translation>
    </message>
    <message>
        <source>the starting position &quot;%1&quot; does not fit the board</source>
        <translation>pocatecni pozice &quot;%1&quot; neodpovida plose</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the player to move here</source>
        <translation>&quot;%1&quot; zde nemuze byt hrac na tahu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a round number</source>
        <translation>&quot;%1&quot; neni cislo kola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a result</source>
        <translation>&quot;%1&quot; neni vysledek</translation>
    </message>
    <message>
        <source>the moves do not lead to the result &quot;%1&quot;</source>
        <translation>tahy nevedou k vysledku &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a move line (number, move, colour, player)</source>
        <translation>&quot;%1&quot; neni radek tahu (cislo, tah, barva, hrac)</translation>
    </message>
    <message>
        <source>the move number &quot;%1&quot; is out of turn</source>
        <translation>cislo tahu &quot;%1&quot; neni na rade</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move on this board</source>
        <translation>&quot;%1&quot; neni tah na teto plose</translation>
    </message>
    <message>
        <source>it is not %1's turn</source>
        <translation>%1 neni na tahu</translation>
    </message>
    <message>
        <source>the move %1 is against the rules here</source>
        <translation>tah %1 zde odporuje pravidlum</translation>
    </message>
    <message>
        <source>the move %1 comes after the end of the game</source>
        <translation>tah %1 prichazi po konci hry</translation>
    </message>
    <message>
        <source>the record ends before its last line &quot;End.&quot;</source>
        <translation>zaznam konci pred svym poslednim radkem &quot;End.&quot;</translation>
    </message>
    <message>
        <source>there is text after &quot;End.&quot;</source>
        <translation>za &quot;End.&quot; nasleduje dalsi text</translation>
    </message>
    <message>
        <source>The record cannot be opened.

Line %1: %2.</source>
        <translation>Zaznam nelze otevrit.

Radek %1: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Kalmex Bubbles</source>
        <translation>Kalmex Bubbles</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1 (%2). If the program ends now, the game cannot be continued.</source>
        <translation>Rozehranou hru nelze ulozit do %1 (%2). Pokud program nyni skonci, nebude mozne ve hre pokracovat.</translation>
    </message>
    <message>
        <source>Another game is kept too, from a copy of the program that ran at the same time. File &gt; Continue last game brings it back, and keeps this one in its turn.</source>
        <translation>Ulozena je jeste dalsi hra, z kopie programu, ktera bezela soucasne. Soubor &gt; Pokracovat v posledni hre ji vrati a tuto hru zase ulozi.</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O hre ...</translation>
    </message>
    <message>
        <source>Version 1.01</source>
        <translation>Verze 1.01</translation>
    </message>
    <message>
        <source>Written by the Kalmex Bubbles team</source>
        <translation>Napsal tym Kalmex Bubbles</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>This game is freeware</source>
        <translation>Tato hra je freeware</translation>
    </message>
    <message>
        <source>Kalmex Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; Game rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalmex Bubbles team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova hra</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Ulozit hru</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Nahrat hru</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Ulozit zaznam</translation>
    </message>
    <message>
        <source>Open record</source>
        <translation>Otevrit zaznam</translation>
    </message>
    <message>
        <source>Continue last game</source>
        <translation>Pokracovat v posledni hre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Large player turn</source>
        <translation>Velky ukazatel hrace</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hre ...</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modry</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zeleny</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Velkost hraci plochy</translation>
    </message>
    <message>
        <source>Do you want really leave the game ?</source>
        <translation>Skutecne chcete hru skoncit ?</translation>
    </message>
    <message>
        <source>Warning !!</source>
        <translation>Pozor !!</translation>
    </message>
    <message>
        <source>Kalmex Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Sila pocitace</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hraci</translation>
    </message>
    <message>
        <source>Blue: a person</source>
        <translation>Modry: clovek</translation>
    </message>
    <message>
        <source>Blue: the computer</source>
        <translation>Modry: pocitac</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Tah</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Vratit tah</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Zopakovat tah</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>Ukazat posledni tah</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Napoveda</translation>
    </message>
    <message>
        <source>The engine program &quot;%1&quot; has failed, so the computer plays at Normal strength.</source>
        <translation>Program engine &quot;%1&quot; selhal, a tak pocitac hraje s Normalni silou.</translation>
    </message>
    <message>
        <source>What the engine program did: %1.</source>
        <translation>Co program engine udelal: %1.</translation>
    </message>
    <message>
        <source>KalmexBubbles Save File (*.kbsf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat last move</source>
        <translation>Zopakovat posledni tah</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Dalsi tah</translation>
    </message>
    <message>
        <source>Move preview</source>
        <translation>Nahled tahu</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Posledni tah</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rozbor partie</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Sitova hra</translation>
    </message>
    <message>
        <source>%1 has joined the network game.</source>
        <translation>Hrac %1 se pripojil k sitove hre.</translation>
    </message>
    <message>
        <source>%1 asks to take back the last move. Agree?</source>
        <translation>Hrac %1 zada o vraceni posledniho tahu. Souhlasite?</translation>
    </message>
    <message>
        <source>%1 did not agree to take back the move.</source>
        <translation>Hrac %1 s vracenim tahu nesouhlasi.</translation>
    </message>
    <message>
        <source>The game stays on the board. Play on against the computer now? Cancel waits for %1 to join again.</source>
        <translation>Hra zustava na plose. Hrat dal proti pocitaci? Zrusit ceka, az se hrac %1 znovu pripoji.</translation>
    </message>
    <message>
        <source>Leave the network game with %1? The game stays on the board, and the computer plays on for %1.</source>
        <translation>Opustit sitovou hru s hracem %1? Hra zustane na plose a za hrace %1 bude hrat pocitac.</translation>
    </message>
    <message>
        <source>Stop waiting for a friend to join?</source>
        <translation>Prestat cekat na pritele?</translation>
    </message>
    <message>
        <source>Not during a network game: leave it first (File &gt; Network game).</source>
        <translation>Behem sitove hry to nejde: nejprve ji opustte (Soubor &gt; Sitova hra).</translation>
    </message>
    <message>
        <source>%1 is asked to take back the move.</source>
        <translation>Hrac %1 je pozadan o vraceni tahu.</translation>
    </message>
    <message>
        <source>%1 - network game with %2</source>
        <translation>%1 - sitova hra s hracem %2</translation>
    </message>
    <message>
        <source>%1 - waiting for a friend</source>
        <translation>%1 - ceka se na pritele</translation>
    </message>
    <message>
        <source>%1 - waiting for %2</source>
        <translation>%1 - ceka se na hrace %2</translation>
    </message>
    <message>
        <source>The game stays on the board. Play on against the computer now? Cancel waits while the game tries to reach %1 again.</source>
        <translation>Hra zustava na plose. Hrat dal proti pocitaci? Zrusit ceka, nez se podari znovu spojit s hracem %1.</translation>
    </message>
    <message>
        <source>%1 - joining a network game</source>
        <translation>%1 - pripojuje se k sitove hre</translation>
    </message>
    <message>
        <source>The join code is now %1.</source>
        <translation>Kod pro pripojeni je nyni %1.</translation>
    </message>
</context>
<context>
    <name>forms::TForm2</name>
    <message>
        <source>High score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percents (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High score (%1)</source>
        <translation>Nejlepsi vysledky (%1)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazdne</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, misto %2</translation>
    </message>
</context>
<context>
    <name>forms::TForm3</name>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a draw !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue is winner !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green is winner !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalmex Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A move was taken back or a hint was shown in this game, so its result does not enter the high-score table.</source>
        <translation>V teto hre byl vracen tah nebo ukazana napoveda, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku.</translation>
    </message>
    <message>
        <source>The computer was an engine program in this game, so its result enters no high-score table.</source>
        <translation>Za pocitac v teto hre hral engine, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku.</translation>
    </message>
    <message>
        <source>No person played in this game, so its result enters no high-score table.</source>
        <translation>V teto hre nehral zadny clovek, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku.</translation>
    </message>
    <message>
        <source>The name the result enters the high-score table under</source>
        <translation>Jmeno, pod kterym se vysledek zapise do tabulky nejlepsich</translation>
    </message>
    <message>
        <source>The winner&apos;s bubble</source>
        <translation>Bublina viteze</translation>
    </message>
    <message>
        <source>This was a network game with a friend, so its result enters no high-score table.</source>
        <translation>Byla to sitova hra s pritelem, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku.</translation>
    </message>
</context>
<context>
    <name>forms::TForm4</name>
    <message>
        <source>Turn now</source>
        <translation>Na tahu je</translation>
    </message>
    <message>
        <source>The colour of the player to move</source>
        <translation>Barva hrace na tahu</translation>
    </message>
</context>
<context>
    <name>forms::TForm5</name>
    <message>
        <source>Game rules</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>forms::TForm6</name>
    <message>
        <source>Kalmex Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select language / vyberte jazyk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished">Konec</translation>
    </message>
</context>
<context>
    <name>forms::TOKBottomDlg</name>
    <message>
        <source>Create new game</source>
        <translation>Vytvor novou hru</translation>
    </message>
    <message>
        <source>Green player</source>
        <translation>Zeleny hrac</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Clovek</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Pocitac</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrusit</translation>
    </message>
    <message>
        <source>X Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns of the new board, %1 to %2</source>
        <translation>Sloupce nove hraci plochy, %1 az %2</translation>
    </message>
    <message>
        <source>Rows of the new board, %1 to %2</source>
        <translation>Radky nove hraci plochy, %1 az %2</translation>
    </message>
    <message>
        <source>Green is played by a person</source>
        <translation>Za zeleneho hraje clovek</translation>
    </message>
    <message>
        <source>Green is played by the computer</source>
        <translation>Za zeleneho hraje pocitac</translation>
    </message>
</context>
<context>
    <name>platform::EInOutError</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>forms::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Rozbor partie</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>C.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hrac</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Tah</translation>
    </message>
    <message>
        <source>Turned</source>
        <translation>Prebarveno</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Ztrata</translation>
    </message>
    <message>
        <source>Better move</source>
        <translation>Lepsi tah</translation>
    </message>
    <message>
        <source>Evaluation in bubbles, from Blue&apos;s side</source>
        <translation>Hodnoceni v bublinach z pohledu modreho</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrusit</translation>
    </message>
    <message>
        <source>&amp;Play from here</source>
        <translation>&amp;Hrat odtud</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;vrit</translation>
    </message>
    <message>
        <source>end</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modry</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zeleny</translation>
    </message>
    <message>
        <source>Judging the moves: %1 of %2</source>
        <translation>Posuzuji tahy: %1 z %2</translation>
    </message>
    <message>
        <source>Judging cancelled after %1 of %2</source>
        <translation>Posuzovani zruseno po %1 z %2</translation>
    </message>
    <message>
        <source>Every move judged</source>
        <translation>Vsechny tahy posouzeny</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Clovek</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Snadna</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Tezka</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expertni</translation>
    </message>
</context>
<context>
    <name>forms::NetworkGameDialog</name>
    <message>
        <source>Type the host's address and port, for example 192.168.1.20:5093.</source>
        <translation>Napiste adresu a port hostitele, napriklad 192.168.1.20:5093.</translation>
    </message>
    <message>
        <source>The join code is twelve letters and digits, as the host shows it.</source>
        <translation>Kod pro pripojeni ma dvanact pismen a cislic, jak jej ukazuje hostitel.</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Kod pro pripojeni: %1</translation>
    </message>
    <message>
        <source>%1 (%2) at %3</source>
        <translation>%1 (%2) na %3</translation>
    </message>
    <message>
        <source>No game is waiting on the local network yet.</source>
        <translation>V mistni siti zatim zadna hra neceka.</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Sitova hra</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Zalozit hru</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Pripojit se ke hre</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Velikost plochy:</translation>
    </message>
    <message>
        <source>Your colour:</source>
        <translation>Vase barva:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modry</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zeleny</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Vase jmeno:</translation>
    </message>
    <message>
        <source>Continue the game on the board</source>
        <translation>Pokracovat ve hre na plose</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Zalozit</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Hry v mistni siti:</translation>
    </message>
    <message>
        <source>Address:port:</source>
        <translation>Adresa:port:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Kod pro pripojeni:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojit</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Prestat cekat</translation>
    </message>
    <message>
        <source>Waiting for your friend. Give them one of these addresses and the join code:</source>
        <translation>Cekam na pritele. Dejte mu jednu z techto adres a kod pro pripojeni:</translation>
    </message>
    <message>
        <source>Joining the game at %1...</source>
        <translation>Pripojuji se ke hre na %1...</translation>
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>sent a wrong join code</source>
        <translation>poslal spatny kod pro pripojeni</translation>
    </message>
    <message>
        <source>could not prove it was the friend coming back</source>
        <translation>nedokazal, ze jde o vraceneho pritele</translation>
    </message>
    <message>
        <source>did not prove the join code within %1 s</source>
        <translation>neprokazal kod pro pripojeni do %1 s</translation>
    </message>
    <message>
        <source>said nothing for %1 s</source>
        <translation>mlcel %1 s</translation>
    </message>
    <message>
        <source>sent a line longer than %1 bytes</source>
        <translation>poslal radek delsi nez %1 bajtu</translation>
    </message>
    <message>
        <source>sent more than %1 lines in a second</source>
        <translation>poslal za sekundu vic nez %1 radku</translation>
    </message>
    <message>
        <source>sent a line that is not text</source>
        <translation>poslal radek, ktery neni text</translation>
    </message>
    <message>
        <source>sent a message the game does not know (%1)</source>
        <translation>poslal zpravu, kterou hra nezna (%1)</translation>
    </message>
    <message>
        <source>sent a malformed %1 message</source>
        <translation>poslal chybnou zpravu %1</translation>
    </message>
    <message>
        <source>sent a message that was not from the friend</source>
        <translation>poslal zpravu, ktera nebyla od pritele</translation>
    </message>
    <message>
        <source>sent a %1 message where it has no place</source>
        <translation>poslal zpravu %1 tam, kam nepatri</translation>
    </message>
    <message>
        <source>sent a move with the wrong number (%1)</source>
        <translation>poslal tah se spatnym cislem (%1)</translation>
    </message>
    <message>
        <source>made a move out of turn (%1)</source>
        <translation>tahl, kdyz nebyl na tahu (%1)</translation>
    </message>
    <message>
        <source>named a move that is not on this board (%1)</source>
        <translation>uvedl tah, ktery na teto plose neni (%1)</translation>
    </message>
    <message>
        <source>made a move against the rules (%1)</source>
        <translation>tahl proti pravidlum (%1)</translation>
    </message>
    <message>
        <source>sent a game that is not a legal game</source>
        <translation>poslal hru, ktera neodpovida pravidlum</translation>
    </message>
    <message>
        <source>asked to take back moves that were not played</source>
        <translation>zadal o vraceni tahu, ktere se nehraly</translation>
    </message>
    <message>
        <source>answered a question that was not asked</source>
        <translation>odpovedel na otazku, ktera nepadla</translation>
    </message>
    <message>
        <source>tried to join while a game was on</source>
        <translation>chtel se pripojit, kdyz uz hra bezela</translation>
    </message>
    <message>
        <source>was still proving its code when newer connections came</source>
        <translation>jeste prokazoval kod, kdyz prisla novejsi spojeni</translation>
    </message>
    <message>
        <source>The connection from %1 was ended because it %2.</source>
        <translation>Spojeni z %1 bylo ukonceno, protoze %2.</translation>
    </message>
    <message>
        <source>No games can be found here: there is no system message bus (D-Bus) to reach the desktop's service discovery (Avahi). Type the address instead.</source>
        <translation>Hry zde nelze najit: chybi systemova sbernice zprav (D-Bus), pres kterou se hledaji sluzby (Avahi). Napiste misto toho adresu.</translation>
    </message>
    <message>
        <source>No games can be found here: the desktop's service discovery (Avahi) is not running. Type the address instead.</source>
        <translation>Hry zde nelze najit: hledani sluzeb (Avahi) nebezi. Napiste misto toho adresu.</translation>
    </message>
    <message>
        <source>No games can be found here: the desktop's service discovery (Avahi) refused to look for them (%1). Type the address instead.</source>
        <translation>Hry zde nelze najit: hledani sluzeb (Avahi) je odmitlo hledat (%1). Napiste misto toho adresu.</translation>
    </message>
    <message>
        <source>This game is not announced on the local network: there is no system message bus (D-Bus) to reach the desktop's service discovery (Avahi). Your friend can type the address instead.</source>
        <translation>Tato hra neni ohlasena v mistni siti: chybi systemova sbernice zprav (D-Bus), pres kterou se ohlasuji sluzby (Avahi). Pritel muze misto toho napsat adresu.</translation>
    </message>
    <message>
        <source>This game is not announced on the local network: the desktop's service discovery (Avahi) is not running. Your friend can type the address instead.</source>
        <translation>Tato hra neni ohlasena v mistni siti: hledani sluzeb (Avahi) nebezi. Pritel muze misto toho napsat adresu.</translation>
    </message>
    <message>
        <source>This game is not announced on the local network: the desktop's service discovery (Avahi) refused it (%1). Your friend can type the address instead.</source>
        <translation>Tato hra neni ohlasena v mistni siti: hledani sluzeb (Avahi) ji odmitlo (%1). Pritel muze misto toho napsat adresu.</translation>
    </message>
    <message>
        <source>Kalmex Bubbles game</source>
        <translation>Hra Kalmex Bubbles</translation>
    </message>
    <message>
        <source>every name tried was taken</source>
        <translation>vsechna zkousena jmena byla obsazena</translation>
    </message>
    <message>
        <source>The host did not let this side in within %1 s.</source>
        <translation>Hostitel nas do %1 s nepustil do hry.</translation>
    </message>
    <message>
        <source>Give the host's address and port.</source>
        <translation>Zadejte adresu a port hostitele.</translation>
    </message>
    <message>
        <source>Could not reach the host at %1 port %2: %3</source>
        <translation>Hostitele na %1, port %2, nelze zastihnout: %3</translation>
    </message>
    <message>
        <source>The host has not been heard from for %1 s.</source>
        <translation>Hostitel se %1 s neozval.</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>Spojeni s hostitelem se preruselo.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else.</source>
        <translation>Hostitel uz hraje s nekym jinym.</translation>
    </message>
    <message>
        <source>The host refused the join code: it is wrong, or the host has made a new one.</source>
        <translation>Hostitel odmitl kod pro pripojeni: je spatny, nebo hostitel vytvoril novy.</translation>
    </message>
    <message>
        <source>The host's program speaks version %1 of the network game and this one version %2: both need the same version of Kalmex Bubbles.</source>
        <translation>Program hostitele mluvi verzi %1 sitove hry a tento verzi %2: oba potrebuji stejnou verzi Kalmex Bubbles.</translation>
    </message>
    <message>
        <source>The computer at %1 did not prove that it knows the join code.</source>
        <translation>Pocitac na %1 neprokazal, ze zna kod pro pripojeni.</translation>
    </message>
    <message>
        <source>The host's record of the game differs from the one here; the host's record stands.</source>
        <translation>Zaznam hry u hostitele se lisi od zdejsiho; plati zaznam hostitele.</translation>
    </message>
    <message>
        <source>The connection to the host was ended because it %1.</source>
        <translation>Spojeni s hostitelem bylo ukonceno, protoze %1.</translation>
    </message>
    <message>
        <source>The host could not be reached again within %1 s.</source>
        <translation>Hostitele se do %1 s nepodarilo znovu zastihnout.</translation>
    </message>
    <message>
        <source>The host left the game.</source>
        <translation>Hostitel hru opustil.</translation>
    </message>
    <message>
        <source>The host left the game: %1</source>
        <translation>Hostitel hru opustil: %1</translation>
    </message>
    <message>
        <source>The game to share is not a legal game.</source>
        <translation>Sdilena hra neodpovida pravidlum.</translation>
    </message>
    <message>
        <source>Cannot wait for a friend on port %1: %2</source>
        <translation>Na portu %1 nelze cekat na pritele: %2</translation>
    </message>
    <message>
        <source>Your friend has not been heard from for %1 s.</source>
        <translation>Pritel se %1 s neozval.</translation>
    </message>
    <message>
        <source>The connection to your friend was lost.</source>
        <translation>Spojeni s pritelem se preruselo.</translation>
    </message>
    <message>
        <source>The connection to your friend was ended because it %1.</source>
        <translation>Spojeni s pritelem bylo ukonceno, protoze %1.</translation>
    </message>
    <message>
        <source>Your friend left the game.</source>
        <translation>Pritel hru opustil.</translation>
    </message>
    <message>
        <source>Your friend left the game: %1</source>
        <translation>Pritel hru opustil: %1</translation>
    </message>
    <message>
        <source>That is not a join code: a code is 12 letters and digits, such as K7QP-2MXW-9D3F.</source>
        <translation>To neni kod pro pripojeni: kod ma 12 pismen a cislic, napriklad K7QP-2MXW-9D3F.</translation>
    </message>
</context>
</TS>
