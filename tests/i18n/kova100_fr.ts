<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A third language for the tests only, never the players': a few texts, the rest left to English. -->
<TS version="2.1" language="fr_FR" sourcelanguage="ja">
<context>
    <name></name>
    <message id="kFileNotFound">
        <source>ファイルが見つかりません</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message id="kPreferencesTitle">
        <source>設定</source>
        <translation>Préférences</translation>
    </message>
</context>
</TS>
