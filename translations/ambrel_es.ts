<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Escrito por los desarrolladores de Ambrel; contáctelos a través del gestor de incidencias del proyecto</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 los desarrolladores de Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Más información en readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Guía de usuario de Ambrel: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Color: %1, el más cercano que se puede mostrar: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Extremo izquierdo del degradado</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Extremo derecho del degradado</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>seleccionado</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, un selector de color: mezcle un color y cópielo como texto.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>opción desconocida «%1» (consulte «%2 --help»)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>configuración no guardada: no se pudo escribir %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: «%2» no es un color (pruebe %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: necesita dos colores, el del texto y el del fondo</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Imprimir el contraste WCAG del color de texto FG sobre el fondo BG (cualquier color que acepte --color): la relación y cinco veredictos, uno por línea, y salir.</translation>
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
        <translation>Empezar con este color en lugar del guardado: un color web (%1, un nombre de color CSS) o el número del formato decimal, con el rojo en el byte más bajo; por ejemplo %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: «%1» no es un formato (uno de %2, o template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Tomar un color de la pantalla de inmediato, sin la ventana, imprimirlo como #rrggbb (o en el formato de --print) y salir; Esc o un fallo salen con 1. El archivo de configuración no se lee ni se escribe, ni el historial salvo con --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Con --pick: poner también el texto impreso en el portapapeles; permanece allí tras terminar el programa, hasta que otro programa tome el portapapeles.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Con --pick: añadir el color tomado al historial.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Al terminar el programa, imprimir el color mostrado en FORMATO: %1; o «template:TEXT», donde {r}, {g}, {b}, {h}, {s}, {l} y {FORMAT} representan las partes y notaciones del color, y {{ y }} las llaves. Con --pick, el color tomado.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>«}» no cierra ningún campo (escriba «}}» para una llave)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>«{» abre un campo que no se cierra (escriba «{{» para una llave)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>no hay campo «{%1}» (campos: r, g, b, h, s, l y los nombres de formato)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>no se puede abrir la pantalla %1 ni la pantalla Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>no se puede abrir la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>no se puede abrir ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>no se puede abrir ninguna pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>no se puede abrir ninguna pantalla (WAYLAND_DISPLAY no está definida)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>Color/Relleno</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Colores del sistema</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Elegir</translation>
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
        <translation>Otro programa tiene el ratón o el teclado: no se puede tomar un color de la pantalla.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>no se tomó ningún color: la selección se canceló.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>no se tomó ningún color: no se eligió nada en %1 s.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>el texto no llegó al portapapeles: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>la pantalla no respondió a tiempo</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>la pantalla no cedió el portapapeles</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>No se puede tomar un color de la pantalla: el servicio de escritorio para ello (xdg-desktop-portal) no responde.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>El escritorio no permitió tomar un color de la pantalla.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Pegar color (no hay texto en el portapapeles)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Pegar color (el portapapeles no contiene un color)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 no es un color:
ni notación web (#9aff00, rgb(), hsl(), nombre) ni notación %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>El portapapeles no contiene un color: el texto es demasiado largo</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>El programa dueño del portapapeles no responde</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>No se pudo leer el color arrastrado: un registro %1 debe tener 8 bytes y llegaron %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>Lo arrastrado no contiene texto</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>Lo arrastrado no es un color</translation>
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
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>Intercambiar texto y fondo</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Requisitos de WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, desde %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Color de texto aceptable más cercano</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>ninguna luminosidad lo cumple</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Con deficiencias de la visión del color</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Texto: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Fondo: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Muestra: texto %1 sobre fondo %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: ninguna luminosidad lo cumple</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Sugerencia, %1: %2, contraste %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (sin cambios)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, sin cambios</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: texto %2 sobre fondo %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: contraste %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA para texto normal</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA para texto grande</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA para texto normal</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA para texto grande</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>No texto: elementos de interfaz</translation>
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
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Propiedades CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Texto, un color por línea (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Guardar paleta…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Abrir paleta…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>El archivo no contiene colores</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Colores: %1, líneas omitidas: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Guardar paleta</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>Qué guardar:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Número de pasos (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Paletas (*.gpl *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>Texto normal, 14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>Texto grande, 18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>Texto grande en negrita, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
