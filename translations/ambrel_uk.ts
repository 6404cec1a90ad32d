<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Написано розробниками Ambrel; зв&apos;язатися з ними можна через систему звернень проєкту</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 розробники Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Докладніше — у readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Посібник користувача Ambrel: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Градієнт</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Колір: %1, найближчий відображуваний: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Лівий кінець градієнта</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Правий кінець градієнта</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>вибрано</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, піпетка кольору: змішайте колір і скопіюйте його як текст.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>ЗНАЧЕННЯ</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>невідомий параметр «%1» (див. «%2 --help»)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>налаштування не збережено: не вдалося записати %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: «%2» — не колір (наприклад, %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: потрібні два кольори, тексту й фону</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Вивести контраст WCAG кольору тексту ТЕКСТ на тлі ФОН (будь-які кольори, які приймає --color): відношення й п&apos;ять оцінок, по одній у рядку, і вийти.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>ТЕКСТ&gt; &lt;ФОН</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Почати з цього кольору замість збереженого: веб-колір (%1, назва кольору CSS) або число десяткового формату, червоний у молодшому байті; наприклад, %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: «%1» — не формат (один із: %2 або template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Одразу взяти колір з екрана, без вікна, вивести його як #rrggbb (або у форматі --print) і вийти; за Esc або збою код виходу 1. Файл налаштувань не читається і не записується, історія теж, якщо не задано --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>З --pick: покласти виведений текст і в буфер обміну; він лишається там і після виходу з програми, доки буфер обміну не займе інша програма.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>З --pick: додати взятий колір до історії.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Після завершення програми вивести показаний колір у форматі ФОРМАТ: %1; або «template:TEXT», де {r}, {g}, {b}, {h}, {s}, {l} і {FORMAT} позначають частини й записи кольору, а {{ і }} — фігурні дужки. З --pick — узятий колір.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>«}» не закриває жодного поля (дужка пишеться як «}}»)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>«{» відкриває незакрите поле (дужка пишеться як «{{»)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>немає поля «{%1}» (поля: r, g, b, h, s, l та назви форматів)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>не вдається відкрити дисплей %1 або дисплей Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>не вдається відкрити дисплей %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>не вдається відкрити дисплей Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>не вдається відкрити дисплей (не задано ні DISPLAY, ні WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>не вдається відкрити дисплей (не задано DISPLAY)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>не вдається відкрити дисплей (не задано WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Колір/Заливка</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Вибрати...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Системні кольори</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Вибір</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Система</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>Миша або клавіатура зайняті іншою програмою: взяти колір з екрана неможливо.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>колір не взято: вибір скасовано.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>колір не взято: за %1 с вибір не зроблено.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>текст не потрапив до буфера обміну: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>дисплей не відповів вчасно</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>дисплей не віддав буфер обміну</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Взяти колір з екрана неможливо: служба робочого столу для цього (xdg-desktop-portal) не відповідає.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>Робочий стіл не дозволив взяти колір з екрана.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Вставити колір</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Вставити колір (у буфері обміну немає тексту)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Вставити колір (у буфері обміну не колір)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>У буфері обміну немає тексту</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 — не колір:
ні веб-запис (#9aff00, rgb(), hsl(), назва), ні запис %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Взяти колір з екрана</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>У буфері обміну не колір: текст задовгий</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>Програма, якій належить буфер обміну, не відповідає</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>Перетягнутий колір не прочитано: у записі %1 має бути 8 байтів, а надійшло %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>Перетягнуте не містить тексту</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>Перетягнуте — не колір</translation>
    </message>
</context>
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Поміняти місцями текст і фон</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Вимоги WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, від %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Найближчий прохідний колір тексту</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>жодна світлота не проходить</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>За порушень колірного зору</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Текст: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Фон: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Зразок: текст %1 на тлі %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Контраст %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>так</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: жодна світлота не проходить</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Підказка, %1: %2, контраст %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (без змін)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, без змін</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>Протанопія</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>Дейтеранопія</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>Тританопія</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>Ахроматопсія</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: текст %2 на тлі %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: контраст %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>uk_UA</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 до 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA для звичайного тексту</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA для великого тексту</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA для звичайного тексту</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA для великого тексту</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Не текст: елементи інтерфейсу</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>Контраст…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Нещодавні кольори</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Палітра GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Властивості CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Текст, колір у рядку (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Зберегти палітру…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Відкрити палітру…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Не вдалося записати «%1»: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>помилка запису</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>У файлі немає кольорів</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Кольорів: %1, пропущено рядків: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Відкрити палітру</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Не вдалося прочитати «%1».</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Зберегти палітру</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Градієнт</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Що зберегти:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Кількість кроків (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Палітри (*.gpl *.txt);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Звичайний текст, 14 пт</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Великий текст, 18 пт</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Великий жирний текст, 14 пт</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Аа</translation>
    </message>
</context>
</TS>
