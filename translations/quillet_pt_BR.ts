<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Questions: read %1</source>
        <translation>Dúvidas: leia %1</translation>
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
        <translation>%1 não contém nenhum pacote de texturas.</translation>
    </message>
    <message>
        <source>%1 is damaged: the chunk at offset %2 runs past the end of the file.</source>
        <translation>%1 está danificado: o chunk no deslocamento %2 passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>%1 is damaged: the texture pack at offset %2 runs past the end of the file.</source>
        <translation>%1 está danificado: o pacote de texturas no deslocamento %2 passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>%1 is compressed whole, and its block is damaged: it cannot be decoded.</source>
        <translation>%1 está compactado por inteiro, e seu bloco está danificado: não pode ser descompactado.</translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: %4</source>
        <translation>%1, pacote %2 no deslocamento %3: %4</translation>
    </message>
    <message>
        <source>%1, pack %2 at offset %3: its compressed textures point outside the pack, where a save of the pack would lose them.</source>
        <translation>%1, pacote %2 no deslocamento %3: suas texturas compactadas apontam para fora do pacote, e salvar o pacote as perderia.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no pack %2: it holds %n texture packs, numbered 0 to %3.</source>
        <comment>%1 has no pack %2: it holds %n texture pack, numbered 0.</comment>
        <translation>
            <numerusform>%1 não tem o pacote %2: contém %n pacote de texturas, numerado de 0 a %3.</numerusform>
            <numerusform>%1 não tem o pacote %2: contém %n pacotes de texturas, numerados de 0 a %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no pack with the identifier %2.</source>
        <translation>%1 não contém nenhum pacote com o identificador %2.</translation>
    </message>
    <message>
        <source>%1 holds more than one pack with the identifier %2 (packs %3): name the one you mean by its index.</source>
        <translation>%1 contém mais de um pacote com o identificador %2 (pacotes %3): indique o desejado pelo índice.</translation>
    </message>
    <message>
        <source>Pack %1 of the file cannot be saved: %2</source>
        <translation>O pacote %1 do arquivo não pode ser salvo: %2</translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation>o arquivo ficaria maior que 2 GiB.</translation>
    </message>
    <message>
        <source>the new file would not hold what the old one kept at offset %1.</source>
        <translation>o novo arquivo não conteria o que o antigo guardava no deslocamento %1.</translation>
    </message>
    <message>
        <source>Pack %1 outgrew its room: the file grew by %2 bytes.</source>
        <translation>O pacote %1 excedeu seu espaço: o arquivo cresceu %2 bytes.</translation>
    </message>
    <message numerus="yes">
        <source>Pack %1 outgrew its room: the %n chunks after it moved %2 bytes further on.</source>
        <comment>Pack %1 outgrew its room: the chunk after it moved %2 bytes further on.</comment>
        <translation>
            <numerusform>O pacote %1 excedeu seu espaço: %n chunk depois dele avançou %2 bytes.</numerusform>
            <numerusform>O pacote %1 excedeu seu espaço: os %n chunks depois dele avançaram %2 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing else in the file moved.</source>
        <translation>Nada mais no arquivo mudou de lugar.</translation>
    </message>
    <message>
        <source>%1 was compressed whole as a Huffman block, which Quillet cannot make: it is saved as an LZ block.</source>
        <translation>%1 estava compactado por inteiro como bloco Huffman, que o Quillet não sabe criar: foi salvo como bloco LZ.</translation>
    </message>
    <message>
        <source>%1, pack %2: %3</source>
        <translation>%1, pacote %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 — %n textures</source>
        <comment>%1: %2 — %n texture</comment>
        <translation>
            <numerusform>%1: %2 — %n textura</numerusform>
            <numerusform>%1: %2 — %n texturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pack %1: %2, %3, %n textures, at offset %4</source>
        <comment>Pack %1: %2, %3, %n texture, at offset %4</comment>
        <translation>
            <numerusform>Pacote %1: %2, %3, %n textura, no deslocamento %4</numerusform>
            <numerusform>Pacote %1: %2, %3, %n texturas, no deslocamento %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>&amp;Compare with...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <source>&amp;End Comparison</source>
        <translation>&amp;Encerrar comparação</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Só as &amp;diferenças</translation>
    </message>
    <message>
        <source>%1 cannot be compared: %2</source>
        <translation>Não é possível comparar com %1: %2</translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation>Comparado com %1: %2</translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>sem diferenças</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n alterada</numerusform>
            <numerusform>%n alteradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n adicionada</numerusform>
            <numerusform>%n adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n removida</numerusform>
            <numerusform>%n removidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved</source>
        <comment>%n moved</comment>
        <translation>
            <numerusform>%n movida</numerusform>
            <numerusform>%n movidas</numerusform>
        </translation>
    </message>
    <message>
        <source>pack fields differ: %1</source>
        <translation>campos do pacote diferem: %1</translation>
    </message>
    <message>
        <source>Added: not in %1</source>
        <translation>Adicionada: não existe em %1</translation>
    </message>
    <message>
        <source>Removed: only in %1, as #%2</source>
        <translation>Removida: só existe em %1, como nº %2</translation>
    </message>
    <message>
        <source>Moved: #%2 in %1</source>
        <translation>Movida: nº %2 em %1</translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <translation>Difere de %1: %2</translation>
    </message>
    <message>
        <source>pixels differ</source>
        <translation>pixels diferem</translation>
    </message>
    <message>
        <source>pixels differ (PSNR %1 dB)</source>
        <translation>pixels diferem (PSNR %1 dB)</translation>
    </message>
    <message>
        <source>moved, #%2 in %1</source>
        <translation>movida, nº %2 em %1</translation>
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
        <translation>Uma textura precisa de um nome.</translation>
    </message>
    <message>
        <source>The name %1 is too long: a texture&apos;s name holds at most 23 characters.</source>
        <translation>O nome %1 é longo demais: o nome de uma textura tem no máximo 23 caracteres.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that a texture&apos;s name cannot hold: names are written in Windows-1252 (Western European letters).</source>
        <translation>O nome %1 contém um caractere que o nome de uma textura não aceita: os nomes são gravados em Windows-1252 (letras da Europa Ocidental).</translation>
    </message>
    <message>
        <source>The name holds a control character (a tab or a line break, say), which a texture&apos;s name cannot hold.</source>
        <translation>O nome contém um caractere de controle (uma tabulação ou quebra de linha, por exemplo), que o nome de uma textura não aceita.</translation>
    </message>
    <message>
        <source>There is a texture named %1 already (texture %2).</source>
        <translation>Já existe uma textura chamada %1 (textura %2).</translation>
    </message>
    <message>
        <source>%1 needs a hash: the hashes of this pack&apos;s textures are not the hashes of their names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits).</source>
        <translation>%1 precisa de um hash: os hashes das texturas deste pacote não são os hashes dos seus nomes, então ele não é calculado a partir do nome. Informe um (0x e 8 dígitos hexadecimais).</translation>
    </message>
    <message>
        <source>%1 gets the hash %2, the hash of its name.</source>
        <translation>%1 recebe o hash %2, o hash do seu nome.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 too: the game finds only one of them.</source>
        <translation>A textura %1 (%2) também tem o hash %3: o jogo encontra só uma delas.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format: they may describe that texture rather than the new one.</source>
        <translation>Os valores de significado desconhecido da nova textura vêm da textura %1 (%2), que tem outro formato: podem descrever aquela textura e não a nova.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another size: they may describe that texture rather than the new one.</source>
        <translation>Os valores de significado desconhecido da nova textura vêm da textura %1 (%2), que tem outro tamanho: podem descrever aquela textura e não a nova.</translation>
    </message>
    <message>
        <source>The values of unknown meaning of the new texture come from texture %1 (%2), which has another format and size: they may describe that texture rather than the new one.</source>
        <translation>Os valores de significado desconhecido da nova textura vêm da textura %1 (%2), que tem outro formato e tamanho: podem descrever aquela textura e não a nova.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A %1 texture&apos;s width and height are multiples of 4, which the games&apos; Direct3D needs, and the picture is %2: the nearest sizes are %3 and %4. Scaled, it becomes %5.</source>
        <translation>A largura e a altura de uma textura %1 são múltiplos de 4, como o Direct3D dos jogos exige, e a imagem tem %2: os tamanhos mais próximos são %3 e %4. Redimensionada, ela fica com %5.</translation>
    </message>
    <message>
        <source>Textures of this pack&apos;s platform cannot have that format.</source>
        <translation>Texturas da plataforma deste pacote não podem ter esse formato.</translation>
    </message>
    <message>
        <source>The pack has no room for another texture: its data area would pass 2 GiB.</source>
        <translation>O pacote não tem espaço para outra textura: sua área de dados passaria de 2 GiB.</translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: textures cannot be added to it, copied into it or renamed in it.</source>
        <translation>Este pacote não guarda cabeçalhos de texturas (nomes, tamanhos, formatos), só hashes e dados: não é possível adicionar, copiar ou renomear texturas nele.</translation>
    </message>
    <message>
        <source>The other pack keeps no texture headers (names, sizes, formats), only hashes and data: its textures cannot be copied, since nothing says what they are.</source>
        <translation>O outro pacote não guarda cabeçalhos de texturas (nomes, tamanhos, formatos), só hashes e dados: suas texturas não podem ser copiadas, pois nada diz o que elas são.</translation>
    </message>
    <message>
        <source>A pack keeps at least one texture: the last cannot be removed.</source>
        <translation>Um pacote mantém pelo menos uma textura: a última não pode ser removida.</translation>
    </message>
    <message>
        <source>The textures come from a pack of another platform: only packs of the same platform share textures.</source>
        <translation>As texturas vêm de um pacote de outra plataforma: só pacotes da mesma plataforma compartilham texturas.</translation>
    </message>
    <message>
        <source>There is a texture named %1 (texture %2) in the pack already: replace it, or copy another.</source>
        <translation>O pacote já tem uma textura chamada %1 (textura %2): substitua-a ou copie outra.</translation>
    </message>
    <message>
        <source>%1: texture %2 of the pack has the hash %3 already: replace it, or copy another.</source>
        <translation>%1: a textura %2 do pacote já tem o hash %3: substitua-a ou copie outra.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) is named twice: a pack holds a texture once.</source>
        <translation>A textura %1 (%2) foi indicada duas vezes: um pacote contém cada textura uma só vez.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) and texture %3 (%4) have a name or hash in common: only one of them can be copied into a pack.</source>
        <translation>A textura %1 (%2) e a textura %3 (%4) têm nome ou hash em comum: só uma delas pode ser copiada para um pacote.</translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which has its hash, and texture %3 would keep its name: rename or remove one of them first.</source>
        <translation>%1 substituiria a textura %2, que tem o mesmo hash, e a textura %3 manteria o mesmo nome: renomeie ou remova uma delas antes.</translation>
    </message>
    <message>
        <source>%1 would replace texture %2, which another texture copied replaces already.</source>
        <translation>%1 substituiria a textura %2, que outra textura copiada já substitui.</translation>
    </message>
    <message>
        <source>There is no place %1 in the list: it runs from 0 to %2.</source>
        <translation>Não existe a posição %1 na lista: ela vai de 0 a %2.</translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds at most %1 characters.</source>
        <translation>O identificador do pacote tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds at most %1 characters.</source>
        <translation>O caminho do arquivo do pacote tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The pack&apos;s identifier holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation>O identificador do pacote contém um caractere que o pacote não aceita: seus textos são gravados em Windows-1252.</translation>
    </message>
    <message>
        <source>The pack&apos;s file path holds a character that the pack cannot hold: its texts are written in Windows-1252.</source>
        <translation>O caminho do arquivo do pacote contém um caractere que o pacote não aceita: seus textos são gravados em Windows-1252.</translation>
    </message>
    <message>
        <source>%1: texture %2 does not decode; it is compared by its fields and block.</source>
        <translation>%1: a textura %2 não pode ser descompactada; ela é comparada pelos campos e pelo bloco.</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>importação para %1</translation>
    </message>
    <message>
        <source>Import All from Folder</source>
        <translation>importação de todas da pasta</translation>
    </message>
    <message>
        <source>Fix Palette of %1</source>
        <translation>correção da paleta de %1</translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation>reversão de %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>adição de %1</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>duplicação de %1</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>renomeação de %1 para %2</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>movimentação de %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>cópia de %1</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n textures</source>
        <comment>Copy %n texture</comment>
        <translation>
            <numerusform>cópia de %n textura</numerusform>
            <numerusform>cópia de %n texturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>remoção de %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n textures</source>
        <comment>Remove %n texture</comment>
        <translation>
            <numerusform>remoção de %n textura</numerusform>
            <numerusform>remoção de %n texturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation>Propriedades do pacote</translation>
    </message>
    <message>
        <source>%1 needs a hash: the hashes of the template&apos;s textures are not the hashes of their names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits).</source>
        <translation>%1 precisa de um hash: os hashes das texturas do modelo não são os hashes dos seus nomes, então ele não é calculado a partir do nome. Informe um (0x e 8 dígitos hexadecimais).</translation>
    </message>
    <message>
        <source>%1 keeps no texture headers (names, sizes, formats), only hashes and data: a pack made like it could keep no names or sizes of its textures. Choose a template that keeps them.</source>
        <translation>%1 não guarda cabeçalhos de texturas (nomes, tamanhos, formatos), só hashes e dados: um pacote feito como ele não poderia guardar nomes nem tamanhos das suas texturas. Escolha um modelo que os guarde.</translation>
    </message>
    <message>
        <source>A new pack needs an identifier.</source>
        <translation>Um novo pacote precisa de um identificador.</translation>
    </message>
    <message>
        <source>The new pack %1 needs a hash: the template&apos;s hash is not the hash of its identifier, so the new pack&apos;s is not worked out from its own. Give one (0x and 8 hexadecimal digits).</source>
        <translation>O novo pacote %1 precisa de um hash: o hash do modelo não é o hash do identificador do modelo, então o do novo pacote não é calculado a partir do identificador dele. Informe um (0x e 8 dígitos hexadecimais).</translation>
    </message>
    <message>
        <source>The new pack %1 gets the hash %2, the hash of its identifier, as the template&apos;s hash is the hash of its own.</source>
        <translation>O novo pacote %1 recebe o hash %2, o hash do seu identificador, como o modelo, cujo hash é o do próprio identificador.</translation>
    </message>
    <message>
        <source>%1 (new, like %2)</source>
        <translation>%1 (novo, como %2)</translation>
    </message>
    <message>
        <source>A pack keeps at least one texture: add a picture to the new pack before you save it.</source>
        <translation>Um pacote mantém pelo menos uma textura: adicione uma imagem ao novo pacote antes de salvá-lo.</translation>
    </message>
    <message>
        <source>%1 is named %2: characters that a texture&apos;s name cannot hold (outside Windows-1252, or control characters) became _.</source>
        <translation>%1 recebe o nome %2: os caracteres que o nome de uma textura não aceita (fora do Windows-1252, ou de controle) viraram _.</translation>
    </message>
    <message>
        <source>%1 is named %2: a texture&apos;s name holds at most 23 characters.</source>
        <translation>%1 recebe o nome %2: o nome de uma textura tem no máximo 23 caracteres.</translation>
    </message>
    <message>
        <source>%1 is named %2: another picture has its name already (names are the same whatever the case of their letters).</source>
        <translation>%1 recebe o nome %2: outra imagem já tem o nome dela (nomes que só diferem em maiúsculas e minúsculas são iguais).</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)</source>
        <translation>Arquivos de texturas NFSU/U2/MW (*.bin *.bun *.lzc *.tpk)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>DirectDraw Surfaces (*.dds)</source>
        <translation>Superfícies DirectDraw (*.dds)</translation>
    </message>
    <message>
        <source>Windows Bitmaps (*.bmp)</source>
        <translation>Bitmaps do Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)</source>
        <translation>Imagens e arquivos DDS (*.png *.tga *.bmp *.jpg *.jpeg *.dds)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Add from Picture</source>
        <translation>Adicionar a partir de imagem</translation>
    </message>
    <message>
        <source>Open the Pack to Copy From</source>
        <translation>Abrir o pacote de onde copiar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Choose the Template Pack</source>
        <translation>Escolher o pacote modelo</translation>
    </message>
</context>
<context>
    <name>FolderMessages</name>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3 (%4)</source>
        <translation>%1, linha %2, coluna %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: this is not valid JSON: %2</source>
        <translation>%1: isto não é um JSON válido: %2</translation>
    </message>
    <message>
        <source>%1: this is not valid JSON</source>
        <translation>%1: isto não é um JSON válido</translation>
    </message>
    <message>
        <source>%1: the file is too large</source>
        <translation>%1: o arquivo é grande demais</translation>
    </message>
    <message>
        <source>expected an object { ... }</source>
        <translation>esperava-se um objeto { ... }</translation>
    </message>
    <message>
        <source>expected a list [ ... ]</source>
        <translation>esperava-se uma lista [ ... ]</translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation>esperava-se um texto entre aspas duplas</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>esperava-se true ou false</translation>
    </message>
    <message>
        <source>expected a hex number such as &quot;0x1A2B3C4D&quot;</source>
        <translation>esperava-se um número hexadecimal como &quot;0x1A2B3C4D&quot;</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta o campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>esperava-se um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>expected %1 hex digits</source>
        <translation>esperavam-se %1 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the text must be at most %1 characters of Windows-1252 (Western European) without NUL</source>
        <translation>o texto deve ter no máximo %1 caracteres de Windows-1252 (Europa Ocidental), sem NUL</translation>
    </message>
    <message>
        <source>expected a format (A8R8G8B8, X8R8G8B8, P8, DXT1 to DXT5) or a code such as &quot;0x00000015&quot;</source>
        <translation>esperava-se um formato (A8R8G8B8, X8R8G8B8, P8, DXT1 a DXT5) ou um código como &quot;0x00000015&quot;</translation>
    </message>
    <message>
        <source>expected a platform of a pack: 3 (Xbox), 4 or 5 (PC)</source>
        <translation>esperava-se uma plataforma de pacote: 3 (Xbox), 4 ou 5 (PC)</translation>
    </message>
    <message>
        <source>the format does not match xboxFormat, which is the one the pack keeps: %1</source>
        <translation>o formato não corresponde ao xboxFormat, que é o que o pacote guarda: %1</translation>
    </message>
    <message>
        <source>expected the name of a file inside the folder</source>
        <translation>esperava-se o nome de um arquivo dentro da pasta</translation>
    </message>
    <message>
        <source>expected one of replace, add, remove, rename, set-info</source>
        <translation>esperava-se um destes: replace, add, remove, rename, set-info</translation>
    </message>
    <message>
        <source>the hash differs from the change&apos;s &quot;texture&quot;</source>
        <translation>o hash difere do &quot;texture&quot; da alteração</translation>
    </message>
    <message>
        <source>expected 3 (Xbox), 4 or 5 (PC)</source>
        <translation>esperava-se 3 (Xbox), 4 ou 5 (PC)</translation>
    </message>
    <message>
        <source>%1 is not empty: unpack into a new or empty folder.</source>
        <translation>%1 não está vazia: desempacote em uma pasta nova ou vazia.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has no picture file that holds it exactly: its raw data went into %3.</source>
        <translation>A textura %1 (%2) não tem arquivo de imagem que a guarde exatamente: seus dados brutos foram para %3.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) could not be decoded: only its block is kept.</source>
        <translation>A textura %1 (%2) não pôde ser descompactada: só o seu bloco foi mantido.</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n bytes, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</source>
        <comment>the file holds %n byte, but the texture&apos;s pixel data take %1 (its dataLength, or in a compressed pack all up to its paletteOffset)</comment>
        <translation>
            <numerusform>o arquivo tem %n byte, mas os dados de pixels da textura ocupam %1 (seu dataLength, ou, num pacote compactado, tudo até o seu paletteOffset)</numerusform>
            <numerusform>o arquivo tem %n bytes, mas os dados de pixels da textura ocupam %1 (seu dataLength, ou, num pacote compactado, tudo até o seu paletteOffset)</numerusform>
        </translation>
    </message>
    <message>
        <source>the texture&apos;s pixels and palette would take %1 bytes in its block; its offsets and lengths cannot be right</source>
        <translation>os pixels e a paleta da textura ocupariam %1 bytes no seu bloco; seus deslocamentos e comprimentos não podem estar certos</translation>
    </message>
    <message>
        <source>this pack.json is of another format than 1, the one this version of Quillet reads</source>
        <translation>este pack.json tem um formato diferente de 1, o único que esta versão do Quillet lê</translation>
    </message>
    <message>
        <source>a pack needs at least one texture</source>
        <translation>um pacote precisa de pelo menos uma textura</translation>
    </message>
    <message>
        <source>the texture needs a &quot;file&quot; or a &quot;block&quot;</source>
        <translation>a textura precisa de um &quot;file&quot; ou de um &quot;block&quot;</translation>
    </message>
    <message>
        <source>The textures do not fit into one pack: their data would pass the 2 GiB that a pack&apos;s offsets reach.</source>
        <translation>As texturas não cabem em um pacote: seus dados passariam dos 2 GiB que os deslocamentos de um pacote alcançam.</translation>
    </message>
    <message>
        <source>the name %1 is that of textures[%2] already: each texture needs a name of its own</source>
        <translation>o nome %1 já é o de textures[%2]: cada textura precisa de um nome próprio</translation>
    </message>
    <message>
        <source>Texture %1 (%2) has the hash %3 of texture %4 too: the game finds only one of them.</source>
        <translation>A textura %1 (%2) também tem o hash %3 da textura %4: o jogo encontra só uma delas.</translation>
    </message>
    <message>
        <source>Texture %1 (%2) would overwrite another texture&apos;s data: it was placed after all others.</source>
        <translation>A textura %1 (%2) sobrescreveria os dados de outra textura: ela foi colocada depois de todas as outras.</translation>
    </message>
    <message numerus="yes">
        <source>Unpacked %n textures into %1.</source>
        <comment>Unpacked %n texture into %1.</comment>
        <translation>
            <numerusform>%n textura desempacotada em %1.</numerusform>
            <numerusform>%n texturas desempacotadas em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1.</source>
        <comment>Packed %n texture into %1.</comment>
        <translation>
            <numerusform>%n textura empacotada em %1.</numerusform>
            <numerusform>%n texturas empacotadas em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures into %1 (%2).</source>
        <comment>Packed %n texture into %1 (%2).</comment>
        <translation>
            <numerusform>%n textura empacotada em %1 (%2).</numerusform>
            <numerusform>%n texturas empacotadas em %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored blocks kept as they were</source>
        <comment>%n stored block kept as it was</comment>
        <translation>
            <numerusform>%n bloco sem compactação mantido como estava</numerusform>
            <numerusform>%n blocos sem compactação mantidos como estavam</numerusform>
        </translation>
    </message>
    <message>
        <source>Texture %1 (%2) of %3 cannot be decoded, so the mod cannot record its contents.</source>
        <translation>A textura %1 (%2) de %3 não pode ser descompactada, então o mod não pode registrar seu conteúdo.</translation>
    </message>
    <message>
        <source>The packs differ in their link values, which a mod does not carry.</source>
        <translation>Os pacotes diferem nos valores de ligação, que um mod não transporta.</translation>
    </message>
    <message>
        <source>No mod was made: %1 is a pack of platform %2 and %3 one of platform %4, and a mod changes packs of one platform.</source>
        <translation>Nenhum mod foi criado: %1 é um pacote da plataforma %2 e %3 é da plataforma %4, e um mod altera pacotes de uma só plataforma.</translation>
    </message>
    <message>
        <source>the file does not hold the contents the mod recorded for it (its digest differs): it was changed since the mod was made</source>
        <translation>o arquivo não tem o conteúdo que o mod registrou para ele (o digest difere): foi alterado depois que o mod foi criado</translation>
    </message>
    <message>
        <source>%1 moved in the list; a mod does not carry the order of textures.</source>
        <translation>%1 mudou de lugar na lista; um mod não transporta a ordem das texturas.</translation>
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
        <translation>set-info campos próprios do pacote: %1</translation>
    </message>
    <message>
        <source>will be replaced</source>
        <translation>será substituída</translation>
    </message>
    <message>
        <source>already replaced</source>
        <translation>já substituída</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: replaced all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: substituída mesmo assim</translation>
    </message>
    <message>
        <source>will be added</source>
        <translation>será adicionada</translation>
    </message>
    <message>
        <source>already added</source>
        <translation>já adicionada</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: added all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: adicionada mesmo assim</translation>
    </message>
    <message>
        <source>will be removed</source>
        <translation>será removida</translation>
    </message>
    <message>
        <source>already removed</source>
        <translation>já removida</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: removed all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: removida mesmo assim</translation>
    </message>
    <message>
        <source>will be renamed</source>
        <translation>será renomeada</translation>
    </message>
    <message>
        <source>already renamed</source>
        <translation>já renomeada</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: renomeada mesmo assim</translation>
    </message>
    <message>
        <source>will be set</source>
        <translation>serão definidos</translation>
    </message>
    <message>
        <source>already set</source>
        <translation>já definidos</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set all the same</source>
        <translation>alterados por outra coisa depois que o mod foi criado: definidos mesmo assim</translation>
    </message>
    <message>
        <source>will be put back</source>
        <translation>será restaurada</translation>
    </message>
    <message>
        <source>already put back</source>
        <translation>já restaurada</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: put back all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: restaurada mesmo assim</translation>
    </message>
    <message>
        <source>will be renamed back</source>
        <translation>voltará ao nome anterior</translation>
    </message>
    <message>
        <source>already renamed back</source>
        <translation>já voltou ao nome anterior</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: renamed back all the same</source>
        <translation>alterada por outra coisa depois que o mod foi criado: voltou ao nome anterior mesmo assim</translation>
    </message>
    <message>
        <source>will be set back</source>
        <translation>serão restaurados</translation>
    </message>
    <message>
        <source>already set back</source>
        <translation>já restaurados</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: set back all the same</source>
        <translation>alterados por outra coisa depois que o mod foi criado: restaurados mesmo assim</translation>
    </message>
    <message>
        <source>changed by something else since the mod was made: left as it is</source>
        <translation>alterada por outra coisa depois que o mod foi criado: deixada como está</translation>
    </message>
    <message>
        <source>the pack has no such texture</source>
        <translation>o pacote não tem essa textura</translation>
    </message>
    <message>
        <source>the original pack has no such texture</source>
        <translation>o pacote original não tem essa textura</translation>
    </message>
    <message>
        <source>the original pack&apos;s texture is not the one the mod was made from (its digest differs)</source>
        <translation>a textura do pacote original não é aquela a partir da qual o mod foi criado (o digest difere)</translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, the original pack is of platform %2: it is not the pack the mod was made from.</source>
        <translation>O mod foi feito para pacotes da plataforma %1, e o pacote original é da plataforma %2: não é o pacote a partir do qual o mod foi criado.</translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack</source>
        <translation>há outra textura com este hash no pacote</translation>
    </message>
    <message>
        <source>another texture of this hash is in the pack: replaced all the same</source>
        <translation>há outra textura com este hash no pacote: substituída mesmo assim</translation>
    </message>
    <message>
        <source>texture %1 has this name already</source>
        <translation>a textura %1 já tem este nome</translation>
    </message>
    <message>
        <source>the pack has no texture %1 to copy the fields of</source>
        <translation>o pacote não tem a textura %1 de onde copiar os campos</translation>
    </message>
    <message>
        <source>The mod is made for packs of platform %1, this pack is of platform %2.</source>
        <translation>O mod foi feito para pacotes da plataforma %1, e este pacote é da plataforma %2.</translation>
    </message>
    <message>
        <source>The mod is made for %1, not for %2.</source>
        <translation>O mod foi feito para %1, não para %2.</translation>
    </message>
    <message>
        <source>Apply Mod %1</source>
        <translation>aplicação do mod %1</translation>
    </message>
    <message>
        <source>Take Back Mod %1</source>
        <translation>retirada do mod %1</translation>
    </message>
    <message numerus="yes">
        <source>Wrote a mod of %n changes into %1.</source>
        <comment>Wrote a mod of %n change into %1.</comment>
        <translation>
            <numerusform>Mod de %n alteração gravado em %1.</numerusform>
            <numerusform>Mod de %n alterações gravado em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: textures were changed by something else since the mod was made (--force applies the mod&apos;s changes to them too).</source>
        <translation>Nada foi gravado: texturas foram alteradas por outra coisa depois que o mod foi criado (--force aplica as alterações do mod a elas também).</translation>
    </message>
    <message>
        <source>Nothing was written: some changes cannot be made.</source>
        <translation>Nada foi gravado: algumas alterações não podem ser feitas.</translation>
    </message>
    <message>
        <source>The mod was not applied: nothing changed.</source>
        <translation>O mod não foi aplicado: nada mudou.</translation>
    </message>
    <message>
        <source>Dry run: the mod would change nothing; nothing was written.</source>
        <translation>Simulação: o mod não mudaria nada; nada foi gravado.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: the mod would make %n changes; nothing was written.</source>
        <comment>Dry run: the mod would make %n change; nothing was written.</comment>
        <translation>
            <numerusform>Simulação: o mod faria %n alteração; nada foi gravado.</numerusform>
            <numerusform>Simulação: o mod faria %n alterações; nada foi gravado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to change: every change is there already; saved as %1.</source>
        <translation>Nada a mudar: todas as alterações já estão lá; salvo como %1.</translation>
    </message>
    <message numerus="yes">
        <source>Made %n changes, saved as %1.</source>
        <comment>Made %n change, saved as %1.</comment>
        <translation>
            <numerusform>%n alteração feita, salvo como %1.</numerusform>
            <numerusform>%n alterações feitas, salvo como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is an Xbox P8 texture that no DDS file holds exactly, and its raw data in the swizzled order would lose pixels (its data end inside a level, or it is taller than wide): it cannot be written into the folder as it is.</source>
        <translation>%1 é uma textura P8 de Xbox que nenhum arquivo DDS guarda exatamente, e seus dados brutos na ordem swizzle perderiam pixels (seus dados terminam dentro de um nível, ou ela é mais alta que larga): ela não pode ser gravada na pasta como está.</translation>
    </message>
    <message>
        <source>this mod.json is of another format than 1 and 2, the ones this version of Quillet reads</source>
        <translation>este mod.json tem um formato diferente de 1 e 2, os únicos que esta versão do Quillet lê</translation>
    </message>
    <message>
        <source>this pack.json has no layout: it is a short one, which takes every value it does not give from a template pack; name one (pack DIR --like TEMPLATE.bin)</source>
        <translation>este pack.json não tem layout: é um pack.json curto, que tira de um pacote modelo todo valor que não informa; indique um (pack DIR --like TEMPLATE.bin)</translation>
    </message>
    <message>
        <source>a pack.json with a layout gives every value itself and is packed without a template: leave out --like, or write the short form</source>
        <translation>um pack.json com layout informa ele mesmo todos os valores e é empacotado sem modelo: omita --like ou escreva a forma curta</translation>
    </message>
    <message numerus="yes">
        <source>%n textures without a hash get the hashes of their names, as the textures of %1 have.</source>
        <comment>%n texture without a hash gets the hash of its name, as the textures of %1 have.</comment>
        <translation>
            <numerusform>%n textura sem hash recebe o hash do seu nome, como as texturas de %1.</numerusform>
            <numerusform>%n texturas sem hash recebem os hashes dos seus nomes, como as texturas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n textures like %1 into %2.</source>
        <comment>Packed %n texture like %1 into %2.</comment>
        <translation>
            <numerusform>%n textura empacotada como %1 em %2.</numerusform>
            <numerusform>%n texturas empacotadas como %1 em %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameModMessages</name>
    <message numerus="yes">
        <source>%n files</source>
        <comment>%n file</comment>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; does not name a file inside the game folder: a mod names each file by its path relative to the game folder, its folders parted by / (no empty part, . or .., drive letter, backslash, device name, character that Windows forbids in names, or name ending in a dot or blank)</source>
        <translation>o caminho &quot;%1&quot; não indica um arquivo dentro da pasta do jogo: um mod indica cada arquivo pelo seu caminho relativo à pasta do jogo, com as pastas separadas por / (sem parte vazia, . ou .., letra de unidade, barra invertida, nome de dispositivo, caractere que o Windows proíbe em nomes, nem nome terminado em ponto ou espaço)</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; leads into the game folder&apos;s .quillet folder, which holds the journals of its mods: no mod changes it</source>
        <translation>o caminho &quot;%1&quot; leva à pasta .quillet da pasta do jogo, que guarda os journals dos seus mods: nenhum mod a altera</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; leads out of the game folder through a link: a mod changes files inside the game folder only</source>
        <translation>o caminho &quot;%1&quot; sai da pasta do jogo por um link: um mod só altera arquivos dentro da pasta do jogo</translation>
    </message>
    <message>
        <source>There is no game folder %1.</source>
        <translation>Não existe a pasta do jogo %1.</translation>
    </message>
    <message>
        <source>the game folder has no file %1</source>
        <translation>a pasta do jogo não tem o arquivo %1</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder or a device</source>
        <translation>%1 não é um arquivo, e sim uma pasta ou um dispositivo</translation>
    </message>
    <message>
        <source>the mod names %1 twice: each file once</source>
        <translation>o mod indica %1 duas vezes: cada arquivo só uma vez</translation>
    </message>
    <message>
        <source>the mod names pack %2 of %1 twice: each pack of a file once</source>
        <translation>o mod indica o pacote %2 de %1 duas vezes: cada pacote de um arquivo só uma vez</translation>
    </message>
    <message>
        <source>%1 holds no pack %2</source>
        <translation>%1 não contém o pacote %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n texture packs, and the mod names none of them</source>
        <comment>%1 holds %n texture pack, and the mod names none of them</comment>
        <translation>
            <numerusform>%1 contém %n pacote de texturas, e o mod não indica nenhum</numerusform>
            <numerusform>%1 contém %n pacotes de texturas, e o mod não indica nenhum deles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pack %2</source>
        <translation>%1, pacote %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n files of a game folder, and more than one of them is %2: install it into the game folder instead.</source>
        <comment>%1 changes %n file of a game folder, and more than one of them is %2: install it into the game folder instead.</comment>
        <translation>
            <numerusform>%1 altera %n arquivo de uma pasta do jogo, e mais de um deles é %2: instale o mod na pasta do jogo em vez disso.</numerusform>
            <numerusform>%1 altera %n arquivos de uma pasta do jogo, e mais de um deles é %2: instale o mod na pasta do jogo em vez disso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n files of a game folder, and none of them is %2: install it into the game folder instead.</source>
        <comment>%1 changes %n file of a game folder, and it is not %2: install it into the game folder instead.</comment>
        <translation>
            <numerusform>%1 altera %n arquivo de uma pasta do jogo, e ele não é %2: instale o mod na pasta do jogo em vez disso.</numerusform>
            <numerusform>%1 altera %n arquivos de uma pasta do jogo, e nenhum deles é %2: instale o mod na pasta do jogo em vez disso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>compared %1: %n changes</source>
        <comment>compared %1: %n change</comment>
        <translation>
            <numerusform>comparado %1: %n alteração</numerusform>
            <numerusform>comparado %1: %n alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>compared %1, pack %2: %n changes</source>
        <comment>compared %1, pack %2: %n change</comment>
        <translation>
            <numerusform>comparado %1, pacote %2: %n alteração</numerusform>
            <numerusform>comparado %1, pacote %2: %n alterações</numerusform>
        </translation>
    </message>
    <message>
        <source>ignored  %1: it differs, but holds no texture pack</source>
        <translation>ignorado  %1: difere, mas não contém pacote de texturas</translation>
    </message>
    <message>
        <source>ignored  %1: only in %2 (a mod changes files, it adds or removes none)</source>
        <translation>ignorado  %1: só existe em %2 (um mod altera arquivos, não adiciona nem remove nenhum)</translation>
    </message>
    <message>
        <source>ignored  %1, pack %2: only in %3</source>
        <translation>ignorado  %1, pacote %2: só existe em %3</translation>
    </message>
    <message numerus="yes">
        <source>Wrote a mod of %n changes in %2 into %1.</source>
        <comment>Wrote a mod of %n change in %2 into %1.</comment>
        <translation>
            <numerusform>Mod de %n alteração em %2 gravado em %1.</numerusform>
            <numerusform>Mod de %n alterações em %2 gravado em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are the same in both folders.</source>
        <comment>%n file is the same in both folders.</comment>
        <translation>
            <numerusform>%n arquivo é igual nas duas pastas.</numerusform>
            <numerusform>%n arquivos são iguais nas duas pastas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No mod was written: no texture pack differs between %1 and %2.</source>
        <translation>Nenhum mod foi gravado: nenhum pacote de texturas difere entre %1 e %2.</translation>
    </message>
    <message>
        <source>%1 is a mod of one pack (mod.json format 1), which is applied to a pack file; a mod installed into a game folder names its files (format 2).</source>
        <translation>%1 é um mod de um só pacote (mod.json formato 1), que se aplica a um arquivo de pacote; um mod instalado numa pasta do jogo indica seus arquivos (formato 2).</translation>
    </message>
    <message>
        <source>%1 is installed in this game folder already: uninstall it first to install it again.</source>
        <translation>%1 já está instalado nesta pasta do jogo: desinstale-o antes para instalá-lo de novo.</translation>
    </message>
    <message>
        <source>No mod %1 is installed in %2.</source>
        <translation>Nenhum mod %1 está instalado em %2.</translation>
    </message>
    <message>
        <source>Nothing was written: %1 is in the way, where the new or old contents of a file go while it is replaced.</source>
        <translation>Nada foi gravado: %1 já ocupa o lugar para onde vai o conteúdo novo ou antigo de um arquivo enquanto ele é substituído.</translation>
    </message>
    <message>
        <source>changed by %1, which is installed</source>
        <translation>alterada por %1, que está instalado</translation>
    </message>
    <message>
        <source>changed by %1, installed later</source>
        <translation>alterada por %1, instalado depois</translation>
    </message>
    <message>
        <source>Dry run: installing %1 would change nothing; nothing was written.</source>
        <translation>Simulação: instalar %1 não mudaria nada; nada foi gravado.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: installing %1 would make %n changes in %2; nothing was written.</source>
        <comment>Dry run: installing %1 would make %n change in %2; nothing was written.</comment>
        <translation>
            <numerusform>Simulação: instalar %1 faria %n alteração em %2; nada foi gravado.</numerusform>
            <numerusform>Simulação: instalar %1 faria %n alterações em %2; nada foi gravado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to install: every change of %1 is in the game folder already; nothing was written.</source>
        <translation>Nada a instalar: todas as alterações de %1 já estão na pasta do jogo; nada foi gravado.</translation>
    </message>
    <message numerus="yes">
        <source>Installed %1: %n changes in %2.</source>
        <comment>Installed %1: %n change in %2.</comment>
        <translation>
            <numerusform>%1 instalado: %n alteração em %2.</numerusform>
            <numerusform>%1 instalado: %n alterações em %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: uninstalling %1 would take back %n changes in %2; nothing was written.</source>
        <comment>Dry run: uninstalling %1 would take back %n change in %2; nothing was written.</comment>
        <translation>
            <numerusform>Simulação: desinstalar %1 retiraria %n alteração em %2; nada foi gravado.</numerusform>
            <numerusform>Simulação: desinstalar %1 retiraria %n alterações em %2; nada foi gravado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalled %1: %n changes taken back in %2.</source>
        <comment>Uninstalled %1: %n change taken back in %2.</comment>
        <translation>
            <numerusform>%1 desinstalado: %n alteração retirada em %2.</numerusform>
            <numerusform>%1 desinstalado: %n alterações retiradas em %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>Nada foi alterado: %1</translation>
    </message>
    <message>
        <source>The files could not all be replaced (%1): the next command on the game folder finishes or rolls back what was begun.</source>
        <translation>Não foi possível substituir todos os arquivos (%1): o próximo comando na pasta do jogo conclui ou desfaz o que foi começado.</translation>
    </message>
    <message>
        <source>Stopped in the middle, as a power failure would stop it: the next command on the game folder finishes or rolls back what was begun.</source>
        <translation>Interrompido no meio, como uma queda de energia o interromperia: o próximo comando na pasta do jogo conclui ou desfaz o que foi começado.</translation>
    </message>
    <message>
        <source>this journal.json is of another format than 1, the one this version of Quillet reads</source>
        <translation>este journal.json tem um formato diferente de 1, o único que esta versão do Quillet lê</translation>
    </message>
    <message>
        <source>expected install or uninstall</source>
        <translation>esperava-se install ou uninstall</translation>
    </message>
    <message>
        <source>expected writing or replacing</source>
        <translation>esperava-se writing ou replacing</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: %2</source>
        <translation>O journal %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The install of %1 was stopped before it began; rolled back: no file was changed.</source>
        <translation>A instalação de %1 foi interrompida antes de começar; desfeita: nenhum arquivo foi alterado.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped before it replaced any file; rolled back: every file is as it was.</source>
        <translation>A instalação de %1 foi interrompida antes de substituir qualquer arquivo; desfeita: todos os arquivos estão como estavam.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files; finished: %1 is installed.</source>
        <translation>A instalação de %1 foi interrompida enquanto substituía os arquivos; concluída: %1 está instalado.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files, and %2 was changed since; rolled back: every file the install replaced is as it was.</source>
        <translation>A instalação de %1 foi interrompida enquanto substituía os arquivos, e %2 foi alterado desde então; desfeita: todos os arquivos que a instalação substituiu estão como estavam.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped before it replaced any file; rolled back: %1 stays installed.</source>
        <translation>A desinstalação de %1 foi interrompida antes de substituir qualquer arquivo; desfeita: %1 continua instalado.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files; finished: %1 is uninstalled.</source>
        <translation>A desinstalação de %1 foi interrompida enquanto substituía os arquivos; concluída: %1 está desinstalado.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files, and %2 was changed since; rolled back: %1 stays installed.</source>
        <translation>A desinstalação de %1 foi interrompida enquanto substituía os arquivos, e %2 foi alterado desde então; desfeita: %1 continua instalado.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped as it removed its journal; finished: %1 is uninstalled.</source>
        <translation>A desinstalação de %1 foi interrompida ao remover seu journal; concluída: %1 está desinstalado.</translation>
    </message>
    <message>
        <source>The install of %1 was stopped while it replaced the files, and %2 was changed since by another program: finishing or rolling back would undo that change, so nothing was done. Put %2 back as it was, and run the command again.</source>
        <translation>A instalação de %1 foi interrompida enquanto substituía os arquivos, e %2 foi alterado desde então por outro programa: concluir ou desfazer a instalação anularia essa alteração, então nada foi feito. Volte %2 ao que era e execute o comando de novo.</translation>
    </message>
    <message>
        <source>Uninstalling %1 was stopped while it replaced the files, and %2 was changed since by another program: finishing or rolling back would undo that change, so nothing was done. Put %2 back as it was, and run the command again.</source>
        <translation>A desinstalação de %1 foi interrompida enquanto substituía os arquivos, e %2 foi alterado desde então por outro programa: concluir ou desfazer a desinstalação anularia essa alteração, então nada foi feito. Volte %2 ao que era e execute o comando de novo.</translation>
    </message>
    <message>
        <source>No mods are installed in %1.</source>
        <translation>Nenhum mod está instalado em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %n changes in %3</source>
        <comment>%1. %2: %n change in %3</comment>
        <translation>
            <numerusform>%1. %2: %n alteração em %3</numerusform>
            <numerusform>%1. %2: %n alterações em %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, by %3: %n changes in %4</source>
        <comment>%1. %2, by %3: %n change in %4</comment>
        <translation>
            <numerusform>%1. %2, por %3: %n alteração em %4</numerusform>
            <numerusform>%1. %2, por %3: %n alterações em %4</numerusform>
        </translation>
    </message>
    <message>
        <source>replaced %1 (%2)</source>
        <translation>substituída %1 (%2)</translation>
    </message>
    <message>
        <source>added    %1 (%2)</source>
        <translation>adicionada  %1 (%2)</translation>
    </message>
    <message>
        <source>removed  %1 (%2)</source>
        <translation>removida    %1 (%2)</translation>
    </message>
    <message>
        <source>renamed  %1 (%2) to %3 (%4)</source>
        <translation>renomeada   %1 (%2) para %3 (%4)</translation>
    </message>
    <message>
        <source>set      the pack&apos;s own fields</source>
        <translation>definidos   os campos próprios do pacote</translation>
    </message>
    <message>
        <source>conflicts with %1, installed later, which changed the same textures: uninstall that first</source>
        <translation>conflita com %1, instalado depois, que alterou as mesmas texturas: desinstale-o primeiro</translation>
    </message>
    <message>
        <source>conflicts with %1, installed earlier, whose textures it changed</source>
        <translation>conflita com %1, instalado antes, cujas texturas ele alterou</translation>
    </message>
</context>
<context>
    <name>GameMods</name>
    <message>
        <source>Game Folder &amp;Mods...</source>
        <translation>&amp;Mods da pasta do jogo...</translation>
    </message>
    <message>
        <source>Game Folder Mods</source>
        <translation>Mods da pasta do jogo</translation>
    </message>
    <message>
        <source>Game folder:</source>
        <translation>Pasta do jogo:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;Install...</source>
        <translation>&amp;Instalar...</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Desinstalar</translation>
    </message>
    <message>
        <source>Choose the game folder: its installed mods are listed here, in the order they were installed.</source>
        <translation>Escolha a pasta do jogo: os mods instalados nela aparecem aqui, na ordem em que foram instalados.</translation>
    </message>
    <message>
        <source>Choose the game folder</source>
        <translation>Escolha a pasta do jogo</translation>
    </message>
    <message>
        <source>Choose the folder of the mod to install</source>
        <translation>Escolha a pasta do mod a instalar</translation>
    </message>
    <message>
        <source>Install Mod</source>
        <translation>Instalar mod</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Uninstall Mod</source>
        <translation>Desinstalar mod</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Also change textures that were changed since the mod was made</source>
        <translation>Alterar também as texturas alteradas depois que o mod foi criado</translation>
    </message>
    <message>
        <source>Nothing is written yet: textures were changed since. Tick the box below to change them all the same.</source>
        <translation>Nada foi gravado ainda: texturas foram alteradas desde então. Marque a caixa abaixo para alterá-las mesmo assim.</translation>
    </message>
    <message>
        <source>Also put back textures that mods installed later changed</source>
        <translation>Restaurar também as texturas que mods instalados depois alteraram</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Textura</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation>Exportar &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Export All as P&amp;NG...</source>
        <translation>Exportar todas como P&amp;NG...</translation>
    </message>
    <message>
        <source>Import All from &amp;Folder...</source>
        <translation>Importar todas da &amp;pasta...</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Fix Palette (Red &lt;-&gt; Blue)</source>
        <translation>&amp;Corrigir paleta (vermelho &lt;-&gt; azul)</translation>
    </message>
    <message>
        <source>&amp;Export as BMP (A8R8G8B8/P8)</source>
        <translation>&amp;Exportar como BMP (A8R8G8B8/P8)</translation>
    </message>
    <message>
        <source>&amp;Hacker</source>
        <translation>&amp;Hacker</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>%1 is not there any more: it was moved, renamed or deleted, and leaves Open Recent. Open it where it is now with File &gt; Open.</source>
        <translation>%1 não está mais lá: foi movido, renomeado ou excluído, e sai de Abrir recente. Abra-o onde ele está agora com Arquivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Reverter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Miniaturas</translation>
    </message>
    <message>
        <source>Texture &amp;Panel</source>
        <translation>&amp;Painel da textura</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Add from Pic&amp;ture...</source>
        <translation>Adicionar a partir de ima&amp;gem...</translation>
    </message>
    <message>
        <source>&amp;Duplicate...</source>
        <translation>&amp;Duplicar...</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mear</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Rem&amp;over</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para cim&amp;a</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Copy from Another Pack...</source>
        <translation>&amp;Copiar de outro pacote...</translation>
    </message>
    <message>
        <source>Pack &amp;Properties...</source>
        <translation>&amp;Propriedades do pacote...</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>Remover %1 do pacote?</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>%1 and %n more</comment>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Texture</source>
        <translation>Adicionar textura</translation>
    </message>
    <message>
        <source>Duplicate Texture</source>
        <translation>Duplicar textura</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Hash:</source>
        <translation>&amp;Hash:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Automatic (DXT1, or with alpha DXT5)</source>
        <translation>Automático (DXT1, ou com alfa DXT5)</translation>
    </message>
    <message>
        <source>0x and 8 hexadecimal digits</source>
        <translation>0x e 8 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>Pack Properties</source>
        <translation>Propriedades do pacote</translation>
    </message>
    <message>
        <source>&amp;Identifier:</source>
        <translation>&amp;Identificador:</translation>
    </message>
    <message>
        <source>File &amp;path:</source>
        <translation>&amp;Caminho do arquivo:</translation>
    </message>
    <message>
        <source>Copy from Another Pack</source>
        <translation>Copiar de outro pacote</translation>
    </message>
    <message>
        <source>&amp;Replace textures of the same name or hash</source>
        <translation>&amp;Substituir texturas de mesmo nome ou hash</translation>
    </message>
    <message>
        <source>Select the textures to copy into the open pack.</source>
        <translation>Selecione as texturas a copiar para o pacote aberto.</translation>
    </message>
    <message>
        <source>A hash is written 0x and 8 hexadecimal digits.</source>
        <translation>Um hash é escrito como 0x e 8 dígitos hexadecimais.</translation>
    </message>
    <message>
        <source>Edit in E&amp;xternal Editor...</source>
        <translation>Editar em editor e&amp;xterno...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;External editor:</source>
        <translation>Editor &amp;externo:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>The system&apos;s program for PNG files</source>
        <translation>O programa do sistema para arquivos PNG</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Editor externo</translation>
    </message>
    <message>
        <source>the program for PNG files</source>
        <translation>o programa para arquivos PNG</translation>
    </message>
    <message>
        <source>&amp;Compression of changed textures:</source>
        <translation>&amp;Compactação das texturas alteradas:</translation>
    </message>
    <message>
        <source>as the reference encoder (largest, byte for byte)</source>
        <translation>como o codificador de referência (maior, byte a byte)</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>o menor possível</translation>
    </message>
    <message>
        <source>Editing %1 in %2</source>
        <translation>Editando %1 em %2</translation>
    </message>
    <message>
        <source>%2 could not be started to edit %1.</source>
        <translation>Não foi possível iniciar %2 para editar %1.</translation>
    </message>
    <message>
        <source>Taking in what %2 saved of %1:
%3</source>
        <translation>Recebendo o que %2 salvou de %1:
%3</translation>
    </message>
    <message>
        <source>%2 ended with an error (exit code %3) while it edited %1: nothing more is taken in from it. If it cannot edit PNG files, choose another editor in Edit &gt; Preferences.</source>
        <translation>%2 terminou com erro (código de saída %3) enquanto editava %1: nada mais será recebido dele. Se ele não edita arquivos PNG, escolha outro editor em Editar &gt; Preferências.</translation>
    </message>
    <message>
        <source>%2 ended abnormally while it edited %1: nothing more is taken in from it.</source>
        <translation>%2 terminou de forma anormal enquanto editava %1: nada mais será recebido dele.</translation>
    </message>
    <message>
        <source>The file in which %2 edited %1 was deleted (%3): nothing more is taken in from it. Choose Edit in External Editor again to go on.</source>
        <translation>O arquivo em que %2 editava %1 foi excluído (%3): nada mais será recebido dele. Escolha Editar em editor externo de novo para continuar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are open in an external editor: what it saves from now on will not be taken in. Close anyway?</source>
        <comment>%1 is open in an external editor: what it saves from now on will not be taken in. Close anyway?</comment>
        <translation>
            <numerusform>%1 está aberta em um editor externo: o que ele salvar daqui em diante não será recebido. Fechar mesmo assim?</numerusform>
            <numerusform>%1 estão abertas em um editor externo: o que ele salvar daqui em diante não será recebido. Fechar mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>Use the picture&apos;s size, %1 × %2</source>
        <translation>Usar o tamanho da imagem, %1 × %2</translation>
    </message>
    <message>
        <source>Use the pictures&apos; sizes</source>
        <translation>Usar os tamanhos das imagens</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n packs of %1?</source>
        <comment>Save the changes to %n pack of %1?</comment>
        <translation>
            <numerusform>Salvar as alterações em %n pacote de %1?</numerusform>
            <numerusform>Salvar as alterações em %n pacotes de %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation>&amp;Pacote:</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Find by name or hash (Ctrl+F)</source>
        <translation>Localizar por nome ou hash (Ctrl+F)</translation>
    </message>
    <message>
        <source>Open a texture pack (Ctrl+O) or drop one here</source>
        <translation>Abra um pacote de texturas (Ctrl+O) ou solte um aqui</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n textures</source>
        <comment>%1 of %n texture</comment>
        <translation>
            <numerusform>%1 de %n textura</numerusform>
            <numerusform>%1 de %n texturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>No texture selected</source>
        <translation>Nenhuma textura selecionada</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Tamanho: %1 x %2</translation>
    </message>
    <message>
        <source>Levels: %1</source>
        <translation>Níveis: %1</translation>
    </message>
    <message numerus="yes">
        <source>Data size: %n bytes</source>
        <comment>Data size: %n byte</comment>
        <translation>
            <numerusform>Tamanho dos dados: %n byte</numerusform>
            <numerusform>Tamanho dos dados: %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation>Bloco: %1</translation>
    </message>
    <message>
        <source>Changed: yes</source>
        <translation>Alterada: sim</translation>
    </message>
    <message>
        <source>Changed: no</source>
        <translation>Alterada: não</translation>
    </message>
    <message>
        <source>stored</source>
        <translation>sem compactação</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>decoded, made anew on save</source>
        <translation>descompactado, refeito ao salvar</translation>
    </message>
    <message>
        <source>none (plain pack)</source>
        <translation>nenhum (pacote sem compactação)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>User Agreement</source>
        <translation>Contrato de uso</translation>
    </message>
    <message>
        <source>READ THIS CAREFULLY</source>
        <translation>LEIA COM ATENÇÃO</translation>
    </message>
    <message>
        <source>Don&apos;t Show Again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Made by the Quillet developers</source>
        <translation>Feito pelos desenvolvedores do Quillet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software livre sob a GNU GPL, versão 3 ou posterior</translation>
    </message>
    <message>
        <source>README.md beside the program</source>
        <translation>README.md ao lado do programa</translation>
    </message>
    <message>
        <source>(Only comments and suggestions, I can&apos;t provide help)</source>
        <translation>(Só comentários e sugestões, não posso dar suporte)</translation>
    </message>
    <message>
        <source>View User Agreement</source>
        <translation>Ver contrato de uso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a folder to export to:</source>
        <translation>Selecione uma pasta para exportar:</translation>
    </message>
    <message>
        <source>Select a folder to import from:</source>
        <translation>Selecione uma pasta de onde importar:</translation>
    </message>
    <message>
        <source>&amp;New Pack Like...</source>
        <translation>&amp;Novo pacote como...</translation>
    </message>
    <message>
        <source>%1 has no textures yet. Drop pictures here, or add them with Texture &gt; Add from Picture. A pack keeps at least one texture: add one before you save it.</source>
        <translation>%1 ainda não tem texturas. Solte imagens aqui ou adicione-as com Textura &gt; Adicionar a partir de imagem. Um pacote mantém pelo menos uma textura: adicione uma antes de salvá-lo.</translation>
    </message>
</context>
<context>
    <name>MakeMod</name>
    <message>
        <source>There is no file %1: choose the original pack with Browse..., or type where it is.</source>
        <translation>Não existe o arquivo %1: escolha o pacote original com Procurar... ou digite onde ele está.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is compressed whole, but what it holds is neither a texture pack nor chunks that hold one.</source>
        <translation>%1 está compactado por inteiro, mas o que contém não é nem um pacote de texturas nem chunks que contenham um.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>Not a valid texture file.</source>
        <translation>Não é um arquivo de texturas válido.</translation>
    </message>
    <message>
        <source>There were no textures in the file!</source>
        <translation>Não há texturas no arquivo!</translation>
    </message>
    <message>
        <source>An error occurred while reading texture data.</source>
        <translation>Ocorreu um erro ao ler os dados das texturas.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is damaged: a chunk has a negative length or runs past the end of the file.</source>
        <translation>O arquivo está danificado: um chunk tem comprimento negativo ou passa do fim do arquivo.</translation>
    </message>
    <message>
        <source>The file is damaged: its chunks are nested too deeply.</source>
        <translation>O arquivo está danificado: seus chunks estão aninhados fundo demais.</translation>
    </message>
    <message>
        <source>The file is damaged: it asks for far more data than it holds.</source>
        <translation>O arquivo está danificado: pede muito mais dados do que contém.</translation>
    </message>
    <message>
        <source>The file is too large to be a texture file.</source>
        <translation>O arquivo é grande demais para ser um arquivo de texturas.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the file.</source>
        <translation>Não há memória suficiente para abrir o arquivo.</translation>
    </message>
    <message>
        <source>Unsupported Platform: %1</source>
        <translation>Plataforma não suportada: %1</translation>
    </message>
    <message>
        <source>Textures: %1   Platform: %2</source>
        <translation>Texturas: %1   Plataforma: %2</translation>
    </message>
    <message>
        <source>The pack cannot be saved: %1</source>
        <translation>O pacote não pode ser salvo: %1</translation>
    </message>
    <message>
        <source>its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format records).</source>
        <translation>sua lista de chunks termina antes do chunk que fecha um nível (chunk raiz, chunk de dados das texturas ou registros de formato).</translation>
    </message>
    <message>
        <source>its textures are compressed, but its info container holds no compressed-info chunk for their blocks.</source>
        <translation>suas texturas estão compactadas, mas seu contêiner de informações não tem chunk de informações de compactação para os blocos.</translation>
    </message>
    <message>
        <source>the file would be larger than 2 GiB.</source>
        <translation>o arquivo ficaria maior que 2 GiB.</translation>
    </message>
    <message>
        <source>its platform code is not 3, 4 or 5.</source>
        <translation>seu código de plataforma não é 3, 4 nem 5.</translation>
    </message>
    <message>
        <source>texture %1 of the compressed pack has no compressed data.</source>
        <translation>a textura %1 do pacote compactado não tem dados compactados.</translation>
    </message>
    <message>
        <source>texture %1 has a negative data or palette offset.</source>
        <translation>a textura %1 tem deslocamento negativo de dados ou de paleta.</translation>
    </message>
    <message>
        <source>texture %1 is an Xbox P8 texture whose size has no mipmap levels.</source>
        <translation>a textura %1 é uma textura P8 de Xbox cujo tamanho não tem níveis de mipmap.</translation>
    </message>
    <message>
        <source>the new file would not open again with the same textures: %1.</source>
        <translation>o novo arquivo não abriria de novo com as mesmas texturas: %1.</translation>
    </message>
    <message>
        <source>it cannot be read back (%1)</source>
        <translation>não pode ser lido de volta (%1)</translation>
    </message>
    <message numerus="yes">
        <source>it has %n bytes, but its chunks announce %1</source>
        <comment>it has %n byte, but its chunks announce %1</comment>
        <translation>
            <numerusform>tem %n byte, mas seus chunks anunciam %1</numerusform>
            <numerusform>tem %n bytes, mas seus chunks anunciam %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n textures instead of %1</source>
        <comment>it holds %n texture instead of %1</comment>
        <translation>
            <numerusform>contém %n textura em vez de %1</numerusform>
            <numerusform>contém %n texturas em vez de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it differs from the pack</source>
        <translation>difere do pacote</translation>
    </message>
    <message>
        <source>its platform code differs</source>
        <translation>seu código de plataforma difere</translation>
    </message>
    <message>
        <source>it has a different kind of texture list (compressed or plain, with or without texture headers)</source>
        <translation>tem outro tipo de lista de texturas (compactada ou não, com ou sem cabeçalhos de texturas)</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different hash</source>
        <translation>a textura %1 é lida de volta com outro hash</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different name</source>
        <translation>a textura %1 é lida de volta com outro nome</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different width or height</source>
        <translation>a textura %1 é lida de volta com outra largura ou altura</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different data or palette offset or length</source>
        <translation>a textura %1 é lida de volta com outro deslocamento ou comprimento de dados ou de paleta</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different format</source>
        <translation>a textura %1 é lida de volta com outro formato</translation>
    </message>
    <message>
        <source>texture %1 reads back with a different compressed block</source>
        <translation>a textura %1 é lida de volta com outro bloco compactado</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block other than the one it had</source>
        <translation>a textura %1 (%2) é lida de volta com um bloco diferente do que tinha</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with a block that cannot be decoded</source>
        <translation>a textura %1 (%2) é lida de volta com um bloco que não pode ser descompactado</translation>
    </message>
    <message>
        <source>texture %1 (%2) reads back with other pixels or another palette</source>
        <translation>a textura %1 (%2) é lida de volta com outros pixels ou outra paleta</translation>
    </message>
    <message>
        <source>Could not find supporting file %1.
(Did you extract ALL the files properly before running this program?)</source>
        <translation>Não foi encontrado o arquivo de suporte %1.
(Você extraiu TODOS os arquivos corretamente antes de executar este programa?)</translation>
    </message>
    <message>
        <source>The texture data could not be compressed: they are too long for one block, or memory ran out.</source>
        <translation>Não foi possível compactar os dados da textura: são longos demais para um bloco, ou a memória acabou.</translation>
    </message>
    <message>
        <source>Decompressing data...</source>
        <translation>Descompactando dados...</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>Fixing palette...</source>
        <translation>Corrigindo a paleta...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message>
        <source>An error occurred while trying to decompress texture data!</source>
        <translation>Ocorreu um erro ao descompactar os dados da textura!</translation>
    </message>
    <message>
        <source>Warning: This is a P8 texture without any palette!</source>
        <translation>Atenção: esta é uma textura P8 sem paleta!</translation>
    </message>
    <message>
        <source>Only P8 textures have Palette data!</source>
        <translation>Só texturas P8 têm dados de paleta!</translation>
    </message>
    <message>
        <source>You need to select a P8 or A8R8G8B8 texture for exporting as a BMP.
DXTn textures cannot be exported as BMP files.</source>
        <translation>Selecione uma textura P8 ou A8R8G8B8 para exportar como BMP.
Texturas DXTn não podem ser exportadas como arquivos BMP.</translation>
    </message>
    <message>
        <source>The texture format is unknown and cannot be previewed.</source>
        <translation>O formato da textura é desconhecido e ela não pode ser visualizada.</translation>
    </message>
    <message numerus="yes">
        <source>%n files written to %1</source>
        <comment>%n file written to %1</comment>
        <translation>
            <numerusform>%n arquivo gravado em %1</numerusform>
            <numerusform>%n arquivos gravados em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export All cancelled: %1 of %n files written to %2</source>
        <comment>Export All cancelled: %1 of %n file written to %2</comment>
        <translation>
            <numerusform>Exportar todas cancelado: %1 de %n arquivo gravado em %2</numerusform>
            <numerusform>Exportar todas cancelado: %1 de %n arquivos gravados em %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 MB</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2</source>
        <comment>Saved %1: %n texture, %2</comment>
        <translation>
            <numerusform>%1 salvo: %n textura, %2</numerusform>
            <numerusform>%1 salvo: %n texturas, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n textures, %2 (before: %3)</source>
        <comment>Saved %1: %n texture, %2 (before: %3)</comment>
        <translation>
            <numerusform>%1 salvo: %n textura, %2 (antes: %3)</numerusform>
            <numerusform>%1 salvo: %n texturas, %2 (antes: %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Exporting texture %1 of %2...</source>
        <translation>Exportando textura %1 de %2...</translation>
    </message>
    <message>
        <source>Compressing data for texture %1 of %2</source>
        <translation>Compactando dados da textura %1 de %2</translation>
    </message>
    <message>
        <source>Compressed data exists for texture %1 of %2</source>
        <translation>Já existem dados compactados da textura %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered from 0.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered from 0.</comment>
        <translation>
            <numerusform>Não existe a textura %1: o pacote tem %n textura, numerada a partir de 0.</numerusform>
            <numerusform>Não existe a textura %1: o pacote tem %n texturas, numeradas a partir de 0.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be made or is not a folder.</source>
        <translation>A pasta %1 não pode ser criada ou não é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Não é possível abrir %1.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Não é possível gravar %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>its symbolic links go round in a loop</source>
        <translation>seus links simbólicos formam um ciclo</translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. The file is unchanged.
%2</source>
        <translation>Não foi possível salvar o pacote em %1. O arquivo não foi alterado.
%2</translation>
    </message>
    <message>
        <source>The pack could not be saved to %1. No file was written.
%2</source>
        <translation>Não foi possível salvar o pacote em %1. Nenhum arquivo foi gravado.
%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written.
%2</source>
        <translation>Não foi possível gravar o arquivo %1.
%2</translation>
    </message>
    <message>
        <source>The file %1 could not be read.
%2</source>
        <translation>Não foi possível ler o arquivo %1.
%2</translation>
    </message>
    <message>
        <source>Texture %1 (%2) holds %3 bytes of pixel data where its palette&apos;s place leaves %4: its block would not give them back.</source>
        <translation>A textura %1 (%2) tem %3 bytes de dados de pixels onde o lugar da sua paleta deixa %4: seu bloco não os devolveria.</translation>
    </message>
    <message>
        <source>Dont know how to export this format! The exported file will end up being corrupted.</source>
        <translation>Não sei exportar este formato! O arquivo exportado vai ficar corrompido.</translation>
    </message>
    <message>
        <source>Not a valid DDS file!</source>
        <translation>Não é um arquivo DDS válido!</translation>
    </message>
    <message>
        <source>Texture height does not match!</source>
        <translation>A altura da textura não corresponde!</translation>
    </message>
    <message>
        <source>Texture width does not match!</source>
        <translation>A largura da textura não corresponde!</translation>
    </message>
    <message>
        <source>Not enough MipMap levels in texture!</source>
        <translation>A textura não tem níveis de mipmap suficientes!</translation>
    </message>
    <message>
        <source>Texture is not in the proper DXT format!</source>
        <translation>A textura não está no formato DXT adequado!</translation>
    </message>
    <message>
        <source>Dont know how to import this format!</source>
        <translation>Não sei importar este formato!</translation>
    </message>
    <message>
        <source>Texture has a format error!</source>
        <translation>A textura tem um erro de formato!</translation>
    </message>
    <message>
        <source>The DDS file ends inside its header.</source>
        <translation>O arquivo DDS termina dentro do cabeçalho.</translation>
    </message>
    <message>
        <source>The DDS file ends before the end of its palette or pixel data.</source>
        <translation>O arquivo DDS termina antes do fim da paleta ou dos dados de pixels.</translation>
    </message>
    <message>
        <source>A texture of %1 x %2 pixels has no mipmap levels.</source>
        <translation>Uma textura de %1 x %2 pixels não tem níveis de mipmap.</translation>
    </message>
    <message>
        <source>The texture&apos;s width and height are not positive, so it has no mipmap levels.</source>
        <translation>A largura e a altura da textura não são positivas, então ela não tem níveis de mipmap.</translation>
    </message>
    <message>
        <source>The texture&apos;s width, height or data length is negative.</source>
        <translation>A largura, a altura ou o comprimento dos dados da textura é negativo.</translation>
    </message>
    <message>
        <source>The file to be written would be larger than 2 GiB.</source>
        <translation>O arquivo a gravar ficaria maior que 2 GiB.</translation>
    </message>
    <message>
        <source>The texture&apos;s pitch or linear size and data length are out of range.</source>
        <translation>O pitch ou tamanho linear e o comprimento dos dados da textura estão fora do intervalo.</translation>
    </message>
    <message>
        <source>The texture&apos;s pixel data are shorter than its top level.</source>
        <translation>Os dados de pixels da textura são mais curtos que o seu nível superior.</translation>
    </message>
    <message>
        <source>The file is neither a DDS file nor a PNG, TGA, BMP or JPEG image.</source>
        <translation>O arquivo não é nem um arquivo DDS nem uma imagem PNG, TGA, BMP ou JPEG.</translation>
    </message>
    <message>
        <source>The image file is damaged: %1.</source>
        <translation>O arquivo de imagem está danificado: %1.</translation>
    </message>
    <message>
        <source>a Huffman table holds more than 256 codes</source>
        <translation>uma tabela de Huffman tem mais de 256 códigos</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>um chunk passa do fim do arquivo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The image file is larger than 1 GiB.</source>
        <translation>O arquivo de imagem é maior que 1 GiB.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels: images larger than %3 pixels on a side or 1 GiB of pixels are not taken in.</source>
        <translation>A imagem tem %1 × %2 pixels: imagens com mais de %3 pixels de lado ou 1 GiB de pixels não são aceitas.</translation>
    </message>
    <message>
        <source>The image has no pixels.</source>
        <translation>A imagem não tem pixels.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels, but the texture is %3 × %4. Scale the image to fit or choose an image of that size.</source>
        <translation>A imagem tem %1 × %2 pixels, mas a textura tem %3 × %4. Redimensione a imagem ou escolha uma imagem desse tamanho.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions stay as they are.</source>
        <translation>A imagem tem %1 × %2 pixels e a textura %3 tem %4 × %5. Redimensionar a imagem para %4 × %5? As proporções ficam como estão.</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels and the texture %3 is %4 × %5. Scale the image to %4 × %5? Its proportions will change.</source>
        <translation>A imagem tem %1 × %2 pixels e a textura %3 tem %4 × %5. Redimensionar a imagem para %4 × %5? As proporções vão mudar.</translation>
    </message>
    <message>
        <source>The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.</source>
        <translation>A imagem tem pixels transparentes, mas uma textura P8 é opaca: eles foram recebidos como cores opacas.</translation>
    </message>
    <message>
        <source>The DDS file&apos;s pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or luminance files of 8 to 32 bits per pixel are read.</source>
        <translation>O formato de pixel do arquivo DDS não pode ser convertido: só são lidos DXT1 a DXT5, paleta de 8 bits e arquivos RGB ou de luminância de 8 a 32 bits por pixel.</translation>
    </message>
    <message>
        <source>The P8 texture has no room for a palette, so no image can be converted into it.</source>
        <translation>A textura P8 não tem espaço para uma paleta, então nenhuma imagem pode ser convertida para ela.</translation>
    </message>
    <message>
        <source>The import was cancelled; the texture is unchanged.</source>
        <translation>A importação foi cancelada; a textura não foi alterada.</translation>
    </message>
    <message>
        <source>Converting the image...</source>
        <translation>Convertendo a imagem...</translation>
    </message>
    <message>
        <source>The texture&apos;s format is unknown, so it cannot be written as PNG.</source>
        <translation>O formato da textura é desconhecido, então ela não pode ser gravada como PNG.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no texture %1: the pack has %n textures, numbered #1 to #%n.</source>
        <comment>There is no texture %1: the pack has %n texture, numbered #1 to #%n.</comment>
        <translation>
            <numerusform>Não existe a textura %1: o pacote tem %n textura, numerada de nº 1 a nº %n.</numerusform>
            <numerusform>Não existe a textura %1: o pacote tem %n texturas, numeradas de nº 1 a nº %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no texture named %1; texture %2 (%3) has the hash %4 (write %4).</source>
        <translation>Não existe textura chamada %1; a textura %2 (%3) tem o hash %4 (escreva %4).</translation>
    </message>
    <message>
        <source>There is no texture named %1.</source>
        <translation>Não existe textura chamada %1.</translation>
    </message>
    <message>
        <source>There is no texture with the hash %1.</source>
        <translation>Não existe textura com o hash %1.</translation>
    </message>
    <message>
        <source>The name %1 is shared by the textures %2: name one of them by its index or hash.</source>
        <translation>O nome %1 é compartilhado pelas texturas %2: indique uma delas pelo índice ou pelo hash.</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importado</translation>
    </message>
    <message>
        <source>imported: %1</source>
        <translation>importado: %1</translation>
    </message>
    <message>
        <source>skipped: no such texture</source>
        <translation>ignorado: essa textura não existe</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>recusado: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unchanged: the texture shows these pixels already</source>
        <translation>inalterado: a textura já mostra esses pixels</translation>
    </message>
    <message>
        <source>%1 imported, %2 unchanged, %3 skipped, %4 refused.</source>
        <translation>Importados: %1, inalterados: %2, ignorados: %3, recusados: %4.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n files were not tried.</source>
        <comment>Cancelled: %n file was not tried.</comment>
        <translation>
            <numerusform>Cancelado: %n arquivo não foi tentado.</numerusform>
            <numerusform>Cancelado: %n arquivos não foram tentados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Importing file %1 of %2...</source>
        <translation>Importando arquivo %1 de %2...</translation>
    </message>
    <message>
        <source>%1 - [%2]</source>
        <translation>%1 - [%2]</translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest size it may take is %5.</source>
        <translation>A imagem tem %1 pixels, mas os lados de uma textura %2 são potências de dois de %3 a %4, então ela não pode ter esse tamanho. O tamanho mais próximo que ela pode ter é %5.</translation>
    </message>
    <message>
        <source>The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot take that size. The nearest sizes it may take are %5 and %6.</source>
        <translation>A imagem tem %1 pixels, mas os lados de uma textura %2 são potências de dois de %3 a %4, então ela não pode ter esse tamanho. Os tamanhos mais próximos que ela pode ter são %5 e %6.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning were kept as they were: this pack confirms no byte of them that follows the size.</comment>
        <translation>
            <numerusform>%1 agora tem %2 pixels, com %n nível. Seus valores de significado desconhecido foram mantidos como estavam: este pacote não confirma nenhum byte deles que acompanhe o tamanho.</numerusform>
            <numerusform>%1 agora tem %2 pixels, com %n níveis. Seus valores de significado desconhecido foram mantidos como estavam: este pacote não confirma nenhum byte deles que acompanhe o tamanho.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3.</comment>
        <translation>
            <numerusform>%1 agora tem %2 pixels, com %n nível. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram definidos: %3.</numerusform>
            <numerusform>%1 agora tem %2 pixels, com %n níveis. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram definidos: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were set: %3. Kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation>
            <numerusform>%1 agora tem %2 pixels, com %n nível. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram definidos: %3. Mantidos como estavam, pois os desta textura não seguiam os do pacote ou o pacote não diz o que eles seguem: %4.</numerusform>
            <numerusform>%1 agora tem %2 pixels, com %n níveis. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram definidos: %3. Mantidos como estavam, pois os desta textura não seguiam os do pacote ou o pacote não diz o que eles seguem: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</source>
        <comment>%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack were kept as they were, since this texture&apos;s did not follow the pack&apos;s or the pack does not tell which they follow: %4.</comment>
        <translation>
            <numerusform>%1 agora tem %2 pixels, com %n nível. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram mantidos como estavam, pois os desta textura não seguiam os do pacote ou o pacote não diz o que eles seguem: %4.</numerusform>
            <numerusform>%1 agora tem %2 pixels, com %n níveis. Seus valores de significado desconhecido que acompanham o tamanho neste pacote foram mantidos como estavam, pois os desta textura não seguiam os do pacote ou o pacote não diz o que eles seguem: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the files have another size than their textures, such as %1 (%2 pixels) for %3 (%4). Scale them to their textures&apos; sizes?</source>
        <comment>%n of the files has another size than its texture: %1 (%2 pixels) for %3 (%4). Scale it to its texture&apos;s size?</comment>
        <translation>
            <numerusform>%n dos arquivos tem tamanho diferente da sua textura: %1 (%2 pixels) para %3 (%4). Redimensioná-lo para o tamanho da textura?</numerusform>
            <numerusform>%n dos arquivos têm tamanho diferente das suas texturas, como %1 (%2 pixels) para %3 (%4). Redimensioná-los para os tamanhos das texturas?</numerusform>
        </translation>
    </message>
    <message>
        <source>texture %1 (%2) is an Xbox P8 texture whose pixel data do not fill its width and height, so this pack&apos;s row order cannot hold its swizzled pixels whole and saving would change them.</source>
        <translation>a textura %1 (%2) é uma textura P8 de Xbox cujos dados de pixels não preenchem sua largura e altura, então a ordem de linhas deste pacote não comporta inteiros seus pixels em ordem swizzle, e salvar os alteraria.</translation>
    </message>
    <message>
        <source>texture %1 (%2) is an Xbox P8 texture whose new pixels the swizzled order of this pack&apos;s blocks cannot hold whole (its data end inside a level, or it is taller than wide), so saving would change them. Undo the change, or take in a picture of another size.</source>
        <translation>a textura %1 (%2) é uma textura P8 de Xbox cujos novos pixels não cabem inteiros na ordem swizzle dos blocos deste pacote (seus dados terminam dentro de um nível, ou ela é mais alta que larga), então salvar os alteraria. Desfaça a alteração ou importe uma imagem de outro tamanho.</translation>
    </message>
    <message>
        <source>The texture&apos;s palette holds %1 bytes, not the 1024 (256 colours) of a picture or DDS file: nothing can be taken into it without changing its length.</source>
        <translation>A paleta da textura tem %1 bytes, não os 1024 (256 cores) de uma imagem ou arquivo DDS: nada pode ser importado para ela sem mudar seu comprimento.</translation>
    </message>
</context>
<context>
    <name>Mods</name>
    <message>
        <source>Apply &amp;Mod...</source>
        <translation>Aplicar m&amp;od...</translation>
    </message>
    <message>
        <source>Ma&amp;ke Mod from Changes...</source>
        <translation>Criar mod a partir das a&amp;lterações...</translation>
    </message>
    <message>
        <source>Apply Mod</source>
        <translation>Aplicar mod</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Also change textures that were changed since the mod was made</source>
        <translation>Alterar também as texturas alteradas depois que o mod foi criado</translation>
    </message>
    <message>
        <source>Choose the mod&apos;s folder</source>
        <translation>Escolha a pasta do mod</translation>
    </message>
    <message>
        <source>Choose a new, empty folder for the mod</source>
        <translation>Escolha uma pasta nova e vazia para o mod</translation>
    </message>
    <message>
        <source>Make Mod from Changes</source>
        <translation>Criar mod a partir das alterações</translation>
    </message>
    <message>
        <source>Original pack:</source>
        <translation>Pacote original:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
</context>
<context>
    <name>NewPack</name>
    <message>
        <source>New Pack Like</source>
        <translation>Novo pacote como</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation>&amp;Pacote:</translation>
    </message>
    <message>
        <source>&amp;Identifier:</source>
        <translation>&amp;Identificador:</translation>
    </message>
    <message>
        <source>&amp;Hash:</source>
        <translation>&amp;Hash:</translation>
    </message>
    <message>
        <source>Every other value of the new pack is the template&apos;s: its platform, file path and layout, and each texture&apos;s values of unknown meaning, from a texture of the template of the same format and size.</source>
        <translation>Todos os outros valores do novo pacote são os do modelo: a plataforma, o caminho do arquivo e o layout, e os valores de significado desconhecido de cada textura, tirados de uma textura do modelo de mesmo formato e tamanho.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Another language takes effect when Quillet is started again.</source>
        <translation>Outro idioma passa a valer quando o Quillet for iniciado de novo.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Do sistema</translation>
    </message>
</context>
<context>
    <name>PreviewMessages</name>
    <message>
        <source>The texture cannot be previewed: its width or height is not positive.</source>
        <translation>A textura não pode ser visualizada: sua largura ou altura não é positiva.</translation>
    </message>
    <message>
        <source>The texture cannot be previewed: it is larger than %1 x %1 pixels.</source>
        <translation>A textura não pode ser visualizada: é maior que %1 x %1 pixels.</translation>
    </message>
    <message>
        <source>There is not enough memory to preview the texture.</source>
        <translation>Não há memória suficiente para visualizar a textura.</translation>
    </message>
    <message>
        <source>The texture cannot be previewed: the preview device refused it.</source>
        <translation>A textura não pode ser visualizada: o dispositivo de visualização a recusou.</translation>
    </message>
    <message>
        <source>The texture preview is not available: its drawing device could not be made.</source>
        <translation>A visualização de texturas não está disponível: não foi possível criar seu dispositivo de desenho.</translation>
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
        <translation>%1, byte %2 (%3)</translation>
    </message>
    <message>
        <source>log2 of the width</source>
        <translation>log2 da largura</translation>
    </message>
    <message>
        <source>log2 of the height</source>
        <translation>log2 da altura</translation>
    </message>
    <message>
        <source>the level count</source>
        <translation>o número de níveis</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The pack has no room for %1 at its new size: its data area would pass 2 GiB.</source>
        <translation>O pacote não tem espaço para %1 no novo tamanho: sua área de dados passaria de 2 GiB.</translation>
    </message>
    <message>
        <source>This pack keeps no texture headers (names, sizes, formats), only hashes and data: %1 cannot take another size in it.</source>
        <translation>Este pacote não guarda cabeçalhos de texturas (nomes, tamanhos, formatos), só hashes e dados: %1 não pode ter outro tamanho nele.</translation>
    </message>
    <message>
        <source>%1 takes the values of unknown meaning that follow the size in this pack from its own size: %2.</source>
        <translation>%1 tira do próprio tamanho os valores de significado desconhecido que acompanham o tamanho neste pacote: %2.</translation>
    </message>
</context>
</TS>
