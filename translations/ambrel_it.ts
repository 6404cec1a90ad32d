<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Scritto dagli sviluppatori di Ambrel; contattateli tramite il tracker delle segnalazioni del progetto</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 gli sviluppatori di Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Maggiori informazioni in readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Guida utente di Ambrel: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Colore: %1, il più vicino visualizzabile: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Estremo sinistro della sfumatura</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Estremo destro della sfumatura</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>selezionato</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, un selettore di colore: componi un colore e copialo come testo.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1.</source>
        <translation>Alla chiusura del programma, stampa il colore mostrato nel FORMATO: %1.</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется.</source>
        <translation>Preleva subito un colore dallo schermo, senza la finestra, stampalo come #rrggbb ed esci; Esc o un errore escono con 1. Il file delle impostazioni non viene né letto né scritto.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2)</source>
        <translation>--print: «%1» non è un formato (uno tra %2)</translation>
    </message>
    <message>
        <source>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange или 65434</source>
        <translation>#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), orange o 65434</translation>
    </message>
    <message>
        <source>--color: «%1» — не цвет (например, %2)</source>
        <translation>--color: «%1» non è un colore (prova %2)</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (#rrggbb, rgb(), hsl(), hwb(), имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %1.</source>
        <translation>Parti da questo colore invece di quello salvato: un colore web (#rrggbb, rgb(), hsl(), hwb(), un nome di colore CSS) o il numero del formato decimale, con il rosso nel byte più basso; per esempio %1.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>opzione sconosciuta «%1» (vedi «%2 --help»)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>impostazioni non salvate: impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>impossibile aprire il display %1 o il display Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>impossibile aprire il display Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>impossibile aprire un display (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>impossibile aprire un display (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>impossibile aprire un display (WAYLAND_DISPLAY non è impostata)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Colore/Sfondo</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Colori di sistema</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>Il mouse o la tastiera sono occupati da un altro programma: impossibile prelevare un colore dallo schermo.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>nessun colore prelevato: la scelta è stata annullata.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>nessun colore prelevato: nessuna scelta entro %1 s.</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Impossibile prelevare un colore dallo schermo: il servizio del desktop per farlo (xdg-desktop-portal) non risponde.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>Il desktop non ha permesso di prelevare un colore dallo schermo.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Incolla colore</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Incolla colore (nessun testo negli appunti)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Incolla colore (gli appunti non contengono un colore)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>Nessun testo negli appunti</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 non è un colore:
né notazione web (#9aff00, rgb(), hsl(), nome) né notazione %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Preleva colore dallo schermo</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>Gli appunti non contengono un colore: il testo è troppo lungo</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>Il programma che possiede gli appunti non risponde</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>Impossibile leggere il colore trascinato: un record %1 deve avere 8 byte, ne sono arrivati %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>L&apos;elemento trascinato non contiene testo</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>L&apos;elemento trascinato non è un colore</translation>
    </message>
</context>
</TS>
