<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Escrito pelos desenvolvedores do Ambrel; fale com eles pelo rastreador de problemas do projeto</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 os desenvolvedores do Ambrel</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>Mais informações em readme.html.</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Guia do usuário do Ambrel: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>Vermelho</translation>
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
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>Cor: %1, a mais próxima exibível: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>Extremidade esquerda do gradiente</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>Extremidade direita do gradiente</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>selecionada</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel, um seletor de cores: misture uma cor e copie-a como texto.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostrar a versão e sair.</translation>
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
        <translation>opção desconhecida &quot;%1&quot; (veja &quot;%2 --help&quot;)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>configurações não salvas: não foi possível gravar %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: &quot;%2&quot; não é uma cor (tente %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: precisa de duas cores, a do texto e a do fundo</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>Imprimir o contraste WCAG da cor de texto FG sobre o fundo BG (qualquer cor aceita por --color): a razão e cinco vereditos, um por linha, e sair.</translation>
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
        <translation>Começar com esta cor em vez da salva: uma cor web (%1, um nome de cor CSS) ou o número do formato decimal, com o vermelho no byte mais baixo; por exemplo %2.</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: &quot;%1&quot; não é um formato (um de %2, ou template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>Capturar imediatamente uma cor da tela, sem a janela, imprimi-la como #rrggbb (ou no formato de --print) e sair; Esc ou uma falha sai com 1. O arquivo de configurações não é lido nem gravado, nem o histórico sem --remember.</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>Com --pick: colocar também o texto impresso na área de transferência; ele fica lá depois que o programa termina, até outro programa tomar a área de transferência.</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>Com --pick: adicionar a cor capturada ao histórico.</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>Ao encerrar o programa, imprimir a cor exibida no FORMATO: %1; ou &quot;template:TEXT&quot;, em que {r}, {g}, {b}, {h}, {s}, {l} e {FORMAT} representam as partes e notações da cor, e {{ e }} as chaves. Com --pick, a cor capturada.</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>&quot;}&quot; não fecha nenhum campo (escreva &quot;}}&quot; para uma chave)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>&quot;{&quot; abre um campo que não é fechado (escreva &quot;{{&quot; para uma chave)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>não há campo &quot;{%1}&quot; (campos: r, g, b, h, s, l e os nomes dos formatos)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>não é possível abrir a tela %1 nem a tela Wayland %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>não é possível abrir a tela %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>não é possível abrir a tela Wayland %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>não é possível abrir uma tela (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>não é possível abrir uma tela (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>não é possível abrir uma tela (WAYLAND_DISPLAY não está definida)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>Cores</translation>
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
        <translation>Cor/Preench.</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>S&amp;obre...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>Cores do sistema</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Escolher</translation>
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
        <translation>O mouse ou o teclado está ocupado por outro programa: não é possível capturar uma cor da tela.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>nenhuma cor capturada: a seleção foi cancelada.</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>nenhuma cor capturada: nenhuma escolha em %1 s.</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>o texto não chegou à área de transferência: %1.</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>a tela não respondeu a tempo</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>a tela não cedeu a área de transferência</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>Não é possível capturar uma cor da tela: o serviço da área de trabalho para isso (xdg-desktop-portal) não responde.</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>A área de trabalho não permitiu capturar uma cor da tela.</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>Colar cor</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>Colar cor (não há texto na área de transferência)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>Colar cor (a área de transferência não contém uma cor)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>Não há texto na área de transferência</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 não é uma cor:
nem notação web (#9aff00, rgb(), hsl(), nome) nem notação %2</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>Capturar cor da tela</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>A área de transferência não contém uma cor: o texto é longo demais</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>O programa dono da área de transferência não responde</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>Não foi possível ler a cor arrastada: um registro %1 deve ter 8 bytes, e vieram %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>O item arrastado não contém texto</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>O item arrastado não é uma cor</translation>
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
        <translation>Trocar texto e fundo</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>Requisitos da WCAG 2.2</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1, a partir de %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>Cor de texto aprovada mais próxima</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>nenhuma luminosidade passa</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>Com deficiências de visão de cores</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Texto: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>Fundo: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>Amostra: texto %1 sobre fundo %2</translation>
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
        <translation>sim</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>não</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: nenhuma luminosidade passa</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>Sugestão, %1: %2, contraste %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (sem alteração)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>, sem alteração</translation>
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
        <translation>%1: texto %2 sobre fundo %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: contraste %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 para 1</translation>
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
        <translation>Não texto: elementos da interface</translation>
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
        <translation>Cores recentes</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>Propriedades CSS (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>Texto, uma cor por linha (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>Salvar paleta…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>Abrir paleta…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Não foi possível gravar “%1”: %2.</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>O arquivo não contém cores</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>Cores: %1, linhas ignoradas: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>Não foi possível ler “%1”.</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>Salvar paleta</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>O que salvar:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>Número de passos (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>Paletas (*.gpl *.txt);;Todos os arquivos (*)</translation>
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
        <translation>Texto grande em negrito, 14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>Aa</translation>
    </message>
</context>
</TS>
