<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Enter or Space puts this command at the place on the strips</source>
        <translation>Entrée ou Espace met cette action à la place choisie sur les bandes</translation>
    </message>
    <message>
        <source>Procedure %1</source>
        <translation>Procédure %1</translation>
    </message>
    <message>
        <source>Chooses the procedure Run starts (Alt+%1)</source>
        <translation>Choisit la procédure que Lancer démarre (Alt+%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>The turtle is at %1, %2, heading %3 degrees, drawing in %4</source>
        <translation>La tortue est à %1, %2, tournée vers %3 degrés, et dessine en %4</translation>
    </message>
    <message>
        <source>%1 actions; arrows move, Delete takes away, Ctrl with arrows moves, Enter sets values</source>
        <translation>%1 actions ; les flèches avancent, Suppr enlève, Ctrl avec les flèches déplace, Entrée donne les valeurs</translation>
    </message>
    <message>
        <source>%1, action %2 of %3, procedure %4</source>
        <translation>%1, action %2 sur %3, procédure %4</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>New Program</source>
        <translation>Nouveau programme</translation>
    </message>
    <message>
        <source>Load Program</source>
        <translation>Ouvrir un programme</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Enregistrer le programme</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimer le programme</translation>
    </message>
    <message>
        <source>Show Cursor</source>
        <translation>Montrer le curseur</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Run Slow</source>
        <translation>Lancer lentement</translation>
    </message>
    <message>
        <source>Run Fast</source>
        <translation>Lancer vite</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Save Picture to a File</source>
        <translation>Enregistrer le dessin dans un fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Much Larger</source>
        <translation>Beaucoup plus grand</translation>
    </message>
    <message>
        <source>Much Smaller</source>
        <translation>Beaucoup plus petit</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Little Larger</source>
        <translation>Un peu plus grand</translation>
    </message>
    <message>
        <source>Little Smaller</source>
        <translation>Un peu plus petit</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Traits fins</translation>
    </message>
    <message>
        <source>Normal Lines</source>
        <translation>Traits normaux</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Traits épais</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Tracer un trait</translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Draw Line Back</source>
        <translation>Tracer en reculant</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Aller au centre</translation>
    </message>
    <message>
        <source>Rotate Left 90</source>
        <translation>Tourner à gauche 90</translation>
    </message>
    <message>
        <source>Rotate Left 45</source>
        <translation>Tourner à gauche 45</translation>
    </message>
    <message>
        <source>Rotate Left 6</source>
        <translation>Tourner à gauche 6</translation>
    </message>
    <message>
        <source>Rotate Right 90</source>
        <translation>Tourner à droite 90</translation>
    </message>
    <message>
        <source>Rotate Right 45</source>
        <translation>Tourner à droite 45</translation>
    </message>
    <message>
        <source>Rotate Right 6</source>
        <translation>Tourner à droite 6</translation>
    </message>
    <message>
        <source>Draw Square</source>
        <translation>Dessiner un carré</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Dessiner un cercle</translation>
    </message>
    <message>
        <source>Draw Flat Triangle</source>
        <translation>Dessiner un triangle plat</translation>
    </message>
    <message>
        <source>Draw Trangle</source>
        <translation>Dessiner un triangle</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dessiner un rectangle</translation>
    </message>
    <message>
        <source>Draw Flat Rectangle</source>
        <translation>Dessiner un rectangle plat</translation>
    </message>
    <message>
        <source>Random Move</source>
        <translation>Sauter au hasard</translation>
    </message>
    <message>
        <source>Random Line</source>
        <translation>Trait au hasard</translation>
    </message>
    <message>
        <source>Fill the Area</source>
        <translation>Remplir la zone</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>Move to Mouse</source>
        <translation>Aller à la souris</translation>
    </message>
    <message>
        <source>Line to Mouse</source>
        <translation>Trait vers la souris</translation>
    </message>
    <message>
        <source>Repeat 2x</source>
        <translation>Répéter 2 fois</translation>
    </message>
    <message>
        <source>Repeat 3x</source>
        <translation>Répéter 3 fois</translation>
    </message>
    <message>
        <source>Repeat 4x</source>
        <translation>Répéter 4 fois</translation>
    </message>
    <message>
        <source>Repeat 5x</source>
        <translation>Répéter 5 fois</translation>
    </message>
    <message>
        <source>Repeat 10x</source>
        <translation>Répéter 10 fois</translation>
    </message>
    <message>
        <source>Repeat 100x</source>
        <translation>Répéter 100 fois</translation>
    </message>
    <message>
        <source>If Left Mousebutton</source>
        <translation>Si bouton gauche de la souris</translation>
    </message>
    <message>
        <source>If Right Mousebutton</source>
        <translation>Si bouton droit de la souris</translation>
    </message>
    <message>
        <source>If No Mousebutton</source>
        <translation>Si aucun bouton de la souris</translation>
    </message>
    <message>
        <source>If Red</source>
        <translation>Si rouge</translation>
    </message>
    <message>
        <source>If Blue</source>
        <translation>Si bleu</translation>
    </message>
    <message>
        <source>If Green</source>
        <translation>Si vert</translation>
    </message>
    <message>
        <source>If Yellow</source>
        <translation>Si jaune</translation>
    </message>
    <message>
        <source>If White</source>
        <translation>Si blanc</translation>
    </message>
    <message>
        <source>If Black</source>
        <translation>Si noir</translation>
    </message>
    <message>
        <source>Begin Block</source>
        <translation>Début du bloc</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Fin du bloc</translation>
    </message>
    <message>
        <source>Stop Program</source>
        <translation>Arrêter le programme</translation>
    </message>
    <message>
        <source>Save Environment</source>
        <translation>Retenir la place</translation>
    </message>
    <message>
        <source>Restore Environment</source>
        <translation>Revenir à la place</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Change Line Width</source>
        <translation>Changer l&apos;épaisseur</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Execute Program from File</source>
        <translation>Lancer un programme d&apos;un fichier</translation>
    </message>
    <message>
        <source>Check for a Color</source>
        <translation>Chercher une couleur</translation>
    </message>
    <message>
        <source>Repeat some Times</source>
        <translation>Répéter plusieurs fois</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Exit current procedure</source>
        <translation>Quitter la procédure</translation>
    </message>
    <message>
        <source>Check for pressed key</source>
        <translation>Chercher la touche appuyée</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Changer la taille</translation>
    </message>
    <message>
        <source>Change Angle</source>
        <translation>Changer l&apos;angle</translation>
    </message>
    <message>
        <source>Move to a Place</source>
        <translation>Aller à une place</translation>
    </message>
    <message>
        <source>Line to a Place</source>
        <translation>Trait vers une place</translation>
    </message>
    <message>
        <source>Load Image from File</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Texte tourné</translation>
    </message>
    <message>
        <source>Set variable</source>
        <translation>Donner une valeur</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparer des valeurs</translation>
    </message>
    <message>
        <source>Call Procedure 1</source>
        <translation>Appeler la procédure 1</translation>
    </message>
    <message>
        <source>Call Procedure 2</source>
        <translation>Appeler la procédure 2</translation>
    </message>
    <message>
        <source>Call Procedure 3</source>
        <translation>Appeler la procédure 3</translation>
    </message>
    <message>
        <source>Call Procedure 4</source>
        <translation>Appeler la procédure 4</translation>
    </message>
    <message>
        <source>Call Procedure 5</source>
        <translation>Appeler la procédure 5</translation>
    </message>
    <message>
        <source>Call Procedure 6</source>
        <translation>Appeler la procédure 6</translation>
    </message>
</context>
<context>
    <name>CommandListing</name>
    <message>
        <source>set color to red</source>
        <translation>mettre la couleur rouge</translation>
    </message>
    <message>
        <source>set color to blue</source>
        <translation>mettre la couleur bleue</translation>
    </message>
    <message>
        <source>set color to green</source>
        <translation>mettre la couleur verte</translation>
    </message>
    <message>
        <source>set color to yellow</source>
        <translation>mettre la couleur jaune</translation>
    </message>
    <message>
        <source>set color to white</source>
        <translation>mettre la couleur blanche</translation>
    </message>
    <message>
        <source>set color to black</source>
        <translation>mettre la couleur noire</translation>
    </message>
    <message>
        <source>set size much larger</source>
        <translation>rendre beaucoup plus grand</translation>
    </message>
    <message>
        <source>set size much smaller</source>
        <translation>rendre beaucoup plus petit</translation>
    </message>
    <message>
        <source>set size larger</source>
        <translation>rendre plus grand</translation>
    </message>
    <message>
        <source>set size smaller</source>
        <translation>rendre plus petit</translation>
    </message>
    <message>
        <source>set size a little larger</source>
        <translation>rendre un peu plus grand</translation>
    </message>
    <message>
        <source>set size a little smaller</source>
        <translation>rendre un peu plus petit</translation>
    </message>
    <message>
        <source>set line width thin</source>
        <translation>mettre des traits fins</translation>
    </message>
    <message>
        <source>set line width medium</source>
        <translation>mettre des traits moyens</translation>
    </message>
    <message>
        <source>set line width thick</source>
        <translation>mettre des traits épais</translation>
    </message>
    <message>
        <source>move one step</source>
        <translation>avancer d&apos;un pas</translation>
    </message>
    <message>
        <source>draw a line one step</source>
        <translation>tracer un trait d&apos;un pas</translation>
    </message>
    <message>
        <source>move one step back</source>
        <translation>reculer d&apos;un pas</translation>
    </message>
    <message>
        <source>draw a line one step back</source>
        <translation>tracer un trait d&apos;un pas en reculant</translation>
    </message>
    <message>
        <source>move to the center</source>
        <translation>aller au centre</translation>
    </message>
    <message>
        <source>rotate left 90 degrees</source>
        <translation>tourner à gauche de 90 degrés</translation>
    </message>
    <message>
        <source>rotate left 45 degrees</source>
        <translation>tourner à gauche de 45 degrés</translation>
    </message>
    <message>
        <source>rotate left 6 degrees</source>
        <translation>tourner à gauche de 6 degrés</translation>
    </message>
    <message>
        <source>rotate right 90 degrees</source>
        <translation>tourner à droite de 90 degrés</translation>
    </message>
    <message>
        <source>rotate right 45 degrees</source>
        <translation>tourner à droite de 45 degrés</translation>
    </message>
    <message>
        <source>rotate right 6 degrees</source>
        <translation>tourner à droite de 6 degrés</translation>
    </message>
    <message>
        <source>draw a filled square</source>
        <translation>dessiner un carré plein</translation>
    </message>
    <message>
        <source>draw a filled circle</source>
        <translation>dessiner un cercle plein</translation>
    </message>
    <message>
        <source>draw a filled triangle</source>
        <translation>dessiner un triangle plein</translation>
    </message>
    <message>
        <source>draw a filled flat triangle</source>
        <translation>dessiner un triangle plat plein</translation>
    </message>
    <message>
        <source>draw a filled rectangle</source>
        <translation>dessiner un rectangle plein</translation>
    </message>
    <message>
        <source>draw a filled thin rectangle</source>
        <translation>dessiner un rectangle mince plein</translation>
    </message>
    <message>
        <source>move to a random place</source>
        <translation>aller à une place au hasard</translation>
    </message>
    <message>
        <source>draw a line to a random place</source>
        <translation>tracer un trait vers une place au hasard</translation>
    </message>
    <message>
        <source>flood fill from current position</source>
        <translation>remplir la zone à partir d&apos;ici</translation>
    </message>
    <message>
        <source>erase the image</source>
        <translation>effacer le dessin</translation>
    </message>
    <message>
        <source>move to the mouse position</source>
        <translation>aller à la place de la souris</translation>
    </message>
    <message>
        <source>draw a line to the mouse position</source>
        <translation>tracer un trait vers la place de la souris</translation>
    </message>
    <message>
        <source>repeat 2 times</source>
        <translation>répéter 2 fois</translation>
    </message>
    <message>
        <source>repeat 3 times</source>
        <translation>répéter 3 fois</translation>
    </message>
    <message>
        <source>repeat 4 times</source>
        <translation>répéter 4 fois</translation>
    </message>
    <message>
        <source>repeat 5 times</source>
        <translation>répéter 5 fois</translation>
    </message>
    <message>
        <source>repeat 10 times</source>
        <translation>répéter 10 fois</translation>
    </message>
    <message>
        <source>repeat 100 times</source>
        <translation>répéter 100 fois</translation>
    </message>
    <message>
        <source>if the left mousebutton is pressed then</source>
        <translation>si le bouton gauche de la souris est appuyé alors</translation>
    </message>
    <message>
        <source>if the right mousebutton is pressed then</source>
        <translation>si le bouton droit de la souris est appuyé alors</translation>
    </message>
    <message>
        <source>if no mousebutton is pressed then</source>
        <translation>si aucun bouton de la souris n&apos;est appuyé alors</translation>
    </message>
    <message>
        <source>if color at cursor is red then</source>
        <translation>si la couleur sous le curseur est rouge alors</translation>
    </message>
    <message>
        <source>if color at cursor is blue then</source>
        <translation>si la couleur sous le curseur est bleue alors</translation>
    </message>
    <message>
        <source>if color at cursor is green then</source>
        <translation>si la couleur sous le curseur est verte alors</translation>
    </message>
    <message>
        <source>if color at cursor is yellow then</source>
        <translation>si la couleur sous le curseur est jaune alors</translation>
    </message>
    <message>
        <source>if color at cursor is white then</source>
        <translation>si la couleur sous le curseur est blanche alors</translation>
    </message>
    <message>
        <source>if color at cursor is black then</source>
        <translation>si la couleur sous le curseur est noire alors</translation>
    </message>
    <message>
        <source>begin block</source>
        <translation>début du bloc</translation>
    </message>
    <message>
        <source>end block</source>
        <translation>fin du bloc</translation>
    </message>
    <message>
        <source>stop program</source>
        <translation>arrêter le programme</translation>
    </message>
    <message>
        <source>save environment &quot;{1}&quot;</source>
        <translation>retenir la place &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>restore environment &quot;{1}&quot;</source>
        <translation>revenir à la place &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>set color to {1}</source>
        <translation>mettre la couleur {1}</translation>
    </message>
    <message>
        <source>set line width to {1}</source>
        <translation>mettre l&apos;épaisseur des traits à {1}</translation>
    </message>
    <message>
        <source>play sound file &quot;{1}&quot;</source>
        <translation>jouer le son &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>call program &quot;{1}&quot;</source>
        <translation>appeler le programme &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>if color at cursor is {1} then</source>
        <translation>si la couleur sous le curseur est {1} alors</translation>
    </message>
    <message>
        <source>repeat {1} times</source>
        <translation>répéter {1} fois</translation>
    </message>
    <message>
        <source>sleep for {1} milliseconds</source>
        <translation>attendre {1} millisecondes</translation>
    </message>
    <message>
        <source>exit the procedure</source>
        <translation>quitter la procédure</translation>
    </message>
    <message>
        <source>if last key pressed is &quot;{k}&quot; then</source>
        <translation>si la dernière touche appuyée est &quot;{k}&quot; alors</translation>
    </message>
    <message>
        <source>change size to {1}%</source>
        <translation>changer la taille de {1}%</translation>
    </message>
    <message>
        <source>set size absolutely to {1}%</source>
        <translation>mettre la taille exactement à {1}%</translation>
    </message>
    <message>
        <source>rotate with {1} degrees</source>
        <translation>tourner de {1} degrés</translation>
    </message>
    <message>
        <source>set angle absolutely to {1} degrees</source>
        <translation>mettre l&apos;angle exactement à {1} degrés</translation>
    </message>
    <message>
        <source>move relative to ({1} , {2})</source>
        <translation>aller de ({1} , {2})</translation>
    </message>
    <message>
        <source>move absolutely to ({1} , {2})</source>
        <translation>aller exactement à ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line relative to ({1} , {2})</source>
        <translation>tracer un trait de ({1} , {2})</translation>
    </message>
    <message>
        <source>draw a line absolutely to ({1} , {2})</source>
        <translation>tracer un trait exactement jusqu&apos;à ({1} , {2})</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot;</source>
        <translation>dessiner l&apos;image &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw image &quot;{1}&quot; unscaled</source>
        <translation>dessiner l&apos;image &quot;{1}&quot; à sa taille</translation>
    </message>
    <message>
        <source>save image as &quot;{1}&quot;</source>
        <translation>enregistrer l&apos;image sous &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot;</source>
        <translation>écrire le texte &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the text &quot;{1}&quot; unscaled</source>
        <translation>écrire le texte &quot;{1}&quot; à taille fixe</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot;</source>
        <translation>écrire le texte tourné &quot;{1}&quot;</translation>
    </message>
    <message>
        <source>draw the rotated text &quot;{1}&quot; unscaled</source>
        <translation>écrire le texte tourné &quot;{1}&quot; à taille fixe</translation>
    </message>
    <message>
        <source>set variable {1} to {2}</source>
        <translation>donner à la variable {1} la valeur {2}</translation>
    </message>
    <message>
        <source>if {1} then</source>
        <translation>si {1} alors</translation>
    </message>
    <message>
        <source>call procedure 1</source>
        <translation>appeler la procédure 1</translation>
    </message>
    <message>
        <source>call procedure 2</source>
        <translation>appeler la procédure 2</translation>
    </message>
    <message>
        <source>call procedure 3</source>
        <translation>appeler la procédure 3</translation>
    </message>
    <message>
        <source>call procedure 4</source>
        <translation>appeler la procédure 4</translation>
    </message>
    <message>
        <source>call procedure 5</source>
        <translation>appeler la procédure 5</translation>
    </message>
    <message>
        <source>call procedure 6</source>
        <translation>appeler la procédure 6</translation>
    </message>
    <message>
        <source>UNKNOWN COMMAND</source>
        <translation>COMMANDE INCONNUE</translation>
    </message>
    <message>
        <source>begin procedure</source>
        <translation>début de la procédure</translation>
    </message>
    <message>
        <source>end procedure</source>
        <translation>fin de la procédure</translation>
    </message>
    <message>
        <source>PROCEDURE</source>
        <translation>PROCÉDURE</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Insert</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Changer les valeurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ErrorPages</name>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>The action in the red frame tried to divide a number by 0. Nobody can share things among 0 friends, and a computer cannot either.</source>
        <translation>L&apos;action dans le cadre rouge a voulu diviser un nombre par 0. Personne ne peut partager des choses entre 0 amis, et un ordinateur non plus.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Find the / sign and the number or variable after it. Make sure it can never be 0, for example by adding 1 to it, or check it with an If before you divide.</source>
        <translation>Regarde les valeurs de l&apos;action dans le cadre rouge. Trouve le signe / et le nombre ou la variable qui le suit. Fais en sorte qu&apos;il ne soit jamais 0, par exemple en lui ajoutant 1, ou vérifie-le avec un Si avant de diviser.</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Nombre trop grand</translation>
    </message>
    <message>
        <source>A number in the action in the red frame grew too big for the computer to keep. This happens when a number is multiplied again and again.</source>
        <translation>Un nombre de l&apos;action dans le cadre rouge est devenu trop grand pour l&apos;ordinateur. Cela arrive quand on multiplie un nombre encore et encore.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Use smaller numbers, or stop the repeat before the number grows so much.</source>
        <translation>Regarde les valeurs de l&apos;action dans le cadre rouge. Prends des nombres plus petits, ou arrête la répétition avant que le nombre ne grandisse autant.</translation>
    </message>
    <message>
        <source>A sum that has no answer</source>
        <translation>Un calcul sans réponse</translation>
    </message>
    <message>
        <source>The action in the red frame asked for a sum that has no answer, like 0 divided by 0, or a number far too big to be turned into a whole number.</source>
        <translation>L&apos;action dans le cadre rouge a demandé un calcul qui n&apos;a pas de réponse, comme 0 divisé par 0, ou un nombre bien trop grand pour devenir un nombre entier.</translation>
    </message>
    <message>
        <source>Look at the values of the action in the red frame. Check that you never divide by 0 and that the numbers stay small enough.</source>
        <translation>Regarde les valeurs de l&apos;action dans le cadre rouge. Vérifie que tu ne divises jamais par 0 et que les nombres restent assez petits.</translation>
    </message>
    <message>
        <source>Too deep</source>
        <translation>Trop profond</translation>
    </message>
    <message>
        <source>The program went deeper and deeper into itself until the computer ran out of room to remember its way back.</source>
        <translation>Le programme est allé de plus en plus profond en lui-même, jusqu&apos;à ce que l&apos;ordinateur n&apos;ait plus de place pour retenir le chemin du retour.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or two procedures that call each other. Make sure there is a way for them to stop.</source>
        <translation>Cherche une procédure qui s&apos;appelle elle-même, ou deux procédures qui s&apos;appellent l&apos;une l&apos;autre. Fais en sorte qu&apos;elles puissent s&apos;arrêter.</translation>
    </message>
    <message>
        <source>A value the computer cannot read</source>
        <translation>Une valeur que l&apos;ordinateur ne sait pas lire</translation>
    </message>
    <message>
        <source>A value of the action in the red frame is written in a way the computer cannot read. The message shows the value and the place where reading went wrong: position 1 is the first letter, position 2 the second, and so on.</source>
        <translation>Une valeur de l&apos;action dans le cadre rouge est écrite d&apos;une façon que l&apos;ordinateur ne sait pas lire. Le message montre la valeur et la position où la lecture s&apos;est mal passée : la position 1 est la première lettre, la position 2 la deuxième, et ainsi de suite.</translation>
    </message>
    <message>
        <source>Open the action in the red frame with a double click and count to the position in the message. Look for two signs in a row like +*, a bracket that is missing, or a letter where a number should be.</source>
        <translation>Ouvre l&apos;action dans le cadre rouge avec un double clic et compte jusqu&apos;à la position du message. Cherche deux signes à la suite comme +*, une parenthèse qui manque, ou une lettre à la place d&apos;un nombre.</translation>
    </message>
    <message>
        <source>A variable that does not exist</source>
        <translation>Une variable qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>The action in the red frame uses a variable that has never been given a value. The computer does not know it, so it uses 0 instead.</source>
        <translation>L&apos;action dans le cadre rouge utilise une variable qui n&apos;a jamais reçu de valeur. L&apos;ordinateur ne la connaît pas, alors il prend 0 à la place.</translation>
    </message>
    <message>
        <source>Check how the variable is spelt: every letter counts. Give it a value with a set-variable action before the action in the red frame uses it.</source>
        <translation>Vérifie comment la variable est écrite : chaque lettre compte. Donne-lui une valeur avec une action « Donner une valeur » avant que l&apos;action dans le cadre rouge l&apos;utilise.</translation>
    </message>
    <message>
        <source>Too many variables</source>
        <translation>Trop de variables</translation>
    </message>
    <message>
        <source>The program made so many different variables that there is no room for another one. The action in the red frame wanted a new one.</source>
        <translation>Le programme a créé tellement de variables différentes qu&apos;il n&apos;y a plus de place pour une autre. L&apos;action dans le cadre rouge en voulait une nouvelle.</translation>
    </message>
    <message>
        <source>Press Stop (or Esc) to end the run. Use the same variables again instead of making a new name every time, for example x and y instead of x1, x2, x3 and so on.</source>
        <translation>Appuie sur Arrêter (ou Échap) pour finir. Utilise de nouveau les mêmes variables au lieu d&apos;inventer un nouveau nom à chaque fois, par exemple x et y au lieu de x1, x2, x3 et ainsi de suite.</translation>
    </message>
    <message>
        <source>Procedures inside procedures</source>
        <translation>Des procédures dans des procédures</translation>
    </message>
    <message>
        <source>Procedures called other procedures so many times, one inside the other, that the computer had to stop going deeper.</source>
        <translation>Des procédures ont appelé d&apos;autres procédures tant de fois, l&apos;une dans l&apos;autre, que l&apos;ordinateur a dû arrêter d&apos;aller plus profond.</translation>
    </message>
    <message>
        <source>Look for a procedure that calls itself, or procedures that call each other round in a circle, and give them a way to stop.</source>
        <translation>Cherche une procédure qui s&apos;appelle elle-même, ou des procédures qui s&apos;appellent en rond, et donne-leur un moyen de s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Programs inside programs</source>
        <translation>Des programmes dans des programmes</translation>
    </message>
    <message>
        <source>A program ran another program file, which ran another, and so on, more times than the computer allows.</source>
        <translation>Un programme a lancé un autre fichier de programme, qui en a lancé un autre, et ainsi de suite, plus de fois que l&apos;ordinateur ne le permet.</translation>
    </message>
    <message>
        <source>Look at the program files that the action in the red frame runs. Make sure they do not run each other round in a circle.</source>
        <translation>Regarde les fichiers de programme que l&apos;action dans le cadre rouge lance. Fais en sorte qu&apos;ils ne se lancent pas en rond.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Fichier image introuvable</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to load a picture file, but there is no file with that name. The program goes on without it.</source>
        <translation>L&apos;action dans le cadre rouge voulait charger un fichier image, mais il n&apos;y a pas de fichier avec ce nom. Le programme continue sans lui.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the picture file in the same folder as your program.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action : chaque lettre compte. Mets le fichier image dans le même dossier que ton programme.</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>Fichier son introuvable</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to play a sound file, but there is no file with that name.</source>
        <translation>L&apos;action dans le cadre rouge voulait jouer un fichier son, mais il n&apos;y a pas de fichier avec ce nom.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the sound file in the same folder as your program.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action : chaque lettre compte. Mets le fichier son dans le même dossier que ton programme.</translation>
    </message>
    <message>
        <source>Program file not found</source>
        <translation>Fichier de programme introuvable</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but there is no file with that name.</source>
        <translation>L&apos;action dans le cadre rouge voulait lancer un autre fichier de programme, mais il n&apos;y a pas de fichier avec ce nom.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values: every letter counts. Put the other program in the same folder as your program.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action : chaque lettre compte. Mets l&apos;autre programme dans le même dossier que ton programme.</translation>
    </message>
    <message>
        <source>Program file broken</source>
        <translation>Fichier de programme abîmé</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run another program file, but the file could not be read. It may be damaged, or it may not be a program.</source>
        <translation>L&apos;action dans le cadre rouge voulait lancer un autre fichier de programme, mais le fichier n&apos;a pas pu être lu. Il est peut-être abîmé, ou ce n&apos;est peut-être pas un programme.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik to see whether it still works, and save it again.</source>
        <translation>Ouvre ce fichier de programme dans Tuvik pour voir s&apos;il marche encore, et enregistre-le de nouveau.</translation>
    </message>
    <message>
        <source>Not a program file</source>
        <translation>Pas un fichier de programme</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to run a file that is not a Tuvik program.</source>
        <translation>L&apos;action dans le cadre rouge voulait lancer un fichier qui n&apos;est pas un programme Tuvik.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. A program file ends in .tvk.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action. Un fichier de programme se termine par .tvk.</translation>
    </message>
    <message>
        <source>A number that cannot be read</source>
        <translation>Un nombre illisible</translation>
    </message>
    <message>
        <source>A number in a program file could not be read, so the file cannot be run.</source>
        <translation>Un nombre d&apos;un fichier de programme n&apos;a pas pu être lu, alors le fichier ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>Open that program file in Tuvik and save it again, or choose another file.</source>
        <translation>Ouvre ce fichier de programme dans Tuvik et enregistre-le de nouveau, ou choisis un autre fichier.</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>Pas un nombre entier</translation>
    </message>
    <message>
        <source>The action in the red frame needs a whole number like 3 or 120, but its value is something else.</source>
        <translation>L&apos;action dans le cadre rouge a besoin d&apos;un nombre entier comme 3 ou 120, mais sa valeur est autre chose.</translation>
    </message>
    <message>
        <source>Open the action with a double click and type a whole number, without letters, spaces or a decimal point.</source>
        <translation>Ouvre l&apos;action avec un double clic et tape un nombre entier, sans lettres, sans espaces et sans point décimal.</translation>
    </message>
    <message>
        <source>Too many saved turtles</source>
        <translation>Trop de tortues retenues</translation>
    </message>
    <message>
        <source>The program saved the turtle&apos;s state under so many different names that there is no room for another one.</source>
        <translation>Le programme a retenu la tortue sous tellement de noms différents qu&apos;il n&apos;y a plus de place pour un autre.</translation>
    </message>
    <message>
        <source>Use the same few names again when you save and restore the turtle.</source>
        <translation>Utilise de nouveau les mêmes quelques noms quand tu retiens la tortue et quand tu reviens à elle.</translation>
    </message>
    <message>
        <source>Unknown kind of picture</source>
        <translation>Sorte d&apos;image inconnue</translation>
    </message>
    <message>
        <source>The action in the red frame was given a file name whose ending is not a kind of picture Tuvik knows.</source>
        <translation>L&apos;action dans le cadre rouge a reçu un nom de fichier dont la fin n&apos;est pas une sorte d&apos;image que Tuvik connaît.</translation>
    </message>
    <message>
        <source>Use a name that ends in .bmp, .png, .jpg or another picture ending.</source>
        <translation>Prends un nom qui se termine par .bmp, .png, .jpg ou une autre fin d&apos;image.</translation>
    </message>
    <message>
        <source>Picture file broken</source>
        <translation>Fichier image abîmé</translation>
    </message>
    <message>
        <source>The picture file of the action in the red frame could not be read. It may be damaged or far too big.</source>
        <translation>Le fichier image de l&apos;action dans le cadre rouge n&apos;a pas pu être lu. Il est peut-être abîmé ou bien trop grand.</translation>
    </message>
    <message>
        <source>Open the picture in a drawing program and save it again, or choose another picture.</source>
        <translation>Ouvre l&apos;image dans un programme de dessin et enregistre-la de nouveau, ou choisis une autre image.</translation>
    </message>
    <message>
        <source>Icon file broken</source>
        <translation>Fichier d&apos;icône abîmé</translation>
    </message>
    <message>
        <source>The icon file of the action in the red frame could not be read.</source>
        <translation>Le fichier d&apos;icône de l&apos;action dans le cadre rouge n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Choose another icon file.</source>
        <translation>Choisis un autre fichier d&apos;icône.</translation>
    </message>
    <message>
        <source>Drawing file broken</source>
        <translation>Fichier de dessin abîmé</translation>
    </message>
    <message>
        <source>The drawing file of the action in the red frame could not be read.</source>
        <translation>Le fichier de dessin de l&apos;action dans le cadre rouge n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Choose another drawing file.</source>
        <translation>Choisis un autre fichier de dessin.</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to read a file, but it could not be opened.</source>
        <translation>L&apos;action dans le cadre rouge voulait lire un fichier, mais il n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values, and ask a grown-up whether you may read that file.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action, et demande à un adulte si tu as le droit de lire ce fichier.</translation>
    </message>
    <message>
        <source>File cannot be saved</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <source>The action in the red frame wanted to save a picture, but the file could not be made there.</source>
        <translation>L&apos;action dans le cadre rouge voulait enregistrer une image, mais le fichier n&apos;a pas pu être créé à cet endroit.</translation>
    </message>
    <message>
        <source>Check the file name in the action&apos;s values. Save into your own folder, and ask a grown-up if the disk may be full.</source>
        <translation>Vérifie le nom du fichier dans les valeurs de l&apos;action. Enregistre dans ton propre dossier, et demande à un adulte si le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>Music file broken</source>
        <translation>Fichier de musique abîmé</translation>
    </message>
    <message>
        <source>The music file of the action in the red frame could not be played.</source>
        <translation>Le fichier de musique de l&apos;action dans le cadre rouge n&apos;a pas pu être joué.</translation>
    </message>
    <message>
        <source>Choose another music file, one that ends in .mid.</source>
        <translation>Choisis un autre fichier de musique, un qui se termine par .mid.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tuvik Files (*.tvk)</source>
        <translation>Fichiers Tuvik (*.tvk)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>All (*.wav, *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|Midi files (*.mid)|*.mid</source>
        <translation>Tous (*.wav, *.mid)|*.wav;*.mid|Fichiers Wave (*.wav)|*.wav|Fichiers Midi (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>Tuvik Files|*.tvk</source>
        <translation>Fichiers Tuvik|*.tvk</translation>
    </message>
    <message>
        <source>All (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Metafiles (*.wmf)|*.wmf|Enhanced Metafiles (*.emf)|*.emf|PNG pictures (*.png)|*.png|JPEG pictures (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF pictures (*.gif)|*.gif</source>
        <translation>Tous (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif)|*.bmp;*.ico;*.wmf;*.emf;*.png;*.jpg;*.jpeg;*.gif|Bitmaps (*.bmp)|*.bmp|Icônes (*.ico)|*.ico|Métafichiers (*.wmf)|*.wmf|Métafichiers améliorés (*.emf)|*.emf|Images PNG (*.png)|*.png|Images JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Images GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|PNG pictures (*.png)|*.png</source>
        <translation>Bitmaps (*.bmp)|*.bmp|Images PNG (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>GalleryOutcome</name>
    <message>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>stopped by the timeout</source>
        <translation>arrêté par la limite de temps</translation>
    </message>
    <message>
        <source>still running after %1 s</source>
        <translation>tournait encore après %1 s</translation>
    </message>
    <message>
        <source>still running after %1 s, stopped</source>
        <translation>tournait encore après %1 s, arrêté</translation>
    </message>
    <message>
        <source>ended by an error</source>
        <translation>arrêté par une erreur</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>planté</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message numerus="yes">
        <source>%n programs</source>
        <translation>
            <numerusform>%n programme</numerusform>
            <numerusform>%n programmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing (%n actions)</source>
        <translation>
            <numerusform>Liste (%n action)</numerusform>
            <numerusform>Liste (%n actions)</numerusform>
        </translation>
    </message>
    <message>
        <source>The program is empty.</source>
        <translation>Le programme est vide.</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Arrêté par le signal %1</translation>
    </message>
    <message>
        <source>Exit status %1</source>
        <translation>Code de sortie %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>image de %1</translation>
    </message>
    <message>
        <source>Tuvik gallery</source>
        <translation>Galerie Tuvik</translation>
    </message>
    <message>
        <source>Unfinished: the gallery was stopped before every program had run.</source>
        <translation>Inachevée : la galerie a été arrêtée avant que tous les programmes aient tourné.</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d&apos;image</translation>
    </message>
</context>
<context>
    <name>GuideExample</name>
    <message>
        <source>Hello!</source>
        <translation>Bonjour !</translation>
    </message>
</context>
<context>
    <name>GuideStart</name>
    <message>
        <source>The turtle</source>
        <translation>La tortue</translation>
    </message>
    <message>
        <source>A program tells a turtle what to draw. The turtle starts in the middle of the picture, looking to the right, with red paint.</source>
        <translation>Un programme dit à une tortue ce qu&apos;elle doit dessiner. La tortue commence au milieu du dessin. Elle regarde vers la droite et a de la peinture rouge.</translation>
    </message>
    <message>
        <source>Drag an icon onto a strip</source>
        <translation>Glisser une image sur une bande</translation>
    </message>
    <message>
        <source>Pick a page: Easy, Normal or Advanced. Press the mouse button on an icon, hold it, move onto one of the long strips at the bottom and let go. The actions of a strip happen from left to right. Drag an action onto the trash can to take it away; hold Ctrl while you drag to copy it.</source>
        <translation>Choisis une page : Facile, Normal ou Avancé. Appuie sur le bouton de la souris sur une image et garde-le appuyé. Va sur une des longues bandes en bas et lâche. Les actions d&apos;une bande se font de gauche à droite. Glisse une action dans la poubelle pour l&apos;enlever. Garde Ctrl appuyé en glissant pour la copier.</translation>
    </message>
    <message>
        <source>Give a value</source>
        <translation>Donner une valeur</translation>
    </message>
    <message>
        <source>Some icons need a value, like how many times or which file. When you drop one, a box asks for it: type it and press OK. Click an action with the right mouse button to change its value later.</source>
        <translation>Certaines images ont besoin d&apos;une valeur, comme combien de fois ou quel fichier. Quand tu en poses une, une fenêtre te la demande : tape-la et appuie sur OK. Clique plus tard sur une action avec le bouton droit de la souris pour changer sa valeur.</translation>
    </message>
    <message>
        <source>Run slow</source>
        <translation>Lancer lentement</translation>
    </message>
    <message>
        <source>Press Run Slow to watch the actions one by one: a small red arrow above the strip shows which one is next. Run Fast draws at once. Pause waits, Single Step does one action, and Stop (or Esc) ends the run.</source>
        <translation>Appuie sur Lancer lentement pour voir les actions une par une. Une petite flèche rouge au-dessus de la bande montre la suivante. Lancer vite dessine tout de suite. Pause attend, Pas à pas fait une action, et Arrêter (ou Échap) finit.</translation>
    </message>
    <message>
        <source>What a repeat covers</source>
        <translation>Ce que répète une répétition</translation>
    </message>
    <message>
        <source>A repeat does only the one action right after it again and again. To repeat more than one action, put Begin Block right after the repeat, then the actions, then End Block.</source>
        <translation>Une répétition refait seulement l&apos;action juste après elle. Pour répéter plusieurs actions, mets Début du bloc juste après la répétition, puis les actions, puis Fin du bloc.</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Les blocs</translation>
    </message>
    <message>
        <source>Begin Block and End Block make the actions between them count as one. Use them after a repeat, or after an If that should decide about several actions.</source>
        <translation>Début du bloc et Fin du bloc font compter les actions entre eux comme une seule. Utilise-les après une répétition, ou après un Si qui doit décider pour plusieurs actions.</translation>
    </message>
    <message>
        <source>Procedures</source>
        <translation>Les procédures</translation>
    </message>
    <message>
        <source>There are six strips, one for each procedure. Click a number button on the left to choose the strip that Run starts with. Call Procedure runs the actions of another strip and then comes back.</source>
        <translation>Il y a six bandes, une pour chaque procédure. Clique sur un bouton avec un chiffre à gauche pour choisir la bande qui commence. Appeler la procédure fait les actions d&apos;une autre bande, puis revient.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Program keeps your program in a file and Load Program opens it again. Save Picture to a File keeps your drawing.</source>
        <translation>Enregistrer le programme garde ton programme dans un fichier, et Ouvrir un programme l&apos;ouvre à nouveau. Enregistrer le dessin dans un fichier garde ton dessin.</translation>
    </message>
    <message>
        <source>Finding help</source>
        <translation>Trouver de l&apos;aide</translation>
    </message>
    <message>
        <source>Hold the mouse over an icon or an action and press F1 to read about it here. Type a word in the search box to find a command. Every example picture here was drawn by its own little program.</source>
        <translation>Mets la souris sur une image ou une action et appuie sur F1 pour lire ce qu&apos;elle fait. Tape un mot dans la case de recherche pour trouver une commande. Chaque image d&apos;exemple ici a été dessinée par son propre petit programme.</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Pour commencer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>F5 runs fast, F7 does a single step and F9 pauses a run. Alt+1 to Alt+6 choose the strip that Run starts with. Tab and F6 go from one part of the window to the next, the arrow keys move inside it, and Enter puts an icon onto a strip. F8 shows the Variables window, and Shift+F8 takes the keys there and back again.</source>
        <translation>F5 lance vite, F7 fait un seul pas et F9 met une exécution en pause. Alt+1 à Alt+6 choisissent la bande qui commence. Tab et F6 passent d&apos;une partie de la fenêtre à la suivante, les flèches se déplacent dedans, et Entrée pose une icône sur une bande. F8 montre la fenêtre des variables, et Maj+F8 y emmène les touches puis les ramène.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>The turtle paints in red from now on. Red is the colour it starts with.</source>
        <translation>La tortue peint en rouge à partir de maintenant. Elle commence avec le rouge.</translation>
    </message>
    <message>
        <source>The turtle paints in blue from now on.</source>
        <translation>La tortue peint en bleu à partir de maintenant.</translation>
    </message>
    <message>
        <source>The turtle paints in green from now on.</source>
        <translation>La tortue peint en vert à partir de maintenant.</translation>
    </message>
    <message>
        <source>The turtle paints in yellow from now on.</source>
        <translation>La tortue peint en jaune à partir de maintenant.</translation>
    </message>
    <message>
        <source>The turtle paints in white from now on. White on white is hard to see, but the black edges of shapes still show.</source>
        <translation>La tortue peint en blanc à partir de maintenant. Le blanc sur du blanc se voit mal, mais les bords noirs des formes se voient encore.</translation>
    </message>
    <message>
        <source>The turtle paints in black from now on.</source>
        <translation>La tortue peint en noir à partir de maintenant.</translation>
    </message>
    <message>
        <source>The turtle gets twice as big. Its shapes get bigger and its steps get longer.</source>
        <translation>La tortue devient deux fois plus grande. Ses formes grandissent et ses pas s&apos;allongent.</translation>
    </message>
    <message>
        <source>The turtle gets half as big. Its shapes get smaller and its steps get shorter.</source>
        <translation>La tortue devient deux fois plus petite. Ses formes rapetissent et ses pas raccourcissent.</translation>
    </message>
    <message>
        <source>The turtle gets a bit bigger. Do it twice and it is twice as big.</source>
        <translation>La tortue devient un peu plus grande. Fais-le deux fois et elle est deux fois plus grande.</translation>
    </message>
    <message>
        <source>The turtle gets a bit smaller. Do it twice and it is half as big.</source>
        <translation>La tortue devient un peu plus petite. Fais-le deux fois et elle est deux fois plus petite.</translation>
    </message>
    <message>
        <source>The turtle gets just a little bigger. Use it many times to grow slowly.</source>
        <translation>La tortue devient juste un tout petit peu plus grande. Utilise-le souvent pour grandir doucement.</translation>
    </message>
    <message>
        <source>The turtle gets just a little smaller. Use it many times to shrink slowly.</source>
        <translation>La tortue devient juste un tout petit peu plus petite. Utilise-le souvent pour rapetisser doucement.</translation>
    </message>
    <message>
        <source>Lines are drawn thin from now on, one dot wide. The turtle starts with thin lines.</source>
        <translation>Les traits sont fins à partir de maintenant, un point de large. La tortue commence avec des traits fins.</translation>
    </message>
    <message>
        <source>Lines are drawn a bit thicker from now on, three dots wide.</source>
        <translation>Les traits sont un peu plus épais à partir de maintenant, trois points de large.</translation>
    </message>
    <message>
        <source>Lines are drawn thick from now on, seven dots wide.</source>
        <translation>Les traits sont épais à partir de maintenant, sept points de large.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward without drawing. One step is as long as a square is wide.</source>
        <translation>La tortue avance d&apos;un pas sans dessiner. Un pas est aussi long qu&apos;un carré est large.</translation>
    </message>
    <message>
        <source>The turtle walks one step forward and draws a line behind it.</source>
        <translation>La tortue avance d&apos;un pas et trace un trait derrière elle.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward without drawing. It keeps looking the same way.</source>
        <translation>La tortue recule d&apos;un pas sans dessiner. Elle regarde toujours du même côté.</translation>
    </message>
    <message>
        <source>The turtle walks one step backward and draws a line.</source>
        <translation>La tortue recule d&apos;un pas et trace un trait.</translation>
    </message>
    <message>
        <source>The turtle jumps back to the middle of the picture. It keeps looking the same way and draws nothing.</source>
        <translation>La tortue saute au milieu du dessin. Elle regarde toujours du même côté et ne dessine rien.</translation>
    </message>
    <message>
        <source>The turtle turns left a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>La tortue tourne à gauche d&apos;un quart de tour, comme le coin d&apos;un carré. Elle reste à sa place.</translation>
    </message>
    <message>
        <source>The turtle turns left half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>La tortue tourne à gauche de la moitié d&apos;un coin de carré. Huit fois, et elle a fait un tour complet.</translation>
    </message>
    <message>
        <source>The turtle turns left a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>La tortue tourne à gauche d&apos;un tout petit peu. Soixante fois font un tour complet, alors beaucoup font une courbe.</translation>
    </message>
    <message>
        <source>The turtle turns right a quarter of the way round, like the corner of a square. It stays on its spot.</source>
        <translation>La tortue tourne à droite d&apos;un quart de tour, comme le coin d&apos;un carré. Elle reste à sa place.</translation>
    </message>
    <message>
        <source>The turtle turns right half as much as a corner of a square. Eight of these turn it all the way round.</source>
        <translation>La tortue tourne à droite de la moitié d&apos;un coin de carré. Huit fois, et elle a fait un tour complet.</translation>
    </message>
    <message>
        <source>The turtle turns right a tiny bit. Sixty of these turn it all the way round, so many of them make a curve.</source>
        <translation>La tortue tourne à droite d&apos;un tout petit peu. Soixante fois font un tour complet, alors beaucoup font une courbe.</translation>
    </message>
    <message>
        <source>The turtle draws a square filled with its colour, with a black edge. The turtle sits in the middle and does not move.</source>
        <translation>La tortue dessine un carré rempli de sa couleur, avec un bord noir. La tortue est au milieu et ne bouge pas.</translation>
    </message>
    <message>
        <source>The turtle draws a round circle filled with its colour, with a black edge. The turtle sits in the middle.</source>
        <translation>La tortue dessine un cercle bien rond rempli de sa couleur, avec un bord noir. La tortue est au milieu.</translation>
    </message>
    <message>
        <source>The turtle draws a wide, low triangle filled with its colour. It turns with the turtle.</source>
        <translation>La tortue dessine un triangle large et bas rempli de sa couleur. Il tourne avec la tortue.</translation>
    </message>
    <message>
        <source>The turtle draws a triangle filled with its colour. Its tip points to the turtle&apos;s left.</source>
        <translation>La tortue dessine un triangle rempli de sa couleur. Sa pointe va vers la gauche de la tortue.</translation>
    </message>
    <message>
        <source>The turtle draws a rectangle, twice as long as it is high, filled with its colour. It turns with the turtle.</source>
        <translation>La tortue dessine un rectangle rempli de sa couleur, deux fois plus long que haut. Il tourne avec la tortue.</translation>
    </message>
    <message>
        <source>The turtle draws a long, thin rectangle filled with its colour. It turns with the turtle.</source>
        <translation>La tortue dessine un rectangle long et mince rempli de sa couleur. Il tourne avec la tortue.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place somewhere on the picture, chosen by chance. It draws nothing on the way.</source>
        <translation>La tortue saute à une place du dessin choisie au hasard. Elle ne dessine rien en chemin.</translation>
    </message>
    <message>
        <source>The turtle jumps to a place chosen by chance and draws a line all the way there.</source>
        <translation>La tortue saute à une place choisie au hasard et trace un trait jusque-là.</translation>
    </message>
    <message>
        <source>The turtle pours its colour where it stands. The paint spreads over every touching dot of the same colour, until it meets a line.</source>
        <translation>La tortue verse sa couleur là où elle est. La peinture coule sur tous les points qui se touchent et ont la même couleur, jusqu&apos;à un trait.</translation>
    </message>
    <message>
        <source>The whole picture becomes white again. The turtle stays where it is.</source>
        <translation>Tout le dessin redevient blanc. La tortue reste où elle est.</translation>
    </message>
    <message>
        <source>The turtle jumps to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>La tortue saute là où la souris était en dernier sur le dessin. Tant que la souris n&apos;est pas venue sur le dessin, c&apos;est le milieu.</translation>
    </message>
    <message>
        <source>The turtle draws a line to where the mouse was last seen over the picture. Until the mouse comes over the picture, that is the middle.</source>
        <translation>La tortue trace un trait jusqu&apos;à l&apos;endroit où la souris était en dernier sur le dessin. Tant que la souris n&apos;est pas venue sur le dessin, c&apos;est le milieu.</translation>
    </message>
    <message>
        <source>The next action happens 2 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>L&apos;action suivante se fait 2 fois. Mets Début du bloc et Fin du bloc autour de plusieurs actions pour toutes les répéter.</translation>
    </message>
    <message>
        <source>The next action happens 3 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>L&apos;action suivante se fait 3 fois. Mets Début du bloc et Fin du bloc autour de plusieurs actions pour toutes les répéter.</translation>
    </message>
    <message>
        <source>The next action happens 4 times. Four lines and four left turns make a square.</source>
        <translation>L&apos;action suivante se fait 4 fois. Quatre traits et quatre virages à gauche font un carré.</translation>
    </message>
    <message>
        <source>The next action happens 5 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>L&apos;action suivante se fait 5 fois. Mets Début du bloc et Fin du bloc autour de plusieurs actions pour toutes les répéter.</translation>
    </message>
    <message>
        <source>The next action happens 10 times. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>L&apos;action suivante se fait 10 fois. Mets Début du bloc et Fin du bloc autour de plusieurs actions pour toutes les répéter.</translation>
    </message>
    <message>
        <source>The next action happens 100 times. That is a lot: try it with Random Move and a small circle.</source>
        <translation>L&apos;action suivante se fait 100 fois. C&apos;est beaucoup : essaie avec Sauter au hasard et un petit cercle.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the left mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si tu tiens le bouton gauche de la souris appuyé sur le dessin. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens while you hold the right mouse button down over the picture. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si tu tiens le bouton droit de la souris appuyé sur le dessin. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when no mouse button is held down. In the example nobody pressed one, so the circle turned blue.</source>
        <translation>L&apos;action suivante se fait seulement si aucun bouton de la souris n&apos;est appuyé. Dans l&apos;exemple, personne n&apos;a appuyé, alors le cercle est devenu bleu.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on red. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du rouge. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on blue. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du bleu. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on green. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du vert. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on yellow. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du jaune. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on white, like a clean spot of the picture. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du blanc, comme un endroit propre du dessin. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on black. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur du noir. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>Begins a group of actions that count as one. Put it right after a repeat or an If, and close the group with End Block.</source>
        <translation>Commence un groupe d&apos;actions qui comptent comme une seule. Mets-le juste après une répétition ou un Si, et ferme le groupe avec Fin du bloc.</translation>
    </message>
    <message>
        <source>Ends the group that Begin Block began. The actions after it run only once again.</source>
        <translation>Termine le groupe commencé par Début du bloc. Les actions d&apos;après se font de nouveau une seule fois.</translation>
    </message>
    <message>
        <source>The whole program stops here. The actions after it do not happen.</source>
        <translation>Tout le programme s&apos;arrête ici. Les actions d&apos;après ne se font pas.</translation>
    </message>
    <message>
        <source>The turtle remembers where it is, which way it looks and how big it is, under a name. Restore Environment brings it back.</source>
        <translation>La tortue retient sous un nom où elle est, de quel côté elle regarde et sa taille. Revenir à la place la ramène.</translation>
    </message>
    <message>
        <source>The name to remember it by, for example: start</source>
        <translation>Le nom pour s&apos;en souvenir, par exemple : start</translation>
    </message>
    <message>
        <source>The turtle goes back to a place it remembered with Save Environment. It looks the same way and is as big as it was then.</source>
        <translation>La tortue revient à une place retenue avec Retenir la place. Elle regarde du même côté et a la même taille qu&apos;avant.</translation>
    </message>
    <message>
        <source>The name it was remembered by, for example: middle</source>
        <translation>Le nom sous lequel elle l&apos;a retenue, par exemple : middle</translation>
    </message>
    <message>
        <source>The turtle paints in any colour you like from now on. Pick the colour in the colour box.</source>
        <translation>La tortue peint avec la couleur que tu veux à partir de maintenant. Choisis la couleur dans la fenêtre des couleurs.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. It is kept as a number, for example 33023 is orange.</source>
        <translation>La couleur, choisie dans la fenêtre des couleurs. Elle est gardée comme un nombre, par exemple 33023 est orange.</translation>
    </message>
    <message>
        <source>Lines and edges get as thick as you say from now on. 0 means no lines at all.</source>
        <translation>Les traits et les bords ont l&apos;épaisseur que tu dis à partir de maintenant. 0 veut dire pas de trait du tout.</translation>
    </message>
    <message>
        <source>How many dots wide, for example: 6</source>
        <translation>Combien de points de large, par exemple : 6</translation>
    </message>
    <message>
        <source>Plays a sound file. The program goes on while the sound plays.</source>
        <translation>Joue un fichier son. Le programme continue pendant que le son joue.</translation>
    </message>
    <message>
        <source>The name of the sound file, next to the program, for example: chime.wav</source>
        <translation>Le nom du fichier son, à côté du programme, par exemple : chime.wav</translation>
    </message>
    <message>
        <source>Runs another program file, as if its actions were right here. Then this program goes on.</source>
        <translation>Lance un autre fichier de programme, comme si ses actions étaient ici. Ensuite ce programme continue.</translation>
    </message>
    <message>
        <source>The name of the program file, for example: star.tvk</source>
        <translation>Le nom du fichier de programme, par exemple : star.tvk</translation>
    </message>
    <message>
        <source>The next action only happens when the turtle stands on the colour you picked. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si la tortue est sur la couleur que tu as choisie. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>The colour, chosen in the colour box. For example 65535 is yellow.</source>
        <translation>La couleur, choisie dans la fenêtre des couleurs. Par exemple 65535 est jaune.</translation>
    </message>
    <message>
        <source>The next action happens as many times as you say. Put Begin Block and End Block around several actions to repeat them all.</source>
        <translation>L&apos;action suivante se fait autant de fois que tu dis. Mets Début du bloc et Fin du bloc autour de plusieurs actions pour toutes les répéter.</translation>
    </message>
    <message>
        <source>How many times: a number or a sum, for example: 8</source>
        <translation>Combien de fois : un nombre ou un calcul, par exemple : 8</translation>
    </message>
    <message>
        <source>The program waits a while before it goes on.</source>
        <translation>Le programme attend un moment avant de continuer.</translation>
    </message>
    <message>
        <source>How long to wait, in thousandths of a second: 1000 is one second. For example: 300</source>
        <translation>Combien de temps attendre, en millièmes de seconde : 1000 fait une seconde. Par exemple : 300</translation>
    </message>
    <message>
        <source>This procedure stops here, and the one that called it goes on. The actions after it in this strip do not happen.</source>
        <translation>Cette procédure s&apos;arrête ici, et celle qui l&apos;a appelée continue. Les actions d&apos;après sur cette bande ne se font pas.</translation>
    </message>
    <message>
        <source>The next action only happens when the last key you pressed is this one. In the example no key was pressed, so the circle stayed red.</source>
        <translation>L&apos;action suivante se fait seulement si la dernière touche appuyée est celle-ci. Dans l&apos;exemple, aucune touche n&apos;a été appuyée, alors le cercle est resté rouge.</translation>
    </message>
    <message>
        <source>The key, for example: x</source>
        <translation>La touche, par exemple : x</translation>
    </message>
    <message>
        <source>The turtle gets bigger or smaller by as much as you say.</source>
        <translation>La tortue devient plus grande ou plus petite, autant que tu dis.</translation>
    </message>
    <message>
        <source>How big, in percent: 200 makes it twice as big, 50 half as big, 100 keeps it. For example: 250. With Absolute ticked, 100 is the normal size.</source>
        <translation>Quelle taille, en pour cent : 200 la rend deux fois plus grande, 50 deux fois plus petite, 100 la garde. Par exemple : 250. Avec Exact coché, 100 est la taille normale.</translation>
    </message>
    <message>
        <source>The turtle turns as far as you say. Bigger numbers turn it further.</source>
        <translation>La tortue tourne autant que tu dis. Plus le nombre est grand, plus elle tourne.</translation>
    </message>
    <message>
        <source>How far to turn left, in degrees: 90 is a corner, 360 all the way round, a minus sign turns right. For example: 30. With Absolute ticked the turtle looks that way: 0 is right, 90 is up.</source>
        <translation>De combien tourner à gauche, en degrés : 90 est un coin, 360 un tour complet, un signe moins tourne à droite. Par exemple : 30. Avec Exact coché, la tortue regarde de ce côté : 0 est à droite, 90 en haut.</translation>
    </message>
    <message>
        <source>The turtle jumps to a new place without drawing.</source>
        <translation>La tortue saute à une nouvelle place sans dessiner.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. For example 2 and 0 is two steps forward. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up, like -4 and 2 in the example.</source>
        <translation>Deux nombres : des pas en avant et des pas vers la gauche. Par exemple 2 et 0 font deux pas en avant. Avec Exact coché, c&apos;est une place sur le dessin : 0 et 0 est le milieu, puis à droite et en haut, comme -4 et 2 dans l&apos;exemple.</translation>
    </message>
    <message>
        <source>The turtle draws a line to a new place.</source>
        <translation>La tortue trace un trait jusqu&apos;à une nouvelle place.</translation>
    </message>
    <message>
        <source>Two numbers: steps forward, and steps to the left. With Absolute ticked they are a place on the picture: 0 and 0 is the middle, then right and up. For example: 4 and -2.</source>
        <translation>Deux nombres : des pas en avant et des pas vers la gauche. Avec Exact coché, c&apos;est une place sur le dessin : 0 et 0 est le milieu, puis à droite et en haut. Par exemple : 4 et -2.</translation>
    </message>
    <message>
        <source>Draws a picture from a file, with the turtle in its middle. It grows and shrinks with the turtle.</source>
        <translation>Dessine une image d&apos;un fichier, avec la tortue au milieu. Elle grandit et rapetisse avec la tortue.</translation>
    </message>
    <message>
        <source>The name of the picture file, for example: smile.bmp. With Absolute ticked the picture keeps its own size.</source>
        <translation>Le nom du fichier image, par exemple : smile.bmp. Avec Exact coché, l&apos;image garde sa propre taille.</translation>
    </message>
    <message>
        <source>Saves the picture as it is now into a file. You can draw it again later with Load Image from File.</source>
        <translation>Enregistre le dessin tel qu&apos;il est dans un fichier. Tu pourras le redessiner plus tard avec Charger une image.</translation>
    </message>
    <message>
        <source>The name of the file to write, for example: my-picture.bmp</source>
        <translation>Le nom du fichier à écrire, par exemple : my-picture.bmp</translation>
    </message>
    <message>
        <source>Writes your words on the picture, with the turtle in their middle. They grow and shrink with the turtle.</source>
        <translation>Écrit tes mots sur le dessin, avec la tortue au milieu. Ils grandissent et rapetissent avec la tortue.</translation>
    </message>
    <message>
        <source>The words to write, for example: Hello! With Absolute ticked they keep one size.</source>
        <translation>Les mots à écrire, par exemple : Bonjour ! Avec Exact coché, ils gardent la même taille.</translation>
    </message>
    <message>
        <source>Writes your words the way the turtle looks, so they can go up, down or slanted.</source>
        <translation>Écrit tes mots dans le sens où regarde la tortue. Ils peuvent monter, descendre ou pencher.</translation>
    </message>
    <message>
        <source>Gives a name to a number, so the program can use it later. Some names move the turtle: x, y, angle, size and color.</source>
        <translation>Donne un nom à un nombre, pour que le programme s&apos;en serve plus tard. Certains noms font bouger la tortue : x, y, angle, size et color.</translation>
    </message>
    <message>
        <source>The name, and its number or a sum. For example: n and 3, or n and n + 1.</source>
        <translation>Le nom, et son nombre ou un calcul. Par exemple : n et 3, ou n et n + 1.</translation>
    </message>
    <message>
        <source>The next action only happens when what you write is true. Otherwise it is skipped.</source>
        <translation>L&apos;action suivante se fait seulement si ce que tu écris est vrai. Sinon, elle est sautée.</translation>
    </message>
    <message>
        <source>Something that is true or not, for example: x &lt; 2. That means: the turtle is not yet 2 steps right of the middle.</source>
        <translation>Quelque chose de vrai ou de faux, par exemple : x &lt; 2. Cela veut dire : la tortue n&apos;est pas encore à 2 pas à droite du milieu.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 1, then comes back here. A strip can even call itself to draw again and again.</source>
        <translation>Fait les actions de la bande 1, puis revient ici. Une bande peut même s&apos;appeler elle-même pour dessiner encore et encore.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 2, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Fait les actions de la bande 2, puis revient ici. Utilise-la pour dessiner la même chose plusieurs fois.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 3, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Fait les actions de la bande 3, puis revient ici. Utilise-la pour dessiner la même chose plusieurs fois.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 4, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Fait les actions de la bande 4, puis revient ici. Utilise-la pour dessiner la même chose plusieurs fois.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 5, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Fait les actions de la bande 5, puis revient ici. Utilise-la pour dessiner la même chose plusieurs fois.</translation>
    </message>
    <message>
        <source>Runs the actions of strip 6, then comes back here. Use it to draw the same thing many times.</source>
        <translation>Fait les actions de la bande 6, puis revient ici. Utilise-la pour dessiner la même chose plusieurs fois.</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Tuvik: Guide</source>
        <translation>Tuvik : Guide</translation>
    </message>
    <message>
        <source>Tuvik: Guide - %1</source>
        <translation>Tuvik : Guide - %1</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Valeurs :</translation>
    </message>
    <message>
        <source>none. Just drop it on a strip.</source>
        <translation>aucune. Pose-la simplement sur une bande.</translation>
    </message>
    <message>
        <source>Palette pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source>The program that drew it:</source>
        <translation>Le programme qui l&apos;a dessiné :</translation>
    </message>
    <message>
        <source>Proc %1</source>
        <translation>Proc. %1</translation>
    </message>
    <message>
        <source>Commands and pages</source>
        <translation>Commandes et pages</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Page du guide</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>Quand quelque chose ne marche pas</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s&apos;est passé</translation>
    </message>
    <message>
        <source>What to try</source>
        <translation>Ce que tu peux essayer</translation>
    </message>
    <message>
        <source>No command matches &quot;%1&quot;.</source>
        <translation>Aucune commande ne correspond à &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Type a word to find the commands that have it; Tab goes on to the list</source>
        <translation>Tape un mot pour trouver les commandes qui le contiennent ; Tab passe à la liste</translation>
    </message>
    <message>
        <source>Up and Down go from page to page; the page beside shows the one you are on</source>
        <translation>Haut et Bas passent d&apos;une page à l&apos;autre ; à côté s&apos;affiche celle où tu es</translation>
    </message>
    <message>
        <source>The arrow keys read the page line by line; Esc puts the guide away</source>
        <translation>Les flèches lisent la page ligne par ligne ; Échap range le guide</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>by the Tuvik team</source>
        <translation>par l&apos;équipe Tuvik</translation>
    </message>
    <message>
        <source>Press F1 to open the guide.</source>
        <translation>Appuie sur F1 pour ouvrir le guide.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Comme l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>ListingWindow</name>
    <message>
        <source>Printing the Program</source>
        <translation>Imprimer le programme</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimer le programme</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No printer is set up. Do you want to save the listing as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est prête. Veux-tu plutôt enregistrer la liste dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>Poubelle</translation>
    </message>
    <message>
        <source>Takes away an action dropped on it; Delete does so on a strip</source>
        <translation>Enlève une action lâchée dessus ; sur une bande, Suppr fait pareil</translation>
    </message>
    <message>
        <source>Command pages</source>
        <translation>Pages d&apos;actions</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Error: %1 At %2</source>
        <translation>Erreur : %1 À %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused before %1</source>
        <translation>En pause avant %1</translation>
    </message>
    <message>
        <source>Run started</source>
        <translation>Programme lancé</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Programme terminé</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error: Too many different saved environments.</source>
        <translation>Erreur : trop de places différentes retenues.</translation>
    </message>
    <message>
        <source>Procedures are nested too deep.</source>
        <translation>Les procédures s&apos;appellent trop de fois les unes dans les autres.</translation>
    </message>
    <message>
        <source>Too many nested programs.</source>
        <translation>Trop de programmes les uns dans les autres.</translation>
    </message>
    <message>
        <source>The listing could not be printed.</source>
        <translation>La liste n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>This procedure is full: it holds 28 actions.</source>
        <translation>Cette procédure est pleine : elle a déjà 28 actions.</translation>
    </message>
    <message>
        <source>Impossible Drag</source>
        <translation>Impossible de glisser ici</translation>
    </message>
    <message>
        <source>Program has changed. Do you want to save it?</source>
        <translation>Le programme a changé. Veux-tu l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Screen size is too small. 800x600 is the minimum.</source>
        <translation>L&apos;écran est trop petit. Il faut au moins 800x600.</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Un nombre est illisible.</translation>
    </message>
    <message>
        <source>Error readin file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>Unknown file type.</source>
        <translation>Ce n&apos;est pas un fichier Tuvik.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Le fichier image est abîmé.</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Le fichier d&apos;icône est abîmé.</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le fichier de dessin est abîmé.</translation>
    </message>
    <message>
        <source>variable %1  does not exist.</source>
        <translation>La variable %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot create variable %1. Too many variable.</source>
        <translation>Pas de place pour la variable %1 : il y a déjà trop de variables.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Error in expression &quot;%1&quot; at position %2.</source>
        <translation>Erreur dans la valeur &quot;%1&quot; à la position %2.</translation>
    </message>
    <message>
        <source>Cannot find program file: %1</source>
        <translation>Fichier de programme introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot find image file: %1</source>
        <translation>Fichier image introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot find sound file: %1</source>
        <translation>Fichier son introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot play %1: not a valid MIDI file</source>
        <translation>Impossible de jouer %1 : ce n&apos;est pas un vrai fichier MIDI.</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Type de fichier image inconnu (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Le nombre est trop grand.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>On ne peut pas diviser par zéro.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ce calcul n&apos;a pas de réponse.</translation>
    </message>
    <message>
        <source>Stack overflow</source>
        <translation>Le programme est allé trop profond.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>PalettePage</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>RunBox</name>
    <message>
        <source>What does this mean?</source>
        <translation>Qu&apos;est-ce que ça veut dire ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>In procedure %1, action %2: %3</source>
        <translation>Dans la procédure %1, action %2 : %3</translation>
    </message>
</context>
<context>
    <name>ValueDialog</name>
    <message>
        <source>Supply a value</source>
        <translation>Donne une valeur</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ValuePrompt</name>
    <message>
        <source>Environment name:</source>
        <translation>Nom de la place :</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>Sound filename:</source>
        <translation>Fichier son :</translation>
    </message>
    <message>
        <source>Program filename:</source>
        <translation>Fichier programme :</translation>
    </message>
    <message>
        <source>Number of Repeats:</source>
        <translation>Nombre de fois :</translation>
    </message>
    <message>
        <source>Sleep Time (ms):</source>
        <translation>Attente (ms) :</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Touche :</translation>
    </message>
    <message>
        <source>Size Increase (%):</source>
        <translation>Taille en plus (%) :</translation>
    </message>
    <message>
        <source>Rotation (degrees):</source>
        <translation>Rotation (degrés) :</translation>
    </message>
    <message>
        <source>Amount along angle:</source>
        <translation>Pas en avant :</translation>
    </message>
    <message>
        <source>Amount perpendicular:</source>
        <translation>Pas à gauche :</translation>
    </message>
    <message>
        <source>Image filename:</source>
        <translation>Fichier image :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nom de la variable :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Condition :</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Built-in variables (%1)</source>
        <translation>Variables de base (%1)</translation>
    </message>
    <message>
        <source>Your variables (%1)</source>
        <translation>Tes variables (%1)</translation>
    </message>
    <message>
        <source>Turtle at %1, %2, facing %3° (%4), size %5%, color %6</source>
        <translation>Tortue en %1, %2, tournée à %3° (%4), taille %5%, couleur %6</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>up and right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>up and left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>down and left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>down and right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>a mix of red %1, green %2, blue %3</source>
        <translation>un mélange de rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>No key pressed yet</source>
        <translation>Aucune touche appuyée</translation>
    </message>
    <message>
        <source>Last key: %1</source>
        <translation>Dernière touche : %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>key number %1</source>
        <translation>touche numéro %1</translation>
    </message>
    <message>
        <source>Mouse at %1, %2, %3</source>
        <translation>Souris en %1, %2, %3</translation>
    </message>
    <message>
        <source>no button pressed</source>
        <translation>aucun bouton appuyé</translation>
    </message>
    <message>
        <source>left button pressed</source>
        <translation>bouton gauche appuyé</translation>
    </message>
    <message>
        <source>right button pressed</source>
        <translation>bouton droit appuyé</translation>
    </message>
    <message>
        <source>both buttons pressed</source>
        <translation>deux boutons appuyés</translation>
    </message>
    <message>
        <source>Exact values</source>
        <translation>Valeurs exactes</translation>
    </message>
    <message>
        <source>Turtle, key and mouse</source>
        <translation>Tortue, touche et souris</translation>
    </message>
    <message>
        <source>Up and Down read the sentences one by one</source>
        <translation>Haut et Bas lisent les phrases une par une</translation>
    </message>
    <message>
        <source>Variables and their values</source>
        <translation>Les variables et leurs valeurs</translation>
    </message>
    <message>
        <source>Up and Down go from variable to variable; Enter or Space folds and unfolds a group</source>
        <translation>Haut et Bas passent d&apos;une variable à l&apos;autre ; Entrée ou Espace ferme et ouvre un groupe</translation>
    </message>
    <message>
        <source>%1, folded</source>
        <translation>%1, fermé</translation>
    </message>
    <message>
        <source>%1, unfolded</source>
        <translation>%1, ouvert</translation>
    </message>
    <message>
        <source>Enter or Space folds and unfolds this group</source>
        <translation>Entrée ou Espace ferme et ouvre ce groupe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, about %2</source>
        <translation>%1, environ %2</translation>
    </message>
    <message>
        <source>a variable without a name</source>
        <translation>une variable sans nom</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <source>Shows every variable with its exact value, to copy</source>
        <translation>Montre chaque variable avec sa valeur exacte, à copier</translation>
    </message>
    <message>
        <source>Every variable with its exact value, one on each line</source>
        <translation>Chaque variable avec sa valeur exacte, une par ligne</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
</context>
</TS>
