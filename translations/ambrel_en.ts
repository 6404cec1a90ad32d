<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 the Ambrel developers</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>See readme.html for more information.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Ambrel user guide: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Colour: %1, nearest displayable: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Left end of the gradient</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Right end of the gradient</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, a colour picker: mix a colour and copy it as text.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>unknown option &apos;%1&apos; (see &apos;%2 --help&apos;)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>settings not saved: %1 could not be written</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: &apos;%2&apos; is not a colour (try %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: needs two colours, the text&apos;s and the background&apos;s</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Print the WCAG contrast of text colour FG on background BG (any colour --color takes): the ratio and five verdicts, one a line, and exit.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Start with this colour instead of the saved one: a web colour (%1, a CSS colour name) or the decimal format&apos;s number, red in the lowest byte; for example %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: &apos;%1&apos; is no format (one of %2, or template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Pick a colour from the screen at once, without the window, print it as #rrggbb (or in the --print format) and exit; Esc or a failure exits 1. The settings file is neither read nor written, nor the history unless --remember is given.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>With --pick: put the printed text on the clipboard as well; it stays there after the program has ended, until another program takes the clipboard.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>With --pick: add the colour picked to the history.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>When the program ends, print the colour shown in FORMAT: %1; or &apos;template:TEXT&apos;, where {r}, {g}, {b}, {h}, {s}, {l} and {FORMAT} stand for the colour&apos;s parts and texts, and {{ and }} for braces. With --pick, the colour picked.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>a &apos;}&apos; closes no field (write &apos;}}&apos; for a brace)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>a &apos;{&apos; opens a field that is not closed (write &apos;{{&apos; for a brace)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>no field &apos;{%1}&apos; (fields: r, g, b, h, s, l and the format names)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>cannot open display %1 or Wayland display %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>cannot open display %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>cannot open Wayland display %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>cannot open a display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>cannot open a display (WAYLAND_DISPLAY is not set)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Colour/Fill</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Select...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>System colours</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Select</translation>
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
        <translation>Another program holds the mouse or the keyboard: the colour cannot be picked from the screen.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>no colour picked: the pick was cancelled.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>no colour picked: no choice was made within %1 s.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>the text did not reach the clipboard: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>the display did not answer in time</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>the display did not hand over the clipboard</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>The colour cannot be picked from the screen: the desktop service for it (xdg-desktop-portal) does not answer.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>The desktop did not let the colour be picked from the screen.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Paste colour</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copy as</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Paste colour (no text on the clipboard)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Paste colour (the clipboard holds no colour)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>No text on the clipboard</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 is not a colour:
neither web notation (#9aff00, rgb(), hsl(), a name) nor %2 notation</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Pick colour from screen</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>The clipboard holds no colour: the text is too long</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>The program that owns the clipboard does not answer</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>The dropped colour could not be read: a %1 record must hold 8 bytes, and %2 came</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>The dropped item holds no text</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>The dropped item is not a colour</translation>
    </message>
</context>
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Swap text and background</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>WCAG 2.2 requirements</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, from %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Nearest passing text colour</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>no lightness passes</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>With colour vision deficiencies</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Background: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Sample: text %1 on background %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Contrast %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: no lightness passes</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Suggestion, %1: %2, contrast %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (unchanged)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, unchanged</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>Achromatopsia</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: text %2 on background %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: contrast %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 to 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA for normal text</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA for large text</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA for normal text</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA for large text</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Non-text: interface parts</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>Contrast…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Recent colours</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>GIMP palette (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>CSS properties (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Text, a colour a line (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Save palette…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Open palette…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Could not write “%1”: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>The file holds no colours</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Colours: %1, lines skipped: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Open palette</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Could not read “%1”.</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Save palette</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>What to save:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Number of steps (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Palettes (*.gpl *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Normal text, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Large text, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Large bold text, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
