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
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>option inconnue « %1 » (voir « %2 --help »)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>réglages non enregistrés : impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1 : « %2 » n&apos;est pas une couleur (essayez %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation> : il faut deux couleurs, celle du texte et celle du fond</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Afficher le contraste WCAG de la couleur de texte FG sur le fond BG (toute couleur que prend --color) : le rapport et cinq verdicts, un par ligne, puis quitter.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Démarrer avec cette couleur au lieu de celle enregistrée : une couleur web (%1, un nom de couleur CSS) ou le nombre du format décimal, le rouge dans l&apos;octet de poids faible ; par exemple %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print : « %1 » n&apos;est pas un format (l&apos;un de %2, ou template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Prélever tout de suite une couleur à l&apos;écran, sans la fenêtre, l&apos;afficher en #rrggbb (ou au format de --print) et quitter ; Échap ou un échec quitte avec 1. Le fichier de réglages n&apos;est ni lu ni écrit, l&apos;historique non plus sans --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Avec --pick : mettre aussi le texte affiché dans le presse-papiers ; il y reste après la fin du programme, jusqu&apos;à ce qu&apos;un autre programme prenne le presse-papiers.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Avec --pick : ajouter la couleur prélevée à l&apos;historique.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>À la fin du programme, afficher la couleur montrée au FORMAT : %1 ; ou « template:TEXT », où {r}, {g}, {b}, {h}, {s}, {l} et {FORMAT} désignent les composantes et écritures de la couleur, et {{ et }} des accolades. Avec --pick, la couleur prélevée.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>« } » ne ferme aucun champ (écrivez « }} » pour une accolade)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>« { » ouvre un champ qui n&apos;est pas fermé (écrivez « {{ » pour une accolade)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>aucun champ « {%1} » (champs : r, g, b, h, s, l et les noms de format)</translation>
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
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>le texte n&apos;est pas arrivé dans le presse-papiers : %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>l&apos;affichage n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>l&apos;affichage n&apos;a pas cédé le presse-papiers</translation>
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
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Échanger texte et fond</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Exigences WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, dès %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Couleur de texte conforme la plus proche</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>aucune luminosité ne convient</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Avec des troubles de la vision des couleurs</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Texte : %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Fond : %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Exemple : texte %1 sur fond %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1 : aucune luminosité ne convient</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Suggestion, %1 : %2, contraste %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (inchangée)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, inchangée</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1 : texte %2 sur fond %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1 : contraste %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 pour 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA pour texte normal</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA pour grand texte</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA pour texte normal</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA pour grand texte</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Hors texte : éléments d&apos;interface</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>Contraste…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Propriétés CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Texte, une couleur par ligne (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Enregistrer la palette…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Ouvrir une palette…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Impossible d&apos;écrire « %1 » : %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>Le fichier ne contient aucune couleur</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Couleurs : %1, lignes ignorées : %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Ouvrir une palette</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Que faut-il enregistrer :</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Nombre de pas (%1–%2) :</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Palettes (*.gpl *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Texte normal, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Grand texte, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Grand texte gras, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
