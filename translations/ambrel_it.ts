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
        <source>ФОРМАТ</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>opzione sconosciuta «%1» (vedi «%2 --help»)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>impostazioni non salvate: impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: «%2» non è un colore (prova %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: servono due colori, quello del testo e quello dello sfondo</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Stampa il contrasto WCAG del colore del testo FG sullo sfondo BG (qualsiasi colore accettato da --color): il rapporto e cinque verdetti, uno per riga, ed esci.</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>Parti da questo colore invece di quello salvato: un colore web (%1, un nome di colore CSS) o il numero del formato decimale, con il rosso nel byte più basso; per esempio %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: «%1» non è un formato (uno tra %2, o template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Preleva subito un colore dallo schermo, senza la finestra, stampalo come #rrggbb (o nel formato di --print) ed esci; Esc o un errore escono con 1. Il file delle impostazioni non viene né letto né scritto, né la cronologia senza --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Con --pick: metti anche il testo stampato negli appunti; vi resta dopo la chiusura del programma, finché un altro programma non prende gli appunti.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Con --pick: aggiungi il colore prelevato alla cronologia.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Alla chiusura del programma, stampa il colore mostrato nel FORMATO: %1; oppure «template:TEXT», dove {r}, {g}, {b}, {h}, {s}, {l} e {FORMAT} indicano le parti e le notazioni del colore, e {{ e }} le graffe. Con --pick, il colore prelevato.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>«}» non chiude alcun campo (scrivere «}}» per una graffa)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>«{» apre un campo non chiuso (scrivere «{{» per una graffa)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>nessun campo «{%1}» (campi: r, g, b, h, s, l e i nomi dei formati)</translation>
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
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>il testo non è arrivato negli appunti: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>il display non ha risposto in tempo</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>il display non ha ceduto gli appunti</translation>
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
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Scambia testo e sfondo</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Requisiti WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, da %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Colore del testo idoneo più vicino</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>nessuna luminosità lo supera</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Con deficit della visione dei colori</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Testo: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Sfondo: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Esempio: testo %1 su sfondo %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Contrasto %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: nessuna luminosità lo supera</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Suggerimento, %1: %2, contrasto %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (invariato)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, invariato</translation>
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
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: testo %2 su sfondo %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: contrasto %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>it_IT</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA per testo normale</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA per testo grande</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA per testo normale</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA per testo grande</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>Non testo: elementi dell&apos;interfaccia</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>Contrasto…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Tavolozza GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Proprietà CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Testo, un colore per riga (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Salva tavolozza…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Apri tavolozza…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Impossibile scrivere «%1»: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>Il file non contiene colori</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Colori: %1, righe saltate: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Apri tavolozza</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Salva tavolozza</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Cosa salvare:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Numero di passi (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Tavolozze (*.gpl *.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Testo normale, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Testo grande, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Testo grande grassetto, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
