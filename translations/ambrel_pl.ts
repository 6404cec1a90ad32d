<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Napisany przez twórców Ambrel; kontakt przez system zgłoszeń projektu</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 twórcy Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Więcej informacji w pliku readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Podręcznik użytkownika Ambrel: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Kolor: %1, najbliższy wyświetlalny: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Lewy koniec gradientu</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Prawy koniec gradientu</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>wybrany</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, próbnik kolorów: zmieszaj kolor i skopiuj go jako tekst.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>WARTOŚĆ</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>nieznana opcja „%1” (zob. „%2 --help”)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>ustawień nie zapisano: nie można zapisać %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: „%2” nie jest kolorem (np. %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: potrzebne są dwa kolory, tekstu i tła</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Wypisz kontrast WCAG koloru tekstu FG na tle BG (dowolne kolory, które przyjmuje --color): stosunek i pięć ocen, po jednej w wierszu, i zakończ.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Zacznij od tego koloru zamiast zapisanego: kolor sieciowy (%1, nazwa koloru CSS) lub liczba formatu dziesiętnego, czerwony w najniższym bajcie; na przykład %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: „%1” nie jest formatem (jeden z: %2 lub template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Od razu pobierz kolor z ekranu, bez okna, wypisz go jako #rrggbb (lub w formacie --print) i zakończ; Esc lub błąd kończy z kodem 1. Plik ustawień nie jest ani czytany, ani zapisywany, historia też nie, chyba że podano --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Z --pick: umieść wypisany tekst także w schowku; zostaje tam po zakończeniu programu, dopóki inny program nie przejmie schowka.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Z --pick: dodaj pobrany kolor do historii.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Po zakończeniu programu wypisz pokazany kolor w formacie FORMAT: %1; albo „template:TEXT”, gdzie {r}, {g}, {b}, {h}, {s}, {l} i {FORMAT} oznaczają części i zapisy koloru, a {{ i }} nawiasy klamrowe. Z --pick — pobrany kolor.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>„}” nie zamyka żadnego pola (nawias klamrowy zapisuje się jako „}}”)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>„{” otwiera niezamknięte pole (nawias klamrowy zapisuje się jako „{{”)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>brak pola „{%1}” (pola: r, g, b, h, s, l i nazwy formatów)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>nie można otworzyć ekranu %1 ani ekranu Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>nie można otworzyć ekranu %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>nie można otworzyć ekranu Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>nie można otworzyć ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>nie można otworzyć ekranu (nie ustawiono DISPLAY)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>nie można otworzyć ekranu (nie ustawiono WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Kolor/Wypełnienie</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Kolory systemowe</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Wybór</translation>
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
        <translation>Mysz lub klawiatura jest zajęta przez inny program: nie można pobrać koloru z ekranu.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>nie pobrano koloru: wybór anulowano.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>nie pobrano koloru: brak wyboru w ciągu %1 s.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>tekst nie trafił do schowka: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>ekran nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>ekran nie oddał schowka</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Nie można pobrać koloru z ekranu: usługa pulpitu do tego (xdg-desktop-portal) nie odpowiada.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>Pulpit nie pozwolił pobrać koloru z ekranu.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Wklej kolor</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Wklej kolor (brak tekstu w schowku)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Wklej kolor (w schowku nie ma koloru)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>Brak tekstu w schowku</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 nie jest kolorem:
ani zapis sieciowy (#9aff00, rgb(), hsl(), nazwa), ani zapis %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Pobierz kolor z ekranu</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>W schowku nie ma koloru: tekst jest za długi</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>Program będący właścicielem schowka nie odpowiada</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>Nie odczytano upuszczonego koloru: zapis %1 musi mieć 8 bajtów, a przyszło %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>Upuszczony element nie zawiera tekstu</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>Upuszczony element nie jest kolorem</translation>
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
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Zamień tekst i tło</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Wymagania WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, od %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Najbliższy spełniający kolor tekstu</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>żadna jasność nie spełnia</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Przy zaburzeniach widzenia barw</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Tekst: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Tło: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Próbka: tekst %1 na tle %2</translation>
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
        <translation>tak</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: żadna jasność nie spełnia</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Podpowiedź, %1: %2, kontrast %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (bez zmian)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, bez zmian</translation>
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
        <translation>Achromatopsja</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: tekst %2 na tle %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: kontrast %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>pl_PL</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 do 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA dla zwykłego tekstu</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA dla dużego tekstu</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA dla zwykłego tekstu</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA dla dużego tekstu</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Nie tekst: elementy interfejsu</translation>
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
        <translation>Ostatnie kolory</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Paleta GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Właściwości CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Tekst, kolor w wierszu (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Zapisz paletę…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Otwórz paletę…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>Plik nie zawiera kolorów</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Kolory: %1, pominięte wiersze: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Otwórz paletę</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Zapisz paletę</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Co zapisać:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Liczba kroków (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Palety (*.gpl *.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Zwykły tekst, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Duży tekst, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Duży pogrubiony tekst, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
