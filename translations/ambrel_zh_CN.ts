<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>由 Ambrel 开发者编写；请通过项目的问题跟踪器联系他们</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>版权所有 (C) 2026 Ambrel 开发者</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>更多信息请参阅 readme.html。</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Ambrel 用户指南：%1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>颜色：%1，最接近的可显示颜色：%2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>渐变左端</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>渐变右端</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>已选中</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel，取色器：调出一种颜色并将其复制为文本。</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>值</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>未知选项“%1”（请参阅“%2 --help”）</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>设置未保存：无法写入 %1</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1：“%2”不是颜色（可试 %3）</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>：需要两种颜色，文本的和背景的</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>输出文本颜色 FG 在背景 BG 上的 WCAG 对比度（--color 接受的任意颜色）：比值和五项判定，每行一项，然后退出。</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>以此颜色代替已保存的颜色启动：网页颜色（%1、CSS 颜色名称）或十进制格式的数字（红色在最低字节）；例如 %2。</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print：“%1”不是格式（可选 %2 或 template:TEXT）</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>立即从屏幕取色，不打开窗口，以 #rrggbb（或 --print 的格式）输出后退出；按 Esc 或出错时退出码为 1。不读写设置文件，除非给出 --remember，也不写历史。</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>配合 --pick：同时将输出的文本放入剪贴板；程序结束后仍保留，直到其他程序占用剪贴板。</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>配合 --pick：将所取的颜色加入历史。</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>程序结束时，按 格式 输出所显示的颜色：%1；或“template:TEXT”，其中 {r}、{g}、{b}、{h}、{s}、{l} 和 {FORMAT} 表示颜色的分量和写法，{{ 和 }} 表示花括号。配合 --pick 时输出所取的颜色。</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>“}”没有对应的字段（花括号本身请写作“}}”）</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>“{”开始的字段没有结束（花括号本身请写作“{{”）</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>没有字段“{%1}”（字段：r、g、b、h、s、l 及各格式名）</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>无法打开显示 %1 或 Wayland 显示 %2</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>无法打开 Wayland 显示 %1</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>无法打开显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>无法打开显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>无法打开显示（未设置 WAYLAND_DISPLAY）</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>颜色/填充</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>选择(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>系统颜色</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>鼠标或键盘被其他程序占用：无法从屏幕取色。</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>未取色：已取消选择。</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>未取色：%1 秒内未做选择。</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>文本未进入剪贴板：%1。</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>显示未及时响应</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>显示未交出剪贴板</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>无法从屏幕取色：负责此功能的桌面服务（xdg-desktop-portal）没有响应。</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>桌面不允许从屏幕取色。</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>粘贴颜色</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>复制为</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>粘贴颜色（剪贴板中没有文本）</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>粘贴颜色（剪贴板中不是颜色）</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>剪贴板中没有文本</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 不是颜色：
既不是网页写法（#9aff00、rgb()、hsl()、名称），也不是 %2 写法</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>剪贴板中不是颜色：文本太长</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>拥有剪贴板的程序没有响应</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>无法读取拖放的颜色：%1 记录应为 8 字节，实际收到 %2</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>拖放的内容中没有文本</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>拖放的内容不是颜色</translation>
    </message>
</context>
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>交换文本和背景</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>WCAG 2.2 要求</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1，至少 %2:1</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>最接近的合格文本颜色</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>没有可通过的亮度</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>色觉缺陷时</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>文本：%1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>背景：%1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>示例：文本 %1，背景 %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>对比度 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>是</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1：没有可通过的亮度</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>建议，%1：%2，对比度 %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation>（未更改）</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>，未更改</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>红色盲</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>绿色盲</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>蓝色盲</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>全色盲</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1：文本 %2，背景 %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1：对比度 %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 比 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA 常规文本</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA 大号文本</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA 常规文本</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA 大号文本</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>非文本：界面元素</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>对比度…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>最近的颜色</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>GIMP 调色板 (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>CSS 属性 (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>文本，每行一种颜色 (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>保存调色板…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>打开调色板…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>文件中没有颜色</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>颜色：%1，跳过的行：%2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>打开调色板</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>保存调色板</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>保存内容：</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>步数（%1–%2）：</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>调色板 (*.gpl *.txt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>常规文本，14 磅</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>大号文本，18 磅</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>大号粗体文本，14 磅</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>文字</translation>
    </message>
</context>
</TS>
