<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Enter or Space puts this command at the place on the strips</source>
        <translation>Eingabe oder Leertaste setzt diesen Befehl an die Stelle auf den Streifen</translation>
    </message>
    <message>
        <source>Procedure %1</source>
        <translation>Ablauf %1</translation>
    </message>
    <message>
        <source>Chooses the procedure Run starts (Alt+%1)</source>
        <translation>Wählt den Ablauf, den Start ausführt (Alt+%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The turtle is at %1, %2, heading %3 degrees, drawing in %4</source>
        <translation>Die Schildkröte ist bei %1, %2, schaut nach %3 Grad und malt in %4</translation>
    </message>
    <message>
        <source>%1 actions; arrows move, Delete takes away, Ctrl with arrows moves, Enter sets values</source>
        <translation>%1 Befehle; Pfeile gehen weiter, Entf nimmt weg, Strg mit Pfeilen verschiebt, Eingabe setzt Werte</translation>
    </message>
    <message>
        <source>%1, action %2 of %3, procedure %4</source>
        <translation>%1, Befehl %2 von %3, Ablauf %4</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>New Program</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <source>Load Program</source>
        <translation>Programm laden</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Programm speichern</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Programm drucken</translation>
    </message>
    <message>
        <source>Show Cursor</source>
        <translation>Zeiger zeigen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>Run Slow</source>
        <translation>Langsam laufen</translation>
    </message>
    <message>
        <source>Run Fast</source>
        <translation>Schnell laufen</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save Picture to a File</source>
        <translation>Bild in eine Datei speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
</context>
<context>
    <name>CommandHint</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Much Larger</source>
        <translation>Viel größer</translation>
    </message>
    <message>
        <source>Much Smaller</source>
        <translation>Viel kleiner</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Little Larger</source>
        <translation>Etwas größer</translation>
    </message>
    <message>
        <source>Little Smaller</source>
        <translation>Etwas kleiner</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Dünne Linien</translation>
    </message>
    <message>
        <source>Normal Lines</source>
        <translation>Normale Linien</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Dicke Linien</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation>Zurückgehen</translation>
    </message>
    <message>
        <source>Draw Line Back</source>
        <translation>Linie zurück zeichnen</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Zur Mitte gehen</translation>
    </message>
    <message>
        <source>Rotate Left 90</source>
        <translation>Links drehen 90</translation>
    </message>
    <message>
        <source>Rotate Left 45</source>
        <translation>Links drehen 45</translation>
    </message>
    <message>
        <source>Rotate Left 6</source>
        <translation>Links drehen 6</translation>
    </message>
    <message>
        <source>Rotate Right 90</source>
        <translation>Rechts drehen 90</translation>
    </message>
    <message>
        <source>Rotate Right 45</source>
        <translation>Rechts drehen 45</translation>
    </message>
    <message>
        <source>Rotate Right 6</source>
        <translation>Rechts drehen 6</translation>
    </message>
    <message>
        <source>Draw Square</source>
        <translation>Quadrat zeichnen</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw Flat Triangle</source>
        <translation>Flaches Dreieck zeichnen</translation>
    </message>
    <message>
        <source>Draw Trangle</source>
        <translation>Dreieck zeichnen</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Flat Rectangle</source>
        <translation>Flaches Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Random Move</source>
        <translation>Zufällig gehen</translation>
    </message>
    <message>
        <source>Random Line</source>
        <translation>Zufällige Linie</translation>
    </message>
    <message>
        <source>Fill the Area</source>
        <translation>Fläche füllen</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Move to Mouse</source>
        <translation>Zur Maus gehen</translation>
    </message>
    <message>
        <source>Line to Mouse</source>
        <translation>Linie zur Maus</translation>
    </message>
    <message>
        <source>Repeat 2x</source>
        <translation>2-mal wiederholen</translation>
    </message>
    <message>
        <source>Repeat 3x</source>
        <translation>3-mal wiederholen</translation>
    </message>
    <message>
        <source>Repeat 4x</source>
        <translation>4-mal wiederholen</translation>
    </message>
    <message>
        <source>Repeat 5x</source>
        <translation>5-mal wiederholen</translation>
    </message>
    <message>
        <source>Repeat 10x</source>
        <translation>10-mal wiederholen</translation>
    </message>
    <message>
        <source>Repeat 100x</source>
        <translation>100-mal wiederholen</translation>
    </message>
    <message>
        <source>If Left Mousebutton</source>
        <translation>Wenn linke Maustaste</translation>
    </message>
    <message>
        <source>If Right Mousebutton</source>
        <translation>Wenn rechte Maustaste</translation>
    </message>
    <message>
        <source>If No Mousebutton</source>
        <translation>Wenn keine Maustaste</translation>
    </message>
    <message>
        <source>If Red</source>
        <translation>Wenn Rot</translation>
    </message>
    <message>
        <source>If Blue</source>
        <translation>Wenn Blau</translation>
    </message>
    <message>
        <source>If Green</source>
        <translation>Wenn Grün</translation>
    </message>
    <message>
        <source>If Yellow</source>
        <translation>Wenn Gelb</translation>
    </message>
    <message>
        <source>If White</source>
        <translation>Wenn Weiß</translation>
    </message>
    <message>
        <source>If Black</source>
        <translation>Wenn Schwarz</translation>
    </message>
    <message>
        <source>Begin Block</source>
        <translation>Block anfangen</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Block beenden</translation>
    </message>
    <message>
        <source>Stop Program</source>
        <translation>Programm stoppen</translation>
    </message>
    <message>
        <source>Save Environment</source>
        <translation>Ort merken</translation>
    </message>
    <message>
        <source>Restore Environment</source>
        <translation>Gemerkten Ort holen</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Change Line Width</source>
        <translation>Liniendicke wählen</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Execute Program from File</source>
        <translation>Programm aus Datei starten</translation>
    </message>
    <message>
        <source>Check for a Color</source>
        <translation>Nach einer Farbe schauen</translation>
    </message>
    <message>
        <source>Repeat some Times</source>
        <translation>Einige Male wiederholen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Exit current procedure</source>
        <translation>Ablauf verlassen</translation>
    </message>
    <message>
        <source>Check for pressed key</source>
        <translation>Nach gedrückter Taste schauen</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Change Angle</source>
        <translation>Winkel ändern</translation>
    </message>
    <message>
        <source>Move to a Place</source>
        <translation>Zu einem Ort gehen</translation>
    </message>
    <message>
        <source>Line to a Place</source>
        <translation>Linie zu einem Ort</translation>
    </message>
    <message>
        <source>Load Image from File</source>
        <translation>Bild aus Datei laden</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Bild in Datei speichern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Gedrehter Text</translation>
    </message>
    <message>
        <source>Set variable</source>
        <translation>Variable setzen</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Werte vergleichen</translation>
    </message>
    <message>
        <source>Call Procedure 1</source>
        <translation>Ablauf 1 aufrufen</translation>
    </message>
    <message>
        <source>Call Procedure 2</source>
        <translation>Ablauf 2 aufrufen</translation>
    </message>
    <message>
        <source>Call Procedure 3</source>
        <translation>Ablauf 3 aufrufen</translation>
    </message>
    <message>
        <source>Call Procedure 4</source>
        <translation>Ablauf 4 aufrufen</translation>
    </message>
    <message>
        <source>Call Procedure 5</source>
        <translation>Ablauf 5 aufrufen</translation>
    </message>
    <message>
        <source>Call Procedure 6</source>
        <translation>Ablauf 6 aufrufen</translation>
    </message>
</context>
<context>
    <name>CommandListing</name>
    <message>
        <source>set color to red</source>
        <translation>Farbe auf Rot setzen</translation>
    </message>
    <message>
        <source>set color to blue</source>
        <translation>Farbe auf Blau setzen</translation>
    </message>
    <message>
        <source>set color to green</source>
        <translation>Farbe auf Grün setzen</translation>
    </message>
    <message>
        <source>set color to yellow</source>
        <translation>Farbe auf Gelb setzen</translation>
    </message>
    <message>
        <source>set color to white</source>
        <translation>Farbe auf Weiß setzen</translation>
    </message>
    <message>
        <source>set color to black</source>
        <translation>Farbe auf Schwarz setzen</translation>
    </message>
    <message>
        <source>set size much larger</source>
        <translation>Größe viel größer machen</translation>
    </message>
    <message>
        <source>set size much smaller</source>
        <translation>Größe viel kleiner machen</translation>
    </message>
    <message>
        <source>set size larger</source>
        <translation>Größe größer machen</translation>
    </message>
    <message>
        <source>set size smaller</source>
        <translation>Größe kleiner machen</translation>
    </message>
    <message>
        <source>set size a little larger</source>
        <translation>Größe etwas größer machen</translation>
    </message>
    <message>
        <source>set size a little smaller</source>
        <translation>Größe etwas kleiner machen</translation>
    </message>
    <message>
        <source>set line width thin</source>
        <translation>Liniendicke dünn</translation>
    </message>
    <message>
        <source>set line width medium</source>
        <translation>Liniendicke mittel</translation>
    </message>
    <message>
        <source>set line width thick</source>
        <translation>Liniendicke dick</translation>
    </message>
    <message>
        <source>move one step</source>
        <translation>einen Schritt gehen</translation>
    </message>
    <message>
        <source>draw a line one step</source>
        <translation>eine Linie einen Schritt zeichnen</translation>
    </message>
    <message>
        <source>move one step back</source>
        <translation>einen Schritt zurückgehen</translation>
    </message>
    <message>
        <source>draw a line one step back</source>
        <translation>eine Linie einen Schritt zurück zeichnen</translation>
    </message>
    <message>
        <source>move to the center</source>
        <translation>zur Mitte gehen</translation>
    </message>
    <message>
        <source>rotate left 90 degrees</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>rotate left 45 degrees</source>
        <translation>45 Grad nach links drehen</translation>
    </message>
    <message>
        <source>rotate left 6 degrees</source>
        <translation>6 Grad nach links drehen</translation>
    </message>
    <message>
        <source>rotate right 90 degrees</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>rotate right 45 degrees</source>
        <translation>45 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>rotate right 6 degrees</source>
        <translation>6 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>draw a filled square</source>
        <translation>ein volles Quadrat zeichnen</translation>
    </message>
    <message>
        <source>draw a filled circle</source>
        <translation>einen vollen Kreis zeichnen</translation>
    </message>
    <message>
        <source>draw a filled triangle</source>
        <translation>ein volles Dreieck zeichnen</translation>
    </message>
    <message>
        <source>draw a filled flat triangle</source>
        <translation>ein volles flaches Dreieck zeichnen</translation>
    </message>
    <message>
        <source>draw a filled rectangle</source>
        <translation>ein volles Rechteck zeichnen</translation>
    </message>
    <message>
        <source>draw a filled thin rectangle</source>
        <translation>ein volles schmales Rechteck zeichnen</translation>
    </message>
    <message>
        <source>move to a random place</source>
        <translation>zu einem zufälligen Ort gehen</translation>
    </message>
    <message>
        <source>draw a line to a random place</source>
        <translation>eine Linie zu einem zufälligen Ort zeichnen</translation>
    </message>
    <message>
        <source>flood fill from current position</source>
        <translation>von hier aus die Fläche füllen</translation>
    </message>
    <message>
        <source>erase the image</source>
        <translation>das Bild löschen</translation>
    </message>
    <message>
        <source>move to the mouse position</source>
        <translation>zur Mausposition gehen</translation>
    </message>
    <message>
        <source>draw a line to the mouse position</source>
        <translation>eine Linie zur Mausposition zeichnen</translation>
    </message>
    <message>
        <source>repeat 2 times</source>
        <translation>2-mal wiederholen</translation>
    </message>
    <message>
        <source>repeat 3 times</source>
        <translation>3-mal wiederholen</translation>
    </message>
    <message>
        <source>repeat 4 times</source>
        <translation>4-mal wiederholen</translation>
    </message>
    <message>
        <source>repeat 5 times</source>
        <translation>5-mal wiederholen</translation>
    </message>
    <message>
        <source>repeat 10 times</source>
        <translation>10-mal wiederholen</translation>
    </message>
    <message>
        <source>repeat 100 times</source>
        <translation>100-mal wiederholen</translation>
    </message>
    <message>
        <source>if the left mousebutton is pressed then</source>
        <translation>wenn die linke Maustaste gedrückt ist, dann</translation>
    </message>
    <message>
        <source>if the right mousebutton is pressed then</source>
        <translation>wenn die rechte Maustaste gedrückt ist, dann</translation>
    </message>
    <message>
        <source>if no mousebutton is pressed then</source>
        <translation>wenn keine Maustaste gedrückt ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is red then</source>
        <translation>wenn die Farbe beim Zeiger Rot ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is blue then</source>
        <translation>wenn die Farbe beim Zeiger Blau ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is green then</source>
        <translation>wenn die Farbe beim Zeiger Grün ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is yellow then</source>
        <translation>wenn die Farbe beim Zeiger Gelb ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is white then</source>
        <translation>wenn die Farbe beim Zeiger Weiß ist, dann</translation>
    </message>
    <message>
        <source>if color at cursor is black then</source>
        <translation>wenn die Farbe beim Zeiger Schwarz ist, dann</translation>
    </message>
    <message>
        <source>begin block</source>
        <translation>Block anfangen</translation>
    </message>
    <message>
        <source>end block</source>
        <translation>Block beenden</translation>
    </message>
    <message>
        <source>stop program</source>
        <translation>Programm stoppen</translation>
    </message>
    <message>
        <source>save environment &quot;{1}&quot;</source>
        <translation>Ort merken als &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>restore environment &quot;{1}&quot;</source>
        <translation>gemerkten Ort &quot;{1}&quot; holen</translation>
    </message>
    <message>
        <source>set color to {1}</source>
        <translation>Farbe auf {1} setzen</translation>
    </message>
    <message>
        <source>set line width to {1}</source>
        <translation>Liniendicke auf {1} setzen</translation>
    </message>
    <message>
        <source>play sound file &quot;{1}&quot;</source>
        <translation>Tondatei &quot;{1}&quot; abspielen</translation>
    </message>
    <message>
        <source>call program &quot;{1}&quot;</source>
        <translation>Programm &quot;{1}&quot; aufrufen</translation>
    </message>
    <message>
        <source>if color at cursor is {1} then</source>
        <translation>wenn die Farbe beim Zeiger {1} ist, dann</translation>
    </message>
    <message>
        <source>repeat {1} times</source>
        <translation>{1}-mal wiederholen</translation>
    </message>
    <message>
        <source>sleep for {1} milliseconds</source>
        <translation>{1} Millisekunden warten</translation>
    </message>
    <message>
        <source>exit the procedure</source>
        <translation>den Ablauf verlassen</translation>
    </message>
    <message>
        <source>if last key pressed is &quot;{k}&quot; then</source>
        <translation>wenn die letzte Taste &quot;{k}&quot; ist, dann</translation>
    </message>
    <message>
        <source>change size to {1}%</source>
        <translation>Größe um {1}% ändern</translation>
    </message>
    <message>
        <source>set size absolutely to {1}%</source>
        <translation>Größe genau auf {1}% setzen</translation>
    </message>
    <message>
        <source>rotate with {1} degrees</source>
        <translation>um {1} Grad drehen</translation>
    </message>
    <message>
        <source>set angle absolutely to {1} degrees</source>
        <translation>Winkel genau auf {1} Grad setzen</translation>
    </message>
    <message>
        <source>move relative to ({1} , {2})</source>
        <translation>gehen um ({1} , {2})</translation>
    </message>
    <message>
        <source>move absolutely to ({1} , {2})</source>
        <translation>genau gehen zu ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line relative to ({1} , {2})</source>
        <translation>eine Linie zeichnen um ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line absolutely to ({1} , {2})</source>
        <translation>eine Linie genau zeichnen zu ({1} , {2})</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot;</source>
        <translation>Bild &quot;{1}&quot; zeichnen</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot; unscaled</source>
        <translation>Bild &quot;{1}&quot; in eigener Größe zeichnen</translation>
    </message>
    <message>
        <source>save image as &quot;{1}&quot;</source>
        <translation>Bild speichern als &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot;</source>
        <translation>den Text &quot;{1}&quot; schreiben</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot; unscaled</source>
        <translation>den Text &quot;{1}&quot; in fester Größe schreiben</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot;</source>
        <translation>den gedrehten Text &quot;{1}&quot; schreiben</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot; unscaled</source>
        <translation>den gedrehten Text &quot;{1}&quot; in fester Größe schreiben</translation>
    </message>
    <message>
        <source>set variable {1} to {2}</source>
        <translation>Variable {1} auf {2} setzen</translation>
    </message>
    <message>
        <source>if {1} then</source>
        <translation>wenn {1}, dann</translation>
    </message>
    <message>
        <source>call procedure 1</source>
        <translation>Ablauf 1 aufrufen</translation>
    </message>
    <message>
        <source>call procedure 2</source>
        <translation>Ablauf 2 aufrufen</translation>
    </message>
    <message>
        <source>call procedure 3</source>
        <translation>Ablauf 3 aufrufen</translation>
    </message>
    <message>
        <source>call procedure 4</source>
        <translation>Ablauf 4 aufrufen</translation>
    </message>
    <message>
        <source>call procedure 5</source>
        <translation>Ablauf 5 aufrufen</translation>
    </message>
    <message>
        <source>call procedure 6</source>
        <translation>Ablauf 6 aufrufen</translation>
    </message>
    <message>
        <source>UNKNOWN COMMAND</source>
        <translation>UNBEKANNTER BEFEHL</translation>
    </message>
    <message>
        <source>begin procedure</source>
        <translation>Ablauf anfangen</translation>
    </message>
    <message>
        <source>end procedure</source>
        <translation>Ablauf beenden</translation>
    </message>
    <message>
        <source>PROCEDURE</source>
        <translation>ABLAUF</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Werte ändern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>ErrorPages</name>
    <message>
        <source>Division by zero</source>
        <translation>Geteilt durch null</translation>
    </message>
    <message>
        <source>The action in the red frame tried to divide a number by 0. Nobody can share things among 0 friends, and a computer cannot either.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Zahl durch 0 teilen. Niemand kann Dinge unter 0 Freunden aufteilen, und ein Computer kann es auch nicht.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Find the / sign and the number or variable after it. Make sure it can never be 0, for example by adding 1 to it, or check it with an If before you divide.</source>
        <translation>Schau dir die Werte des Befehls im roten Rahmen an. Such das Zeichen / und die Zahl oder Variable dahinter. Sorge dafür, dass sie nie 0 ist, zum Beispiel indem du 1 dazuzählst, oder prüfe sie mit einem Wenn, bevor du teilst.</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>A number in the action in the red frame grew too big for the computer to keep. This happens when a number is multiplied again and again.</source>
        <translation>Eine Zahl im Befehl im roten Rahmen wurde zu groß für den Computer. Das passiert, wenn eine Zahl immer wieder malgenommen wird.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Use smaller numbers, or stop the repeat before the number grows so much.</source>
        <translation>Schau dir die Werte des Befehls im roten Rahmen an. Nimm kleinere Zahlen, oder beende die Wiederholung, bevor die Zahl so groß wird.</translation>
    </message>
    <message>
        <source>A sum that has no answer</source>
        <translation>Eine Rechnung ohne Ergebnis</translation>
    </message>
    <message>
        <source>The action in the red frame asked for a sum that has no answer, like 0 divided by 0, or a number far too big to be turned into a whole number.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Rechnung, die kein Ergebnis hat, wie 0 geteilt durch 0, oder eine Zahl, die viel zu groß für eine ganze Zahl ist.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Check that you never divide by 0 and that the numbers stay small enough.</source>
        <translation>Schau dir die Werte des Befehls im roten Rahmen an. Prüfe, dass du nie durch 0 teilst und dass die Zahlen klein genug bleiben.</translation>
    </message>
    <message>
        <source>Too deep</source>
        <translation>Zu tief</translation>
    </message>
    <message>
        <source>The program went deeper and deeper into itself until the computer ran out of room to remember its way back.</source>
        <translation>Das Programm ging immer tiefer in sich selbst hinein, bis der Computer keinen Platz mehr hatte, sich den Rückweg zu merken.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or two procedures that call each other. Make sure there is a way for them to stop.</source>
        <translation>Such einen Ablauf, der sich selbst aufruft, oder zwei Abläufe, die sich gegenseitig aufrufen. Sorge dafür, dass sie aufhören können.</translation>
    </message>
    <message>
        <source>A value the computer cannot read</source>
        <translation>Ein Wert, den der Computer nicht lesen kann</translation>
    </message>
    <message>
        <source>A value of the action in the red frame is written in a way the computer cannot read. The message shows the value and the place where reading went wrong: position 1 is the first letter, position 2 the second, and so on.</source>
        <translation>Ein Wert des Befehls im roten Rahmen ist so geschrieben, dass der Computer ihn nicht lesen kann. Die Meldung zeigt den Wert und die Stelle, an der das Lesen schiefging: Stelle 1 ist das erste Zeichen, Stelle 2 das zweite und so weiter.</translation>
    </message>
    <message>
        <source>Open the action in the red frame with a double click and count to the position in the message. Look for two signs in a row like +*, a bracket that is missing, or a letter where a number should be.</source>
        <translation>Öffne den Befehl im roten Rahmen mit einem Doppelklick und zähle bis zu der Stelle aus der Meldung. Such zwei Zeichen hintereinander wie +*, eine fehlende Klammer oder einen Buchstaben, wo eine Zahl stehen sollte.</translation>
    </message>
    <message>
        <source>A variable that does not exist</source>
        <translation>Eine Variable, die es nicht gibt</translation>
    </message>
    <message>
        <source>The action in the red frame uses a variable that has never been given a value. The computer does not know it, so it uses 0 instead.</source>
        <translation>Der Befehl im roten Rahmen benutzt eine Variable, die noch nie einen Wert bekommen hat. Der Computer kennt sie nicht und nimmt deshalb 0.</translation>
    </message>
    <message>
        <source>Check how the variable is spelt: every letter counts. Give it a value with a set-variable action before the action in the red frame uses it.</source>
        <translation>Prüfe, wie die Variable geschrieben ist: Jeder Buchstabe zählt. Gib ihr mit einem Befehl „Variable setzen“ einen Wert, bevor der Befehl im roten Rahmen sie benutzt.</translation>
    </message>
    <message>
        <source>Too many variables</source>
        <translation>Zu viele Variablen</translation>
    </message>
    <message>
        <source>The program made so many different variables that there is no room for another one. The action in the red frame wanted a new one.</source>
        <translation>Das Programm hat so viele verschiedene Variablen gemacht, dass kein Platz für noch eine ist. Der Befehl im roten Rahmen wollte eine neue.</translation>
    </message>
    <message>
        <source>Press Stop (or Esc) to end the run. Use the same variables again instead of making a new name every time, for example x and y instead of x1, x2, x3 and so on.</source>
        <translation>Drück Stopp (oder Esc), um das Programm zu beenden. Benutze dieselben Variablen wieder, statt jedes Mal einen neuen Namen zu machen, zum Beispiel x und y statt x1, x2, x3 und so weiter.</translation>
    </message>
    <message>
        <source>Procedures inside procedures</source>
        <translation>Abläufe in Abläufen</translation>
    </message>
    <message>
        <source>Procedures called other procedures so many times, one inside the other, that the computer had to stop going deeper.</source>
        <translation>Abläufe haben so oft andere Abläufe aufgerufen, einen im anderen, dass der Computer nicht tiefer gehen konnte.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or procedures that call each other round in a circle, and give them a way to stop.</source>
        <translation>Such einen Ablauf, der sich selbst aufruft, oder Abläufe, die sich im Kreis aufrufen, und gib ihnen eine Möglichkeit aufzuhören.</translation>
    </message>
    <message>
        <source>Programs inside programs</source>
        <translation>Programme in Programmen</translation>
    </message>
    <message>
        <source>A program ran another program file, which ran another, and so on, more times than the computer allows.</source>
        <translation>Ein Programm hat eine andere Programmdatei gestartet, die wieder eine andere gestartet hat, und so weiter, öfter als der Computer erlaubt.</translation>
    </message>
    <message>
        <source>Look at the program files that the action in the red frame runs. Make sure they do not run each other round in a circle.</source>
        <translation>Schau dir die Programmdateien an, die der Befehl im roten Rahmen startet. Sorge dafür, dass sie sich nicht im Kreis starten.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Bilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to load a picture file, but there is no file with that name. The program goes on without it.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Bilddatei laden, aber es gibt keine Datei mit diesem Namen. Das Programm läuft ohne sie weiter.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the picture file in the same folder as your program.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls: Jeder Buchstabe zählt. Leg die Bilddatei in denselben Ordner wie dein Programm.</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>Tondatei nicht gefunden</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to play a sound file, but there is no file with that name.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Tondatei abspielen, aber es gibt keine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the sound file in the same folder as your program.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls: Jeder Buchstabe zählt. Leg die Tondatei in denselben Ordner wie dein Programm.</translation>
    </message>
    <message>
        <source>Program file not found</source>
        <translation>Programmdatei nicht gefunden</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but there is no file with that name.</source>
        <translation>Der Befehl im roten Rahmen wollte eine andere Programmdatei starten, aber es gibt keine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the other program in the same folder as your program.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls: Jeder Buchstabe zählt. Leg das andere Programm in denselben Ordner wie dein Programm.</translation>
    </message>
    <message>
        <source>Program file broken</source>
        <translation>Programmdatei kaputt</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but the file could not be read. It may be damaged, or it may not be a program.</source>
        <translation>Der Befehl im roten Rahmen wollte eine andere Programmdatei starten, aber die Datei ließ sich nicht lesen. Vielleicht ist sie kaputt, oder sie ist gar kein Programm.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik to see whether it still works, and save it again.</source>
        <translation>Öffne diese Programmdatei in Tuvik, um zu sehen, ob sie noch geht, und speichere sie neu.</translation>
    </message>
    <message>
        <source>Not a program file</source>
        <translation>Keine Programmdatei</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run a file that is not a Tuvik program.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Datei starten, die kein Tuvik-Programm ist.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. A program file ends in .tvk.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls. Eine Programmdatei endet auf .tvk.</translation>
    </message>
    <message>
        <source>A number that cannot be read</source>
        <translation>Eine Zahl, die man nicht lesen kann</translation>
    </message>
    <message>
        <source>A number in a program file could not be read, so the file cannot be run.</source>
        <translation>Eine Zahl in einer Programmdatei ließ sich nicht lesen, deshalb kann die Datei nicht starten.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik and save it again, or choose another file.</source>
        <translation>Öffne diese Programmdatei in Tuvik und speichere sie neu, oder wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>The action in the red frame needs a whole number like 3 or 120, but its value is something else.</source>
        <translation>Der Befehl im roten Rahmen braucht eine ganze Zahl wie 3 oder 120, aber sein Wert ist etwas anderes.</translation>
    </message>
    <message>
        <source>Open the action with a double click and type a whole number, without letters, spaces or a decimal point.</source>
        <translation>Öffne den Befehl mit einem Doppelklick und tippe eine ganze Zahl, ohne Buchstaben, Leerzeichen oder Dezimalpunkt.</translation>
    </message>
    <message>
        <source>Too many saved turtles</source>
        <translation>Zu viele gemerkte Schildkröten</translation>
    </message>
    <message>
        <source>The program saved the turtle&apos;s state under so many different names that there is no room for another one.</source>
        <translation>Das Programm hat sich die Schildkröte unter so vielen verschiedenen Namen gemerkt, dass kein Platz für noch einen ist.</translation>
    </message>
    <message>
        <source>Use the same few names again when you save and restore the turtle.</source>
        <translation>Benutze immer wieder dieselben wenigen Namen, wenn du dir die Schildkröte merkst und sie zurückholst.</translation>
    </message>
    <message>
        <source>Unknown kind of picture</source>
        <translation>Unbekannte Bildart</translation>
    </message>
    <message>
        <source>The action in the red frame was given a file name whose ending is not a kind of picture Tuvik knows.</source>
        <translation>Der Befehl im roten Rahmen hat einen Dateinamen bekommen, dessen Endung keine Bildart ist, die Tuvik kennt.</translation>
    </message>
    <message>
        <source>Use a name that ends in .bmp, .png, .jpg or another picture ending.</source>
        <translation>Nimm einen Namen, der auf .bmp, .png, .jpg oder eine andere Bildendung endet.</translation>
    </message>
    <message>
        <source>Picture file broken</source>
        <translation>Bilddatei kaputt</translation>
    </message>
    <message>
        <source>The picture file of the action in the red frame could not be read. It may be damaged or far too big.</source>
        <translation>Die Bilddatei des Befehls im roten Rahmen ließ sich nicht lesen. Vielleicht ist sie kaputt oder viel zu groß.</translation>
    </message>
    <message>
        <source>Open the picture in a drawing program and save it again, or choose another picture.</source>
        <translation>Öffne das Bild in einem Malprogramm und speichere es neu, oder wähle ein anderes Bild.</translation>
    </message>
    <message>
        <source>Icon file broken</source>
        <translation>Symboldatei kaputt</translation>
    </message>
    <message>
        <source>The icon file of the action in the red frame could not be read.</source>
        <translation>Die Symboldatei des Befehls im roten Rahmen ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Choose another icon file.</source>
        <translation>Wähle eine andere Symboldatei.</translation>
    </message>
    <message>
        <source>Drawing file broken</source>
        <translation>Zeichnungsdatei kaputt</translation>
    </message>
    <message>
        <source>The drawing file of the action in the red frame could not be read.</source>
        <translation>Die Zeichnungsdatei des Befehls im roten Rahmen ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Choose another drawing file.</source>
        <translation>Wähle eine andere Zeichnungsdatei.</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to read a file, but it could not be opened.</source>
        <translation>Der Befehl im roten Rahmen wollte eine Datei lesen, aber sie ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values, and ask a grown-up whether you may read that file.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls und frag einen Erwachsenen, ob du diese Datei lesen darfst.</translation>
    </message>
    <message>
        <source>File cannot be saved</source>
        <translation>Datei lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to save a picture, but the file could not be made there.</source>
        <translation>Der Befehl im roten Rahmen wollte ein Bild speichern, aber die Datei ließ sich dort nicht anlegen.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. Save into your own folder, and ask a grown-up if the disk may be full.</source>
        <translation>Prüfe den Dateinamen in den Werten des Befehls. Speichere in deinen eigenen Ordner, und frag einen Erwachsenen, ob die Festplatte voll sein kann.</translation>
    </message>
    <message>
        <source>Music file broken</source>
        <translation>Musikdatei kaputt</translation>
    </message>
    <message>
        <source>The music file of the action in the red frame could not be played.</source>
        <translation>Die Musikdatei des Befehls im roten Rahmen ließ sich nicht abspielen.</translation>
    </message>
    <message>
        <source>Choose another music file, one that ends in .mid.</source>
        <translation>Wähle eine andere Musikdatei, eine, die auf .mid endet.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tuvik Files (*.tvk)</source>
        <translation>Tuvik-Dateien (*.tvk)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>All (*.wav, *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|Midi files (*.mid)|*.mid</source>
        <translation>Alle (*.wav, *.mid)|*.wav;*.mid|Wave-Dateien (*.wav)|*.wav|Midi-Dateien (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>Tuvik Files|*.tvk</source>
        <translation>Tuvik-Dateien|*.tvk</translation>
    </message>
    <message>
        <source>All (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf|PNG pictures (*.png)|*.png|JPEG pictures (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF pictures (*.gif)|*.gif</source>
        <translation>Alle (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metadateien (*.wmf)|*.wmf|Erweiterte Metadateien (*.emf)|*.emf|PNG-Bilder (*.png)|*.png|JPEG-Bilder (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF-Bilder (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|PNG pictures (*.png)|*.png</source>
        <translation>Bitmaps (*.bmp)|*.bmp|PNG-Bilder (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>GalleryOutcome</name>
    <message>
        <source>finished</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>stopped by the timeout</source>
        <translation>nach der Zeitgrenze angehalten</translation>
    </message>
    <message>
        <source>still running after %1 s</source>
        <translation>lief nach %1 s noch</translation>
    </message>
    <message>
        <source>still running after %1 s, stopped</source>
        <translation>lief nach %1 s noch, angehalten</translation>
    </message>
    <message>
        <source>ended by an error</source>
        <translation>durch einen Fehler beendet</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing (%n actions)</source>
        <translation>
            <numerusform>Liste (%n Befehl)</numerusform>
            <numerusform>Liste (%n Befehle)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program is empty.</source>
        <translation>Das Programm ist leer.</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>Exit status %1</source>
        <translation>Beendet mit Status %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <source>Tuvik gallery</source>
        <translation>Tuvik-Galerie</translation>
    </message>
    <message>
        <source>Unfinished: the gallery was stopped before every program had run.</source>
        <translation>Nicht fertig: Die Galerie wurde angehalten, bevor alle Programme gelaufen sind.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
</context>
<context>
    <name>GuideExample</name>
    <message>
        <source>Hello!</source>
        <translation>Hallo!</translation>
    </message>
</context>
<context>
    <name>GuideStart</name>
    <message>
        <source>The turtle</source>
        <translation>Die Schildkröte</translation>
    </message>
    <message>
        <source>A program tells a turtle what to draw. The turtle starts in the middle of the picture, looking to the right, with red paint.</source>
        <translation>Ein Programm sagt einer Schildkröte, was sie malen soll. Die Schildkröte fängt in der Mitte des Bildes an. Sie schaut nach rechts und hat rote Farbe.</translation>
    </message>
    <message>
        <source>Drag an icon onto a strip</source>
        <translation>Ein Bild auf einen Streifen ziehen</translation>
    </message>
    <message>
        <source>Pick a page: Easy, Normal or Advanced. Press the mouse button on an icon, hold it, move onto one of the long strips at the bottom and let go. The actions of a strip happen from left to right. Drag an action onto the trash can to take it away; hold Ctrl while you drag to copy it.</source>
        <translation>Wähle eine Seite: Leicht, Mittel oder Profi. Drück die Maustaste auf einem Bild und halte sie fest. Zieh es auf einen der langen Streifen unten und lass los. Die Befehle auf einem Streifen passieren von links nach rechts. Zieh einen Befehl in den Mülleimer, um ihn wegzuwerfen. Halte Strg beim Ziehen, um ihn zu kopieren.</translation>
    </message>
    <message>
        <source>Give a value</source>
        <translation>Einen Wert angeben</translation>
    </message>
    <message>
        <source>Some icons need a value, like how many times or which file. When you drop one, a box asks for it: type it and press OK. Click an action with the right mouse button to change its value later.</source>
        <translation>Manche Bilder brauchen einen Wert, zum Beispiel wie oft oder welche Datei. Wenn du so eins ablegst, fragt ein Fenster danach. Tipp ihn ein und drück OK. Klick später mit der rechten Maustaste auf einen Befehl, um den Wert zu ändern.</translation>
    </message>
    <message>
        <source>Run slow</source>
        <translation>Langsam laufen</translation>
    </message>
    <message>
        <source>Press Run Slow to watch the actions one by one: a small red arrow above the strip shows which one is next. Run Fast draws at once. Pause waits, Single Step does one action, and Stop (or Esc) ends the run.</source>
        <translation>Drück Langsam laufen, dann siehst du die Befehle einzeln. Ein kleiner roter Pfeil über dem Streifen zeigt, welcher als Nächstes kommt. Schnell laufen malt alles sofort. Pause wartet, Einzelschritt macht einen Befehl, und Stopp (oder Esc) beendet den Lauf.</translation>
    </message>
    <message>
        <source>What a repeat covers</source>
        <translation>Was eine Wiederholung umfasst</translation>
    </message>
    <message>
        <source>A repeat does only the one action right after it again and again. To repeat more than one action, put Begin Block right after the repeat, then the actions, then End Block.</source>
        <translation>Eine Wiederholung macht nur den einen Befehl direkt danach immer wieder. Willst du mehr als einen Befehl wiederholen, setz Block anfangen direkt hinter die Wiederholung, dann die Befehle, dann Block beenden.</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Begin Block and End Block make the actions between them count as one. Use them after a repeat, or after an If that should decide about several actions.</source>
        <translation>Block anfangen und Block beenden machen aus den Befehlen dazwischen einen einzigen. Nimm sie nach einer Wiederholung oder nach einem Wenn, das über mehrere Befehle bestimmen soll.</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Abläufe</translation>
    </message>
    <message>
        <source>There are six strips, one for each procedure. Click a number button on the left to choose the strip that Run starts with. Call Procedure runs the actions of another strip and then comes back.</source>
        <translation>Es gibt sechs Streifen, einen für jeden Ablauf. Klick links auf einen Zahlenknopf, um den Streifen zu wählen, mit dem der Lauf anfängt. Ablauf aufrufen macht die Befehle eines anderen Streifens und kommt dann zurück.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Program keeps your program in a file and Load Program opens it again. Save Picture to a File keeps your drawing.</source>
        <translation>Programm speichern legt dein Programm in einer Datei ab, und Programm laden öffnet es wieder. Bild in eine Datei speichern hebt deine Zeichnung auf.</translation>
    </message>
    <message>
        <source>Finding help</source>
        <translation>Hilfe finden</translation>
    </message>
    <message>
        <source>Hold the mouse over an icon or an action and press F1 to read about it here. Type a word in the search box to find a command. Every example picture here was drawn by its own little program.</source>
        <translation>Halte die Maus über ein Bild oder einen Befehl und drück F1, dann kannst du hier darüber lesen. Tipp ein Wort in das Suchfeld, um einen Befehl zu finden. Jedes Beispielbild hier hat ein eigenes kleines Programm gemalt.</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Los geht&apos;s</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F5 runs fast, F7 does a single step and F9 pauses a run. Alt+1 to Alt+6 choose the strip that Run starts with. Tab and F6 go from one part of the window to the next, the arrow keys move inside it, and Enter puts an icon onto a strip. F8 shows the Variables window, and Shift+F8 takes the keys there and back again.</source>
        <translation>F5 lässt schnell laufen, F7 macht einen einzelnen Schritt und F9 hält einen Lauf an. Alt+1 bis Alt+6 wählen den Streifen, mit dem der Lauf anfängt. Tab und F6 gehen von einem Teil des Fensters zum nächsten, die Pfeiltasten bewegen sich darin, und Enter legt ein Bild auf einen Streifen. F8 zeigt das Fenster mit den Variablen, und Umschalt+F8 bringt die Tasten dorthin und wieder zurück.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>The turtle paints in red from now on. Red is the colour it starts with.</source>
        <translation>Die Schildkröte malt ab jetzt rot. Mit Rot fängt sie an.</translation>
    </message>
    <message>
        <source>The turtle paints in blue from now on.</source>
        <translation>Die Schildkröte malt ab jetzt blau.</translation>
    </message>
    <message>
        <source>The turtle paints in green from now on.</source>
        <translation>Die Schildkröte malt ab jetzt grün.</translation>
    </message>
    <message>
        <source>The turtle paints in yellow from now on.</source>
        <translation>Die Schildkröte malt ab jetzt gelb.</translation>
    </message>
    <message>
        <source>The turtle paints in white from now on. White on white is hard to see, but the black edges of shapes still show.</source>
        <translation>Die Schildkröte malt ab jetzt weiß. Weiß auf Weiß sieht man schlecht, aber die schwarzen Ränder der Formen sieht man noch.</translation>
    </message>
    <message>
        <source>The turtle paints in black from now on.</source>
        <translation>Die Schildkröte malt ab jetzt schwarz.</translation>
    </message>
    <message>
        <source>The turtle gets twice as big. Its shapes get bigger and its steps get longer.</source>
        <translation>Die Schildkröte wird doppelt so groß. Ihre Formen werden größer und ihre Schritte länger.</translation>
    </message>
    <message>
        <source>The turtle gets half as big. Its shapes get smaller and its steps get shorter.</source>
        <translation>Die Schildkröte wird halb so groß. Ihre Formen werden kleiner und ihre Schritte kürzer.</translation>
    </message>
    <message>
        <source>The turtle gets a bit bigger. Do it twice and it is twice as big.</source>
        <translation>Die Schildkröte wird ein bisschen größer. Zweimal davon, und sie ist doppelt so groß.</translation>
    </message>
    <message>
        <source>The turtle gets a bit smaller. Do it twice and it is half as big.</source>
        <translation>Die Schildkröte wird ein bisschen kleiner. Zweimal davon, und sie ist halb so groß.</translation>
    </message>
    <message>
        <source>The turtle gets just a little bigger. Use it many times to grow slowly.</source>
        <translation>Die Schildkröte wird nur ein kleines bisschen größer. Nimm es oft, dann wächst sie langsam.</translation>
    </message>
    <message>
        <source>The turtle gets just a little smaller. Use it many times to shrink slowly.</source>
        <translation>Die Schildkröte wird nur ein kleines bisschen kleiner. Nimm es oft, dann schrumpft sie langsam.</translation>
    </message>
    <message>
        <source>Lines are drawn thin from now on, one dot wide. The turtle starts with thin lines.</source>
        <translation>Linien werden ab jetzt dünn gemalt, einen Punkt breit. Die Schildkröte fängt mit dünnen Linien an.</translation>
    </message>
    <message>
        <source>Lines are drawn a bit thicker from now on, three dots wide.</source>
        <translation>Linien werden ab jetzt etwas dicker gemalt, drei Punkte breit.</translation>
    </message>
    <message>
        <source>Lines are drawn thick from now on, seven dots wide.</source>
        <translation>Linien werden ab jetzt dick gemalt, sieben Punkte breit.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward without drawing. One step is as long as a square is wide.</source>
        <translation>Die Schildkröte geht einen Schritt vorwärts und malt nichts. Ein Schritt ist so lang, wie ein Quadrat breit ist.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward and draws a line behind it.</source>
        <translation>Die Schildkröte geht einen Schritt vorwärts und malt dabei eine Linie.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward without drawing. It keeps looking the same way.</source>
        <translation>Die Schildkröte geht einen Schritt rückwärts und malt nichts. Sie schaut weiter in dieselbe Richtung.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward and draws a line.</source>
        <translation>Die Schildkröte geht einen Schritt rückwärts und malt eine Linie.</translation>
    </message>
    <message>
        <source>The turtle jumps back to the middle of the picture. It keeps looking the same way and draws nothing.</source>
        <translation>Die Schildkröte springt zurück in die Mitte des Bildes. Sie schaut weiter in dieselbe Richtung und malt nichts.</translation>
    </message>
    <message>
        <source>The turtle turns left a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>Die Schildkröte dreht sich eine Vierteldrehung nach links, wie eine Ecke von einem Quadrat. Sie bleibt auf ihrem Platz.</translation>
    </message>
    <message>
        <source>The turtle turns left half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>Die Schildkröte dreht sich halb so weit nach links wie bei einer Ecke von einem Quadrat. Acht davon drehen sie ganz herum.</translation>
    </message>
    <message>
        <source>The turtle turns left a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>Die Schildkröte dreht sich ein winziges Stück nach links. Sechzig davon drehen sie ganz herum, also machen viele davon einen Bogen.</translation>
    </message>
    <message>
        <source>The turtle turns right a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>Die Schildkröte dreht sich eine Vierteldrehung nach rechts, wie eine Ecke von einem Quadrat. Sie bleibt auf ihrem Platz.</translation>
    </message>
    <message>
        <source>The turtle turns right half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>Die Schildkröte dreht sich halb so weit nach rechts wie bei einer Ecke von einem Quadrat. Acht davon drehen sie ganz herum.</translation>
    </message>
    <message>
        <source>The turtle turns right a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>Die Schildkröte dreht sich ein winziges Stück nach rechts. Sechzig davon drehen sie ganz herum, also machen viele davon einen Bogen.</translation>
    </message>
    <message>
        <source>The turtle draws a square filled with its colour, with a black edge. The turtle sits in the middle and does not move.</source>
        <translation>Die Schildkröte malt ein Quadrat in ihrer Farbe, mit schwarzem Rand. Die Schildkröte sitzt in der Mitte und bewegt sich nicht.</translation>
    </message>
    <message>
        <source>The turtle draws a round circle filled with its colour, with a black edge. The turtle sits in the middle.</source>
        <translation>Die Schildkröte malt einen runden Kreis in ihrer Farbe, mit schwarzem Rand. Die Schildkröte sitzt in der Mitte.</translation>
    </message>
    <message>
        <source>The turtle draws a wide, low triangle filled with its colour. It turns with the turtle.</source>
        <translation>Die Schildkröte malt ein breites, flaches Dreieck in ihrer Farbe. Es dreht sich mit der Schildkröte.</translation>
    </message>
    <message>
        <source>The turtle draws a triangle filled with its colour. Its tip points to the turtle&apos;s left.</source>
        <translation>Die Schildkröte malt ein Dreieck in ihrer Farbe. Seine Spitze zeigt nach links von der Schildkröte.</translation>
    </message>
    <message>
        <source>The turtle draws a rectangle, twice as long as it is high, filled with its colour. It turns with the turtle.</source>
        <translation>Die Schildkröte malt ein Rechteck in ihrer Farbe. Es ist doppelt so lang wie hoch und dreht sich mit der Schildkröte.</translation>
    </message>
    <message>
        <source>The turtle draws a long, thin rectangle filled with its colour. It turns with the turtle.</source>
        <translation>Die Schildkröte malt ein langes, schmales Rechteck in ihrer Farbe. Es dreht sich mit der Schildkröte.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place somewhere on the picture, chosen by chance. It draws nothing on the way.</source>
        <translation>Die Schildkröte springt an einen zufälligen Ort auf dem Bild. Unterwegs malt sie nichts.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place chosen by chance and draws a line all the way there.</source>
        <translation>Die Schildkröte springt an einen zufälligen Ort und malt den ganzen Weg eine Linie.</translation>
    </message>
    <message>
        <source>The turtle pours its colour where it stands. The paint spreads over every touching dot of the same colour, until it meets a line.</source>
        <translation>Die Schildkröte gießt ihre Farbe dort aus, wo sie steht. Die Farbe läuft über alle Punkte mit derselben Farbe, die sich berühren, bis sie an eine Linie stößt.</translation>
    </message>
    <message>
        <source>The whole picture becomes white again. The turtle stays where it is.</source>
        <translation>Das ganze Bild wird wieder weiß. Die Schildkröte bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The turtle jumps to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>Die Schildkröte springt dorthin, wo die Maus zuletzt über dem Bild war. Bis die Maus über das Bild kommt, ist das die Mitte.</translation>
    </message>
    <message>
        <source>The turtle draws a line to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>Die Schildkröte malt eine Linie dorthin, wo die Maus zuletzt über dem Bild war. Bis die Maus über das Bild kommt, ist das die Mitte.</translation>
    </message>
    <message>
        <source>The next action happens 2 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>Der nächste Befehl passiert 2-mal. Setz Block anfangen und Block beenden um mehrere Befehle, um sie alle zu wiederholen.</translation>
    </message>
    <message>
        <source>The next action happens 3 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>Der nächste Befehl passiert 3-mal. Setz Block anfangen und Block beenden um mehrere Befehle, um sie alle zu wiederholen.</translation>
    </message>
    <message>
        <source>The next action happens 4 times. Four lines and four left turns make a square.</source>
        <translation>Der nächste Befehl passiert 4-mal. Vier Linien und vier Linksdrehungen ergeben ein Quadrat.</translation>
    </message>
    <message>
        <source>The next action happens 5 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>Der nächste Befehl passiert 5-mal. Setz Block anfangen und Block beenden um mehrere Befehle, um sie alle zu wiederholen.</translation>
    </message>
    <message>
        <source>The next action happens 10 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>Der nächste Befehl passiert 10-mal. Setz Block anfangen und Block beenden um mehrere Befehle, um sie alle zu wiederholen.</translation>
    </message>
    <message>
        <source>The next action happens 100 times. That is a lot: try it with Random Move and a small circle.</source>
        <translation>Der nächste Befehl passiert 100-mal. Das ist viel: Probier es mit Zufällig gehen und einem kleinen Kreis.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the left mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, während du die linke Maustaste über dem Bild festhältst. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the right mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, während du die rechte Maustaste über dem Bild festhältst. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when no mouse button is held down. In the example nobody pressed one, so the circle turned blue.</source>
        <translation>Der nächste Befehl passiert nur, wenn keine Maustaste gedrückt ist. Im Beispiel hat keiner gedrückt, also wurde der Kreis blau.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on red. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Rot steht. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on blue. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Blau steht. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on green. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Grün steht. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on yellow. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Gelb steht. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on white, like a clean spot of the picture. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Weiß steht, wie auf einer leeren Stelle im Bild. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on black. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf Schwarz steht. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>Begins a group of actions that count as one. Put it right after a repeat or an If, and close the group with End Block.</source>
        <translation>Fängt eine Gruppe von Befehlen an, die wie einer zählen. Setz ihn direkt hinter eine Wiederholung oder ein Wenn und schließ die Gruppe mit Block beenden.</translation>
    </message>
    <message>
        <source>Ends the group that Begin Block began. The actions after it run only once again.</source>
        <translation>Beendet die Gruppe, die Block anfangen angefangen hat. Die Befehle danach laufen wieder nur einmal.</translation>
    </message>
    <message>
        <source>The whole program stops here. The actions after it do not happen.</source>
        <translation>Das ganze Programm hört hier auf. Die Befehle danach passieren nicht.</translation>
    </message>
    <message>
        <source>The turtle remembers where it is, which way it looks and how big it is, under a name. Restore Environment brings it back.</source>
        <translation>Die Schildkröte merkt sich unter einem Namen, wo sie ist, wohin sie schaut und wie groß sie ist. Gemerkten Ort holen bringt das zurück.</translation>
    </message>
    <message>
        <source>The name to remember it by, for example: start</source>
        <translation>Der Name, unter dem sie es sich merkt, zum Beispiel: start</translation>
    </message>
    <message>
        <source>The turtle goes back to a place it remembered with Save Environment. It looks the same way and is as big as it was then.</source>
        <translation>Die Schildkröte geht zurück an einen Ort, den sie sich mit Ort merken gemerkt hat. Sie schaut in dieselbe Richtung und ist so groß wie damals.</translation>
    </message>
    <message>
        <source>The name it was remembered by, for example: middle</source>
        <translation>Der Name, unter dem sie es sich gemerkt hat, zum Beispiel: middle</translation>
    </message>
    <message>
        <source>The turtle paints in any colour you like from now on. Pick the colour in the colour box.</source>
        <translation>Die Schildkröte malt ab jetzt in jeder Farbe, die du magst. Such die Farbe im Farbfenster aus.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. It is kept as a number, for example 33023 is orange.</source>
        <translation>Die Farbe, im Farbfenster ausgesucht. Sie wird als Zahl gespeichert, zum Beispiel ist 33023 Orange.</translation>
    </message>
    <message>
        <source>Lines and edges get as thick as you say from now on. 0 means no lines at all.</source>
        <translation>Linien und Ränder werden ab jetzt so dick, wie du sagst. 0 heißt: gar keine Linien.</translation>
    </message>
    <message>
        <source>How many dots wide, for example: 6</source>
        <translation>Wie viele Punkte breit, zum Beispiel: 6</translation>
    </message>
    <message>
        <source>Plays a sound file. The program goes on while the sound plays.</source>
        <translation>Spielt eine Tondatei ab. Das Programm läuft weiter, während der Ton spielt.</translation>
    </message>
    <message>
        <source>The name of the sound file, next to the program, for example: chime.wav</source>
        <translation>Der Name der Tondatei neben dem Programm, zum Beispiel: chime.wav</translation>
    </message>
    <message>
        <source>Runs another program file, as if its actions were right here. Then this program goes on.</source>
        <translation>Startet eine andere Programmdatei, als ob ihre Befehle genau hier stünden. Dann läuft dieses Programm weiter.</translation>
    </message>
    <message>
        <source>The name of the program file, for example: star.tvk</source>
        <translation>Der Name der Programmdatei, zum Beispiel: star.tvk</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on the colour you picked. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn die Schildkröte auf der Farbe steht, die du ausgesucht hast. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. For example 65535 is yellow.</source>
        <translation>Die Farbe, im Farbfenster ausgesucht. Zum Beispiel ist 65535 Gelb.</translation>
    </message>
    <message>
        <source>The next action happens as many times as you say. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>Der nächste Befehl passiert so oft, wie du sagst. Setz Block anfangen und Block beenden um mehrere Befehle, um sie alle zu wiederholen.</translation>
    </message>
    <message>
        <source>How many times: a number or a sum, for example: 8</source>
        <translation>Wie oft: eine Zahl oder eine Rechnung, zum Beispiel: 8</translation>
    </message>
    <message>
        <source>The program waits a while before it goes on.</source>
        <translation>Das Programm wartet eine Weile, bevor es weitergeht.</translation>
    </message>
    <message>
        <source>How long to wait, in thousandths of a second: 1000 is one second. For example: 300</source>
        <translation>Wie lange es wartet, in Tausendstelsekunden: 1000 ist eine Sekunde. Zum Beispiel: 300</translation>
    </message>
    <message>
        <source>This procedure stops here, and the one that called it goes on. The actions after it in this strip do not happen.</source>
        <translation>Dieser Ablauf hört hier auf, und der Ablauf, der ihn aufgerufen hat, geht weiter. Die Befehle danach auf diesem Streifen passieren nicht.</translation>
    </message>
    <message>
        <source>The next action only happens when the last key you pressed is this one. In the example no key was pressed, so the circle stayed red.</source>
        <translation>Der nächste Befehl passiert nur, wenn die letzte Taste, die du gedrückt hast, diese ist. Im Beispiel wurde keine Taste gedrückt, also blieb der Kreis rot.</translation>
    </message>
    <message>
        <source>The key, for example: x</source>
        <translation>Die Taste, zum Beispiel: x</translation>
    </message>
    <message>
        <source>The turtle gets bigger or smaller by as much as you say.</source>
        <translation>Die Schildkröte wird so viel größer oder kleiner, wie du sagst.</translation>
    </message>
    <message>
        <source>How big, in percent: 200 makes it twice as big, 50 half as big, 100 keeps it. For example: 250. With Absolute ticked, 100 is the normal size.</source>
        <translation>Wie groß, in Prozent: 200 macht sie doppelt so groß, 50 halb so groß, 100 lässt sie gleich. Zum Beispiel: 250. Mit Haken bei Genau ist 100 die normale Größe.</translation>
    </message>
    <message>
        <source>The turtle turns as far as you say. Bigger numbers turn it further.</source>
        <translation>Die Schildkröte dreht sich so weit, wie du sagst. Größere Zahlen drehen sie weiter.</translation>
    </message>
    <message>
        <source>How far to turn left, in degrees: 90 is a corner, 360 all the way round, a minus sign turns right. For example: 30. With Absolute ticked the turtle looks that way: 0 is right, 90 is up.</source>
        <translation>Wie weit sie sich nach links dreht, in Grad: 90 ist eine Ecke, 360 ganz herum, ein Minus dreht nach rechts. Zum Beispiel: 30. Mit Haken bei Genau schaut die Schildkröte in diese Richtung: 0 ist rechts, 90 ist oben.</translation>
    </message>
    <message>
        <source>The turtle jumps to a new place without drawing.</source>
        <translation>Die Schildkröte springt an einen neuen Ort und malt nichts.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. For example 2 and 0 is two steps forward. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up, like -4 and 2 in the example.</source>
        <translation>Zwei Zahlen: Schritte vorwärts und Schritte nach links. Zum Beispiel sind 2 und 0 zwei Schritte vorwärts. Mit Haken bei Genau sind sie ein Ort auf dem Bild: 0 und 0 ist die Mitte, dann rechts und oben, wie -4 und 2 im Beispiel.</translation>
    </message>
    <message>
        <source>The turtle draws a line to a new place.</source>
        <translation>Die Schildkröte malt eine Linie zu einem neuen Ort.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up. For example: 4 and -2.</source>
        <translation>Zwei Zahlen: Schritte vorwärts und Schritte nach links. Mit Haken bei Genau sind sie ein Ort auf dem Bild: 0 und 0 ist die Mitte, dann rechts und oben. Zum Beispiel: 4 und -2.</translation>
    </message>
    <message>
        <source>Draws a picture from a file, with the turtle in its middle. It grows and shrinks with the turtle.</source>
        <translation>Malt ein Bild aus einer Datei, mit der Schildkröte in seiner Mitte. Es wächst und schrumpft mit der Schildkröte.</translation>
    </message>
    <message>
        <source>The name of the picture file, for example: smile.bmp. With Absolute ticked the picture keeps its own size.</source>
        <translation>Der Name der Bilddatei, zum Beispiel: smile.bmp. Mit Haken bei Genau behält das Bild seine eigene Größe.</translation>
    </message>
    <message>
        <source>Saves the picture as it is now into a file. You can draw it again later with Load Image from File.</source>
        <translation>Speichert das Bild, wie es jetzt ist, in eine Datei. Mit Bild aus Datei laden kannst du es später wieder malen.</translation>
    </message>
    <message>
        <source>The name of the file to write, for example: my-picture.bmp</source>
        <translation>Der Name der Datei, die geschrieben wird, zum Beispiel: my-picture.bmp</translation>
    </message>
    <message>
        <source>Writes your words on the picture, with the turtle in their middle. They grow and shrink with the turtle.</source>
        <translation>Schreibt deine Wörter auf das Bild, mit der Schildkröte in ihrer Mitte. Sie wachsen und schrumpfen mit der Schildkröte.</translation>
    </message>
    <message>
        <source>The words to write, for example: Hello! With Absolute ticked they keep one size.</source>
        <translation>Die Wörter, die geschrieben werden, zum Beispiel: Hallo! Mit Haken bei Genau bleiben sie gleich groß.</translation>
    </message>
    <message>
        <source>Writes your words the way the turtle looks, so they can go up, down or slanted.</source>
        <translation>Schreibt deine Wörter in die Richtung, in die die Schildkröte schaut. So können sie nach oben, nach unten oder schräg gehen.</translation>
    </message>
    <message>
        <source>Gives a name to a number, so the program can use it later. Some names move the turtle: x, y, angle, size and color.</source>
        <translation>Gibt einer Zahl einen Namen, damit das Programm sie später benutzen kann. Manche Namen bewegen die Schildkröte: x, y, angle, size und color.</translation>
    </message>
    <message>
        <source>The name, and its number or a sum. For example: n and 3, or n and n + 1.</source>
        <translation>Der Name und seine Zahl oder eine Rechnung. Zum Beispiel: n und 3, oder n und n + 1.</translation>
    </message>
    <message>
        <source>The next action only happens when what you write is true. Otherwise it is skipped.</source>
        <translation>Der nächste Befehl passiert nur, wenn stimmt, was du schreibst. Sonst wird er übersprungen.</translation>
    </message>
    <message>
        <source>Something that is true or not, for example: x &lt; 2. That means: the turtle is not yet 2 steps right of the middle.</source>
        <translation>Etwas, das stimmt oder nicht, zum Beispiel: x &lt; 2. Das heißt: Die Schildkröte ist noch nicht 2 Schritte rechts von der Mitte.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 1, then comes back here. A strip can even call itself to draw again and again.</source>
        <translation>Macht die Befehle von Streifen 1 und kommt dann hierher zurück. Ein Streifen kann sich sogar selbst aufrufen, um immer wieder zu malen.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 2, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Macht die Befehle von Streifen 2 und kommt dann hierher zurück. Damit malst du dasselbe viele Male.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 3, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Macht die Befehle von Streifen 3 und kommt dann hierher zurück. Damit malst du dasselbe viele Male.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 4, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Macht die Befehle von Streifen 4 und kommt dann hierher zurück. Damit malst du dasselbe viele Male.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 5, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Macht die Befehle von Streifen 5 und kommt dann hierher zurück. Damit malst du dasselbe viele Male.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 6, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Macht die Befehle von Streifen 6 und kommt dann hierher zurück. Damit malst du dasselbe viele Male.</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Tuvik: Guide</source>
        <translation>Tuvik: Anleitung</translation>
    </message>
    <message>
        <source>Tuvik: Guide - %1</source>
        <translation>Tuvik: Anleitung - %1</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Werte:</translation>
    </message>
    <message>
        <source>none. Just drop it on a strip.</source>
        <translation>keine. Leg es einfach auf einen Streifen.</translation>
    </message>
    <message>
        <source>Palette pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>The program that drew it:</source>
        <translation>Das Programm, das es gemalt hat:</translation>
    </message>
    <message>
        <source>Proc %1</source>
        <translation>Ablauf %1</translation>
    </message>
    <message>
        <source>Commands and pages</source>
        <translation>Befehle und Seiten</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Seite der Anleitung</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>Wenn etwas schiefgeht</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was ist passiert</translation>
    </message>
    <message>
        <source>What to try</source>
        <translation>Was du tun kannst</translation>
    </message>
    <message>
        <source>No command matches &quot;%1&quot;.</source>
        <translation>Kein Befehl passt zu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Type a word to find the commands that have it; Tab goes on to the list</source>
        <translation>Tippe ein Wort, um die Befehle zu finden, in denen es vorkommt; Tab geht weiter zur Liste</translation>
    </message>
    <message>
        <source>Up and Down go from page to page; the page beside shows the one you are on</source>
        <translation>Hoch und Runter gehen von Seite zu Seite; daneben steht die Seite, auf der du bist</translation>
    </message>
    <message>
        <source>The arrow keys read the page line by line; Esc puts the guide away</source>
        <translation>Mit den Pfeiltasten liest du die Seite Zeile für Zeile; Esc legt die Anleitung weg</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>by the Tuvik team</source>
        <translation>vom Tuvik-Team</translation>
    </message>
    <message>
        <source>Press F1 to open the guide.</source>
        <translation>Drück F1 für die Anleitung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Wie der Computer</translation>
    </message>
</context>
<context>
    <name>ListingWindow</name>
    <message>
        <source>Printing the Program</source>
        <translation>Das Programm drucken</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Programm drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No printer is set up. Do you want to save the listing as a PDF file instead?</source>
        <translation>Es ist kein Drucker eingerichtet. Willst du die Liste stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Mülleimer</translation>
    </message>
    <message>
        <source>Takes away an action dropped on it; Delete does so on a strip</source>
        <translation>Nimmt einen Befehl weg, der darauf fallen gelassen wird; auf einem Streifen macht das Entf</translation>
    </message>
    <message>
        <source>Command pages</source>
        <translation>Befehlsseiten</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Error: %1 At %2</source>
        <translation>Fehler: %1 Bei %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused before %1</source>
        <translation>Pausiert vor %1</translation>
    </message>
    <message>
        <source>Run started</source>
        <translation>Programm gestartet</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Programm beendet</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error: Too many different saved environments.</source>
        <translation>Fehler: Zu viele verschiedene gemerkte Orte.</translation>
    </message>
    <message>
        <source>Procedures are nested too deep.</source>
        <translation>Die Abläufe rufen sich zu tief ineinander auf.</translation>
    </message>
    <message>
        <source>Too many nested programs.</source>
        <translation>Zu viele Programme ineinander.</translation>
    </message>
    <message>
        <source>The listing could not be printed.</source>
        <translation>Die Liste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>This procedure is full: it holds 28 actions.</source>
        <translation>Dieser Ablauf ist voll: Er hat schon 28 Befehle.</translation>
    </message>
    <message>
        <source>Impossible Drag</source>
        <translation>Das geht so nicht</translation>
    </message>
    <message>
        <source>Program has changed. Do you want to save it?</source>
        <translation>Das Programm wurde geändert. Willst du es speichern?</translation>
    </message>
    <message>
        <source>Screen size is too small. 800x600 is the minimum.</source>
        <translation>Der Bildschirm ist zu klein. Er muss mindestens 800x600 groß sein.</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Eine Zahl ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Error readin file.</source>
        <translation>Die Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Unknown file type.</source>
        <translation>Das ist keine Tuvik-Datei.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bilddatei ist kaputt.</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Die Symboldatei ist kaputt.</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Die Zeichnungsdatei ist kaputt.</translation>
    </message>
    <message>
        <source>variable %1  does not exist.</source>
        <translation>Die Variable %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot create variable %1. Too many variable.</source>
        <translation>Kein Platz für die Variable %1: Es gibt schon zu viele Variablen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Error in expression &quot;%1&quot; at position %2.</source>
        <translation>Im Wert &quot;%1&quot; ist an Stelle %2 ein Fehler.</translation>
    </message>
    <message>
        <source>Cannot find program file: %1</source>
        <translation>Programmdatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot find image file: %1</source>
        <translation>Bilddatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot find sound file: %1</source>
        <translation>Tondatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot play %1: not a valid MIDI file</source>
        <translation>%1 lässt sich nicht abspielen: Es ist keine richtige MIDI-Datei.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Endung für eine Bilddatei (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kann diese Datei nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kann diese Datei nicht anlegen: %1</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Die Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Durch null kann man nicht teilen.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Diese Rechnung hat kein Ergebnis.</translation>
    </message>
    <message>
        <source>Stack overflow</source>
        <translation>Das Programm ist zu tief in sich hineingegangen.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>PalettePage</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Profi</translation>
    </message>
</context>
<context>
    <name>RunBox</name>
    <message>
        <source>What does this mean?</source>
        <translation>Was bedeutet das?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>In procedure %1, action %2: %3</source>
        <translation>In Ablauf %1, Befehl %2: %3</translation>
    </message>
</context>
<context>
    <name>ValueDialog</name>
    <message>
        <source>Supply a value</source>
        <translation>Wert eingeben</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ValuePrompt</name>
    <message>
        <source>Environment name:</source>
        <translation>Name des Ortes:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Liniendicke:</translation>
    </message>
    <message>
        <source>Sound filename:</source>
        <translation>Tondatei:</translation>
    </message>
    <message>
        <source>Program filename:</source>
        <translation>Programmdatei:</translation>
    </message>
    <message>
        <source>Number of Repeats:</source>
        <translation>Wie oft:</translation>
    </message>
    <message>
        <source>Sleep Time (ms):</source>
        <translation>Wartezeit (ms):</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Size Increase (%):</source>
        <translation>Größe ändern (%):</translation>
    </message>
    <message>
        <source>Rotation (degrees):</source>
        <translation>Drehung (Grad):</translation>
    </message>
    <message>
        <source>Amount along angle:</source>
        <translation>Schritte vorwärts:</translation>
    </message>
    <message>
        <source>Amount perpendicular:</source>
        <translation>Schritte nach links:</translation>
    </message>
    <message>
        <source>Image filename:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Name der Variable:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Bedingung:</translation>
    </message>
</context>
<context>
    <name>VariablesWindow</name>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Built-in variables (%1)</source>
        <translation>Eingebaute Variablen (%1)</translation>
    </message>
    <message>
        <source>Your variables (%1)</source>
        <translation>Deine Variablen (%1)</translation>
    </message>
    <message>
        <source>Turtle at %1, %2, facing %3° (%4), size %5%, color %6</source>
        <translation>Schildkröte bei %1, %2, schaut nach %3° (%4), Größe %5%, Farbe %6</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>up and right</source>
        <translation>rechts oben</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>up and left</source>
        <translation>links oben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>down and left</source>
        <translation>links unten</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>down and right</source>
        <translation>rechts unten</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>a mix of red %1, green %2, blue %3</source>
        <translation>eine Mischung aus Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>No key pressed yet</source>
        <translation>Noch keine Taste gedrückt</translation>
    </message>
    <message>
        <source>Last key: %1</source>
        <translation>Letzte Taste: %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>key number %1</source>
        <translation>Taste Nummer %1</translation>
    </message>
    <message>
        <source>Mouse at %1, %2, %3</source>
        <translation>Maus bei %1, %2, %3</translation>
    </message>
    <message>
        <source>no button pressed</source>
        <translation>keine Taste gedrückt</translation>
    </message>
    <message>
        <source>left button pressed</source>
        <translation>linke Taste gedrückt</translation>
    </message>
    <message>
        <source>right button pressed</source>
        <translation>rechte Taste gedrückt</translation>
    </message>
    <message>
        <source>both buttons pressed</source>
        <translation>beide Tasten gedrückt</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Genaue Werte</translation>
    </message>
    <message>
        <source>Turtle, key and mouse</source>
        <translation>Schildkröte, Taste und Maus</translation>
    </message>
    <message>
        <source>Up and Down read the sentences one by one</source>
        <translation>Hoch und Runter lesen die Sätze einen nach dem anderen</translation>
    </message>
    <message>
        <source>Variables and their values</source>
        <translation>Variablen und ihre Werte</translation>
    </message>
    <message>
        <source>Up and Down go from variable to variable; Enter or Space folds and unfolds a group</source>
        <translation>Hoch und Runter gehen von Variable zu Variable; Enter oder Leertaste klappt eine Gruppe zu und auf</translation>
    </message>
    <message>
        <source>%1, folded</source>
        <translation>%1, zugeklappt</translation>
    </message>
    <message>
        <source>%1, unfolded</source>
        <translation>%1, aufgeklappt</translation>
    </message>
    <message>
        <source>Enter or Space folds and unfolds this group</source>
        <translation>Enter oder Leertaste klappt diese Gruppe zu und auf</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation>%1, ungefähr %2</translation>
    </message>
    <message>
        <source>a variable without a name</source>
        <translation>eine Variable ohne Namen</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>Shows every variable with its exact value, to copy</source>
        <translation>Zeigt jede Variable mit ihrem genauen Wert, zum Kopieren</translation>
    </message>
    <message>
        <source>Every variable with its exact value, one on each line</source>
        <translation>Jede Variable mit ihrem genauen Wert, eine in jeder Zeile</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
</TS>
