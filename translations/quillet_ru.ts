<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions: read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplyMod</name>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BundleMessages</name>
    <message>
        <source>%1 holds no texture pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: the chunk at offset %2 runs past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: the texture pack at offset %2 runs past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is compressed whole, and its block is damaged: it cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: its compressed textures point outside the pack, where a save of the pack would lose them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 has no pack %2: it holds %n texture packs, numbered 0 to %3.</source>
        <comment>%1 has no pack %2: it holds %n texture pack, numbered 0.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no pack with the identifier %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than one pack with the identifier %2 (packs %3): name the one you mean by its index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack %1 of the file cannot be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file would not hold what the old one kept at offset %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack %1 outgrew its room: the file grew by %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pack %1 outgrew its room: the %n chunks after it moved %2 bytes further on.</source>
        <comment>Pack %1 outgrew its room: the chunk after it moved %2 bytes further on.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing else in the file moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was compressed whole as a Huffman block, which Quillet cannot make: it is saved as an LZ block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pack %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 — %n textures</source>
        <comment>%1: %2 — %n texture</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pack %1: %2, %3, %n textures, at offset %4</source>
        <comment>Pack %1: %2, %3, %n texture, at offset %4</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>&amp;Compare with...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be compared: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <comment>%n moved</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>pack fields differ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added: not in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed: only in %1, as #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved: #%2 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels differ (PSNR %1 dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moved, #%2 in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyTextures</name>
    <message>
        <source>%1
%2 × %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMessages</name>
    <message>
        <source>A texture needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is too long: a texture&apos;s name holds at most 23 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 holds a character that a texture&apos;s name cannot hold: names are written in Windows-1252 (Western European letters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name holds a control character (a tab or a line break, say), which a texture&apos;s name cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a texture named %1 already (texture %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a hash: the hashes of this pack&apos;s textures are not the hashes of their names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gets the hash %2, the hash of its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 too: the game finds only one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format: they may describe that texture rather than the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another size: they may describe that texture rather than the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format and size: they may describe that texture rather than the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 texture&apos;s width and height are multiples of 4, which the games&apos; Direct3D needs, and the picture is %2: the nearest sizes are %3 and %4. Scaled, it becomes %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures of this pack&apos;s platform cannot have that format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack has no room for another texture: its data area would pass 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: textures cannot be added to it, copied into it or renamed in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other pack keeps no texture headers (names, sizes, formats), only hashes and data: its textures cannot be copied, since nothing says what they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pack keeps at least one texture: the last cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The textures come from a pack of another platform: only packs of the same platform share textures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a texture named %1 (texture %2) in the pack already: replace it, or copy another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: texture %2 of the pack has the hash %3 already: replace it, or copy another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) is named twice: a pack holds a texture once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) and texture %3 (%4) have a name or hash in common: only one of them can be copied into a pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which has its hash, and texture %3 would keep its name: rename or remove one of them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which another texture copied replaces already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no place %1 in the list: it runs from 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: texture %2 does not decode; it is compared by its fields and block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All from Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Palette of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copy %n textures</source>
        <comment>Copy %n texture</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove %n textures</source>
        <comment>Remove %n texture</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirectDraw Surfaces (*.dds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Pack to Copy From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderMessages</name>
    <message>
        <source>%1, line %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2, column %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this is not valid JSON: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this is not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object { ... }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a list [ ... ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a hex number such as &quot;0x1A2B3C4D&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text must be at most %1 characters of Windows-1252 (Western European) without NUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a format (A8R8G8B8, X8R8G8B8, P8, DXT1 to DXT5) or a code such as &quot;0x00000015&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a platform of a pack: 3 (Xbox), 4 or 5 (PC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the format does not match xboxFormat, which is the one the pack keeps: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the name of a file inside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one of replace, add, remove, rename, set-info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hash differs from the change&apos;s &quot;texture&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected 3 (Xbox), 4 or 5 (PC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not empty: unpack into a new or empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) has no picture file that holds it exactly: its raw data went into %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) could not be decoded: only its block is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</source>
        <comment>the file holds %n byte, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the texture&apos;s pixels and palette would take %1 bytes in its block; its offsets and lengths cannot be right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this pack.json is of another format than 1, the one this version of Quillet reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this mod.json is of another format than 1, the one this version of Quillet reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pack needs at least one texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the texture needs a &quot;file&quot; or a &quot;block&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The textures do not fit into one pack: their data would pass the 2 GiB that a pack&apos;s offsets reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 is that of textures[%2] already: each texture needs a name of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 of texture %4 too: the game finds only one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) would overwrite another texture&apos;s data: it was placed after all others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Unpacked %n textures into %1.</source>
        <comment>Unpacked %n texture into %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1.</source>
        <comment>Packed %n texture into %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1 (%2).</source>
        <comment>Packed %n texture into %1 (%2).</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored blocks kept as they were</source>
        <comment>%n stored block kept as it was</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Texture %1 (%2) of %3 cannot be decoded, so the mod cannot record its contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The packs differ in their link values, which a mod does not carry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mod was made: %1 is a pack of platform %2 and %3 one of platform %4, and a mod changes packs of one platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not hold the contents the mod recorded for it (its digest differs): it was changed since the mod was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved in the list; a mod does not carry the order of textures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace  %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add      %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove   %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename   %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set-info the pack&apos;s own fields: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: replaced all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: added all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: removed all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: put back all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be renamed back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already renamed back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed back all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be set back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already set back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set back all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pack has no such texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the original pack has no such texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the original pack&apos;s texture is not the one the mod was made from (its digest differs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, the original pack is of platform %2: it is not the pack the mod was made from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack: replaced all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 has this name already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pack has no texture %1 to copy the fields of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, this pack is of platform %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mod is made for %1, not for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Mod %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Back Mod %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote a mod of %n changes into %1.</source>
        <comment>Wrote a mod of %n change into %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: textures were changed by something else since the mod was made (--force applies the mod&apos;s changes to them too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: some changes cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mod was not applied: nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run: the mod would change nothing; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Dry run: the mod would make %n changes; nothing was written.</source>
        <comment>Dry run: the mod would make %n change; nothing was written.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to change: every change is there already; saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Made %n changes, saved as %1.</source>
        <comment>Made %n change, saved as %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All as P&amp;NG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All from &amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fix Palette (Red &lt;-&gt; Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as BMP (A8R8G8B8/P8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hacker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there any more: it was moved, renamed or deleted, and leaves Open Recent. Open it where it is now with File &gt; Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture &amp;Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from Pic&amp;ture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy from Another Pack...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>%1 and %n more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (DXT1, or with alpha DXT5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x and 8 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Identifier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from Another Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace textures of the same name or hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the textures to copy into the open pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hash is written 0x and 8 hexadecimal digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit in E&amp;xternal Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;External editor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s program for PNG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program for PNG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compression of changed textures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the reference encoder (largest, byte for byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 could not be started to edit %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking in what %2 saved of %1:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 ended with an error (exit code %3) while it edited %1: nothing more is taken in from it. If it cannot edit PNG files, choose another editor in Edit &gt; Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 ended abnormally while it edited %1: nothing more is taken in from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file in which %2 edited %1 was deleted (%3): nothing more is taken in from it. Choose Edit in External Editor again to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 are open in an external editor: what it saves from now on will not be taken in. Close anyway?</source>
        <comment>%1 is open in an external editor: what it saves from now on will not be taken in. Close anyway?</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Use the picture&apos;s size, %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the pictures&apos; sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n packs of %1?</source>
        <comment>Save the changes to %n pack of %1?</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by name or hash (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a texture pack (Ctrl+O) or drop one here</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n textures</source>
        <comment>%1 of %n texture</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No texture selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Data size: %n bytes</source>
        <comment>Data size: %n byte</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed: yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed: no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decoded, made anew on save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (plain pack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ THIS CAREFULLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Show Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Quillet developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README.md beside the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Only comments and suggestions, I can&apos;t provide help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View User Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to export to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to import from:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakeMod</name>
    <message>
        <source>There is no file %1: choose the original pack with Browse..., or type where it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is compressed whole, but what it holds is neither a texture pack nor chunks that hold one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid texture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no textures in the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while reading texture data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: a chunk has a negative length or runs past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: its chunks are nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: it asks for far more data than it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a texture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported Platform: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures: %1   Platform: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format records).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its textures are compressed, but its info container holds no compressed-info chunk for their blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its platform code is not 3, 4 or 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 of the compressed pack has no compressed data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 has a negative data or palette offset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 is an Xbox P8 texture whose size has no mipmap levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 is an Xbox P8 texture whose pixel data do not fill its width and height, so saving would change them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file would not open again with the same textures: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read back (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it has %n bytes, but its chunks announce %1</source>
        <comment>it has %n byte, but its chunks announce %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n textures instead of %1</source>
        <comment>it holds %n texture instead of %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it differs from the pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its platform code differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a different kind of texture list (compressed or plain, with or without texture headers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different width or height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different data or palette offset or length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 reads back with a different compressed block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block other than the one it had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block that cannot be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with other pixels or another palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find supporting file %1.
(Did you extract ALL the files properly before running this program?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture data could not be compressed: they are too long for one block, or memory ran out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decompressing data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixing palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while trying to decompress texture data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: This is a P8 texture without any palette!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only P8 textures have Palette data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to select a P8 or A8R8G8B8 texture for exporting as a BMP.
DXTn textures cannot be exported as BMP files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture format is unknown and cannot be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files written to %1</source>
        <comment>%n file written to %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export All cancelled: %1 of %n files written to %2</source>
        <comment>Export All cancelled: %1 of %n file written to %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2</source>
        <comment>Saved %1: %n texture, %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2 (before: %3)</source>
        <comment>Saved %1: %n texture, %2 (before: %3)</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting texture %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing data for texture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed data exists for texture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered from 0.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered from 0.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made or is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its symbolic links go round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. The file is unchanged.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. No file was written.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture %1 (%2) holds %3 bytes of pixel data where its palette&apos;s place leaves %4: its block would not give them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont know how to export this format! The exported file will end up being corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid DDS file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture height does not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture width does not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough MipMap levels in texture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture is not in the proper DXT format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont know how to import this format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture has a format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDS file ends inside its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDS file ends before the end of its palette or pixel data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A texture of %1 x %2 pixels has no mipmap levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture&apos;s width and height are not positive, so it has no mipmap levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture&apos;s width, height or data length is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to be written would be larger than 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture&apos;s pitch or linear size and data length are out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture&apos;s pixel data are shorter than its top level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is neither a DDS file nor a PNG, TGA, BMP or JPEG image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image file is damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Huffman table holds more than 256 codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image file is larger than 1 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels: images larger than %3 pixels on a side or 1 GiB of pixels are not taken in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image has no pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels, but the texture is %3 × %4. Scale the image to fit or choose an image of that size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions will change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDS file&apos;s pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or luminance files of 8 to 32 bits per pixel are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The P8 texture has no room for a palette, so no image can be converted into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled; the texture is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture&apos;s format is unknown, so it cannot be written as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered #1 to #%n.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered #1 to #%n.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There is no texture named %1; texture %2 (%3) has the hash %4 (write %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no texture named %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no texture with the hash %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is shared by the textures %2: name one of them by its index or hash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: no such texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged: the texture shows these pixels already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported, %2 unchanged, %3 skipped, %4 refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n files were not tried.</source>
        <comment>Cancelled: %n file was not tried.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Importing file %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest size it may take is %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest sizes it may take are %5 and %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the files have another size than their textures, such as %1 (%2 pixels) for %3 (%4). Scale them to their textures&apos; sizes?</source>
        <comment>%n of the files has another size than its texture: %1 (%2 pixels) for %3 (%4). Scale it to its texture&apos;s size?</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mods</name>
    <message>
        <source>Apply &amp;Mod...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ke Mod from Changes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also change textures that were changed since the mod was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the mod&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a new, empty folder for the mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Mod from Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original pack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another language takes effect when Quillet is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewMessages</name>
    <message>
        <source>The texture cannot be previewed: its width or height is not positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture cannot be previewed: it is larger than %1 x %1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to preview the texture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture cannot be previewed: the preview device refused it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texture preview is not available: its drawing device could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeMessages</name>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 byte %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log2 of the width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log2 of the height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the level count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack has no room for %1 at its new size: its data area would pass 2 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: %1 cannot take another size in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the values of unknown meaning that follow the size in this pack from its own size: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
