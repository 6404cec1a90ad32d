<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Écrit par les développeurs d&apos;Ambrel ; contactez-les via le suivi des tickets du projet</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 les développeurs d&apos;Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Plus d&apos;informations dans readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Guide d&apos;utilisation d&apos;Ambrel : %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Couleur : %1, la plus proche affichable : %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Extrémité gauche du dégradé</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Extrémité droite du dégradé</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>sélectionnée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Usage : %1 [options]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, un sélecteur de couleur : composez une couleur et copiez-la sous forme de texte.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1.</source>
        <translation>À la fin du programme, afficher la couleur montrée au FORMAT : %1.</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется.</source>
        <translation>Prélever tout de suite une couleur à l&apos;écran, sans la fenêtre, l&apos;afficher en #rrggbb et quitter ; Échap ou un échec quitte avec 1. Le fichier de réglages n&apos;est ni lu ni écrit.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2)</source>
        <translation>--print : « %1 » n&apos;est pas un format (l&apos;un de %2)</translation>
    </message>
    <message>
        <source>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange или 65434</source>
        <translation>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange ou 65434</translation>
    </message>
    <message>
        <source>--color: «%1» — не цвет (например, %2)</source>
        <translation>--color : « %1 » n&apos;est pas une couleur (essayez %2)</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (#rrggbb, rgb(), hsl(), hwb(), имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %1.</source>
        <translation>Démarrer avec cette couleur au lieu de celle enregistrée : une couleur web (#rrggbb, rgb(), hsl(), hwb(), un nom de couleur CSS) ou le nombre du format décimal, le rouge dans l&apos;octet de poids faible ; par exemple %1.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>option inconnue « %1 » (voir « %2 --help »)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>réglages non enregistrés : impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1 ou l&apos;affichage Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>impossible d&apos;ouvrir un affichage (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>impossible d&apos;ouvrir un affichage (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>impossible d&apos;ouvrir un affichage (WAYLAND_DISPLAY n&apos;est pas défini)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Couleur/Fond</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Couleurs système</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>La souris ou le clavier est pris par un autre programme : impossible de prélever une couleur à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>aucune couleur prélevée : le choix a été annulé.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>aucune couleur prélevée : aucun choix en %1 s.</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Impossible de prélever une couleur à l&apos;écran : le service du bureau prévu pour cela (xdg-desktop-portal) ne répond pas.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>Le bureau n&apos;a pas permis de prélever une couleur à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copier en</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Coller la couleur (pas de texte dans le presse-papiers)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Coller la couleur (le presse-papiers ne contient pas de couleur)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>Pas de texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 n&apos;est pas une couleur :
ni notation web (#9aff00, rgb(), hsl(), nom), ni notation %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>Le presse-papiers ne contient pas de couleur : le texte est trop long</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>Le programme qui détient le presse-papiers ne répond pas</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>La couleur déposée n&apos;a pas pu être lue : un enregistrement %1 doit faire 8 octets, il en est venu %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>L&apos;élément déposé ne contient pas de texte</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>L&apos;élément déposé n&apos;est pas une couleur</translation>
    </message>
</context>
</TS>
