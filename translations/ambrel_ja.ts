<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>Written by the Ambrel developers; reach them through the project&apos;s issue tracker</source>
        <translation>Ambrel 開発者が作成しました。連絡はプロジェクトの課題トラッカーからどうぞ</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Ambrel developers</source>
        <translation>Copyright (C) 2026 Ambrel 開発者</translation>
    </message>
    <message>
        <source>See readme.html for more information.</source>
        <translation>詳しくは readme.html をご覧ください。</translation>
    </message>
    <message>
        <source>Ambrel user guide: %1</source>
        <translation>Ambrel ユーザーガイド: %1</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Красный</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Цвет: %1, ближайший отображаемый: %2</source>
        <translation>色: %1、最も近い表示可能な色: %2</translation>
    </message>
    <message>
        <source>Левый конец градиента</source>
        <translation>グラデーションの左端</translation>
    </message>
    <message>
        <source>Правый конец градиента</source>
        <translation>グラデーションの右端</translation>
    </message>
    <message>
        <source>выбран</source>
        <translation>選択中</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст.</source>
        <translation>Ambrel、カラーピッカー: 色を作り、テキストとしてコピーします。</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>ЗНАЧЕНИЕ</source>
        <translation>値</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» (см. «%2 --help»)</source>
        <translation>不明なオプション「%1」 (「%2 --help」を参照)</translation>
    </message>
    <message>
        <source>настройки не сохранены: не удалось записать %1</source>
        <translation>設定は保存されていません: %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1: «%2» — не цвет (например, %3)</source>
        <translation>%1: 「%2」は色ではありません (例: %3)</translation>
    </message>
    <message>
        <source>: нужны два цвета, текста и фона</source>
        <translation>: 文字の色と背景の色の 2 つが必要です</translation>
    </message>
    <message>
        <source>Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые цвета, которые принимает --color): отношение и пять оценок, по одной в строке, и выйти.</source>
        <translation>文字色 FG と背景色 BG (--color が受け付ける任意の色) の WCAG コントラストを出力して終了します: 比率と 5 つの判定を 1 行に 1 つずつ。</translation>
    </message>
    <message>
        <source>ТЕКСТ&gt; &lt;ФОН</source>
        <translation>FG&gt; &lt;BG</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <comment>the last of a list of examples</comment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Начать с этого цвета вместо сохранённого: веб-цвет (%1, имя цвета CSS) или число десятичного формата, красный в младшем байте; например, %2.</source>
        <translation>保存された色の代わりにこの色で始めます: Web の色 (%1、CSS の色名) または 10 進形式の数値 (赤が最下位バイト)。例: %2。</translation>
    </message>
    <message>
        <source>--print: «%1» — не формат (один из: %2 или template:TEXT)</source>
        <translation>--print: 「%1」は形式ではありません (%2 のいずれか、または template:TEXT)</translation>
    </message>
    <message>
        <source>Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в формате --print) и выйти; при Esc или сбое код выхода 1. Файл настроек не читается и не пишется, история тоже, если не задан --remember.</source>
        <translation>ウィンドウを開かずにすぐ画面から色を取得し、#rrggbb (または --print の形式) で出力して終了します。Esc または失敗時は終了コード 1。設定ファイルは読み書きせず、--remember がない限り履歴も書きません。</translation>
    </message>
    <message>
        <source>С --pick: положить выведенный текст и в буфер обмена; он остаётся там и после выхода из программы, пока буфер обмена не займёт другая программа.</source>
        <translation>--pick と併用: 出力したテキストをクリップボードにも入れます。終了後も、別のプログラムがクリップボードを使うまで残ります。</translation>
    </message>
    <message>
        <source>С --pick: добавить взятый цвет в историю.</source>
        <translation>--pick と併用: 取得した色を履歴に追加します。</translation>
    </message>
    <message>
        <source>При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} означают части и записи цвета, а {{ и }} — фигурные скобки. С --pick — взятый цвет.</source>
        <translation>終了時に、表示中の色を 形式 で出力します: %1。または「template:TEXT」で、{r}、{g}、{b}、{h}、{s}、{l}、{FORMAT} は色の成分と表記、{{ と }} は波かっこを表します。--pick と併用すると取得した色。</translation>
    </message>
    <message>
        <source>«}» не закрывает никакое поле (скобка пишется как «}}»)</source>
        <translation>「}」に対応するフィールドがありません (中かっこは「}}」と書きます)</translation>
    </message>
    <message>
        <source>«{» открывает незакрытое поле (скобка пишется как «{{»)</source>
        <translation>「{」で始まるフィールドが閉じられていません (中かっこは「{{」と書きます)</translation>
    </message>
    <message>
        <source>нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)</source>
        <translation>フィールド「{%1}」はありません (フィールド: r, g, b, h, s, l と形式名)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>не удаётся открыть дисплей %1 или дисплей Wayland %2</source>
        <translation>ディスプレイ %1 も Wayland ディスプレイ %2 も開けません</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей Wayland %1</source>
        <translation>Wayland ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</source>
        <translation>ディスプレイを開けません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан DISPLAY)</source>
        <translation>ディスプレイを開けません (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)</source>
        <translation>ディスプレイを開けません (WAYLAND_DISPLAY が設定されていません)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Цвета</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Цвет/Заливка</source>
        <translation>色/塗りつぶし</translation>
    </message>
    <message>
        <source>&amp;Выбрать...</source>
        <translation>選択(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Скопировать</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Системные цвета</source>
        <translation>システムカラー</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>MagnifierPick</name>
    <message>
        <source>Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя.</source>
        <translation>マウスまたはキーボードが別のプログラムに使われています: 画面から色を取得できません。</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>цвет не взят: выбор отменён.</source>
        <translation>色は取得されませんでした: 選択が取り消されました。</translation>
    </message>
    <message>
        <source>цвет не взят: за %1 с выбор не сделан.</source>
        <translation>色は取得されませんでした: %1 秒以内に選択されませんでした。</translation>
    </message>
    <message>
        <source>текст не попал в буфер обмена: %1.</source>
        <translation>テキストがクリップボードに入りませんでした: %1。</translation>
    </message>
    <message>
        <source>дисплей не ответил вовремя</source>
        <translation>ディスプレイが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>дисплей не отдал буфер обмена</source>
        <translation>ディスプレイがクリップボードを渡しませんでした</translation>
    </message>
</context>
<context>
    <name>PortalColorPick</name>
    <message>
        <source>Взять цвет с экрана нельзя: служба рабочего стола для этого (xdg-desktop-portal) не отвечает.</source>
        <translation>画面から色を取得できません: そのためのデスクトップサービス (xdg-desktop-portal) が応答しません。</translation>
    </message>
    <message>
        <source>Рабочий стол не дал взять цвет с экрана.</source>
        <translation>デスクトップが画面からの色の取得を許可しませんでした。</translation>
    </message>
</context>
<context>
    <name>PreviewMenu</name>
    <message>
        <source>Вставить цвет</source>
        <translation>色を貼り付け</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a text quoted in a message</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Копировать как</source>
        <translation>形式を指定してコピー</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена нет текста)</source>
        <translation>色を貼り付け (クリップボードにテキストがありません)</translation>
    </message>
    <message>
        <source>Вставить цвет (в буфере обмена не цвет)</source>
        <translation>色を貼り付け (クリップボードの内容は色ではありません)</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста</source>
        <translation>クリップボードにテキストがありません</translation>
    </message>
    <message>
        <source>%1 — не цвет:
ни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2</source>
        <translation>%1 は色ではありません:
Web 表記 (#9aff00、rgb()、hsl()、色名) でも %2 表記でもありません</translation>
    </message>
    <message>
        <source>Взять цвет с экрана</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>В буфере обмена не цвет: текст слишком длинный</source>
        <translation>クリップボードの内容は色ではありません: テキストが長すぎます</translation>
    </message>
    <message>
        <source>Программа, владеющая буфером обмена, не отвечает</source>
        <translation>クリップボードを所有するプログラムが応答しません</translation>
    </message>
    <message>
        <source>Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2</source>
        <translation>ドロップされた色を読み取れません: %1 のレコードは 8 バイトのはずですが、%2 バイトでした</translation>
    </message>
    <message>
        <source>В перетащенном нет текста</source>
        <translation>ドロップされたものにテキストがありません</translation>
    </message>
    <message>
        <source>Перетащенное — не цвет</source>
        <translation>ドロップされたものは色ではありません</translation>
    </message>
</context>
<context>
    <name>ambrel::ContrastWindow</name>
    <message>
        <source>Контраст</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Поменять местами текст и фон</source>
        <translation>文字と背景を入れ替え</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Требования WCAG 2.2</source>
        <translation>WCAG 2.2 の要件</translation>
    </message>
    <message>
        <source>%1, от %2:1</source>
        <translation>%1、%2:1 以上</translation>
    </message>
    <message>
        <source>Ближайший проходящий цвет текста</source>
        <translation>合格する最も近い文字色</translation>
    </message>
    <message>
        <source>ни одна светлота не проходит</source>
        <translation>合格する明度はありません</translation>
    </message>
    <message>
        <source>При нарушениях цветового зрения</source>
        <translation>色覚特性がある場合</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>文字: %1</translation>
    </message>
    <message>
        <source>Фон: %1</source>
        <translation>背景: %1</translation>
    </message>
    <message>
        <source>Образец: текст %1 на фоне %2</source>
        <translation>サンプル: 文字 %1、背景 %2</translation>
    </message>
    <message>
        <source>Контраст %1</source>
        <translation>コントラスト %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1: ни одна светлота не проходит</source>
        <translation>%1: 合格する明度はありません</translation>
    </message>
    <message>
        <source>Подсказка, %1: %2, контраст %3</source>
        <translation>候補、%1: %2、コントラスト %3</translation>
    </message>
    <message>
        <source> (без изменений)</source>
        <translation> (変更なし)</translation>
    </message>
    <message>
        <source>, без изменений</source>
        <translation>、変更なし</translation>
    </message>
    <message>
        <source>Протанопия</source>
        <translation>1 型色覚</translation>
    </message>
    <message>
        <source>Дейтеранопия</source>
        <translation>2 型色覚</translation>
    </message>
    <message>
        <source>Тританопия</source>
        <translation>3 型色覚</translation>
    </message>
    <message>
        <source>Ахроматопсия</source>
        <translation>1 色覚</translation>
    </message>
    <message>
        <source>%1: текст %2 на фоне %3</source>
        <translation>%1: 文字 %2、背景 %3</translation>
    </message>
    <message>
        <source>%1: контраст %2</source>
        <translation>%1: コントラスト %2</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>The locale whose decimal sign the numbers that a screen reader reads take: that of this language.</extracomment>
        <translation>ja_JP</translation>
    </message>
    <message>
        <source>%1 к 1</source>
        <translation>%1 対 1</translation>
    </message>
    <message>
        <source>AA для обычного текста</source>
        <translation>AA 通常の文字</translation>
    </message>
    <message>
        <source>AA для крупного текста</source>
        <translation>AA 大きい文字</translation>
    </message>
    <message>
        <source>AAA для обычного текста</source>
        <translation>AAA 通常の文字</translation>
    </message>
    <message>
        <source>AAA для крупного текста</source>
        <translation>AAA 大きい文字</translation>
    </message>
    <message>
        <source>Не текст: элементы интерфейса</source>
        <translation>文字以外: インターフェイスの部品</translation>
    </message>
</context>
<context>
    <name>ambrel::Form1</name>
    <message>
        <source>Контраст…</source>
        <translation>コントラスト…</translation>
    </message>
    <message>
        <source>Недавние цвета</source>
        <translation>最近の色</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Палитра GIMP (*.gpl)</source>
        <translation>GIMP パレット (*.gpl)</translation>
    </message>
    <message>
        <source>Свойства CSS (*.css)</source>
        <translation>CSS プロパティ (*.css)</translation>
    </message>
    <message>
        <source>Текст, цвет в строке (*.txt)</source>
        <translation>テキスト、1 行に 1 色 (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить палитру…</source>
        <translation>パレットを保存…</translation>
    </message>
    <message>
        <source>Открыть палитру…</source>
        <translation>パレットを開く…</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>「%1」に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>В файле нет цветов</source>
        <translation>ファイルに色がありません</translation>
    </message>
    <message>
        <source>Цветов: %1, пропущено строк: %2</source>
        <translation>色: %1、スキップした行: %2</translation>
    </message>
    <message>
        <source>Открыть палитру</source>
        <translation>パレットを開く</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1».</source>
        <translation>「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Сохранить палитру</source>
        <translation>パレットを保存</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Что сохранить:</source>
        <translation>保存する内容:</translation>
    </message>
    <message>
        <source>Число шагов (%1–%2):</source>
        <translation>ステップ数 (%1–%2):</translation>
    </message>
    <message>
        <source>Палитры (*.gpl *.txt);;Все файлы (*)</source>
        <translation>パレット (*.gpl *.txt);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ambrel::PairSample</name>
    <message>
        <source>Обычный текст, 14 пт</source>
        <translation>通常の文字、14 pt</translation>
    </message>
    <message>
        <source>Крупный текст, 18 пт</source>
        <translation>大きい文字、18 pt</translation>
    </message>
    <message>
        <source>Крупный жирный текст, 14 пт</source>
        <translation>大きい太字、14 pt</translation>
    </message>
    <message>
        <source>Аа</source>
        <comment>a capital and a small letter, as a sample of text</comment>
        <translation>あア</translation>
    </message>
</context>
</TS>
