<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Geschrieben von den Ambrel-Entwicklern; erreichbar über den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 die Ambrel-Entwickler</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Mehr dazu in readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Ambrel-Handbuch: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Farbe: %1, nächste darstellbare: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Linkes Ende des Verlaufs</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Rechtes Ende des Verlaufs</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>ausgewählt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, eine Farbpipette: eine Farbe mischen und als Text kopieren.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>unbekannte Option „%1“ (siehe „%2 --help“)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>Einstellungen nicht gespeichert: %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: „%2“ ist keine Farbe (zum Beispiel %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: braucht zwei Farben, die des Texts und die des Hintergrunds</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Den WCAG-Kontrast der Textfarbe FG auf dem Hintergrund BG ausgeben (jede Farbe, die --color nimmt): das Verhältnis und fünf Urteile, eines je Zeile, und beenden.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Mit dieser Farbe statt der gespeicherten beginnen: eine Web-Farbe (%1, ein CSS-Farbname) oder die Zahl des Dezimalformats, Rot im niedrigsten Byte; zum Beispiel %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: „%1“ ist kein Format (eines von %2 oder template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Sofort eine Farbe vom Bildschirm aufnehmen, ohne Fenster, sie als #rrggbb (oder im Format von --print) ausgeben und beenden; Esc oder ein Fehler beendet mit 1. Die Einstellungsdatei wird weder gelesen noch geschrieben, der Verlauf nur mit --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Mit --pick: den ausgegebenen Text auch in die Zwischenablage legen; er bleibt dort nach dem Beenden, bis ein anderes Programm die Zwischenablage übernimmt.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Mit --pick: die aufgenommene Farbe in den Verlauf aufnehmen.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Beim Beenden die angezeigte Farbe im FORMAT ausgeben: %1; oder „template:TEXT“, wobei {r}, {g}, {b}, {h}, {s}, {l} und {FORMAT} für die Teile und Schreibweisen der Farbe stehen und {{ und }} für geschweifte Klammern. Mit --pick die aufgenommene Farbe.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>„}“ schließt kein Feld (eine Klammer schreibt man „}}“)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>„{“ öffnet ein Feld, das nicht geschlossen wird (eine Klammer schreibt man „{{“)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>kein Feld „{%1}“ (Felder: r, g, b, h, s, l und die Formatnamen)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>Anzeige %1 und Wayland-Anzeige %2 lassen sich nicht öffnen</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>Wayland-Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>keine Anzeige zu öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>keine Anzeige zu öffnen (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>keine Anzeige zu öffnen (WAYLAND_DISPLAY ist nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Farbe/Füllung</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>Maus oder Tastatur sind von einem anderen Programm belegt: Es kann keine Farbe vom Bildschirm aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>keine Farbe aufgenommen: Auswahl abgebrochen.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>keine Farbe aufgenommen: innerhalb von %1 s keine Auswahl.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>der Text ist nicht in die Zwischenablage gelangt: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>die Anzeige hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>die Anzeige hat die Zwischenablage nicht übergeben</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Es kann keine Farbe vom Bildschirm aufgenommen werden: Der Desktop-Dienst dafür (xdg-desktop-portal) antwortet nicht.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>Der Desktop hat das Aufnehmen einer Farbe vom Bildschirm nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Farbe einfügen (kein Text in der Zwischenablage)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Farbe einfügen (keine Farbe in der Zwischenablage)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>Kein Text in der Zwischenablage</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 ist keine Farbe:
weder Web-Schreibweise (#9aff00, rgb(), hsl(), Name) noch %2-Schreibweise</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>Keine Farbe in der Zwischenablage: Der Text ist zu lang</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>Das Programm, dem die Zwischenablage gehört, antwortet nicht</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>Die abgelegte Farbe ist nicht lesbar: Ein %1-Eintrag muss 8 Bytes haben, gekommen sind %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>Das Abgelegte enthält keinen Text</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>Das Abgelegte ist keine Farbe</translation>
    </message>
</context>
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Text und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Anforderungen der WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, ab %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Nächste bestehende Textfarbe</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>keine Helligkeit besteht</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Bei Farbsehschwächen</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Hintergrund: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Muster: Text %1 auf Hintergrund %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Kontrast %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: keine Helligkeit besteht</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Vorschlag, %1: %2, Kontrast %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (unverändert)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, unverändert</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>Deuteranopie</translation>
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
        <translation>%1: Text %2 auf Hintergrund %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: Kontrast %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 zu 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA für normalen Text</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA für großen Text</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA für normalen Text</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA für großen Text</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Kein Text: Bedienelemente</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>Kontrast…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Text, eine Farbe je Zeile (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Palette speichern…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Palette öffnen…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>Die Datei enthält keine Farben</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Farben: %1, übersprungene Zeilen: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Palette öffnen</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Palette speichern</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Was speichern:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Anzahl der Stufen (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Paletten (*.gpl *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Normaler Text, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Großer Text, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Großer fetter Text, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
