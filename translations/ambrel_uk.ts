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
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1.</source>
        <translation>Після завершення програми вивести показаний колір у форматі ФОРМАТ: %1.</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется.</source>
        <translation>Одразу взяти колір з екрана, без вікна, вивести його як #rrggbb і вийти; за Esc або збою код виходу 1. Файл налаштувань не читається і не записується.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2)</source>
        <translation>--print: «%1» — не формат (один із: %2)</translation>
    </message>
    <message>
        <source>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange или 65434</source>
        <translation>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange або 65434</translation>
    </message>
    <message>
        <source>--color: «%1» — не цвет (например, %2)</source>
        <translation>--color: «%1» — не колір (наприклад, %2)</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (#rrggbb, rgb(), hsl(), hwb(), имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %1.</source>
        <translation>Почати з цього кольору замість збереженого: веб-колір (#rrggbb, rgb(), hsl(), hwb(), назва кольору CSS) або число десяткового формату, червоний у молодшому байті; наприклад, %1.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>невідомий параметр «%1» (див. «%2 --help»)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>налаштування не збережено: не вдалося записати %1</translation>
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
</TS>
