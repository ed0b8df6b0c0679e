<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Enter or Space puts this command at the place on the strips</source>
        <translation>Intro o Espacio pone esta acción en el sitio elegido de las tiras</translation>
    </message>
    <message>
        <source>Procedure %1</source>
        <translation>Procedimiento %1</translation>
    </message>
    <message>
        <source>Chooses the procedure Run starts (Alt+%1)</source>
        <translation>Elige el procedimiento que empieza al ejecutar (Alt+%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>The turtle is at %1, %2, heading %3 degrees, drawing in %4</source>
        <translation>La tortuga está en %1, %2, mira hacia %3 grados y dibuja en %4</translation>
    </message>
    <message>
        <source>%1 actions; arrows move, Delete takes away, Ctrl with arrows moves, Enter sets values</source>
        <translation>%1 acciones; las flechas avanzan, Supr quita, Ctrl con flechas mueve, Intro pone los valores</translation>
    </message>
    <message>
        <source>%1, action %2 of %3, procedure %4</source>
        <translation>%1, acción %2 de %3, procedimiento %4</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>New Program</source>
        <translation>Programa nuevo</translation>
    </message>
    <message>
        <source>Load Program</source>
        <translation>Abrir programa</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimir programa</translation>
    </message>
    <message>
        <source>Show Cursor</source>
        <translation>Mostrar cursor</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Run Slow</source>
        <translation>Correr despacio</translation>
    </message>
    <message>
        <source>Run Fast</source>
        <translation>Correr rápido</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Save Picture to a File</source>
        <translation>Guardar el dibujo en un archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>CommandHint</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Much Larger</source>
        <translation>Mucho más grande</translation>
    </message>
    <message>
        <source>Much Smaller</source>
        <translation>Mucho más pequeña</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeña</translation>
    </message>
    <message>
        <source>Little Larger</source>
        <translation>Un poco más grande</translation>
    </message>
    <message>
        <source>Little Smaller</source>
        <translation>Un poco más pequeña</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Líneas finas</translation>
    </message>
    <message>
        <source>Normal Lines</source>
        <translation>Líneas normales</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Líneas gruesas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Dibujar línea</translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Draw Line Back</source>
        <translation>Dibujar línea hacia atrás</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Ir al centro</translation>
    </message>
    <message>
        <source>Rotate Left 90</source>
        <translation>Girar a la izquierda 90</translation>
    </message>
    <message>
        <source>Rotate Left 45</source>
        <translation>Girar a la izquierda 45</translation>
    </message>
    <message>
        <source>Rotate Left 6</source>
        <translation>Girar a la izquierda 6</translation>
    </message>
    <message>
        <source>Rotate Right 90</source>
        <translation>Girar a la derecha 90</translation>
    </message>
    <message>
        <source>Rotate Right 45</source>
        <translation>Girar a la derecha 45</translation>
    </message>
    <message>
        <source>Rotate Right 6</source>
        <translation>Girar a la derecha 6</translation>
    </message>
    <message>
        <source>Draw Square</source>
        <translation>Dibujar cuadrado</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Dibujar círculo</translation>
    </message>
    <message>
        <source>Draw Flat Triangle</source>
        <translation>Dibujar triángulo plano</translation>
    </message>
    <message>
        <source>Draw Trangle</source>
        <translation>Dibujar triángulo</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Draw Flat Rectangle</source>
        <translation>Dibujar rectángulo plano</translation>
    </message>
    <message>
        <source>Random Move</source>
        <translation>Saltar al azar</translation>
    </message>
    <message>
        <source>Random Line</source>
        <translation>Línea al azar</translation>
    </message>
    <message>
        <source>Fill the Area</source>
        <translation>Rellenar la zona</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Borrar el dibujo</translation>
    </message>
    <message>
        <source>Move to Mouse</source>
        <translation>Ir al ratón</translation>
    </message>
    <message>
        <source>Line to Mouse</source>
        <translation>Línea al ratón</translation>
    </message>
    <message>
        <source>Repeat 2x</source>
        <translation>Repetir 2 veces</translation>
    </message>
    <message>
        <source>Repeat 3x</source>
        <translation>Repetir 3 veces</translation>
    </message>
    <message>
        <source>Repeat 4x</source>
        <translation>Repetir 4 veces</translation>
    </message>
    <message>
        <source>Repeat 5x</source>
        <translation>Repetir 5 veces</translation>
    </message>
    <message>
        <source>Repeat 10x</source>
        <translation>Repetir 10 veces</translation>
    </message>
    <message>
        <source>Repeat 100x</source>
        <translation>Repetir 100 veces</translation>
    </message>
    <message>
        <source>If Left Mousebutton</source>
        <translation>Si botón izquierdo del ratón</translation>
    </message>
    <message>
        <source>If Right Mousebutton</source>
        <translation>Si botón derecho del ratón</translation>
    </message>
    <message>
        <source>If No Mousebutton</source>
        <translation>Si ningún botón del ratón</translation>
    </message>
    <message>
        <source>If Red</source>
        <translation>Si rojo</translation>
    </message>
    <message>
        <source>If Blue</source>
        <translation>Si azul</translation>
    </message>
    <message>
        <source>If Green</source>
        <translation>Si verde</translation>
    </message>
    <message>
        <source>If Yellow</source>
        <translation>Si amarillo</translation>
    </message>
    <message>
        <source>If White</source>
        <translation>Si blanco</translation>
    </message>
    <message>
        <source>If Black</source>
        <translation>Si negro</translation>
    </message>
    <message>
        <source>Begin Block</source>
        <translation>Empezar bloque</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminar bloque</translation>
    </message>
    <message>
        <source>Stop Program</source>
        <translation>Parar el programa</translation>
    </message>
    <message>
        <source>Save Environment</source>
        <translation>Recordar el sitio</translation>
    </message>
    <message>
        <source>Restore Environment</source>
        <translation>Volver al sitio</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar el color</translation>
    </message>
    <message>
        <source>Change Line Width</source>
        <translation>Cambiar el grosor</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Tocar un sonido</translation>
    </message>
    <message>
        <source>Execute Program from File</source>
        <translation>Correr un programa de un archivo</translation>
    </message>
    <message>
        <source>Check for a Color</source>
        <translation>Buscar un color</translation>
    </message>
    <message>
        <source>Repeat some Times</source>
        <translation>Repetir varias veces</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Exit current procedure</source>
        <translation>Salir del procedimiento</translation>
    </message>
    <message>
        <source>Check for pressed key</source>
        <translation>Buscar la tecla pulsada</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar el tamaño</translation>
    </message>
    <message>
        <source>Change Angle</source>
        <translation>Cambiar el ángulo</translation>
    </message>
    <message>
        <source>Move to a Place</source>
        <translation>Ir a un sitio</translation>
    </message>
    <message>
        <source>Line to a Place</source>
        <translation>Línea a un sitio</translation>
    </message>
    <message>
        <source>Load Image from File</source>
        <translation>Cargar una imagen</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Texto girado</translation>
    </message>
    <message>
        <source>Set variable</source>
        <translation>Poner una variable</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparar valores</translation>
    </message>
    <message>
        <source>Call Procedure 1</source>
        <translation>Llamar al procedimiento 1</translation>
    </message>
    <message>
        <source>Call Procedure 2</source>
        <translation>Llamar al procedimiento 2</translation>
    </message>
    <message>
        <source>Call Procedure 3</source>
        <translation>Llamar al procedimiento 3</translation>
    </message>
    <message>
        <source>Call Procedure 4</source>
        <translation>Llamar al procedimiento 4</translation>
    </message>
    <message>
        <source>Call Procedure 5</source>
        <translation>Llamar al procedimiento 5</translation>
    </message>
    <message>
        <source>Call Procedure 6</source>
        <translation>Llamar al procedimiento 6</translation>
    </message>
</context>
<context>
    <name>CommandListing</name>
    <message>
        <source>set color to red</source>
        <translation>poner el color rojo</translation>
    </message>
    <message>
        <source>set color to blue</source>
        <translation>poner el color azul</translation>
    </message>
    <message>
        <source>set color to green</source>
        <translation>poner el color verde</translation>
    </message>
    <message>
        <source>set color to yellow</source>
        <translation>poner el color amarillo</translation>
    </message>
    <message>
        <source>set color to white</source>
        <translation>poner el color blanco</translation>
    </message>
    <message>
        <source>set color to black</source>
        <translation>poner el color negro</translation>
    </message>
    <message>
        <source>set size much larger</source>
        <translation>hacer mucho más grande</translation>
    </message>
    <message>
        <source>set size much smaller</source>
        <translation>hacer mucho más pequeña</translation>
    </message>
    <message>
        <source>set size larger</source>
        <translation>hacer más grande</translation>
    </message>
    <message>
        <source>set size smaller</source>
        <translation>hacer más pequeña</translation>
    </message>
    <message>
        <source>set size a little larger</source>
        <translation>hacer un poco más grande</translation>
    </message>
    <message>
        <source>set size a little smaller</source>
        <translation>hacer un poco más pequeña</translation>
    </message>
    <message>
        <source>set line width thin</source>
        <translation>poner líneas finas</translation>
    </message>
    <message>
        <source>set line width medium</source>
        <translation>poner líneas medianas</translation>
    </message>
    <message>
        <source>set line width thick</source>
        <translation>poner líneas gruesas</translation>
    </message>
    <message>
        <source>move one step</source>
        <translation>avanzar un paso</translation>
    </message>
    <message>
        <source>draw a line one step</source>
        <translation>dibujar una línea de un paso</translation>
    </message>
    <message>
        <source>move one step back</source>
        <translation>retroceder un paso</translation>
    </message>
    <message>
        <source>draw a line one step back</source>
        <translation>dibujar una línea de un paso hacia atrás</translation>
    </message>
    <message>
        <source>move to the center</source>
        <translation>ir al centro</translation>
    </message>
    <message>
        <source>rotate left 90 degrees</source>
        <translation>girar 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>rotate left 45 degrees</source>
        <translation>girar 45 grados a la izquierda</translation>
    </message>
    <message>
        <source>rotate left 6 degrees</source>
        <translation>girar 6 grados a la izquierda</translation>
    </message>
    <message>
        <source>rotate right 90 degrees</source>
        <translation>girar 90 grados a la derecha</translation>
    </message>
    <message>
        <source>rotate right 45 degrees</source>
        <translation>girar 45 grados a la derecha</translation>
    </message>
    <message>
        <source>rotate right 6 degrees</source>
        <translation>girar 6 grados a la derecha</translation>
    </message>
    <message>
        <source>draw a filled square</source>
        <translation>dibujar un cuadrado relleno</translation>
    </message>
    <message>
        <source>draw a filled circle</source>
        <translation>dibujar un círculo relleno</translation>
    </message>
    <message>
        <source>draw a filled triangle</source>
        <translation>dibujar un triángulo relleno</translation>
    </message>
    <message>
        <source>draw a filled flat triangle</source>
        <translation>dibujar un triángulo plano relleno</translation>
    </message>
    <message>
        <source>draw a filled rectangle</source>
        <translation>dibujar un rectángulo relleno</translation>
    </message>
    <message>
        <source>draw a filled thin rectangle</source>
        <translation>dibujar un rectángulo delgado relleno</translation>
    </message>
    <message>
        <source>move to a random place</source>
        <translation>ir a un sitio al azar</translation>
    </message>
    <message>
        <source>draw a line to a random place</source>
        <translation>dibujar una línea a un sitio al azar</translation>
    </message>
    <message>
        <source>flood fill from current position</source>
        <translation>rellenar desde aquí</translation>
    </message>
    <message>
        <source>erase the image</source>
        <translation>borrar el dibujo</translation>
    </message>
    <message>
        <source>move to the mouse position</source>
        <translation>ir al sitio del ratón</translation>
    </message>
    <message>
        <source>draw a line to the mouse position</source>
        <translation>dibujar una línea al sitio del ratón</translation>
    </message>
    <message>
        <source>repeat 2 times</source>
        <translation>repetir 2 veces</translation>
    </message>
    <message>
        <source>repeat 3 times</source>
        <translation>repetir 3 veces</translation>
    </message>
    <message>
        <source>repeat 4 times</source>
        <translation>repetir 4 veces</translation>
    </message>
    <message>
        <source>repeat 5 times</source>
        <translation>repetir 5 veces</translation>
    </message>
    <message>
        <source>repeat 10 times</source>
        <translation>repetir 10 veces</translation>
    </message>
    <message>
        <source>repeat 100 times</source>
        <translation>repetir 100 veces</translation>
    </message>
    <message>
        <source>if the left mousebutton is pressed then</source>
        <translation>si el botón izquierdo del ratón está pulsado entonces</translation>
    </message>
    <message>
        <source>if the right mousebutton is pressed then</source>
        <translation>si el botón derecho del ratón está pulsado entonces</translation>
    </message>
    <message>
        <source>if no mousebutton is pressed then</source>
        <translation>si ningún botón del ratón está pulsado entonces</translation>
    </message>
    <message>
        <source>if color at cursor is red then</source>
        <translation>si el color bajo el cursor es rojo entonces</translation>
    </message>
    <message>
        <source>if color at cursor is blue then</source>
        <translation>si el color bajo el cursor es azul entonces</translation>
    </message>
    <message>
        <source>if color at cursor is green then</source>
        <translation>si el color bajo el cursor es verde entonces</translation>
    </message>
    <message>
        <source>if color at cursor is yellow then</source>
        <translation>si el color bajo el cursor es amarillo entonces</translation>
    </message>
    <message>
        <source>if color at cursor is white then</source>
        <translation>si el color bajo el cursor es blanco entonces</translation>
    </message>
    <message>
        <source>if color at cursor is black then</source>
        <translation>si el color bajo el cursor es negro entonces</translation>
    </message>
    <message>
        <source>begin block</source>
        <translation>empezar bloque</translation>
    </message>
    <message>
        <source>end block</source>
        <translation>terminar bloque</translation>
    </message>
    <message>
        <source>stop program</source>
        <translation>parar el programa</translation>
    </message>
    <message>
        <source>save environment &quot;{1}&quot;</source>
        <translation>recordar el sitio &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>restore environment &quot;{1}&quot;</source>
        <translation>volver al sitio &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>set color to {1}</source>
        <translation>poner el color {1}</translation>
    </message>
    <message>
        <source>set line width to {1}</source>
        <translation>poner el grosor de línea en {1}</translation>
    </message>
    <message>
        <source>play sound file &quot;{1}&quot;</source>
        <translation>tocar el sonido &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>call program &quot;{1}&quot;</source>
        <translation>llamar al programa &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>if color at cursor is {1} then</source>
        <translation>si el color bajo el cursor es {1} entonces</translation>
    </message>
    <message>
        <source>repeat {1} times</source>
        <translation>repetir {1} veces</translation>
    </message>
    <message>
        <source>sleep for {1} milliseconds</source>
        <translation>esperar {1} milisegundos</translation>
    </message>
    <message>
        <source>exit the procedure</source>
        <translation>salir del procedimiento</translation>
    </message>
    <message>
        <source>if last key pressed is &quot;{k}&quot; then</source>
        <translation>si la última tecla pulsada es &quot;{k}&quot; entonces</translation>
    </message>
    <message>
        <source>change size to {1}%</source>
        <translation>cambiar el tamaño un {1}%</translation>
    </message>
    <message>
        <source>set size absolutely to {1}%</source>
        <translation>poner el tamaño justo en {1}%</translation>
    </message>
    <message>
        <source>rotate with {1} degrees</source>
        <translation>girar {1} grados</translation>
    </message>
    <message>
        <source>set angle absolutely to {1} degrees</source>
        <translation>poner el ángulo justo en {1} grados</translation>
    </message>
    <message>
        <source>move relative to ({1} , {2})</source>
        <translation>moverse ({1} , {2})</translation>
    </message>
    <message>
        <source>move absolutely to ({1} , {2})</source>
        <translation>ir justo a ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line relative to ({1} , {2})</source>
        <translation>dibujar una línea de ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line absolutely to ({1} , {2})</source>
        <translation>dibujar una línea justo hasta ({1} , {2})</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot;</source>
        <translation>dibujar la imagen &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot; unscaled</source>
        <translation>dibujar la imagen &quot;{1}&quot; a su tamaño</translation>
    </message>
    <message>
        <source>save image as &quot;{1}&quot;</source>
        <translation>guardar la imagen como &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot;</source>
        <translation>escribir el texto &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot; unscaled</source>
        <translation>escribir el texto &quot;{1}&quot; con tamaño fijo</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot;</source>
        <translation>escribir el texto girado &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot; unscaled</source>
        <translation>escribir el texto girado &quot;{1}&quot; con tamaño fijo</translation>
    </message>
    <message>
        <source>set variable {1} to {2}</source>
        <translation>poner la variable {1} en {2}</translation>
    </message>
    <message>
        <source>if {1} then</source>
        <translation>si {1} entonces</translation>
    </message>
    <message>
        <source>call procedure 1</source>
        <translation>llamar al procedimiento 1</translation>
    </message>
    <message>
        <source>call procedure 2</source>
        <translation>llamar al procedimiento 2</translation>
    </message>
    <message>
        <source>call procedure 3</source>
        <translation>llamar al procedimiento 3</translation>
    </message>
    <message>
        <source>call procedure 4</source>
        <translation>llamar al procedimiento 4</translation>
    </message>
    <message>
        <source>call procedure 5</source>
        <translation>llamar al procedimiento 5</translation>
    </message>
    <message>
        <source>call procedure 6</source>
        <translation>llamar al procedimiento 6</translation>
    </message>
    <message>
        <source>UNKNOWN COMMAND</source>
        <translation>ORDEN DESCONOCIDA</translation>
    </message>
    <message>
        <source>begin procedure</source>
        <translation>empezar el procedimiento</translation>
    </message>
    <message>
        <source>end procedure</source>
        <translation>terminar el procedimiento</translation>
    </message>
    <message>
        <source>PROCEDURE</source>
        <translation>PROCEDIMIENTO</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Insert</source>
        <translation>Poner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Cambiar los valores</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>ErrorPages</name>
    <message>
        <source>Division by zero</source>
        <translation>División entre cero</translation>
    </message>
    <message>
        <source>The action in the red frame tried to divide a number by 0. Nobody can share things among 0 friends, and a computer cannot either.</source>
        <translation>La acción del marco rojo quiso dividir un número entre 0. Nadie puede repartir cosas entre 0 amigos, y un ordenador tampoco.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Find the / sign and the number or variable after it. Make sure it can never be 0, for example by adding 1 to it, or check it with an If before you divide.</source>
        <translation>Mira los valores de la acción del marco rojo. Busca el signo / y el número o la variable que va detrás. Haz que nunca pueda ser 0, por ejemplo sumándole 1, o compruébalo con un Si antes de dividir.</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>A number in the action in the red frame grew too big for the computer to keep. This happens when a number is multiplied again and again.</source>
        <translation>Un número de la acción del marco rojo se hizo demasiado grande para el ordenador. Pasa cuando un número se multiplica una y otra vez.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Use smaller numbers, or stop the repeat before the number grows so much.</source>
        <translation>Mira los valores de la acción del marco rojo. Usa números más pequeños, o para la repetición antes de que el número crezca tanto.</translation>
    </message>
    <message>
        <source>A sum that has no answer</source>
        <translation>Una cuenta sin respuesta</translation>
    </message>
    <message>
        <source>The action in the red frame asked for a sum that has no answer, like 0 divided by 0, or a number far too big to be turned into a whole number.</source>
        <translation>La acción del marco rojo pidió una cuenta que no tiene respuesta, como 0 entre 0, o un número demasiado grande para ser un número entero.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Check that you never divide by 0 and that the numbers stay small enough.</source>
        <translation>Mira los valores de la acción del marco rojo. Comprueba que nunca divides entre 0 y que los números siguen siendo pequeños.</translation>
    </message>
    <message>
        <source>Too deep</source>
        <translation>Demasiado hondo</translation>
    </message>
    <message>
        <source>The program went deeper and deeper into itself until the computer ran out of room to remember its way back.</source>
        <translation>El programa entró cada vez más hondo en sí mismo, hasta que el ordenador no tuvo sitio para recordar el camino de vuelta.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or two procedures that call each other. Make sure there is a way for them to stop.</source>
        <translation>Busca un procedimiento que se llama a sí mismo, o dos procedimientos que se llaman el uno al otro. Haz que puedan parar.</translation>
    </message>
    <message>
        <source>A value the computer cannot read</source>
        <translation>Un valor que el ordenador no sabe leer</translation>
    </message>
    <message>
        <source>A value of the action in the red frame is written in a way the computer cannot read. The message shows the value and the place where reading went wrong: position 1 is the first letter, position 2 the second, and so on.</source>
        <translation>Un valor de la acción del marco rojo está escrito de una forma que el ordenador no sabe leer. El mensaje muestra el valor y la posición donde la lectura falló: la posición 1 es la primera letra, la posición 2 la segunda, y así sucesivamente.</translation>
    </message>
    <message>
        <source>Open the action in the red frame with a double click and count to the position in the message. Look for two signs in a row like +*, a bracket that is missing, or a letter where a number should be.</source>
        <translation>Abre la acción del marco rojo con un doble clic y cuenta hasta la posición del mensaje. Busca dos signos seguidos como +*, un paréntesis que falta, o una letra donde debería haber un número.</translation>
    </message>
    <message>
        <source>A variable that does not exist</source>
        <translation>Una variable que no existe</translation>
    </message>
    <message>
        <source>The action in the red frame uses a variable that has never been given a value. The computer does not know it, so it uses 0 instead.</source>
        <translation>La acción del marco rojo usa una variable que nunca ha recibido un valor. El ordenador no la conoce, así que usa 0 en su lugar.</translation>
    </message>
    <message>
        <source>Check how the variable is spelt: every letter counts. Give it a value with a set-variable action before the action in the red frame uses it.</source>
        <translation>Comprueba cómo está escrita la variable: cada letra cuenta. Dale un valor con una acción «Poner una variable» antes de que la acción del marco rojo la use.</translation>
    </message>
    <message>
        <source>Too many variables</source>
        <translation>Demasiadas variables</translation>
    </message>
    <message>
        <source>The program made so many different variables that there is no room for another one. The action in the red frame wanted a new one.</source>
        <translation>El programa creó tantas variables distintas que no hay sitio para otra. La acción del marco rojo quería una nueva.</translation>
    </message>
    <message>
        <source>Press Stop (or Esc) to end the run. Use the same variables again instead of making a new name every time, for example x and y instead of x1, x2, x3 and so on.</source>
        <translation>Pulsa Parar (o Esc) para terminar. Usa otra vez las mismas variables en lugar de inventar un nombre nuevo cada vez, por ejemplo x e y en lugar de x1, x2, x3 y así sucesivamente.</translation>
    </message>
    <message>
        <source>Procedures inside procedures</source>
        <translation>Procedimientos dentro de procedimientos</translation>
    </message>
    <message>
        <source>Procedures called other procedures so many times, one inside the other, that the computer had to stop going deeper.</source>
        <translation>Unos procedimientos llamaron a otros tantas veces, uno dentro de otro, que el ordenador tuvo que dejar de entrar más hondo.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or procedures that call each other round in a circle, and give them a way to stop.</source>
        <translation>Busca un procedimiento que se llama a sí mismo, o procedimientos que se llaman en círculo, y dales una forma de parar.</translation>
    </message>
    <message>
        <source>Programs inside programs</source>
        <translation>Programas dentro de programas</translation>
    </message>
    <message>
        <source>A program ran another program file, which ran another, and so on, more times than the computer allows.</source>
        <translation>Un programa abrió otro archivo de programa, que abrió otro, y así sucesivamente, más veces de las que el ordenador permite.</translation>
    </message>
    <message>
        <source>Look at the program files that the action in the red frame runs. Make sure they do not run each other round in a circle.</source>
        <translation>Mira los archivos de programa que abre la acción del marco rojo. Haz que no se abran unos a otros en círculo.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>No se encuentra el archivo de imagen</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to load a picture file, but there is no file with that name. The program goes on without it.</source>
        <translation>La acción del marco rojo quería cargar un archivo de imagen, pero no hay ningún archivo con ese nombre. El programa sigue sin él.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the picture file in the same folder as your program.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción: cada letra cuenta. Pon el archivo de imagen en la misma carpeta que tu programa.</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>No se encuentra el archivo de sonido</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to play a sound file, but there is no file with that name.</source>
        <translation>La acción del marco rojo quería tocar un archivo de sonido, pero no hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the sound file in the same folder as your program.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción: cada letra cuenta. Pon el archivo de sonido en la misma carpeta que tu programa.</translation>
    </message>
    <message>
        <source>Program file not found</source>
        <translation>No se encuentra el archivo de programa</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but there is no file with that name.</source>
        <translation>La acción del marco rojo quería abrir otro archivo de programa, pero no hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the other program in the same folder as your program.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción: cada letra cuenta. Pon el otro programa en la misma carpeta que tu programa.</translation>
    </message>
    <message>
        <source>Program file broken</source>
        <translation>Archivo de programa estropeado</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but the file could not be read. It may be damaged, or it may not be a program.</source>
        <translation>La acción del marco rojo quería abrir otro archivo de programa, pero no se pudo leer. Quizá está estropeado, o quizá no es un programa.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik to see whether it still works, and save it again.</source>
        <translation>Abre ese archivo de programa en Tuvik para ver si todavía funciona, y guárdalo otra vez.</translation>
    </message>
    <message>
        <source>Not a program file</source>
        <translation>No es un archivo de programa</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run a file that is not a Tuvik program.</source>
        <translation>La acción del marco rojo quería abrir un archivo que no es un programa de Tuvik.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. A program file ends in .tvk.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción. Un archivo de programa termina en .tvk.</translation>
    </message>
    <message>
        <source>A number that cannot be read</source>
        <translation>Un número que no se puede leer</translation>
    </message>
    <message>
        <source>A number in a program file could not be read, so the file cannot be run.</source>
        <translation>No se pudo leer un número de un archivo de programa, así que el archivo no se puede abrir.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik and save it again, or choose another file.</source>
        <translation>Abre ese archivo de programa en Tuvik y guárdalo otra vez, o elige otro archivo.</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>No es un número entero</translation>
    </message>
    <message>
        <source>The action in the red frame needs a whole number like 3 or 120, but its value is something else.</source>
        <translation>La acción del marco rojo necesita un número entero como 3 o 120, pero su valor es otra cosa.</translation>
    </message>
    <message>
        <source>Open the action with a double click and type a whole number, without letters, spaces or a decimal point.</source>
        <translation>Abre la acción con un doble clic y escribe un número entero, sin letras, espacios ni punto decimal.</translation>
    </message>
    <message>
        <source>Too many saved turtles</source>
        <translation>Demasiadas tortugas recordadas</translation>
    </message>
    <message>
        <source>The program saved the turtle&apos;s state under so many different names that there is no room for another one.</source>
        <translation>El programa recordó la tortuga con tantos nombres distintos que no hay sitio para otro.</translation>
    </message>
    <message>
        <source>Use the same few names again when you save and restore the turtle.</source>
        <translation>Usa otra vez los mismos pocos nombres cuando recuerdas la tortuga y cuando vuelves a ella.</translation>
    </message>
    <message>
        <source>Unknown kind of picture</source>
        <translation>Tipo de imagen desconocido</translation>
    </message>
    <message>
        <source>The action in the red frame was given a file name whose ending is not a kind of picture Tuvik knows.</source>
        <translation>La acción del marco rojo recibió un nombre de archivo cuyo final no es un tipo de imagen que Tuvik conozca.</translation>
    </message>
    <message>
        <source>Use a name that ends in .bmp, .png, .jpg or another picture ending.</source>
        <translation>Usa un nombre que termine en .bmp, .png, .jpg u otro final de imagen.</translation>
    </message>
    <message>
        <source>Picture file broken</source>
        <translation>Archivo de imagen estropeado</translation>
    </message>
    <message>
        <source>The picture file of the action in the red frame could not be read. It may be damaged or far too big.</source>
        <translation>No se pudo leer el archivo de imagen de la acción del marco rojo. Quizá está estropeado o es demasiado grande.</translation>
    </message>
    <message>
        <source>Open the picture in a drawing program and save it again, or choose another picture.</source>
        <translation>Abre la imagen en un programa de dibujo y guárdala otra vez, o elige otra imagen.</translation>
    </message>
    <message>
        <source>Icon file broken</source>
        <translation>Archivo de icono estropeado</translation>
    </message>
    <message>
        <source>The icon file of the action in the red frame could not be read.</source>
        <translation>No se pudo leer el archivo de icono de la acción del marco rojo.</translation>
    </message>
    <message>
        <source>Choose another icon file.</source>
        <translation>Elige otro archivo de icono.</translation>
    </message>
    <message>
        <source>Drawing file broken</source>
        <translation>Archivo de dibujo estropeado</translation>
    </message>
    <message>
        <source>The drawing file of the action in the red frame could not be read.</source>
        <translation>No se pudo leer el archivo de dibujo de la acción del marco rojo.</translation>
    </message>
    <message>
        <source>Choose another drawing file.</source>
        <translation>Elige otro archivo de dibujo.</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to read a file, but it could not be opened.</source>
        <translation>La acción del marco rojo quería leer un archivo, pero no se pudo abrir.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values, and ask a grown-up whether you may read that file.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción, y pregunta a un adulto si puedes leer ese archivo.</translation>
    </message>
    <message>
        <source>File cannot be saved</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to save a picture, but the file could not be made there.</source>
        <translation>La acción del marco rojo quería guardar una imagen, pero no se pudo crear el archivo ahí.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. Save into your own folder, and ask a grown-up if the disk may be full.</source>
        <translation>Comprueba el nombre del archivo en los valores de la acción. Guarda en tu propia carpeta, y pregunta a un adulto si el disco puede estar lleno.</translation>
    </message>
    <message>
        <source>Music file broken</source>
        <translation>Archivo de música estropeado</translation>
    </message>
    <message>
        <source>The music file of the action in the red frame could not be played.</source>
        <translation>No se pudo tocar el archivo de música de la acción del marco rojo.</translation>
    </message>
    <message>
        <source>Choose another music file, one that ends in .mid.</source>
        <translation>Elige otro archivo de música, uno que termine en .mid.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tuvik Files (*.tvk)</source>
        <translation>Archivos de Tuvik (*.tvk)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Archivos bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>All (*.wav, *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|Midi files (*.mid)|*.mid</source>
        <translation>Todos (*.wav, *.mid)|*.wav;*.mid|Archivos Wave (*.wav)|*.wav|Archivos Midi (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>Tuvik Files|*.tvk</source>
        <translation>Archivos de Tuvik|*.tvk</translation>
    </message>
    <message>
        <source>All (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf|PNG pictures (*.png)|*.png|JPEG pictures (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF pictures (*.gif)|*.gif</source>
        <translation>Todos (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Iconos (*.ico)|*.ico|Metarchivos (*.wmf)|*.wmf|Metarchivos mejorados (*.emf)|*.emf|Imágenes PNG (*.png)|*.png|Imágenes JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Imágenes GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|PNG pictures (*.png)|*.png</source>
        <translation>Bitmaps (*.bmp)|*.bmp|Imágenes PNG (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>GalleryOutcome</name>
    <message>
        <source>finished</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>stopped by the timeout</source>
        <translation>detenido por el límite de tiempo</translation>
    </message>
    <message>
        <source>still running after %1 s</source>
        <translation>seguía en marcha tras %1 s</translation>
    </message>
    <message>
        <source>still running after %1 s, stopped</source>
        <translation>seguía en marcha tras %1 s, detenido</translation>
    </message>
    <message>
        <source>ended by an error</source>
        <translation>terminado por un error</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>se bloqueó</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n programa</numerusform>
            <numerusform>%n programas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing (%n actions)</source>
        <translation>
            <numerusform>Lista (%n acción)</numerusform>
            <numerusform>Lista (%n acciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program is empty.</source>
        <translation>El programa está vacío.</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Terminado por la señal %1</translation>
    </message>
    <message>
        <source>Exit status %1</source>
        <translation>Código de salida %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>imagen de %1</translation>
    </message>
    <message>
        <source>Tuvik gallery</source>
        <translation>Galería de Tuvik</translation>
    </message>
    <message>
        <source>Unfinished: the gallery was stopped before every program had run.</source>
        <translation>Sin terminar: la galería se detuvo antes de que todos los programas se ejecutaran.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sin imagen</translation>
    </message>
</context>
<context>
    <name>GuideExample</name>
    <message>
        <source>Hello!</source>
        <translation>¡Hola!</translation>
    </message>
</context>
<context>
    <name>GuideStart</name>
    <message>
        <source>The turtle</source>
        <translation>La tortuga</translation>
    </message>
    <message>
        <source>A program tells a turtle what to draw. The turtle starts in the middle of the picture, looking to the right, with red paint.</source>
        <translation>Un programa le dice a una tortuga qué tiene que dibujar. La tortuga empieza en el centro del dibujo. Mira hacia la derecha y tiene pintura roja.</translation>
    </message>
    <message>
        <source>Drag an icon onto a strip</source>
        <translation>Arrastrar un dibujo a una tira</translation>
    </message>
    <message>
        <source>Pick a page: Easy, Normal or Advanced. Press the mouse button on an icon, hold it, move onto one of the long strips at the bottom and let go. The actions of a strip happen from left to right. Drag an action onto the trash can to take it away; hold Ctrl while you drag to copy it.</source>
        <translation>Elige una página: Fácil, Normal o Avanzado. Pulsa el botón del ratón sobre un dibujo y no lo sueltes. Llévalo a una de las tiras largas de abajo y suéltalo. Las acciones de una tira pasan de izquierda a derecha. Arrastra una acción a la papelera para quitarla. Mantén Ctrl pulsado al arrastrar para copiarla.</translation>
    </message>
    <message>
        <source>Give a value</source>
        <translation>Dar un valor</translation>
    </message>
    <message>
        <source>Some icons need a value, like how many times or which file. When you drop one, a box asks for it: type it and press OK. Click an action with the right mouse button to change its value later.</source>
        <translation>Algunos dibujos necesitan un valor, como cuántas veces o qué archivo. Cuando sueltas uno, una ventana te lo pide: escríbelo y pulsa OK. Haz clic en una acción con el botón derecho del ratón para cambiar su valor más tarde.</translation>
    </message>
    <message>
        <source>Run slow</source>
        <translation>Correr despacio</translation>
    </message>
    <message>
        <source>Press Run Slow to watch the actions one by one: a small red arrow above the strip shows which one is next. Run Fast draws at once. Pause waits, Single Step does one action, and Stop (or Esc) ends the run.</source>
        <translation>Pulsa Correr despacio para ver las acciones una a una. Una flechita roja sobre la tira muestra cuál viene ahora. Correr rápido dibuja todo enseguida. Pausa espera, Paso a paso hace una acción, y Parar (o Esc) termina.</translation>
    </message>
    <message>
        <source>What a repeat covers</source>
        <translation>Lo que repite una repetición</translation>
    </message>
    <message>
        <source>A repeat does only the one action right after it again and again. To repeat more than one action, put Begin Block right after the repeat, then the actions, then End Block.</source>
        <translation>Una repetición repite solo la acción que va justo detrás. Para repetir más de una acción, pon Empezar bloque justo detrás de la repetición, luego las acciones y luego Terminar bloque.</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Begin Block and End Block make the actions between them count as one. Use them after a repeat, or after an If that should decide about several actions.</source>
        <translation>Empezar bloque y Terminar bloque hacen que las acciones de en medio cuenten como una sola. Úsalos después de una repetición o de un Si que debe decidir sobre varias acciones.</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Procedimientos</translation>
    </message>
    <message>
        <source>There are six strips, one for each procedure. Click a number button on the left to choose the strip that Run starts with. Call Procedure runs the actions of another strip and then comes back.</source>
        <translation>Hay seis tiras, una para cada procedimiento. Haz clic en un botón con un número a la izquierda para elegir la tira con la que empieza. Llamar al procedimiento hace las acciones de otra tira y luego vuelve.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Program keeps your program in a file and Load Program opens it again. Save Picture to a File keeps your drawing.</source>
        <translation>Guardar programa guarda tu programa en un archivo, y Abrir programa lo abre otra vez. Guardar el dibujo en un archivo guarda tu dibujo.</translation>
    </message>
    <message>
        <source>Finding help</source>
        <translation>Buscar ayuda</translation>
    </message>
    <message>
        <source>Hold the mouse over an icon or an action and press F1 to read about it here. Type a word in the search box to find a command. Every example picture here was drawn by its own little program.</source>
        <translation>Pon el ratón sobre un dibujo o una acción y pulsa F1 para leer sobre ella aquí. Escribe una palabra en la caja de búsqueda para encontrar una orden. Cada dibujo de ejemplo de aquí lo hizo su propio programita.</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Para empezar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>F5 runs fast, F7 does a single step and F9 pauses a run. Alt+1 to Alt+6 choose the strip that Run starts with. Tab and F6 go from one part of the window to the next, the arrow keys move inside it, and Enter puts an icon onto a strip. F8 shows the Variables window, and Shift+F8 takes the keys there and back again.</source>
        <translation>F5 ejecuta rápido, F7 da un solo paso y F9 pone en pausa. Alt+1 a Alt+6 eligen la tira con la que empieza. Tab y F6 pasan de una parte de la ventana a la siguiente, las flechas se mueven dentro de ella, y Intro pone un icono en una tira. F8 muestra la ventana de las variables, y Mayús+F8 lleva las teclas allí y las trae de vuelta.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>The turtle paints in red from now on. Red is the colour it starts with.</source>
        <translation>La tortuga pinta de rojo a partir de ahora. Empieza con el rojo.</translation>
    </message>
    <message>
        <source>The turtle paints in blue from now on.</source>
        <translation>La tortuga pinta de azul a partir de ahora.</translation>
    </message>
    <message>
        <source>The turtle paints in green from now on.</source>
        <translation>La tortuga pinta de verde a partir de ahora.</translation>
    </message>
    <message>
        <source>The turtle paints in yellow from now on.</source>
        <translation>La tortuga pinta de amarillo a partir de ahora.</translation>
    </message>
    <message>
        <source>The turtle paints in white from now on. White on white is hard to see, but the black edges of shapes still show.</source>
        <translation>La tortuga pinta de blanco a partir de ahora. El blanco sobre blanco se ve mal, pero los bordes negros de las formas se siguen viendo.</translation>
    </message>
    <message>
        <source>The turtle paints in black from now on.</source>
        <translation>La tortuga pinta de negro a partir de ahora.</translation>
    </message>
    <message>
        <source>The turtle gets twice as big. Its shapes get bigger and its steps get longer.</source>
        <translation>La tortuga se hace el doble de grande. Sus formas se hacen más grandes y sus pasos más largos.</translation>
    </message>
    <message>
        <source>The turtle gets half as big. Its shapes get smaller and its steps get shorter.</source>
        <translation>La tortuga se hace la mitad de grande. Sus formas se hacen más pequeñas y sus pasos más cortos.</translation>
    </message>
    <message>
        <source>The turtle gets a bit bigger. Do it twice and it is twice as big.</source>
        <translation>La tortuga se hace un poco más grande. Hazlo dos veces y es el doble de grande.</translation>
    </message>
    <message>
        <source>The turtle gets a bit smaller. Do it twice and it is half as big.</source>
        <translation>La tortuga se hace un poco más pequeña. Hazlo dos veces y es la mitad de grande.</translation>
    </message>
    <message>
        <source>The turtle gets just a little bigger. Use it many times to grow slowly.</source>
        <translation>La tortuga se hace solo un poquito más grande. Úsalo muchas veces para crecer despacio.</translation>
    </message>
    <message>
        <source>The turtle gets just a little smaller. Use it many times to shrink slowly.</source>
        <translation>La tortuga se hace solo un poquito más pequeña. Úsalo muchas veces para encoger despacio.</translation>
    </message>
    <message>
        <source>Lines are drawn thin from now on, one dot wide. The turtle starts with thin lines.</source>
        <translation>Las líneas son finas a partir de ahora, de un punto de ancho. La tortuga empieza con líneas finas.</translation>
    </message>
    <message>
        <source>Lines are drawn a bit thicker from now on, three dots wide.</source>
        <translation>Las líneas son un poco más gruesas a partir de ahora, de tres puntos de ancho.</translation>
    </message>
    <message>
        <source>Lines are drawn thick from now on, seven dots wide.</source>
        <translation>Las líneas son gruesas a partir de ahora, de siete puntos de ancho.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward without drawing. One step is as long as a square is wide.</source>
        <translation>La tortuga avanza un paso sin dibujar. Un paso es tan largo como un cuadrado de ancho.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward and draws a line behind it.</source>
        <translation>La tortuga avanza un paso y dibuja una línea detrás.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward without drawing. It keeps looking the same way.</source>
        <translation>La tortuga retrocede un paso sin dibujar. Sigue mirando hacia el mismo lado.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward and draws a line.</source>
        <translation>La tortuga retrocede un paso y dibuja una línea.</translation>
    </message>
    <message>
        <source>The turtle jumps back to the middle of the picture. It keeps looking the same way and draws nothing.</source>
        <translation>La tortuga salta al centro del dibujo. Sigue mirando hacia el mismo lado y no dibuja nada.</translation>
    </message>
    <message>
        <source>The turtle turns left a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>La tortuga gira a la izquierda un cuarto de vuelta, como la esquina de un cuadrado. Se queda en su sitio.</translation>
    </message>
    <message>
        <source>The turtle turns left half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>La tortuga gira a la izquierda la mitad de una esquina de cuadrado. Ocho de estos le dan la vuelta entera.</translation>
    </message>
    <message>
        <source>The turtle turns left a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>La tortuga gira a la izquierda un poquito. Sesenta de estos le dan la vuelta entera, así que muchos hacen una curva.</translation>
    </message>
    <message>
        <source>The turtle turns right a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>La tortuga gira a la derecha un cuarto de vuelta, como la esquina de un cuadrado. Se queda en su sitio.</translation>
    </message>
    <message>
        <source>The turtle turns right half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>La tortuga gira a la derecha la mitad de una esquina de cuadrado. Ocho de estos le dan la vuelta entera.</translation>
    </message>
    <message>
        <source>The turtle turns right a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>La tortuga gira a la derecha un poquito. Sesenta de estos le dan la vuelta entera, así que muchos hacen una curva.</translation>
    </message>
    <message>
        <source>The turtle draws a square filled with its colour, with a black edge. The turtle sits in the middle and does not move.</source>
        <translation>La tortuga dibuja un cuadrado relleno de su color, con un borde negro. La tortuga está en el centro y no se mueve.</translation>
    </message>
    <message>
        <source>The turtle draws a round circle filled with its colour, with a black edge. The turtle sits in the middle.</source>
        <translation>La tortuga dibuja un círculo redondo relleno de su color, con un borde negro. La tortuga está en el centro.</translation>
    </message>
    <message>
        <source>The turtle draws a wide, low triangle filled with its colour. It turns with the turtle.</source>
        <translation>La tortuga dibuja un triángulo ancho y bajo relleno de su color. Gira con la tortuga.</translation>
    </message>
    <message>
        <source>The turtle draws a triangle filled with its colour. Its tip points to the turtle&apos;s left.</source>
        <translation>La tortuga dibuja un triángulo relleno de su color. Su punta señala a la izquierda de la tortuga.</translation>
    </message>
    <message>
        <source>The turtle draws a rectangle, twice as long as it is high, filled with its colour. It turns with the turtle.</source>
        <translation>La tortuga dibuja un rectángulo relleno de su color, el doble de largo que de alto. Gira con la tortuga.</translation>
    </message>
    <message>
        <source>The turtle draws a long, thin rectangle filled with its colour. It turns with the turtle.</source>
        <translation>La tortuga dibuja un rectángulo largo y delgado relleno de su color. Gira con la tortuga.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place somewhere on the picture, chosen by chance. It draws nothing on the way.</source>
        <translation>La tortuga salta a un sitio del dibujo elegido al azar. No dibuja nada por el camino.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place chosen by chance and draws a line all the way there.</source>
        <translation>La tortuga salta a un sitio elegido al azar y dibuja una línea hasta allí.</translation>
    </message>
    <message>
        <source>The turtle pours its colour where it stands. The paint spreads over every touching dot of the same colour, until it meets a line.</source>
        <translation>La tortuga echa su color donde está. La pintura se extiende por todos los puntos que se tocan y tienen el mismo color, hasta que llega a una línea.</translation>
    </message>
    <message>
        <source>The whole picture becomes white again. The turtle stays where it is.</source>
        <translation>Todo el dibujo vuelve a ser blanco. La tortuga se queda donde está.</translation>
    </message>
    <message>
        <source>The turtle jumps to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>La tortuga salta adonde estuvo el ratón la última vez sobre el dibujo. Hasta que el ratón pase por el dibujo, es el centro.</translation>
    </message>
    <message>
        <source>The turtle draws a line to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>La tortuga dibuja una línea hasta donde estuvo el ratón la última vez sobre el dibujo. Hasta que el ratón pase por el dibujo, es el centro.</translation>
    </message>
    <message>
        <source>The next action happens 2 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>La acción siguiente pasa 2 veces. Pon Empezar bloque y Terminar bloque alrededor de varias acciones para repetirlas todas.</translation>
    </message>
    <message>
        <source>The next action happens 3 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>La acción siguiente pasa 3 veces. Pon Empezar bloque y Terminar bloque alrededor de varias acciones para repetirlas todas.</translation>
    </message>
    <message>
        <source>The next action happens 4 times. Four lines and four left turns make a square.</source>
        <translation>La acción siguiente pasa 4 veces. Cuatro líneas y cuatro giros a la izquierda hacen un cuadrado.</translation>
    </message>
    <message>
        <source>The next action happens 5 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>La acción siguiente pasa 5 veces. Pon Empezar bloque y Terminar bloque alrededor de varias acciones para repetirlas todas.</translation>
    </message>
    <message>
        <source>The next action happens 10 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>La acción siguiente pasa 10 veces. Pon Empezar bloque y Terminar bloque alrededor de varias acciones para repetirlas todas.</translation>
    </message>
    <message>
        <source>The next action happens 100 times. That is a lot: try it with Random Move and a small circle.</source>
        <translation>La acción siguiente pasa 100 veces. Son muchas: pruébalo con Saltar al azar y un círculo pequeño.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the left mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa mientras mantienes pulsado el botón izquierdo del ratón sobre el dibujo. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the right mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa mientras mantienes pulsado el botón derecho del ratón sobre el dibujo. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when no mouse button is held down. In the example nobody pressed one, so the circle turned blue.</source>
        <translation>La acción siguiente solo pasa cuando no hay ningún botón del ratón pulsado. En el ejemplo nadie pulsó ninguno, así que el círculo se volvió azul.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on red. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre rojo. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on blue. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre azul. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on green. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre verde. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on yellow. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre amarillo. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on white, like a clean spot of the picture. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre blanco, como un trozo limpio del dibujo. Si no, se salta.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on black. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre negro. Si no, se salta.</translation>
    </message>
    <message>
        <source>Begins a group of actions that count as one. Put it right after a repeat or an If, and close the group with End Block.</source>
        <translation>Empieza un grupo de acciones que cuentan como una sola. Ponlo justo detrás de una repetición o de un Si, y cierra el grupo con Terminar bloque.</translation>
    </message>
    <message>
        <source>Ends the group that Begin Block began. The actions after it run only once again.</source>
        <translation>Termina el grupo que empezó Empezar bloque. Las acciones de después vuelven a pasar solo una vez.</translation>
    </message>
    <message>
        <source>The whole program stops here. The actions after it do not happen.</source>
        <translation>Todo el programa se para aquí. Las acciones de después no pasan.</translation>
    </message>
    <message>
        <source>The turtle remembers where it is, which way it looks and how big it is, under a name. Restore Environment brings it back.</source>
        <translation>La tortuga recuerda con un nombre dónde está, hacia dónde mira y qué tamaño tiene. Volver al sitio la devuelve allí.</translation>
    </message>
    <message>
        <source>The name to remember it by, for example: start</source>
        <translation>El nombre para recordarlo, por ejemplo: start</translation>
    </message>
    <message>
        <source>The turtle goes back to a place it remembered with Save Environment. It looks the same way and is as big as it was then.</source>
        <translation>La tortuga vuelve a un sitio que recordó con Recordar el sitio. Mira hacia el mismo lado y tiene el mismo tamaño que entonces.</translation>
    </message>
    <message>
        <source>The name it was remembered by, for example: middle</source>
        <translation>El nombre con el que lo recordó, por ejemplo: middle</translation>
    </message>
    <message>
        <source>The turtle paints in any colour you like from now on. Pick the colour in the colour box.</source>
        <translation>La tortuga pinta del color que quieras a partir de ahora. Elige el color en la ventana de colores.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. It is kept as a number, for example 33023 is orange.</source>
        <translation>El color, elegido en la ventana de colores. Se guarda como un número, por ejemplo 33023 es naranja.</translation>
    </message>
    <message>
        <source>Lines and edges get as thick as you say from now on. 0 means no lines at all.</source>
        <translation>Las líneas y los bordes tienen el grosor que digas a partir de ahora. 0 quiere decir sin líneas.</translation>
    </message>
    <message>
        <source>How many dots wide, for example: 6</source>
        <translation>Cuántos puntos de ancho, por ejemplo: 6</translation>
    </message>
    <message>
        <source>Plays a sound file. The program goes on while the sound plays.</source>
        <translation>Toca un archivo de sonido. El programa sigue mientras suena.</translation>
    </message>
    <message>
        <source>The name of the sound file, next to the program, for example: chime.wav</source>
        <translation>El nombre del archivo de sonido, junto al programa, por ejemplo: chime.wav</translation>
    </message>
    <message>
        <source>Runs another program file, as if its actions were right here. Then this program goes on.</source>
        <translation>Corre otro archivo de programa, como si sus acciones estuvieran aquí. Luego este programa sigue.</translation>
    </message>
    <message>
        <source>The name of the program file, for example: star.tvk</source>
        <translation>El nombre del archivo de programa, por ejemplo: star.tvk</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on the colour you picked. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando la tortuga está sobre el color que elegiste. Si no, se salta.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. For example 65535 is yellow.</source>
        <translation>El color, elegido en la ventana de colores. Por ejemplo 65535 es amarillo.</translation>
    </message>
    <message>
        <source>The next action happens as many times as you say. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>La acción siguiente pasa tantas veces como digas. Pon Empezar bloque y Terminar bloque alrededor de varias acciones para repetirlas todas.</translation>
    </message>
    <message>
        <source>How many times: a number or a sum, for example: 8</source>
        <translation>Cuántas veces: un número o una cuenta, por ejemplo: 8</translation>
    </message>
    <message>
        <source>The program waits a while before it goes on.</source>
        <translation>El programa espera un rato antes de seguir.</translation>
    </message>
    <message>
        <source>How long to wait, in thousandths of a second: 1000 is one second. For example: 300</source>
        <translation>Cuánto esperar, en milésimas de segundo: 1000 es un segundo. Por ejemplo: 300</translation>
    </message>
    <message>
        <source>This procedure stops here, and the one that called it goes on. The actions after it in this strip do not happen.</source>
        <translation>Este procedimiento se para aquí, y sigue el que lo llamó. Las acciones de después en esta tira no pasan.</translation>
    </message>
    <message>
        <source>The next action only happens when the last key you pressed is this one. In the example no key was pressed, so the circle stayed red.</source>
        <translation>La acción siguiente solo pasa cuando la última tecla que pulsaste es esta. En el ejemplo no se pulsó ninguna tecla, así que el círculo se quedó rojo.</translation>
    </message>
    <message>
        <source>The key, for example: x</source>
        <translation>La tecla, por ejemplo: x</translation>
    </message>
    <message>
        <source>The turtle gets bigger or smaller by as much as you say.</source>
        <translation>La tortuga se hace más grande o más pequeña, tanto como digas.</translation>
    </message>
    <message>
        <source>How big, in percent: 200 makes it twice as big, 50 half as big, 100 keeps it. For example: 250. With Absolute ticked, 100 is the normal size.</source>
        <translation>Qué tamaño, en por ciento: 200 la hace el doble de grande, 50 la mitad, 100 la deja igual. Por ejemplo: 250. Con Justo marcado, 100 es el tamaño normal.</translation>
    </message>
    <message>
        <source>The turtle turns as far as you say. Bigger numbers turn it further.</source>
        <translation>La tortuga gira tanto como digas. Los números más grandes la giran más.</translation>
    </message>
    <message>
        <source>How far to turn left, in degrees: 90 is a corner, 360 all the way round, a minus sign turns right. For example: 30. With Absolute ticked the turtle looks that way: 0 is right, 90 is up.</source>
        <translation>Cuánto girar a la izquierda, en grados: 90 es una esquina, 360 la vuelta entera, un signo menos gira a la derecha. Por ejemplo: 30. Con Justo marcado la tortuga mira hacia ese lado: 0 es la derecha, 90 es arriba.</translation>
    </message>
    <message>
        <source>The turtle jumps to a new place without drawing.</source>
        <translation>La tortuga salta a un sitio nuevo sin dibujar.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. For example 2 and 0 is two steps forward. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up, like -4 and 2 in the example.</source>
        <translation>Dos números: pasos hacia delante y pasos hacia la izquierda. Por ejemplo 2 y 0 son dos pasos hacia delante. Con Justo marcado son un sitio del dibujo: 0 y 0 es el centro, luego derecha y arriba, como -4 y 2 en el ejemplo.</translation>
    </message>
    <message>
        <source>The turtle draws a line to a new place.</source>
        <translation>La tortuga dibuja una línea hasta un sitio nuevo.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up. For example: 4 and -2.</source>
        <translation>Dos números: pasos hacia delante y pasos hacia la izquierda. Con Justo marcado son un sitio del dibujo: 0 y 0 es el centro, luego derecha y arriba. Por ejemplo: 4 y -2.</translation>
    </message>
    <message>
        <source>Draws a picture from a file, with the turtle in its middle. It grows and shrinks with the turtle.</source>
        <translation>Dibuja una imagen de un archivo, con la tortuga en su centro. Crece y encoge con la tortuga.</translation>
    </message>
    <message>
        <source>The name of the picture file, for example: smile.bmp. With Absolute ticked the picture keeps its own size.</source>
        <translation>El nombre del archivo de imagen, por ejemplo: smile.bmp. Con Justo marcado la imagen guarda su propio tamaño.</translation>
    </message>
    <message>
        <source>Saves the picture as it is now into a file. You can draw it again later with Load Image from File.</source>
        <translation>Guarda el dibujo tal como está en un archivo. Luego puedes dibujarlo otra vez con Cargar una imagen.</translation>
    </message>
    <message>
        <source>The name of the file to write, for example: my-picture.bmp</source>
        <translation>El nombre del archivo que se escribe, por ejemplo: my-picture.bmp</translation>
    </message>
    <message>
        <source>Writes your words on the picture, with the turtle in their middle. They grow and shrink with the turtle.</source>
        <translation>Escribe tus palabras en el dibujo, con la tortuga en su centro. Crecen y encogen con la tortuga.</translation>
    </message>
    <message>
        <source>The words to write, for example: Hello! With Absolute ticked they keep one size.</source>
        <translation>Las palabras que se escriben, por ejemplo: ¡Hola! Con Justo marcado tienen siempre el mismo tamaño.</translation>
    </message>
    <message>
        <source>Writes your words the way the turtle looks, so they can go up, down or slanted.</source>
        <translation>Escribe tus palabras hacia donde mira la tortuga, así pueden ir hacia arriba, hacia abajo o inclinadas.</translation>
    </message>
    <message>
        <source>Gives a name to a number, so the program can use it later. Some names move the turtle: x, y, angle, size and color.</source>
        <translation>Le da un nombre a un número, para que el programa lo use después. Algunos nombres mueven la tortuga: x, y, angle, size y color.</translation>
    </message>
    <message>
        <source>The name, and its number or a sum. For example: n and 3, or n and n + 1.</source>
        <translation>El nombre, y su número o una cuenta. Por ejemplo: n y 3, o n y n + 1.</translation>
    </message>
    <message>
        <source>The next action only happens when what you write is true. Otherwise it is skipped.</source>
        <translation>La acción siguiente solo pasa cuando lo que escribes es verdad. Si no, se salta.</translation>
    </message>
    <message>
        <source>Something that is true or not, for example: x &lt; 2. That means: the turtle is not yet 2 steps right of the middle.</source>
        <translation>Algo que es verdad o no, por ejemplo: x &lt; 2. Quiere decir: la tortuga todavía no está 2 pasos a la derecha del centro.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 1, then comes back here. A strip can even call itself to draw again and again.</source>
        <translation>Hace las acciones de la tira 1 y luego vuelve aquí. Una tira puede llamarse a sí misma para dibujar una y otra vez.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 2, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Hace las acciones de la tira 2 y luego vuelve aquí. Úsalo para dibujar lo mismo muchas veces.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 3, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Hace las acciones de la tira 3 y luego vuelve aquí. Úsalo para dibujar lo mismo muchas veces.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 4, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Hace las acciones de la tira 4 y luego vuelve aquí. Úsalo para dibujar lo mismo muchas veces.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 5, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Hace las acciones de la tira 5 y luego vuelve aquí. Úsalo para dibujar lo mismo muchas veces.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 6, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Hace las acciones de la tira 6 y luego vuelve aquí. Úsalo para dibujar lo mismo muchas veces.</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Tuvik: Guide</source>
        <translation>Tuvik: Guía</translation>
    </message>
    <message>
        <source>Tuvik: Guide - %1</source>
        <translation>Tuvik: Guía - %1</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Valores:</translation>
    </message>
    <message>
        <source>none. Just drop it on a strip.</source>
        <translation>ninguno. Solo suéltalo en una tira.</translation>
    </message>
    <message>
        <source>Palette pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>The program that drew it:</source>
        <translation>El programa que lo dibujó:</translation>
    </message>
    <message>
        <source>Proc %1</source>
        <translation>Proc. %1</translation>
    </message>
    <message>
        <source>Commands and pages</source>
        <translation>Órdenes y páginas</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Página de la guía</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>Cuando algo sale mal</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Qué ha pasado</translation>
    </message>
    <message>
        <source>What to try</source>
        <translation>Qué puedes probar</translation>
    </message>
    <message>
        <source>No command matches &quot;%1&quot;.</source>
        <translation>Ningún comando coincide con &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Type a word to find the commands that have it; Tab goes on to the list</source>
        <translation>Escribe una palabra para encontrar las órdenes que la tienen; Tab pasa a la lista</translation>
    </message>
    <message>
        <source>Up and Down go from page to page; the page beside shows the one you are on</source>
        <translation>Arriba y Abajo pasan de una página a otra; al lado se ve la página en la que estás</translation>
    </message>
    <message>
        <source>The arrow keys read the page line by line; Esc puts the guide away</source>
        <translation>Las flechas leen la página línea a línea; Esc cierra la guía</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>by the Tuvik team</source>
        <translation>del equipo de Tuvik</translation>
    </message>
    <message>
        <source>Press F1 to open the guide.</source>
        <translation>Pulsa F1 para abrir la guía.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Como el ordenador</translation>
    </message>
</context>
<context>
    <name>ListingWindow</name>
    <message>
        <source>Printing the Program</source>
        <translation>Imprimir el programa</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimir programa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No printer is set up. Do you want to save the listing as a PDF file instead?</source>
        <translation>No hay ninguna impresora. ¿Quieres guardar la lista en un archivo PDF?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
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
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Takes away an action dropped on it; Delete does so on a strip</source>
        <translation>Quita una acción que se suelta encima; en una tira lo hace Supr</translation>
    </message>
    <message>
        <source>Command pages</source>
        <translation>Páginas de acciones</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Error: %1 At %2</source>
        <translation>Error: %1 En %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused before %1</source>
        <translation>En pausa antes de %1</translation>
    </message>
    <message>
        <source>Run started</source>
        <translation>Programa empezado</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Programa terminado</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error: Too many different saved environments.</source>
        <translation>Error: demasiados sitios recordados distintos.</translation>
    </message>
    <message>
        <source>Procedures are nested too deep.</source>
        <translation>Los procedimientos se llaman unos dentro de otros demasiadas veces.</translation>
    </message>
    <message>
        <source>Too many nested programs.</source>
        <translation>Demasiados programas unos dentro de otros.</translation>
    </message>
    <message>
        <source>The listing could not be printed.</source>
        <translation>No se pudo imprimir la lista.</translation>
    </message>
    <message>
        <source>This procedure is full: it holds 28 actions.</source>
        <translation>Este procedimiento está lleno: ya tiene 28 acciones.</translation>
    </message>
    <message>
        <source>Impossible Drag</source>
        <translation>No se puede arrastrar aquí</translation>
    </message>
    <message>
        <source>Program has changed. Do you want to save it?</source>
        <translation>El programa ha cambiado. ¿Quieres guardarlo?</translation>
    </message>
    <message>
        <source>Screen size is too small. 800x600 is the minimum.</source>
        <translation>La pantalla es demasiado pequeña. Hace falta al menos 800x600.</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Hay un número que no se puede leer.</translation>
    </message>
    <message>
        <source>Error readin file.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Unknown file type.</source>
        <translation>No es un archivo de Tuvik.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>El archivo de imagen está estropeado.</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>El archivo de icono está estropeado.</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El archivo de dibujo está estropeado.</translation>
    </message>
    <message>
        <source>variable %1  does not exist.</source>
        <translation>La variable %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot create variable %1. Too many variable.</source>
        <translation>No hay sitio para la variable %1: ya hay demasiadas variables.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; no es un número entero.</translation>
    </message>
    <message>
        <source>Error in expression &quot;%1&quot; at position %2.</source>
        <translation>Error en el valor &quot;%1&quot; en la posición %2.</translation>
    </message>
    <message>
        <source>Cannot find program file: %1</source>
        <translation>No se encuentra el archivo de programa: %1</translation>
    </message>
    <message>
        <source>Cannot find image file: %1</source>
        <translation>No se encuentra el archivo de imagen: %1</translation>
    </message>
    <message>
        <source>Cannot find sound file: %1</source>
        <translation>No se encuentra el archivo de sonido: %1</translation>
    </message>
    <message>
        <source>Cannot play %1: not a valid MIDI file</source>
        <translation>No se puede tocar %1: no es un archivo MIDI de verdad.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Tipo de archivo de imagen desconocido (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>El número es demasiado grande.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>No se puede dividir entre cero.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Esta cuenta no tiene respuesta.</translation>
    </message>
    <message>
        <source>Stack overflow</source>
        <translation>El programa ha ido demasiado hondo.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
</context>
<context>
    <name>PalettePage</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>RunBox</name>
    <message>
        <source>What does this mean?</source>
        <translation>¿Qué quiere decir esto?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>In procedure %1, action %2: %3</source>
        <translation>En el procedimiento %1, acción %2: %3</translation>
    </message>
</context>
<context>
    <name>ValueDialog</name>
    <message>
        <source>Supply a value</source>
        <translation>Escribe un valor</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Justo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ValuePrompt</name>
    <message>
        <source>Environment name:</source>
        <translation>Nombre del sitio:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Sound filename:</source>
        <translation>Archivo de sonido:</translation>
    </message>
    <message>
        <source>Program filename:</source>
        <translation>Archivo de programa:</translation>
    </message>
    <message>
        <source>Number of Repeats:</source>
        <translation>Cuántas veces:</translation>
    </message>
    <message>
        <source>Sleep Time (ms):</source>
        <translation>Espera (ms):</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Tecla:</translation>
    </message>
    <message>
        <source>Size Increase (%):</source>
        <translation>Cambio de tamaño (%):</translation>
    </message>
    <message>
        <source>Rotation (degrees):</source>
        <translation>Giro (grados):</translation>
    </message>
    <message>
        <source>Amount along angle:</source>
        <translation>Pasos adelante:</translation>
    </message>
    <message>
        <source>Amount perpendicular:</source>
        <translation>Pasos a la izquierda:</translation>
    </message>
    <message>
        <source>Image filename:</source>
        <translation>Archivo de imagen:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nombre de la variable:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Condición:</translation>
    </message>
</context>
<context>
    <name>VariablesWindow</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Built-in variables (%1)</source>
        <translation>Variables de siempre (%1)</translation>
    </message>
    <message>
        <source>Your variables (%1)</source>
        <translation>Tus variables (%1)</translation>
    </message>
    <message>
        <source>Turtle at %1, %2, facing %3° (%4), size %5%, color %6</source>
        <translation>Tortuga en %1, %2, mirando a %3° (%4), tamaño %5%, color %6</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>up and right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>up and left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>down and left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>down and right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>a mix of red %1, green %2, blue %3</source>
        <translation>una mezcla de rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>No key pressed yet</source>
        <translation>Todavía no se ha pulsado ninguna tecla</translation>
    </message>
    <message>
        <source>Last key: %1</source>
        <translation>Última tecla: %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>key number %1</source>
        <translation>tecla número %1</translation>
    </message>
    <message>
        <source>Mouse at %1, %2, %3</source>
        <translation>Ratón en %1, %2, %3</translation>
    </message>
    <message>
        <source>no button pressed</source>
        <translation>ningún botón pulsado</translation>
    </message>
    <message>
        <source>left button pressed</source>
        <translation>botón izquierdo pulsado</translation>
    </message>
    <message>
        <source>right button pressed</source>
        <translation>botón derecho pulsado</translation>
    </message>
    <message>
        <source>both buttons pressed</source>
        <translation>los dos botones pulsados</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Valores exactos</translation>
    </message>
    <message>
        <source>Turtle, key and mouse</source>
        <translation>Tortuga, tecla y ratón</translation>
    </message>
    <message>
        <source>Up and Down read the sentences one by one</source>
        <translation>Arriba y Abajo leen las frases una a una</translation>
    </message>
    <message>
        <source>Variables and their values</source>
        <translation>Las variables y sus valores</translation>
    </message>
    <message>
        <source>Up and Down go from variable to variable; Enter or Space folds and unfolds a group</source>
        <translation>Arriba y Abajo pasan de una variable a otra; Intro o Espacio cierra y abre un grupo</translation>
    </message>
    <message>
        <source>%1, folded</source>
        <translation>%1, cerrado</translation>
    </message>
    <message>
        <source>%1, unfolded</source>
        <translation>%1, abierto</translation>
    </message>
    <message>
        <source>Enter or Space folds and unfolds this group</source>
        <translation>Intro o Espacio cierra y abre este grupo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation>%1, más o menos %2</translation>
    </message>
    <message>
        <source>a variable without a name</source>
        <translation>una variable sin nombre</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>Shows every variable with its exact value, to copy</source>
        <translation>Muestra cada variable con su valor exacto, para copiarla</translation>
    </message>
    <message>
        <source>Every variable with its exact value, one on each line</source>
        <translation>Cada variable con su valor exacto, una en cada línea</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
