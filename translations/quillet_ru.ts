<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Questions: read %1</source>
        <translation>Вопросы: прочитайте %1</translation>
    </message>
</context>
<context>
    <name>ApplyMod</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>BundleMessages</name>
    <message>
        <source>%1 holds no texture pack.</source>
        <translation>В %1 нет пака текстур.</translation>
    </message>
    <message>
        <source>%1 is damaged: the chunk at offset %2 runs past the end of the file.</source>
        <translation>Файл %1 повреждён: чанк по смещению %2 выходит за конец файла.</translation>
    </message>
    <message>
        <source>%1 is damaged: the texture pack at offset %2 runs past the end of the file.</source>
        <translation>Файл %1 повреждён: пак текстур по смещению %2 выходит за конец файла.</translation>
    </message>
    <message>
        <source>%1 is compressed whole, and its block is damaged: it cannot be decoded.</source>
        <translation>Файл %1 сжат целиком, и его блок повреждён: его нельзя распаковать.</translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: %4</source>
        <translation>%1, пак %2 по смещению %3: %4</translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: its compressed textures point outside the pack, where a save of the pack would lose them.</source>
        <translation>%1, пак %2 по смещению %3: его сжатые текстуры указывают за пределы пака, и при сохранении пака они были бы потеряны.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no pack %2: it holds %n texture packs, numbered 0 to %3.</source>
        <comment>%1 has no pack %2: it holds %n texture pack, numbered 0.</comment>
        <translation>
            <numerusform>В %1 нет пака %2: в нём %n пак текстур с номерами от 0 до %3.</numerusform>
            <numerusform>В %1 нет пака %2: в нём %n пака текстур с номерами от 0 до %3.</numerusform>
            <numerusform>В %1 нет пака %2: в нём %n паков текстур с номерами от 0 до %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no pack with the identifier %2.</source>
        <translation>В %1 нет пака с идентификатором %2.</translation>
    </message>
    <message>
        <source>%1 holds more than one pack with the identifier %2 (packs %3): name the one you mean by its index.</source>
        <translation>В %1 несколько паков с идентификатором %2 (паки %3): укажите нужный по его номеру.</translation>
    </message>
    <message>
        <source>Pack %1 of the file cannot be saved: %2</source>
        <translation>Пак %1 этого файла нельзя сохранить: %2</translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation>файл получился бы больше 2 ГиБ.</translation>
    </message>
    <message>
        <source>the new file would not hold what the old one kept at offset %1.</source>
        <translation>в новом файле не оказалось бы того, что старый хранил по смещению %1.</translation>
    </message>
    <message>
        <source>Pack %1 outgrew its room: the file grew by %2 bytes.</source>
        <translation>Пак %1 перерос своё место: файл вырос на %2 байт.</translation>
    </message>
    <message numerus="yes">
        <source>Pack %1 outgrew its room: the %n chunks after it moved %2 bytes further on.</source>
        <comment>Pack %1 outgrew its room: the chunk after it moved %2 bytes further on.</comment>
        <translation>
            <numerusform>Пак %1 перерос своё место: %n чанк после него сдвинут на %2 байт дальше.</numerusform>
            <numerusform>Пак %1 перерос своё место: %n чанка после него сдвинуты на %2 байт дальше.</numerusform>
            <numerusform>Пак %1 перерос своё место: %n чанков после него сдвинуты на %2 байт дальше.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing else in the file moved.</source>
        <translation>Больше ничего в файле не сдвинулось.</translation>
    </message>
    <message>
        <source>%1 was compressed whole as a Huffman block, which Quillet cannot make: it is saved as an LZ block.</source>
        <translation>Файл %1 был сжат целиком как блок Huffman, а Quillet таких блоков не создаёт: он сохранён как блок LZ.</translation>
    </message>
    <message>
        <source>%1, pack %2: %3</source>
        <translation>%1, пак %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 — %n textures</source>
        <comment>%1: %2 — %n texture</comment>
        <translation>
            <numerusform>%1: %2 — %n текстура</numerusform>
            <numerusform>%1: %2 — %n текстуры</numerusform>
            <numerusform>%1: %2 — %n текстур</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pack %1: %2, %3, %n textures, at offset %4</source>
        <comment>Pack %1: %2, %3, %n texture, at offset %4</comment>
        <translation>
            <numerusform>Пак %1: %2, %3, %n текстура, по смещению %4</numerusform>
            <numerusform>Пак %1: %2, %3, %n текстуры, по смещению %4</numerusform>
            <numerusform>Пак %1: %2, %3, %n текстур, по смещению %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>&amp;Compare with...</source>
        <translation>С&amp;равнить с...</translation>
    </message>
    <message>
        <source>&amp;End Comparison</source>
        <translation>&amp;Закончить сравнение</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Только &amp;различия</translation>
    </message>
    <message>
        <source>%1 cannot be compared: %2</source>
        <translation>Нельзя сравнить с %1: %2</translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation>Сравнение с %1: %2</translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>различий нет</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n изменена</numerusform>
            <numerusform>%n изменены</numerusform>
            <numerusform>%n изменено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n добавлена</numerusform>
            <numerusform>%n добавлены</numerusform>
            <numerusform>%n добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n удалена</numerusform>
            <numerusform>%n удалены</numerusform>
            <numerusform>%n удалено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <comment>%n moved</comment>
        <translation>
            <numerusform>%n перемещена</numerusform>
            <numerusform>%n перемещены</numerusform>
            <numerusform>%n перемещено</numerusform>
        </translation>
    </message>
    <message>
        <source>pack fields differ: %1</source>
        <translation>поля пака различаются: %1</translation>
    </message>
    <message>
        <source>Added: not in %1</source>
        <translation>Добавлена: нет в %1</translation>
    </message>
    <message>
        <source>Removed: only in %1, as #%2</source>
        <translation>Удалена: есть только в %1, под № %2</translation>
    </message>
    <message>
        <source>Moved: #%2 in %1</source>
        <translation>Перемещена: № %2 в %1</translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <translation>Отличается от %1: %2</translation>
    </message>
    <message>
        <source>pixels differ</source>
        <translation>пиксели различаются</translation>
    </message>
    <message>
        <source>pixels differ (PSNR %1 dB)</source>
        <translation>пиксели различаются (PSNR %1 дБ)</translation>
    </message>
    <message>
        <source>moved, #%2 in %1</source>
        <translation>перемещена, № %2 в %1</translation>
    </message>
</context>
<context>
    <name>CopyTextures</name>
    <message>
        <source>%1
%2 × %3, %4</source>
        <translation>%1
%2 × %3, %4</translation>
    </message>
</context>
<context>
    <name>EditMessages</name>
    <message>
        <source>A texture needs a name.</source>
        <translation>У текстуры должно быть имя.</translation>
    </message>
    <message>
        <source>The name %1 is too long: a texture&apos;s name holds at most 23 characters.</source>
        <translation>Имя %1 слишком длинное: в имени текстуры не больше 23 символов.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that a texture&apos;s name cannot hold: names are written in Windows-1252 (Western European letters).</source>
        <translation>В имени %1 есть символ, недопустимый в имени текстуры: имена записываются в Windows-1252 (западноевропейские буквы).</translation>
    </message>
    <message>
        <source>The name holds a control character (a tab or a line break, say), which a texture&apos;s name cannot hold.</source>
        <translation>В имени есть управляющий символ (например, табуляция или перевод строки), недопустимый в имени текстуры.</translation>
    </message>
    <message>
        <source>There is a texture named %1 already (texture %2).</source>
        <translation>Текстура с именем %1 уже есть (текстура %2).</translation>
    </message>
    <message>
        <source>%1 needs a hash: the hashes of this pack&apos;s textures are not the hashes of their names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits).</source>
        <translation>Для %1 нужен хеш: хеши текстур этого пака не совпадают с хешами их имён, поэтому он не вычисляется из имени. Укажите его (0x и 8 шестнадцатеричных цифр).</translation>
    </message>
    <message>
        <source>%1 gets the hash %2, the hash of its name.</source>
        <translation>%1 получает хеш %2 — хеш своего имени.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 too: the game finds only one of them.</source>
        <translation>У текстуры %1 (%2) тоже хеш %3: игра найдёт только одну из них.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format: they may describe that texture rather than the new one.</source>
        <translation>Значения неизвестного назначения новой текстуры взяты из текстуры %1 (%2) другого формата: они могут описывать её, а не новую текстуру.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another size: they may describe that texture rather than the new one.</source>
        <translation>Значения неизвестного назначения новой текстуры взяты из текстуры %1 (%2) другого размера: они могут описывать её, а не новую текстуру.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format and size: they may describe that texture rather than the new one.</source>
        <translation>Значения неизвестного назначения новой текстуры взяты из текстуры %1 (%2) другого формата и размера: они могут описывать её, а не новую текстуру.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A %1 texture&apos;s width and height are multiples of 4, which the games&apos; Direct3D needs, and the picture is %2: the nearest sizes are %3 and %4. Scaled, it becomes %5.</source>
        <translation>Ширина и высота текстуры %1 кратны 4, как требует Direct3D игр, а картинка имеет размер %2: ближайшие размеры — %3 и %4. При масштабировании она станет %5.</translation>
    </message>
    <message>
        <source>Textures of this pack&apos;s platform cannot have that format.</source>
        <translation>Текстуры платформы этого пака не могут иметь такой формат.</translation>
    </message>
    <message>
        <source>The pack has no room for another texture: its data area would pass 2 GiB.</source>
        <translation>В паке нет места для ещё одной текстуры: его область данных превысила бы 2 ГиБ.</translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: textures cannot be added to it, copied into it or renamed in it.</source>
        <translation>Этот пак не хранит заголовков текстур (имён, размеров, форматов), только хеши и данные: в него нельзя добавлять и копировать текстуры, а также переименовывать их.</translation>
    </message>
    <message>
        <source>The other pack keeps no texture headers (names, sizes, formats), only hashes and data: its textures cannot be copied, since nothing says what they are.</source>
        <translation>Другой пак не хранит заголовков текстур (имён, размеров, форматов), только хеши и данные: его текстуры нельзя скопировать, ведь ничто не говорит, что они собой представляют.</translation>
    </message>
    <message>
        <source>A pack keeps at least one texture: the last cannot be removed.</source>
        <translation>В паке остаётся хотя бы одна текстура: последнюю удалить нельзя.</translation>
    </message>
    <message>
        <source>The textures come from a pack of another platform: only packs of the same platform share textures.</source>
        <translation>Текстуры взяты из пака другой платформы: обмениваться текстурами могут только паки одной платформы.</translation>
    </message>
    <message>
        <source>There is a texture named %1 (texture %2) in the pack already: replace it, or copy another.</source>
        <translation>В паке уже есть текстура с именем %1 (текстура %2): замените её или скопируйте другую.</translation>
    </message>
    <message>
        <source>%1: texture %2 of the pack has the hash %3 already: replace it, or copy another.</source>
        <translation>%1: у текстуры %2 пака уже есть хеш %3: замените её или скопируйте другую.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) is named twice: a pack holds a texture once.</source>
        <translation>Текстура %1 (%2) указана дважды: в паке текстура бывает только один раз.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) and texture %3 (%4) have a name or hash in common: only one of them can be copied into a pack.</source>
        <translation>У текстуры %1 (%2) и текстуры %3 (%4) общее имя или хеш: в пак можно скопировать только одну из них.</translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which has its hash, and texture %3 would keep its name: rename or remove one of them first.</source>
        <translation>%1 заменила бы текстуру %2 с тем же хешем, а у текстуры %3 осталось бы то же имя: сначала переименуйте или удалите одну из них.</translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which another texture copied replaces already.</source>
        <translation>%1 заменила бы текстуру %2, которую уже заменяет другая копируемая текстура.</translation>
    </message>
    <message>
        <source>There is no place %1 in the list: it runs from 0 to %2.</source>
        <translation>В списке нет места %1: места идут от 0 до %2.</translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds at most %1 characters.</source>
        <translation>Идентификатор пака — не больше %1 символов.</translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds at most %1 characters.</source>
        <translation>Путь к файлу в паке — не больше %1 символов.</translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation>В идентификаторе есть символ, который пак не может хранить: его тексты записываются в Windows-1252.</translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation>В пути к файлу есть символ, который пак не может хранить: его тексты записываются в Windows-1252.</translation>
    </message>
    <message>
        <source>%1: texture %2 does not decode; it is compared by its fields and block.</source>
        <translation>%1: текстура %2 не распаковывается; она сравнивается по полям и блоку.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>импорт в %1</translation>
    </message>
    <message>
        <source>Import All from Folder</source>
        <translation>импорт всех из папки</translation>
    </message>
    <message>
        <source>Fix Palette of %1</source>
        <translation>исправление палитры %1</translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation>возврат %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>добавление %1</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>дублирование %1</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>переименование %1 в %2</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>перемещение %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>копирование %1</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n textures</source>
        <comment>Copy %n texture</comment>
        <translation>
            <numerusform>копирование %n текстуры</numerusform>
            <numerusform>копирование %n текстур</numerusform>
            <numerusform>копирование %n текстур</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>удаление %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n textures</source>
        <comment>Remove %n texture</comment>
        <translation>
            <numerusform>удаление %n текстуры</numerusform>
            <numerusform>удаление %n текстур</numerusform>
            <numerusform>удаление %n текстур</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation>Свойства пака</translation>
    </message>
    <message>
        <source>%1 needs a hash: the hashes of the template&apos;s textures are not the hashes of their names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits).</source>
        <translation>Для %1 нужен хеш: хеши текстур шаблона не совпадают с хешами их имён, поэтому он не вычисляется из имени. Укажите его (0x и 8 шестнадцатеричных цифр).</translation>
    </message>
    <message>
        <source>%1 keeps no texture headers (names, sizes, formats), only hashes and data: a pack made like it could keep no names or sizes of its textures. Choose a template that keeps them.</source>
        <translation>%1 не хранит заголовков текстур (имён, размеров, форматов), только хеши и данные: пак, сделанный по его образцу, не смог бы хранить имена и размеры своих текстур. Выберите шаблон, который их хранит.</translation>
    </message>
    <message>
        <source>A new pack needs an identifier.</source>
        <translation>У нового пака должен быть идентификатор.</translation>
    </message>
    <message>
        <source>The new pack %1 needs a hash: the template&apos;s hash is not the hash of its identifier, so the new pack&apos;s is not worked out from its own. Give one (0x and 8 hexadecimal digits).</source>
        <translation>Для нового пака %1 нужен хеш: хеш шаблона не совпадает с хешем его идентификатора, поэтому хеш нового пака не вычисляется из его собственного идентификатора. Укажите его (0x и 8 шестнадцатеричных цифр).</translation>
    </message>
    <message>
        <source>The new pack %1 gets the hash %2, the hash of its identifier, as the template&apos;s hash is the hash of its own.</source>
        <translation>Новый пак %1 получает хеш %2 — хеш своего идентификатора, так как хеш шаблона — это хеш его собственного идентификатора.</translation>
    </message>
    <message>
        <source>%1 (new, like %2)</source>
        <translation>%1 (новый, по образцу %2)</translation>
    </message>
    <message>
        <source>A pack keeps at least one texture: add a picture to the new pack before you save it.</source>
        <translation>В паке остаётся хотя бы одна текстура: добавьте картинку в новый пак, прежде чем сохранять его.</translation>
    </message>
    <message>
        <source>%1 is named %2: characters that a texture&apos;s name cannot hold (outside Windows-1252, or control characters) became _.</source>
        <translation>Текстура из %1 получила имя %2: символы, недопустимые в имени текстуры (вне Windows-1252 или управляющие), заменены на _.</translation>
    </message>
    <message>
        <source>%1 is named %2: a texture&apos;s name holds at most 23 characters.</source>
        <translation>Текстура из %1 получила имя %2: в имени текстуры не больше 23 символов.</translation>
    </message>
    <message>
        <source>%1 is named %2: another picture has its name already (names are the same whatever the case of their letters).</source>
        <translation>Текстура из %1 получила имя %2: такое имя уже есть у другой картинки (имена, различающиеся только регистром букв, считаются одинаковыми).</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)</source>
        <translation>Файлы текстур NFSU/U2/MW (*.bin *.bun *.lzc *.tpk)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>DirectDraw Surfaces (*.dds)</source>
        <translation>Поверхности DirectDraw (*.dds)</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.bmp)</source>
        <translation>Точечные рисунки Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)</source>
        <translation>Изображения и файлы DDS (*.png *.tga *.bmp *.jpg *.jpeg *.dds)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Add from Picture</source>
        <translation>Добавить из картинки</translation>
    </message>
    <message>
        <source>Open the Pack to Copy From</source>
        <translation>Открыть пак, из которого копировать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Choose the Template Pack</source>
        <translation>Выберите пак-шаблон</translation>
    </message>
</context>
<context>
    <name>FolderMessages</name>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3 (%4)</source>
        <translation>%1, строка %2, столбец %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: this is not valid JSON: %2</source>
        <translation>%1: это не корректный JSON: %2</translation>
    </message>
    <message>
        <source>%1: this is not valid JSON</source>
        <translation>%1: это не корректный JSON</translation>
    </message>
    <message>
        <source>%1: the file is too large</source>
        <translation>%1: файл слишком большой</translation>
    </message>
    <message>
        <source>expected an object { ... }</source>
        <translation>ожидался объект { ... }</translation>
    </message>
    <message>
        <source>expected a list [ ... ]</source>
        <translation>ожидался список [ ... ]</translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation>ожидался текст в двойных кавычках</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>ожидалось true или false</translation>
    </message>
    <message>
        <source>expected a hex number such as &quot;0x1A2B3C4D&quot;</source>
        <translation>ожидалось шестнадцатеричное число, например &quot;0x1A2B3C4D&quot;</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>нет поля &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>ожидалось целое число от %1 до %2</translation>
    </message>
    <message>
        <source>expected %1 hex digits</source>
        <translation>ожидалось шестнадцатеричных цифр: %1</translation>
    </message>
    <message>
        <source>the text must be at most %1 characters of Windows-1252 (Western European) without NUL</source>
        <translation>текст должен содержать не больше %1 символов Windows-1252 (западноевропейских) без NUL</translation>
    </message>
    <message>
        <source>expected a format (A8R8G8B8, X8R8G8B8, P8, DXT1 to DXT5) or a code such as &quot;0x00000015&quot;</source>
        <translation>ожидался формат (A8R8G8B8, X8R8G8B8, P8, DXT1–DXT5) или код, например &quot;0x00000015&quot;</translation>
    </message>
    <message>
        <source>expected a platform of a pack: 3 (Xbox), 4 or 5 (PC)</source>
        <translation>ожидалась платформа пака: 3 (Xbox), 4 или 5 (PC)</translation>
    </message>
    <message>
        <source>the format does not match xboxFormat, which is the one the pack keeps: %1</source>
        <translation>формат не совпадает с xboxFormat, который хранит пак: %1</translation>
    </message>
    <message>
        <source>expected the name of a file inside the folder</source>
        <translation>ожидалось имя файла внутри папки</translation>
    </message>
    <message>
        <source>expected one of replace, add, remove, rename, set-info</source>
        <translation>ожидалось одно из: replace, add, remove, rename, set-info</translation>
    </message>
    <message>
        <source>the hash differs from the change&apos;s &quot;texture&quot;</source>
        <translation>хеш отличается от &quot;texture&quot; этого изменения</translation>
    </message>
    <message>
        <source>expected 3 (Xbox), 4 or 5 (PC)</source>
        <translation>ожидалось 3 (Xbox), 4 или 5 (PC)</translation>
    </message>
    <message>
        <source>%1 is not empty: unpack into a new or empty folder.</source>
        <translation>Папка %1 не пуста: распаковывайте в новую или пустую папку.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has no picture file that holds it exactly: its raw data went into %3.</source>
        <translation>Для текстуры %1 (%2) нет файла картинки, который точно её хранит: её сырые данные записаны в %3.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) could not be decoded: only its block is kept.</source>
        <translation>Текстуру %1 (%2) не удалось распаковать: сохранён только её блок.</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</source>
        <comment>the file holds %n byte, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</comment>
        <translation>
            <numerusform>в файле %n байт, а пиксельные данные текстуры занимают %1 (её dataLength, а в сжатом паке — всё до её paletteOffset)</numerusform>
            <numerusform>в файле %n байта, а пиксельные данные текстуры занимают %1 (её dataLength, а в сжатом паке — всё до её paletteOffset)</numerusform>
            <numerusform>в файле %n байт, а пиксельные данные текстуры занимают %1 (её dataLength, а в сжатом паке — всё до её paletteOffset)</numerusform>
        </translation>
    </message>
    <message>
        <source>the texture&apos;s pixels and palette would take %1 bytes in its block; its offsets and lengths cannot be right</source>
        <translation>пиксели и палитра текстуры заняли бы в её блоке %1 байт; её смещения и длины не могут быть верными</translation>
    </message>
    <message>
        <source>this pack.json is of another format than 1, the one this version of Quillet reads</source>
        <translation>формат этого pack.json — не 1, а эта версия Quillet читает только формат 1</translation>
    </message>
    <message>
        <source>a pack needs at least one texture</source>
        <translation>в паке должна быть хотя бы одна текстура</translation>
    </message>
    <message>
        <source>the texture needs a &quot;file&quot; or a &quot;block&quot;</source>
        <translation>у текстуры должен быть &quot;file&quot; или &quot;block&quot;</translation>
    </message>
    <message>
        <source>The textures do not fit into one pack: their data would pass the 2 GiB that a pack&apos;s offsets reach.</source>
        <translation>Текстуры не помещаются в один пак: их данные превысили бы 2 ГиБ, до которых достают смещения пака.</translation>
    </message>
    <message>
        <source>the name %1 is that of textures[%2] already: each texture needs a name of its own</source>
        <translation>имя %1 уже носит textures[%2]: у каждой текстуры должно быть своё имя</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 of texture %4 too: the game finds only one of them.</source>
        <translation>У текстуры %1 (%2) тот же хеш %3, что у текстуры %4: игра найдёт только одну из них.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) would overwrite another texture&apos;s data: it was placed after all others.</source>
        <translation>Текстура %1 (%2) затёрла бы данные другой текстуры: она размещена после всех остальных.</translation>
    </message>
    <message numerus="yes">
        <source>Unpacked %n textures into %1.</source>
        <comment>Unpacked %n texture into %1.</comment>
        <translation>
            <numerusform>В %1 распакована %n текстура.</numerusform>
            <numerusform>В %1 распакованы %n текстуры.</numerusform>
            <numerusform>В %1 распаковано %n текстур.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1.</source>
        <comment>Packed %n texture into %1.</comment>
        <translation>
            <numerusform>В %1 упакована %n текстура.</numerusform>
            <numerusform>В %1 упакованы %n текстуры.</numerusform>
            <numerusform>В %1 упаковано %n текстур.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1 (%2).</source>
        <comment>Packed %n texture into %1 (%2).</comment>
        <translation>
            <numerusform>В %1 упакована %n текстура (%2).</numerusform>
            <numerusform>В %1 упакованы %n текстуры (%2).</numerusform>
            <numerusform>В %1 упаковано %n текстур (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored blocks kept as they were</source>
        <comment>%n stored block kept as it was</comment>
        <translation>
            <numerusform>%n несжатый блок оставлен как был</numerusform>
            <numerusform>%n несжатых блока оставлены как были</numerusform>
            <numerusform>%n несжатых блоков оставлены как были</numerusform>
        </translation>
    </message>
    <message>
        <source>Texture %1 (%2) of %3 cannot be decoded, so the mod cannot record its contents.</source>
        <translation>Текстуру %1 (%2) из %3 нельзя распаковать, поэтому мод не может записать её содержимое.</translation>
    </message>
    <message>
        <source>The packs differ in their link values, which a mod does not carry.</source>
        <translation>Паки различаются значениями связей, которые мод не переносит.</translation>
    </message>
    <message>
        <source>No mod was made: %1 is a pack of platform %2 and %3 one of platform %4, and a mod changes packs of one platform.</source>
        <translation>Мод не создан: %1 — пак платформы %2, а %3 — платформы %4, а мод изменяет паки одной платформы.</translation>
    </message>
    <message>
        <source>the file does not hold the contents the mod recorded for it (its digest differs): it was changed since the mod was made</source>
        <translation>в файле не то содержимое, что записал для него мод (дайджест отличается): его изменили после создания мода</translation>
    </message>
    <message>
        <source>%1 moved in the list; a mod does not carry the order of textures.</source>
        <translation>%1 перемещена в списке; мод не переносит порядок текстур.</translation>
    </message>
    <message>
        <source>replace  %1 (%2): %3</source>
        <translation>replace  %1 (%2): %3</translation>
    </message>
    <message>
        <source>add      %1 (%2): %3</source>
        <translation>add      %1 (%2): %3</translation>
    </message>
    <message>
        <source>remove   %1 (%2): %3</source>
        <translation>remove   %1 (%2): %3</translation>
    </message>
    <message>
        <source>rename   %1 (%2): %3</source>
        <translation>rename   %1 (%2): %3</translation>
    </message>
    <message>
        <source>set-info the pack&apos;s own fields: %1</source>
        <translation>set-info собственные поля пака: %1</translation>
    </message>
    <message>
        <source>will be replaced</source>
        <translation>будет заменена</translation>
    </message>
    <message>
        <source>already replaced</source>
        <translation>уже заменена</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: replaced all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно заменена</translation>
    </message>
    <message>
        <source>will be added</source>
        <translation>будет добавлена</translation>
    </message>
    <message>
        <source>already added</source>
        <translation>уже добавлена</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: added all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно добавлена</translation>
    </message>
    <message>
        <source>will be removed</source>
        <translation>будет удалена</translation>
    </message>
    <message>
        <source>already removed</source>
        <translation>уже удалена</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: removed all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно удалена</translation>
    </message>
    <message>
        <source>will be renamed</source>
        <translation>будет переименована</translation>
    </message>
    <message>
        <source>already renamed</source>
        <translation>уже переименована</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно переименована</translation>
    </message>
    <message>
        <source>will be set</source>
        <translation>будут заданы</translation>
    </message>
    <message>
        <source>already set</source>
        <translation>уже заданы</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set all the same</source>
        <translation>изменены чем-то другим после создания мода: всё равно заданы</translation>
    </message>
    <message>
        <source>will be put back</source>
        <translation>будет возвращена</translation>
    </message>
    <message>
        <source>already put back</source>
        <translation>уже возвращена</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: put back all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно возвращена</translation>
    </message>
    <message>
        <source>will be renamed back</source>
        <translation>получит прежнее имя</translation>
    </message>
    <message>
        <source>already renamed back</source>
        <translation>уже носит прежнее имя</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed back all the same</source>
        <translation>изменена чем-то другим после создания мода: всё равно получила прежнее имя</translation>
    </message>
    <message>
        <source>will be set back</source>
        <translation>будут возвращены</translation>
    </message>
    <message>
        <source>already set back</source>
        <translation>уже возвращены</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set back all the same</source>
        <translation>изменены чем-то другим после создания мода: всё равно возвращены</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: left as it is</source>
        <translation>изменена чем-то другим после создания мода: оставлена как есть</translation>
    </message>
    <message>
        <source>the pack has no such texture</source>
        <translation>в паке нет такой текстуры</translation>
    </message>
    <message>
        <source>the original pack has no such texture</source>
        <translation>в исходном паке нет такой текстуры</translation>
    </message>
    <message>
        <source>the original pack&apos;s texture is not the one the mod was made from (its digest differs)</source>
        <translation>текстура исходного пака — не та, из которой сделан мод (дайджест отличается)</translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, the original pack is of platform %2: it is not the pack the mod was made from.</source>
        <translation>Мод сделан для паков платформы %1, а исходный пак — платформы %2: это не тот пак, из которого сделан мод.</translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack</source>
        <translation>в паке есть другая текстура с этим хешем</translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack: replaced all the same</source>
        <translation>в паке есть другая текстура с этим хешем: всё равно заменена</translation>
    </message>
    <message>
        <source>texture %1 has this name already</source>
        <translation>это имя уже носит текстура %1</translation>
    </message>
    <message>
        <source>the pack has no texture %1 to copy the fields of</source>
        <translation>в паке нет текстуры %1, чьи поля нужно скопировать</translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, this pack is of platform %2.</source>
        <translation>Мод сделан для паков платформы %1, а этот пак — платформы %2.</translation>
    </message>
    <message>
        <source>The mod is made for %1, not for %2.</source>
        <translation>Мод сделан для %1, а не для %2.</translation>
    </message>
    <message>
        <source>Apply Mod %1</source>
        <translation>применение мода %1</translation>
    </message>
    <message>
        <source>Take Back Mod %1</source>
        <translation>отмена мода %1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote a mod of %n changes into %1.</source>
        <comment>Wrote a mod of %n change into %1.</comment>
        <translation>
            <numerusform>В %1 записан мод из %n изменения.</numerusform>
            <numerusform>В %1 записан мод из %n изменений.</numerusform>
            <numerusform>В %1 записан мод из %n изменений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: textures were changed by something else since the mod was made (--force applies the mod&apos;s changes to them too).</source>
        <translation>Ничего не записано: текстуры были изменены чем-то другим после создания мода (--force применяет изменения мода и к ним).</translation>
    </message>
    <message>
        <source>Nothing was written: some changes cannot be made.</source>
        <translation>Ничего не записано: некоторые изменения невозможны.</translation>
    </message>
    <message>
        <source>The mod was not applied: nothing changed.</source>
        <translation>Мод не применён: ничего не изменилось.</translation>
    </message>
    <message>
        <source>Dry run: the mod would change nothing; nothing was written.</source>
        <translation>Пробный запуск: мод ничего бы не изменил; ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: the mod would make %n changes; nothing was written.</source>
        <comment>Dry run: the mod would make %n change; nothing was written.</comment>
        <translation>
            <numerusform>Пробный запуск: мод внёс бы %n изменение; ничего не записано.</numerusform>
            <numerusform>Пробный запуск: мод внёс бы %n изменения; ничего не записано.</numerusform>
            <numerusform>Пробный запуск: мод внёс бы %n изменений; ничего не записано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to change: every change is there already; saved as %1.</source>
        <translation>Менять нечего: все изменения уже на месте; сохранено как %1.</translation>
    </message>
    <message numerus="yes">
        <source>Made %n changes, saved as %1.</source>
        <comment>Made %n change, saved as %1.</comment>
        <translation>
            <numerusform>Внесено %n изменение, сохранено как %1.</numerusform>
            <numerusform>Внесено %n изменения, сохранено как %1.</numerusform>
            <numerusform>Внесено %n изменений, сохранено как %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is an Xbox P8 texture that no DDS file holds exactly, and its raw data in the swizzled order would lose pixels (its data end inside a level, or it is taller than wide): it cannot be written into the folder as it is.</source>
        <translation>%1 — текстура Xbox P8, которую точно не хранит ни один файл DDS, а её сырые данные в перемешанном (swizzled) порядке потеряли бы пиксели (её данные обрываются внутри уровня или её высота больше ширины): её нельзя записать в папку как есть.</translation>
    </message>
    <message>
        <source>this mod.json is of another format than 1 and 2, the ones this version of Quillet reads</source>
        <translation>формат этого mod.json — не 1 и не 2, а эта версия Quillet читает только форматы 1 и 2</translation>
    </message>
    <message>
        <source>this pack.json has no layout: it is a short one, which takes every value it does not give from a template pack; name one (pack DIR --like TEMPLATE.bin)</source>
        <translation>в этом pack.json нет layout: это краткая форма, которая берёт все значения, не заданные в ней, из пака-шаблона; укажите его (pack DIR --like TEMPLATE.bin)</translation>
    </message>
    <message>
        <source>a pack.json with a layout gives every value itself and is packed without a template: leave out --like, or write the short form</source>
        <translation>pack.json с layout сам задаёт все значения и упаковывается без шаблона: уберите --like или запишите краткую форму</translation>
    </message>
    <message numerus="yes">
        <source>%n textures without a hash get the hashes of their names, as the textures of %1 have.</source>
        <comment>%n texture without a hash gets the hash of its name, as the textures of %1 have.</comment>
        <translation>
            <numerusform>%n текстура без хеша получает хеш своего имени, как у текстур %1.</numerusform>
            <numerusform>%n текстуры без хеша получают хеши своих имён, как у текстур %1.</numerusform>
            <numerusform>%n текстур без хеша получают хеши своих имён, как у текстур %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures like %1 into %2.</source>
        <comment>Packed %n texture like %1 into %2.</comment>
        <translation>
            <numerusform>В %2 упакована %n текстура по образцу %1.</numerusform>
            <numerusform>В %2 упакованы %n текстуры по образцу %1.</numerusform>
            <numerusform>В %2 упаковано %n текстур по образцу %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameModMessages</name>
    <message numerus="yes">
        <source>%n files</source>
        <comment>%n file</comment>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; does not name a file inside the game folder: a mod names each file by its path relative to the game folder, its folders parted by / (no empty part, . or .., drive letter, backslash, device name, character that Windows forbids in names, or name ending in a dot or blank)</source>
        <translation>путь &quot;%1&quot; не указывает на файл внутри папки игры: мод называет каждый файл путём относительно папки игры, папки в нём разделяются знаком / (без пустых частей, . или .., буквы диска, обратной косой черты, имени устройства, символов, запрещённых Windows в именах, и имён, оканчивающихся точкой или пробелом)</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; leads into the game folder&apos;s .quillet folder, which holds the journals of its mods: no mod changes it</source>
        <translation>путь &quot;%1&quot; ведёт в папку .quillet папки игры, где хранятся журналы её модов: ни один мод её не изменяет</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; leads out of the game folder through a link: a mod changes files inside the game folder only</source>
        <translation>путь &quot;%1&quot; ведёт по ссылке за пределы папки игры: мод изменяет только файлы внутри папки игры</translation>
    </message>
    <message>
        <source>There is no game folder %1.</source>
        <translation>Папки игры %1 нет.</translation>
    </message>
    <message>
        <source>the game folder has no file %1</source>
        <translation>в папке игры нет файла %1</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder or a device</source>
        <translation>%1 — не файл, а папка или устройство</translation>
    </message>
    <message>
        <source>the mod names %1 twice: each file once</source>
        <translation>мод называет %1 дважды: каждый файл называется только один раз</translation>
    </message>
    <message>
        <source>the mod names pack %2 of %1 twice: each pack of a file once</source>
        <translation>мод дважды называет пак %2 из %1: каждый пак файла называется только один раз</translation>
    </message>
    <message>
        <source>%1 holds no pack %2</source>
        <translation>в %1 нет пака %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n texture packs, and the mod names none of them</source>
        <comment>%1 holds %n texture pack, and the mod names none of them</comment>
        <translation>
            <numerusform>в %1 %n пак текстур, но мод не называет ни одного</numerusform>
            <numerusform>в %1 %n пака текстур, но мод не называет ни одного из них</numerusform>
            <numerusform>в %1 %n паков текстур, но мод не называет ни одного из них</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1, пак %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n files of a game folder, and more than one of them is %2: install it into the game folder instead.</source>
        <comment>%1 changes %n file of a game folder, and more than one of them is %2: install it into the game folder instead.</comment>
        <translation>
            <numerusform>Мод %1 изменяет %n файл папки игры, и среди них больше одного файла %2: установите его в папку игры.</numerusform>
            <numerusform>Мод %1 изменяет %n файла папки игры, и среди них больше одного файла %2: установите его в папку игры.</numerusform>
            <numerusform>Мод %1 изменяет %n файлов папки игры, и среди них больше одного файла %2: установите его в папку игры.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n files of a game folder, and none of them is %2: install it into the game folder instead.</source>
        <comment>%1 changes %n file of a game folder, and it is not %2: install it into the game folder instead.</comment>
        <translation>
            <numerusform>Мод %1 изменяет %n файл папки игры, но не %2: установите его в папку игры.</numerusform>
            <numerusform>Мод %1 изменяет %n файла папки игры, но не %2: установите его в папку игры.</numerusform>
            <numerusform>Мод %1 изменяет %n файлов папки игры, но не %2: установите его в папку игры.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>compared %1: %n changes</source>
        <comment>compared %1: %n change</comment>
        <translation>
            <numerusform>сравнён  %1: %n изменение</numerusform>
            <numerusform>сравнён  %1: %n изменения</numerusform>
            <numerusform>сравнён  %1: %n изменений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>compared %1, pack %2: %n changes</source>
        <comment>compared %1, pack %2: %n change</comment>
        <translation>
            <numerusform>сравнён  %1, пак %2: %n изменение</numerusform>
            <numerusform>сравнён  %1, пак %2: %n изменения</numerusform>
            <numerusform>сравнён  %1, пак %2: %n изменений</numerusform>
        </translation>
    </message>
    <message>
        <source>ignored  %1: it differs, but holds no texture pack</source>
        <translation>пропущен %1: он отличается, но в нём нет пака текстур</translation>
    </message>
    <message>
        <source>ignored  %1: only in %2 (a mod changes files, it adds or removes none)</source>
        <translation>пропущен %1: есть только в %2 (мод изменяет файлы, но не добавляет и не удаляет их)</translation>
    </message>
    <message>
        <source>ignored  %1, pack %2: only in %3</source>
        <translation>пропущен %1, пак %2: есть только в %3</translation>
    </message>
    <message numerus="yes">
        <source>Wrote a mod of %n changes in %2 into %1.</source>
        <comment>Wrote a mod of %n change in %2 into %1.</comment>
        <translation>
            <numerusform>В %1 записан мод из %n изменения (%2).</numerusform>
            <numerusform>В %1 записан мод из %n изменений (%2).</numerusform>
            <numerusform>В %1 записан мод из %n изменений (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are the same in both folders.</source>
        <comment>%n file is the same in both folders.</comment>
        <translation>
            <numerusform>%n файл одинаков в обеих папках.</numerusform>
            <numerusform>%n файла одинаковы в обеих папках.</numerusform>
            <numerusform>%n файлов одинаковы в обеих папках.</numerusform>
        </translation>
    </message>
    <message>
        <source>No mod was written: no texture pack differs between %1 and %2.</source>
        <translation>Мод не записан: паки текстур в %1 и %2 ничем не различаются.</translation>
    </message>
    <message>
        <source>%1 is a mod of one pack (mod.json format 1), which is applied to a pack file; a mod installed into a game folder names its files (format 2).</source>
        <translation>%1 — мод одного пака (mod.json формата 1), он применяется к файлу пака; мод, устанавливаемый в папку игры, называет свои файлы (формат 2).</translation>
    </message>
    <message>
        <source>%1 is installed in this game folder already: uninstall it first to install it again.</source>
        <translation>Мод %1 уже установлен в этой папке игры: чтобы установить его снова, сначала удалите его.</translation>
    </message>
    <message>
        <source>No mod %1 is installed in %2.</source>
        <translation>В %2 не установлен мод %1.</translation>
    </message>
    <message>
        <source>Nothing was written: %1 is in the way, where the new or old contents of a file go while it is replaced.</source>
        <translation>Ничего не записано: мешает %1 — там, где хранится новое или старое содержимое файла, пока он заменяется.</translation>
    </message>
    <message>
        <source>changed by %1, which is installed</source>
        <translation>изменена установленным модом %1</translation>
    </message>
    <message>
        <source>changed by %1, installed later</source>
        <translation>изменена модом %1, установленным позже</translation>
    </message>
    <message>
        <source>Dry run: installing %1 would change nothing; nothing was written.</source>
        <translation>Пробный запуск: установка %1 ничего бы не изменила; ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: installing %1 would make %n changes in %2; nothing was written.</source>
        <comment>Dry run: installing %1 would make %n change in %2; nothing was written.</comment>
        <translation>
            <numerusform>Пробный запуск: установка %1 внесла бы %n изменение (%2); ничего не записано.</numerusform>
            <numerusform>Пробный запуск: установка %1 внесла бы %n изменения (%2); ничего не записано.</numerusform>
            <numerusform>Пробный запуск: установка %1 внесла бы %n изменений (%2); ничего не записано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to install: every change of %1 is in the game folder already; nothing was written.</source>
        <translation>Устанавливать нечего: все изменения %1 уже есть в папке игры; ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>Installed %1: %n changes in %2.</source>
        <comment>Installed %1: %n change in %2.</comment>
        <translation>
            <numerusform>Мод %1 установлен: %n изменение (%2).</numerusform>
            <numerusform>Мод %1 установлен: %n изменения (%2).</numerusform>
            <numerusform>Мод %1 установлен: %n изменений (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: uninstalling %1 would take back %n changes in %2; nothing was written.</source>
        <comment>Dry run: uninstalling %1 would take back %n change in %2; nothing was written.</comment>
        <translation>
            <numerusform>Пробный запуск: удаление %1 отменило бы %n изменение (%2); ничего не записано.</numerusform>
            <numerusform>Пробный запуск: удаление %1 отменило бы %n изменения (%2); ничего не записано.</numerusform>
            <numerusform>Пробный запуск: удаление %1 отменило бы %n изменений (%2); ничего не записано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalled %1: %n changes taken back in %2.</source>
        <comment>Uninstalled %1: %n change taken back in %2.</comment>
        <translation>
            <numerusform>Мод %1 удалён: отменено %n изменение (%2).</numerusform>
            <numerusform>Мод %1 удалён: отменены %n изменения (%2).</numerusform>
            <numerusform>Мод %1 удалён: отменено %n изменений (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>Ничего не изменено: %1</translation>
    </message>
    <message>
        <source>The files could not all be replaced (%1): the next command on the game folder finishes or rolls back what was begun.</source>
        <translation>Не все файлы удалось заменить (%1): следующая команда над папкой игры завершит или откатит начатое.</translation>
    </message>
    <message>
        <source>Stopped in the middle, as a power failure would stop it: the next command on the game folder finishes or rolls back what was begun.</source>
        <translation>Остановлено на середине, как при сбое питания: следующая команда над папкой игры завершит или откатит начатое.</translation>
    </message>
    <message>
        <source>this journal.json is of another format than 1, the one this version of Quillet reads</source>
        <translation>формат этого journal.json — не 1, а эта версия Quillet читает только формат 1</translation>
    </message>
    <message>
        <source>expected install or uninstall</source>
        <translation>ожидалось install или uninstall</translation>
    </message>
    <message>
        <source>expected writing or replacing</source>
        <translation>ожидалось writing или replacing</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2</source>
        <translation>Журнал %1 нельзя прочитать: %2</translation>
    </message>
    <message>
        <source>The install of %1 was stopped before it began; rolled back: no file was changed.</source>
        <translation>Установка %1 была прервана до начала; откат выполнен: ни один файл не изменён.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped before it replaced any file; rolled back: every file is as it was.</source>
        <translation>Установка %1 была прервана до замены файлов; откат выполнен: все файлы остались как были.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files; finished: %1 is installed.</source>
        <translation>Установка %1 была прервана во время замены файлов; доведена до конца: %1 установлен.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files, and %2 was changed since; rolled back: every file the install replaced is as it was.</source>
        <translation>Установка %1 была прервана во время замены файлов, а %2 с тех пор изменился; откат выполнен: все файлы, заменённые установкой, снова такие, как были.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped before it replaced any file; rolled back: %1 stays installed.</source>
        <translation>Удаление %1 было прервано до замены файлов; откат выполнен: %1 остаётся установленным.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files; finished: %1 is uninstalled.</source>
        <translation>Удаление %1 было прервано во время замены файлов; доведено до конца: %1 удалён.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files, and %2 was changed since; rolled back: %1 stays installed.</source>
        <translation>Удаление %1 было прервано во время замены файлов, а %2 с тех пор изменился; откат выполнен: %1 остаётся установленным.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped as it removed its journal; finished: %1 is uninstalled.</source>
        <translation>Удаление %1 было прервано при удалении его журнала; доведено до конца: %1 удалён.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files, and %2 was changed since by another program: finishing or rolling back would undo that change, so nothing was done. Put %2 back as it was, and run the command again.</source>
        <translation>Установка %1 была прервана во время замены файлов, а %2 с тех пор изменила другая программа: завершение или откат отменили бы это изменение, поэтому ничего не сделано. Верните %2 в прежнее состояние и запустите команду снова.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files, and %2 was changed since by another program: finishing or rolling back would undo that change, so nothing was done. Put %2 back as it was, and run the command again.</source>
        <translation>Удаление %1 было прервано во время замены файлов, а %2 с тех пор изменила другая программа: завершение или откат отменили бы это изменение, поэтому ничего не сделано. Верните %2 в прежнее состояние и запустите команду снова.</translation>
    </message>
    <message>
        <source>No mods are installed in %1.</source>
        <translation>В %1 не установлено ни одного мода.</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %n changes in %3</source>
        <comment>%1. %2: %n change in %3</comment>
        <translation>
            <numerusform>%1. %2: %n изменение (%3)</numerusform>
            <numerusform>%1. %2: %n изменения (%3)</numerusform>
            <numerusform>%1. %2: %n изменений (%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, by %3: %n changes in %4</source>
        <comment>%1. %2, by %3: %n change in %4</comment>
        <translation>
            <numerusform>%1. %2, автор %3: %n изменение (%4)</numerusform>
            <numerusform>%1. %2, автор %3: %n изменения (%4)</numerusform>
            <numerusform>%1. %2, автор %3: %n изменений (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>replaced %1 (%2)</source>
        <translation>заменена      %1 (%2)</translation>
    </message>
    <message>
        <source>added    %1 (%2)</source>
        <translation>добавлена     %1 (%2)</translation>
    </message>
    <message>
        <source>removed  %1 (%2)</source>
        <translation>удалена       %1 (%2)</translation>
    </message>
    <message>
        <source>renamed  %1 (%2) to %3 (%4)</source>
        <translation>переименована %1 (%2) в %3 (%4)</translation>
    </message>
    <message>
        <source>set      the pack&apos;s own fields</source>
        <translation>заданы        собственные поля пака</translation>
    </message>
    <message>
        <source>conflicts with %1, installed later, which changed the same textures: uninstall that first</source>
        <translation>конфликтует с %1: он установлен позже и изменил те же текстуры; сначала удалите его</translation>
    </message>
    <message>
        <source>conflicts with %1, installed earlier, whose textures it changed</source>
        <translation>конфликтует с %1: он установлен раньше, и этот мод изменил его текстуры</translation>
    </message>
</context>
<context>
    <name>GameMods</name>
    <message>
        <source>Game Folder &amp;Mods...</source>
        <translation>&amp;Моды папки игры...</translation>
    </message>
    <message>
        <source>Game Folder Mods</source>
        <translation>Моды папки игры</translation>
    </message>
    <message>
        <source>Game folder:</source>
        <translation>Папка игры:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Установить...</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>У&amp;далить</translation>
    </message>
    <message>
        <source>Choose the game folder: its installed mods are listed here, in the order they were installed.</source>
        <translation>Выберите папку игры: здесь будут перечислены установленные в неё моды в порядке установки.</translation>
    </message>
    <message>
        <source>Choose the game folder</source>
        <translation>Выберите папку игры</translation>
    </message>
    <message>
        <source>Choose the folder of the mod to install</source>
        <translation>Выберите папку устанавливаемого мода</translation>
    </message>
    <message>
        <source>Install Mod</source>
        <translation>Установить мод</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Uninstall Mod</source>
        <translation>Удалить мод</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Also change textures that were changed since the mod was made</source>
        <translation>Изменить и текстуры, изменённые после создания мода</translation>
    </message>
    <message>
        <source>Nothing is written yet: textures were changed since. Tick the box below to change them all the same.</source>
        <translation>Пока ничего не записано: текстуры с тех пор были изменены. Отметьте флажок ниже, чтобы всё равно изменить их.</translation>
    </message>
    <message>
        <source>Also put back textures that mods installed later changed</source>
        <translation>Вернуть и текстуры, изменённые модами, установленными позже</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Текстура</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation>Экспорт &amp;всех</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>Export All as P&amp;NG...</source>
        <translation>Экспорт всех в P&amp;NG...</translation>
    </message>
    <message>
        <source>Import All from &amp;Folder...</source>
        <translation>Импорт всех из п&amp;апки...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Fix Palette (Red &lt;-&gt; Blue)</source>
        <translation>&amp;Исправить палитру (красный &lt;-&gt; синий)</translation>
    </message>
    <message>
        <source>&amp;Export as BMP (A8R8G8B8/P8)</source>
        <translation>&amp;Экспорт в BMP (A8R8G8B8/P8)</translation>
    </message>
    <message>
        <source>&amp;Hacker</source>
        <translation>&amp;Хакер</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработать</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>%1 is not there any more: it was moved, renamed or deleted, and leaves Open Recent. Open it where it is now with File &gt; Open.</source>
        <translation>Файла %1 больше нет на месте: его переместили, переименовали или удалили, и он убран из списка «Недавние». Откройте его там, где он теперь, через Файл &gt; Открыть.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>В&amp;ернуть</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Миниатюры</translation>
    </message>
    <message>
        <source>Texture &amp;Panel</source>
        <translation>&amp;Панель текстуры</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>Add from Pic&amp;ture...</source>
        <translation>&amp;Добавить из картинки...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>Ду&amp;блировать...</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Переи&amp;меновать</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить ввер&amp;х</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Переместить вни&amp;з</translation>
    </message>
    <message>
        <source>&amp;Copy from Another Pack...</source>
        <translation>&amp;Копировать из другого пака...</translation>
    </message>
    <message>
        <source>Pack &amp;Properties...</source>
        <translation>Сво&amp;йства пака...</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>Удалить %1 из пака?</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>%1 and %n more</comment>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Texture</source>
        <translation>Добавить текстуру</translation>
    </message>
    <message>
        <source>Duplicate Texture</source>
        <translation>Дублировать текстуру</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Hash:</source>
        <translation>&amp;Хеш:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>Automatic (DXT1, or with alpha DXT5)</source>
        <translation>Автоматически (DXT1, с альфа-каналом DXT5)</translation>
    </message>
    <message>
        <source>0x and 8 hexadecimal digits</source>
        <translation>0x и 8 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation>Свойства пака</translation>
    </message>
    <message>
        <source>&amp;Identifier:</source>
        <translation>&amp;Идентификатор:</translation>
    </message>
    <message>
        <source>File &amp;path:</source>
        <translation>&amp;Путь к файлу:</translation>
    </message>
    <message>
        <source>Copy from Another Pack</source>
        <translation>Копировать из другого пака</translation>
    </message>
    <message>
        <source>&amp;Replace textures of the same name or hash</source>
        <translation>&amp;Заменять текстуры с тем же именем или хешем</translation>
    </message>
    <message>
        <source>Select the textures to copy into the open pack.</source>
        <translation>Выберите текстуры, которые нужно скопировать в открытый пак.</translation>
    </message>
    <message>
        <source>A hash is written 0x and 8 hexadecimal digits.</source>
        <translation>Хеш записывается как 0x и 8 шестнадцатеричных цифр.</translation>
    </message>
    <message>
        <source>Edit in E&amp;xternal Editor...</source>
        <translation>Правка во внешнем &amp;редакторе...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;External editor:</source>
        <translation>&amp;Внешний редактор:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>The system&apos;s program for PNG files</source>
        <translation>Системная программа для файлов PNG</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Внешний редактор</translation>
    </message>
    <message>
        <source>the program for PNG files</source>
        <translation>программа для файлов PNG</translation>
    </message>
    <message>
        <source>&amp;Compression of changed textures:</source>
        <translation>&amp;Сжатие изменённых текстур:</translation>
    </message>
    <message>
        <source>as the reference encoder (largest, byte for byte)</source>
        <translation>как эталонный кодировщик (крупнее всего, байт в байт)</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>меньше всего</translation>
    </message>
    <message>
        <source>Editing %1 in %2</source>
        <translation>Правка %1 в %2</translation>
    </message>
    <message>
        <source>%2 could not be started to edit %1.</source>
        <translation>Не удалось запустить %2 для правки %1.</translation>
    </message>
    <message>
        <source>Taking in what %2 saved of %1:
%3</source>
        <translation>Приём того, что %2 сохранил из %1:
%3</translation>
    </message>
    <message>
        <source>%2 ended with an error (exit code %3) while it edited %1: nothing more is taken in from it. If it cannot edit PNG files, choose another editor in Edit &gt; Preferences.</source>
        <translation>%2 завершился с ошибкой (код выхода %3) во время правки %1: больше от него ничего не принимается. Если он не умеет править файлы PNG, выберите другой редактор в Правка &gt; Настройки.</translation>
    </message>
    <message>
        <source>%2 ended abnormally while it edited %1: nothing more is taken in from it.</source>
        <translation>%2 аварийно завершился во время правки %1: больше от него ничего не принимается.</translation>
    </message>
    <message>
        <source>The file in which %2 edited %1 was deleted (%3): nothing more is taken in from it. Choose Edit in External Editor again to go on.</source>
        <translation>Файл, в котором %2 правил %1, удалён (%3): больше из него ничего не принимается. Чтобы продолжить, снова выберите «Правка во внешнем редакторе».</translation>
    </message>
    <message numerus="yes">
        <source>%1 are open in an external editor: what it saves from now on will not be taken in. Close anyway?</source>
        <comment>%1 is open in an external editor: what it saves from now on will not be taken in. Close anyway?</comment>
        <translation>
            <numerusform>%1 открыта во внешнем редакторе: то, что он сохранит дальше, не будет принято. Всё равно закрыть?</numerusform>
            <numerusform>%1 открыты во внешнем редакторе: то, что он сохранит дальше, не будет принято. Всё равно закрыть?</numerusform>
            <numerusform>%1 открыты во внешнем редакторе: то, что он сохранит дальше, не будет принято. Всё равно закрыть?</numerusform>
        </translation>
    </message>
    <message>
        <source>Use the picture&apos;s size, %1 × %2</source>
        <translation>Взять размер картинки, %1 × %2</translation>
    </message>
    <message>
        <source>Use the pictures&apos; sizes</source>
        <translation>Взять размеры картинок</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n packs of %1?</source>
        <comment>Save the changes to %n pack of %1?</comment>
        <translation>
            <numerusform>Сохранить изменения в %n паке файла %1?</numerusform>
            <numerusform>Сохранить изменения в %n паках файла %1?</numerusform>
            <numerusform>Сохранить изменения в %n паках файла %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation>Па&amp;к:</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Find by name or hash (Ctrl+F)</source>
        <translation>Поиск по имени или хешу (Ctrl+F)</translation>
    </message>
    <message>
        <source>Open a texture pack (Ctrl+O) or drop one here</source>
        <translation>Откройте пак текстур (Ctrl+O) или перетащите его сюда</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n textures</source>
        <comment>%1 of %n texture</comment>
        <translation>
            <numerusform>%1 из %n текстуры</numerusform>
            <numerusform>%1 из %n текстур</numerusform>
            <numerusform>%1 из %n текстур</numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>No texture selected</source>
        <translation>Текстура не выбрана</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Формат: %1</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Размер: %1 x %2</translation>
    </message>
    <message>
        <source>Levels: %1</source>
        <translation>Уровней: %1</translation>
    </message>
    <message numerus="yes">
        <source>Data size: %n bytes</source>
        <comment>Data size: %n byte</comment>
        <translation>
            <numerusform>Объём данных: %n байт</numerusform>
            <numerusform>Объём данных: %n байта</numerusform>
            <numerusform>Объём данных: %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation>Блок: %1</translation>
    </message>
    <message>
        <source>Changed: yes</source>
        <translation>Изменена: да</translation>
    </message>
    <message>
        <source>Changed: no</source>
        <translation>Изменена: нет</translation>
    </message>
    <message>
        <source>stored</source>
        <translation>без сжатия</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>decoded, made anew on save</source>
        <translation>распакован, создаётся заново при сохранении</translation>
    </message>
    <message>
        <source>none (plain pack)</source>
        <translation>нет (несжатый пак)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>User Agreement</source>
        <translation>Пользовательское соглашение</translation>
    </message>
    <message>
        <source>READ THIS CAREFULLY</source>
        <translation>ПРОЧИТАЙТЕ ВНИМАТЕЛЬНО</translation>
    </message>
    <message>
        <source>Don&apos;t Show Again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Made by the Quillet developers</source>
        <translation>Создано разработчиками Quillet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Свободная программа под GNU GPL версии 3 или более поздней</translation>
    </message>
    <message>
        <source>README.md beside the program</source>
        <translation>README.md рядом с программой</translation>
    </message>
    <message>
        <source>(Only comments and suggestions, I can&apos;t provide help)</source>
        <translation>(Только замечания и предложения, помощь я оказать не могу)</translation>
    </message>
    <message>
        <source>View User Agreement</source>
        <translation>Показать соглашение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a folder to export to:</source>
        <translation>Выберите папку для экспорта:</translation>
    </message>
    <message>
        <source>Select a folder to import from:</source>
        <translation>Выберите папку для импорта:</translation>
    </message>
    <message>
        <source>&amp;New Pack Like...</source>
        <translation>Новый &amp;пак по образцу...</translation>
    </message>
    <message>
        <source>%1 has no textures yet. Drop pictures here, or add them with Texture &gt; Add from Picture. A pack keeps at least one texture: add one before you save it.</source>
        <translation>В %1 пока нет текстур. Перетащите сюда картинки или добавьте их через Текстура &gt; Добавить из картинки. В паке остаётся хотя бы одна текстура: добавьте её, прежде чем сохранять пак.</translation>
    </message>
</context>
<context>
    <name>MakeMod</name>
    <message>
        <source>There is no file %1: choose the original pack with Browse..., or type where it is.</source>
        <translation>Файла %1 нет: выберите исходный пак кнопкой «Обзор...» или введите, где он лежит.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is compressed whole, but what it holds is neither a texture pack nor chunks that hold one.</source>
        <translation>Файл %1 сжат целиком, но внутри нет ни пака текстур, ни чанков с паком.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Not a valid texture file.</source>
        <translation>Это не файл текстур.</translation>
    </message>
    <message>
        <source>There were no textures in the file!</source>
        <translation>В файле нет текстур!</translation>
    </message>
    <message>
        <source>An error occurred while reading texture data.</source>
        <translation>Ошибка при чтении данных текстур.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file is damaged: a chunk has a negative length or runs past the end of the file.</source>
        <translation>Файл повреждён: у чанка отрицательная длина или он выходит за конец файла.</translation>
    </message>
    <message>
        <source>The file is damaged: its chunks are nested too deeply.</source>
        <translation>Файл повреждён: его чанки вложены слишком глубоко.</translation>
    </message>
    <message>
        <source>The file is damaged: it asks for far more data than it holds.</source>
        <translation>Файл повреждён: он требует гораздо больше данных, чем содержит.</translation>
    </message>
    <message>
        <source>The file is too large to be a texture file.</source>
        <translation>Файл слишком велик для файла текстур.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the file.</source>
        <translation>Недостаточно памяти, чтобы открыть файл.</translation>
    </message>
    <message>
        <source>Unsupported Platform: %1</source>
        <translation>Неподдерживаемая платформа: %1</translation>
    </message>
    <message>
        <source>Textures: %1   Platform: %2</source>
        <translation>Текстур: %1   Платформа: %2</translation>
    </message>
    <message>
        <source>The pack cannot be saved: %1</source>
        <translation>Пак нельзя сохранить: %1</translation>
    </message>
    <message>
        <source>its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format records).</source>
        <translation>список его чанков заканчивается раньше чанка, закрывающего уровень (корневого чанка, чанка данных текстур или записей форматов).</translation>
    </message>
    <message>
        <source>its textures are compressed, but its info container holds no compressed-info chunk for their blocks.</source>
        <translation>его текстуры сжаты, но в его информационном контейнере нет чанка сведений о сжатии для их блоков.</translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation>файл получился бы больше 2 ГиБ.</translation>
    </message>
    <message>
        <source>its platform code is not 3, 4 or 5.</source>
        <translation>код его платформы — не 3, 4 и не 5.</translation>
    </message>
    <message>
        <source>texture %1 of the compressed pack has no compressed data.</source>
        <translation>у текстуры %1 сжатого пака нет сжатых данных.</translation>
    </message>
    <message>
        <source>texture %1 has a negative data or palette offset.</source>
        <translation>у текстуры %1 отрицательное смещение данных или палитры.</translation>
    </message>
    <message>
        <source>texture %1 is an Xbox P8 texture whose size has no mipmap levels.</source>
        <translation>текстура %1 — текстура Xbox P8, у размера которой нет мип-уровней.</translation>
    </message>
    <message>
        <source>the new file would not open again with the same textures: %1.</source>
        <translation>новый файл не открылся бы снова с теми же текстурами: %1.</translation>
    </message>
    <message>
        <source>it cannot be read back (%1)</source>
        <translation>его не удаётся прочитать обратно (%1)</translation>
    </message>
    <message numerus="yes">
        <source>it has %n bytes, but its chunks announce %1</source>
        <comment>it has %n byte, but its chunks announce %1</comment>
        <translation>
            <numerusform>в нём %n байт, а его чанки заявляют %1</numerusform>
            <numerusform>в нём %n байта, а его чанки заявляют %1</numerusform>
            <numerusform>в нём %n байт, а его чанки заявляют %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n textures instead of %1</source>
        <comment>it holds %n texture instead of %1</comment>
        <translation>
            <numerusform>в нём %n текстура вместо %1</numerusform>
            <numerusform>в нём %n текстуры вместо %1</numerusform>
            <numerusform>в нём %n текстур вместо %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it differs from the pack</source>
        <translation>он отличается от пака</translation>
    </message>
    <message>
        <source>its platform code differs</source>
        <translation>код его платформы отличается</translation>
    </message>
    <message>
        <source>it has a different kind of texture list (compressed or plain, with or without texture headers)</source>
        <translation>у него другой вид списка текстур (сжатый или несжатый, с заголовками текстур или без)</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different hash</source>
        <translation>текстура %1 читается обратно с другим хешем</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different name</source>
        <translation>текстура %1 читается обратно с другим именем</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different width or height</source>
        <translation>текстура %1 читается обратно с другой шириной или высотой</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different data or palette offset or length</source>
        <translation>текстура %1 читается обратно с другим смещением или длиной данных или палитры</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different format</source>
        <translation>текстура %1 читается обратно с другим форматом</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different compressed block</source>
        <translation>текстура %1 читается обратно с другим сжатым блоком</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block other than the one it had</source>
        <translation>текстура %1 (%2) читается обратно не с тем блоком, что у неё был</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block that cannot be decoded</source>
        <translation>текстура %1 (%2) читается обратно с блоком, который нельзя распаковать</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with other pixels or another palette</source>
        <translation>текстура %1 (%2) читается обратно с другими пикселями или другой палитрой</translation>
    </message>
    <message>
        <source>Could not find supporting file %1.
(Did you extract ALL the files properly before running this program?)</source>
        <translation>Не найден вспомогательный файл %1.
(Вы распаковали ВСЕ файлы, прежде чем запустить программу?)</translation>
    </message>
    <message>
        <source>The texture data could not be compressed: they are too long for one block, or memory ran out.</source>
        <translation>Не удалось сжать данные текстуры: они слишком длинные для одного блока или закончилась память.</translation>
    </message>
    <message>
        <source>Decompressing data...</source>
        <translation>Распаковка данных...</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Fixing palette...</source>
        <translation>Исправление палитры...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>An error occurred while trying to decompress texture data!</source>
        <translation>Ошибка при распаковке данных текстуры!</translation>
    </message>
    <message>
        <source>Warning: This is a P8 texture without any palette!</source>
        <translation>Внимание: это текстура P8 без палитры!</translation>
    </message>
    <message>
        <source>Only P8 textures have Palette data!</source>
        <translation>Палитра есть только у текстур P8!</translation>
    </message>
    <message>
        <source>You need to select a P8 or A8R8G8B8 texture for exporting as a BMP.
DXTn textures cannot be exported as BMP files.</source>
        <translation>Для экспорта в BMP выберите текстуру P8 или A8R8G8B8.
Текстуры DXTn нельзя экспортировать в файлы BMP.</translation>
    </message>
    <message>
        <source>The texture format is unknown and cannot be previewed.</source>
        <translation>Формат текстуры неизвестен, её нельзя просмотреть.</translation>
    </message>
    <message numerus="yes">
        <source>%n files written to %1</source>
        <comment>%n file written to %1</comment>
        <translation>
            <numerusform>%n файл записан в %1</numerusform>
            <numerusform>%n файла записаны в %1</numerusform>
            <numerusform>%n файлов записано в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export All cancelled: %1 of %n files written to %2</source>
        <comment>Export All cancelled: %1 of %n file written to %2</comment>
        <translation>
            <numerusform>Экспорт всех отменён: %1 из %n файла записаны в %2</numerusform>
            <numerusform>Экспорт всех отменён: %1 из %n файлов записаны в %2</numerusform>
            <numerusform>Экспорт всех отменён: %1 из %n файлов записаны в %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 МБ</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2</source>
        <comment>Saved %1: %n texture, %2</comment>
        <translation>
            <numerusform>Сохранён %1: %n текстура, %2</numerusform>
            <numerusform>Сохранён %1: %n текстуры, %2</numerusform>
            <numerusform>Сохранён %1: %n текстур, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2 (before: %3)</source>
        <comment>Saved %1: %n texture, %2 (before: %3)</comment>
        <translation>
            <numerusform>Сохранён %1: %n текстура, %2 (было: %3)</numerusform>
            <numerusform>Сохранён %1: %n текстуры, %2 (было: %3)</numerusform>
            <numerusform>Сохранён %1: %n текстур, %2 (было: %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Exporting texture %1 of %2...</source>
        <translation>Экспорт текстуры %1 из %2...</translation>
    </message>
    <message>
        <source>Compressing data for texture %1 of %2</source>
        <translation>Сжатие данных текстуры %1 из %2</translation>
    </message>
    <message>
        <source>Compressed data exists for texture %1 of %2</source>
        <translation>Сжатые данные текстуры %1 из %2 уже есть</translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered from 0.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered from 0.</comment>
        <translation>
            <numerusform>Текстуры %1 нет: в паке %n текстура, нумерация с 0.</numerusform>
            <numerusform>Текстуры %1 нет: в паке %n текстуры, нумерация с 0.</numerusform>
            <numerusform>Текстуры %1 нет: в паке %n текстур, нумерация с 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made or is not a folder.</source>
        <translation>Папку %1 нельзя создать, или это не папка.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не удаётся открыть %1.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Не удаётся записать %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 не существует</translation>
    </message>
    <message>
        <source>its symbolic links go round in a loop</source>
        <translation>его символические ссылки образуют петлю</translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. The file is unchanged.
%2</source>
        <translation>Не удалось сохранить пак в %1. Файл не изменён.
%2</translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. No file was written.
%2</source>
        <translation>Не удалось сохранить пак в %1. Файл не записан.
%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written.
%2</source>
        <translation>Не удалось записать файл %1.
%2</translation>
    </message>
    <message>
        <source>The file %1 could not be read.
%2</source>
        <translation>Не удалось прочитать файл %1.
%2</translation>
    </message>
    <message>
        <source>Texture %1 (%2) holds %3 bytes of pixel data where its palette&apos;s place leaves %4: its block would not give them back.</source>
        <translation>В текстуре %1 (%2) %3 байт пиксельных данных там, где место палитры оставляет %4: её блок не вернул бы их.</translation>
    </message>
    <message>
        <source>Dont know how to export this format! The exported file will end up being corrupted.</source>
        <translation>Неизвестно, как экспортировать этот формат! Экспортированный файл будет испорчен.</translation>
    </message>
    <message>
        <source>Not a valid DDS file!</source>
        <translation>Это не файл DDS!</translation>
    </message>
    <message>
        <source>Texture height does not match!</source>
        <translation>Высота текстуры не совпадает!</translation>
    </message>
    <message>
        <source>Texture width does not match!</source>
        <translation>Ширина текстуры не совпадает!</translation>
    </message>
    <message>
        <source>Not enough MipMap levels in texture!</source>
        <translation>В текстуре недостаточно мип-уровней!</translation>
    </message>
    <message>
        <source>Texture is not in the proper DXT format!</source>
        <translation>Текстура не в нужном формате DXT!</translation>
    </message>
    <message>
        <source>Dont know how to import this format!</source>
        <translation>Неизвестно, как импортировать этот формат!</translation>
    </message>
    <message>
        <source>Texture has a format error!</source>
        <translation>В формате текстуры ошибка!</translation>
    </message>
    <message>
        <source>The DDS file ends inside its header.</source>
        <translation>Файл DDS обрывается внутри заголовка.</translation>
    </message>
    <message>
        <source>The DDS file ends before the end of its palette or pixel data.</source>
        <translation>Файл DDS обрывается до конца своей палитры или пиксельных данных.</translation>
    </message>
    <message>
        <source>A texture of %1 x %2 pixels has no mipmap levels.</source>
        <translation>У текстуры %1 x %2 пикселей нет мип-уровней.</translation>
    </message>
    <message>
        <source>The texture&apos;s width and height are not positive, so it has no mipmap levels.</source>
        <translation>Ширина и высота текстуры не положительны, поэтому у неё нет мип-уровней.</translation>
    </message>
    <message>
        <source>The texture&apos;s width, height or data length is negative.</source>
        <translation>Ширина, высота или длина данных текстуры отрицательны.</translation>
    </message>
    <message>
        <source>The file to be written would be larger than 2 GiB.</source>
        <translation>Записываемый файл был бы больше 2 ГиБ.</translation>
    </message>
    <message>
        <source>The texture&apos;s pitch or linear size and data length are out of range.</source>
        <translation>Шаг строки или линейный размер и длина данных текстуры вне допустимых пределов.</translation>
    </message>
    <message>
        <source>The texture&apos;s pixel data are shorter than its top level.</source>
        <translation>Пиксельные данные текстуры короче её верхнего уровня.</translation>
    </message>
    <message>
        <source>The file is neither a DDS file nor a PNG, TGA, BMP or JPEG image.</source>
        <translation>Файл не является ни файлом DDS, ни изображением PNG, TGA, BMP или JPEG.</translation>
    </message>
    <message>
        <source>The image file is damaged: %1.</source>
        <translation>Файл изображения повреждён: %1.</translation>
    </message>
    <message>
        <source>a Huffman table holds more than 256 codes</source>
        <translation>в таблице Хаффмана больше 256 кодов</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>чанк выходит за конец файла</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>The image file is larger than 1 GiB.</source>
        <translation>Файл изображения больше 1 ГиБ.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels: images larger than %3 pixels on a side or 1 GiB of pixels are not taken in.</source>
        <translation>Изображение — %1 × %2 пикселей: изображения больше %3 пикселей по стороне или 1 ГиБ пикселей не принимаются.</translation>
    </message>
    <message>
        <source>The image has no pixels.</source>
        <translation>В изображении нет пикселей.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels, but the texture is %3 × %4. Scale the image to fit or choose an image of that size.</source>
        <translation>Изображение — %1 × %2 пикселей, а текстура — %3 × %4. Масштабируйте изображение или выберите изображение такого размера.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions stay as they are.</source>
        <translation>Изображение — %1 × %2 пикселей, а текстура %3 — %4 × %5. Масштабировать изображение до %4 × %5? Пропорции сохранятся.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions will change.</source>
        <translation>Изображение — %1 × %2 пикселей, а текстура %3 — %4 × %5. Масштабировать изображение до %4 × %5? Пропорции изменятся.</translation>
    </message>
    <message>
        <source>The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.</source>
        <translation>В изображении есть прозрачные пиксели, а текстура P8 непрозрачна: они приняты как непрозрачные цвета.</translation>
    </message>
    <message>
        <source>The DDS file&apos;s pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or luminance files of 8 to 32 bits per pixel are read.</source>
        <translation>Пиксельный формат файла DDS нельзя преобразовать: читаются только DXT1–DXT5, 8-битная палитра и файлы RGB или яркости от 8 до 32 бит на пиксель.</translation>
    </message>
    <message>
        <source>The P8 texture has no room for a palette, so no image can be converted into it.</source>
        <translation>В текстуре P8 нет места для палитры, поэтому в неё нельзя преобразовать изображение.</translation>
    </message>
    <message>
        <source>The import was cancelled; the texture is unchanged.</source>
        <translation>Импорт отменён; текстура не изменена.</translation>
    </message>
    <message>
        <source>Converting the image...</source>
        <translation>Преобразование изображения...</translation>
    </message>
    <message>
        <source>The texture&apos;s format is unknown, so it cannot be written as PNG.</source>
        <translation>Формат текстуры неизвестен, поэтому её нельзя записать в PNG.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered #1 to #%n.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered #1 to #%n.</comment>
        <translation>
            <numerusform>Текстуры %1 нет: в паке %n текстура, с № 1 по № %n.</numerusform>
            <numerusform>Текстуры %1 нет: в паке %n текстуры, с № 1 по № %n.</numerusform>
            <numerusform>Текстуры %1 нет: в паке %n текстур, с № 1 по № %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no texture named %1; texture %2 (%3) has the hash %4 (write %4).</source>
        <translation>Текстуры с именем %1 нет; у текстуры %2 (%3) хеш %4 (пишите %4).</translation>
    </message>
    <message>
        <source>There is no texture named %1.</source>
        <translation>Текстуры с именем %1 нет.</translation>
    </message>
    <message>
        <source>There is no texture with the hash %1.</source>
        <translation>Текстуры с хешем %1 нет.</translation>
    </message>
    <message>
        <source>The name %1 is shared by the textures %2: name one of them by its index or hash.</source>
        <translation>Имя %1 носят текстуры %2: укажите одну из них по номеру или хешу.</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>импортирован</translation>
    </message>
    <message>
        <source>imported: %1</source>
        <translation>импортирован: %1</translation>
    </message>
    <message>
        <source>skipped: no such texture</source>
        <translation>пропущен: нет такой текстуры</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>отклонён: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unchanged: the texture shows these pixels already</source>
        <translation>без изменений: текстура уже показывает эти пиксели</translation>
    </message>
    <message>
        <source>%1 imported, %2 unchanged, %3 skipped, %4 refused.</source>
        <translation>Импортировано: %1, без изменений: %2, пропущено: %3, отклонено: %4.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n files were not tried.</source>
        <comment>Cancelled: %n file was not tried.</comment>
        <translation>
            <numerusform>Отменено: %n файл не обработан.</numerusform>
            <numerusform>Отменено: %n файла не обработаны.</numerusform>
            <numerusform>Отменено: %n файлов не обработано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing file %1 of %2...</source>
        <translation>Импорт файла %1 из %2...</translation>
    </message>
    <message>
        <source>%1 - [%2]</source>
        <translation>%1 - [%2]</translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest size it may take is %5.</source>
        <translation>Изображение — %1 пикселей, а стороны текстуры %2 — степени двойки от %3 до %4, поэтому она не может принять такой размер. Ближайший допустимый размер — %5.</translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest sizes it may take are %5 and %6.</source>
        <translation>Изображение — %1 пикселей, а стороны текстуры %2 — степени двойки от %3 до %4, поэтому она не может принять такой размер. Ближайшие допустимые размеры — %5 и %6.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</comment>
        <translation>
            <numerusform>%1 теперь %2 пикселей, %n уровень. Её значения неизвестного назначения оставлены как были: этот пак не подтверждает ни одного их байта, следующего за размером.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровня. Её значения неизвестного назначения оставлены как были: этот пак не подтверждает ни одного их байта, следующего за размером.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровней. Её значения неизвестного назначения оставлены как были: этот пак не подтверждает ни одного их байта, следующего за размером.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3.</comment>
        <translation>
            <numerusform>%1 теперь %2 пикселей, %n уровень. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровня. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровней. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation>
            <numerusform>%1 теперь %2 пикселей, %n уровень. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3. Оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровня. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3. Оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровней. Её значения неизвестного назначения, которые в этом паке следуют за размером, заданы: %3. Оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation>
            <numerusform>%1 теперь %2 пикселей, %n уровень. Её значения неизвестного назначения, которые в этом паке следуют за размером, оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровня. Её значения неизвестного назначения, которые в этом паке следуют за размером, оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
            <numerusform>%1 теперь %2 пикселей, %n уровней. Её значения неизвестного назначения, которые в этом паке следуют за размером, оставлены как были, поскольку у этой текстуры они не следовали правилу пака или пак не говорит, чему они следуют: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the files have another size than their textures, such as %1 (%2 pixels) for %3 (%4). Scale them to their textures&apos; sizes?</source>
        <comment>%n of the files has another size than its texture: %1 (%2 pixels) for %3 (%4). Scale it to its texture&apos;s size?</comment>
        <translation>
            <numerusform>%n файл отличается по размеру от своей текстуры, например %1 (%2 пикселей) для %3 (%4). Масштабировать до размеров текстур?</numerusform>
            <numerusform>%n файла отличаются по размеру от своих текстур, например %1 (%2 пикселей) для %3 (%4). Масштабировать их до размеров текстур?</numerusform>
            <numerusform>%n файлов отличаются по размеру от своих текстур, например %1 (%2 пикселей) для %3 (%4). Масштабировать их до размеров текстур?</numerusform>
        </translation>
    </message>
    <message>
        <source>texture %1 (%2) is an Xbox P8 texture whose pixel data do not fill its width and height, so this pack&apos;s row order cannot hold its swizzled pixels whole and saving would change them.</source>
        <translation>текстура %1 (%2) — текстура Xbox P8, пиксельные данные которой не заполняют её ширину и высоту, поэтому построчный порядок этого пака не вместит её перемешанные (swizzled) пиксели целиком, и сохранение изменило бы их.</translation>
    </message>
    <message>
        <source>texture %1 (%2) is an Xbox P8 texture whose new pixels the swizzled order of this pack&apos;s blocks cannot hold whole (its data end inside a level, or it is taller than wide), so saving would change them. Undo the change, or take in a picture of another size.</source>
        <translation>текстура %1 (%2) — текстура Xbox P8, новые пиксели которой не помещаются целиком в перемешанный (swizzled) порядок блоков этого пака (её данные обрываются внутри уровня или её высота больше ширины), поэтому сохранение изменило бы их. Отмените изменение или импортируйте картинку другого размера.</translation>
    </message>
    <message>
        <source>The texture&apos;s palette holds %1 bytes, not the 1024 (256 colours) of a picture or DDS file: nothing can be taken into it without changing its length.</source>
        <translation>Палитра текстуры занимает %1 байт, а не 1024 (256 цветов), как у картинки или файла DDS: в текстуру ничего нельзя импортировать, не изменив длину палитры.</translation>
    </message>
</context>
<context>
    <name>Mods</name>
    <message>
        <source>Apply &amp;Mod...</source>
        <translation>Применить &amp;мод...</translation>
    </message>
    <message>
        <source>Ma&amp;ke Mod from Changes...</source>
        <translation>&amp;Создать мод из изменений...</translation>
    </message>
    <message>
        <source>Apply Mod</source>
        <translation>Применить мод</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Also change textures that were changed since the mod was made</source>
        <translation>Изменить и текстуры, изменённые после создания мода</translation>
    </message>
    <message>
        <source>Choose the mod&apos;s folder</source>
        <translation>Выберите папку мода</translation>
    </message>
    <message>
        <source>Choose a new, empty folder for the mod</source>
        <translation>Выберите новую пустую папку для мода</translation>
    </message>
    <message>
        <source>Make Mod from Changes</source>
        <translation>Создать мод из изменений</translation>
    </message>
    <message>
        <source>Original pack:</source>
        <translation>Исходный пак:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Об&amp;зор...</translation>
    </message>
</context>
<context>
    <name>NewPack</name>
    <message>
        <source>New Pack Like</source>
        <translation>Новый пак по образцу</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation>Па&amp;к:</translation>
    </message>
    <message>
        <source>&amp;Identifier:</source>
        <translation>&amp;Идентификатор:</translation>
    </message>
    <message>
        <source>&amp;Hash:</source>
        <translation>&amp;Хеш:</translation>
    </message>
    <message>
        <source>Every other value of the new pack is the template&apos;s: its platform, file path and layout, and each texture&apos;s values of unknown meaning, from a texture of the template of the same format and size.</source>
        <translation>Все остальные значения нового пака берутся из шаблона: его платформа, путь к файлу и структура, а также значения неизвестного назначения каждой текстуры — из текстуры шаблона того же формата и размера.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Another language takes effect when Quillet is started again.</source>
        <translation>Другой язык вступит в силу при следующем запуске Quillet.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>PreviewMessages</name>
    <message>
        <source>The texture cannot be previewed: its width or height is not positive.</source>
        <translation>Текстуру нельзя просмотреть: её ширина или высота не положительна.</translation>
    </message>
    <message>
        <source>The texture cannot be previewed: it is larger than %1 x %1 pixels.</source>
        <translation>Текстуру нельзя просмотреть: она больше %1 x %1 пикселей.</translation>
    </message>
    <message>
        <source>There is not enough memory to preview the texture.</source>
        <translation>Недостаточно памяти для просмотра текстуры.</translation>
    </message>
    <message>
        <source>The texture cannot be previewed: the preview device refused it.</source>
        <translation>Текстуру нельзя просмотреть: устройство просмотра отказалось её принять.</translation>
    </message>
    <message>
        <source>The texture preview is not available: its drawing device could not be made.</source>
        <translation>Просмотр текстур недоступен: не удалось создать устройство отрисовки.</translation>
    </message>
</context>
<context>
    <name>SizeMessages</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 byte %2 (%3)</source>
        <translation>%1, байт %2 (%3)</translation>
    </message>
    <message>
        <source>log2 of the width</source>
        <translation>log2 ширины</translation>
    </message>
    <message>
        <source>log2 of the height</source>
        <translation>log2 высоты</translation>
    </message>
    <message>
        <source>the level count</source>
        <translation>число уровней</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The pack has no room for %1 at its new size: its data area would pass 2 GiB.</source>
        <translation>В паке нет места для %1 в новом размере: его область данных превысила бы 2 ГиБ.</translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: %1 cannot take another size in it.</source>
        <translation>Этот пак не хранит заголовков текстур (имён, размеров, форматов), только хеши и данные: %1 не может получить в нём другой размер.</translation>
    </message>
    <message>
        <source>%1 takes the values of unknown meaning that follow the size in this pack from its own size: %2.</source>
        <translation>%1 берёт значения неизвестного назначения, которые в этом паке следуют за размером, из собственного размера: %2.</translation>
    </message>
</context>
</TS>
